// Writes a PNG of every screen, at a phone, a tablet and a desktop size:
// `tt_shots OUTDIR [LANGUAGE...]` (English when none is named; other
// languages add their code to the file names). `SHOTS_BROWSER=1` adds the
// browser's upright device sizes (tests/web/sizes.mjs), `SHOTS_ONLY=prefix`
// keeps the screens whose names begin so.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "harness/app.h"
#include "screens/screens.h"

int main(int argc, char** argv) {
    const std::filesystem::path out = argc > 1 ? argv[1] : "shots";
    std::filesystem::create_directories(out);
    std::vector<std::string> languages(argv + std::min(argc, 2), argv + argc);
    if (languages.empty()) languages.push_back("en");

    auto screens = screens::all();
    if (const char* only = std::getenv("SHOTS_ONLY"))
        std::erase_if(screens, [&](const screens::Screen& s) { return s.name.rfind(only, 0) != 0; });
    auto devices = screens::devices();
    if (const char* browser = std::getenv("SHOTS_BROWSER"); browser && std::string(browser) == "1")
        for (auto& d : screens::browser_devices())
            if (d.upright) {
                d.name = "browser-" + std::to_string(d.described.display_width) + "x" + std::to_string(d.described.display_height);
                devices.push_back(std::move(d));
            }
    int failures = 0;
    for (const auto& language : languages) {
        const std::string suffix = language == "en" ? "" : "-" + language;
        for (auto d : devices) {
            d.described.language = language;
            for (const auto& s : screens) {
                harness::App app(d.described, 7);
                s.reach(app);
                const auto file = out / (s.name + "-" + d.name + suffix + ".png");
                if (!app.host().render_png(app.frame(), file.string())) {
                    std::fprintf(stderr, "could not write %s\n", file.c_str());
                    ++failures;
                } else {
                    std::printf("%s\n", file.c_str());
                }
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
