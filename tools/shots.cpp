// Writes a PNG of every screen reached so far, at a phone, a tablet and a
// desktop size: `tt_shots OUTDIR`.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "harness/app.h"
#include "shell/global.h"

namespace {

struct Device {
    const char* name;
    offscreen::DeviceSpec spec;
};

struct Screen {
    const char* name;
    std::function<void(harness::App&)> reach;
};

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path out = argc > 1 ? argv[1] : "shots";
    std::filesystem::create_directories(out);

    const std::vector<Device> devices = {
        {"phone", offscreen::phone()}, {"tablet", offscreen::tablet()}, {"desktop", offscreen::desktop()}};
    const std::vector<Screen> screens = {
        // The start state after ten seconds, with clouds across the sky.
        {"start", [](harness::App& app) { app.run(600); }},
    };

    int failures = 0;
    for (const auto& d : devices) {
        for (const auto& s : screens) {
            harness::App app(d.spec, 7);
            s.reach(app);
            const auto file = out / (std::string(s.name) + "-" + d.name + ".png");
            if (!app.host().render_png(app.frame(), file.string())) {
                std::fprintf(stderr, "could not write %s\n", file.c_str());
                ++failures;
            } else {
                std::printf("%s\n", file.c_str());
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
