// libFuzzer target: the game's start-up from any stored settings text, on the
// offscreen host. The text goes through the real storage read, the INI store,
// the volumes, language, colours and lock, and a few frames. It fails on a
// crash, a sanitizer report, a leak, a loaded value out of range, a lock check
// that would cost more than the game's own bound, or a write that changes what
// the next start reads.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "harness/app.h"
#include "modules/module_parent.h"
#include "modules/parent_digest.h"
#include "runtime/ini.h"
#include "shell/global.h"
#include "shell/kestro.h"
#include "shell/settings.h"

namespace {

constexpr int frames = 4;

// A desktop whose language the game does not know, so a start itself writes nothing.
offscreen::DeviceSpec device() {
    auto d = offscreen::desktop();
    d.language = "ja";
    return d;
}

// What a start made of the file.
struct Loaded {
    double music, effects;
    int language, manual, colors, lock;
    std::array<int, 6> flags;
    std::string pass;
    bool operator==(const Loaded&) const = default;
};

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "startup_fuzzer: %s\n", what);
    std::abort();
}

void check(bool ok, const char* what) {
    if (!ok) fail(what);
}

Loaded start(const std::string& dir) {
    harness::App app(device(), 1, dir);
    app.run(frames);
    const Kestro& k = kestro();
    auto* lock = rt::runtime().instance_find<Kestro_module_parent>();
    check(lock != nullptr, "no lock module");
    const Loaded l{global.Music_volume, global.Effect_volume, global.Language, k.LanguageSaved,
                   k.ColorChosenNumber, global.ParentAproval, k.ColorChosen, lock->ParentPass};

    check(std::isfinite(l.music) && l.music >= 0 && l.music <= 1, "music volume out of 0..1");
    check(std::isfinite(l.effects) && l.effects >= 0 && l.effects <= 1, "effects volume out of 0..1");
    check(l.language >= 0 && l.language < k.LanguageID, "language index not registered");
    check(l.colors >= 0 && l.colors <= 6, "colour count out of 0..6");
    check(l.colors == static_cast<int>(std::count(l.flags.begin(), l.flags.end(), 1)), "colour count differs from the flags");
    check(std::find(k.ColorTheme.begin(), k.ColorTheme.end(), global.ColorMain) != k.ColorTheme.end(),
          "main colour is no theme colour");
    check(l.lock == 0 || l.lock == 1 || l.lock == 2, "lock state out of 0..2");
    if (l.lock == 1) {
        check(parent_code_usable(l.pass), "locked with a code that cannot be checked at a bounded cost");
        Kestro_parent_match(*lock, "000"); // a check must finish (libFuzzer's -timeout)
    }
    if (l.lock == 0) check(l.pass.empty(), "the set-up entry does not start empty");
    return l;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string dir = [] {
        char tmpl[] = "/tmp/tt-fuzz-XXXXXX";
        if (!::mkdtemp(tmpl)) fail("no temporary folder");
        return std::string(tmpl);
    }();
    const std::string file = dir + "/" + settings_file;
    std::filesystem::remove(file);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    const Loaded first = start(dir);
    // A write of a key the game does not read: what the game read must read back the same.
    {
        harness::App app(device(), 1, dir);
        rt::ini_open(settings_file);
        rt::ini_write_real("Fuzz", "Written", 1);
        rt::ini_close();
        check(rt::ini_flush(), "the settings could not be written");
    }
    check(start(dir) == first, "a write changed what the next start reads");
    return 0;
}
