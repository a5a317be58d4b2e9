// Writes a PNG of every screen reached so far, at a phone, a tablet and a
// desktop size: `tt_shots OUTDIR`.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "harness/app.h"
#include "shots/screens.h"

namespace {

struct Device {
    const char* name;
    offscreen::DeviceSpec described;
};

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path out = argc > 1 ? argv[1] : "shots";
    std::filesystem::create_directories(out);

    const std::vector<Device> devices = {
        {"phone", offscreen::phone()}, {"tablet", offscreen::tablet()}, {"desktop", offscreen::desktop()}};
    std::vector<shots::Screen> screens;
    for (auto group : {shots::start_screens, shots::pages_screens, shots::modules_screens, shots::game_screens, shots::teaching_screens, shots::duel_screens, shots::quiz_screens})
        for (auto& s : group()) screens.push_back(std::move(s));

    int failures = 0;
    for (const auto& d : devices) {
        for (const auto& s : screens) {
            harness::App app(d.described, 7);
            s.reach(app);
            const auto file = out / (s.name + "-" + d.name + ".png");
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
