// Writes a PNG of every screen reached so far, at a phone, a tablet and a
// desktop size: `tt_shots OUTDIR` in English, `tt_shots OUTDIR de uk ...` in
// each language named (as a first start on a device in that language), each in
// OUTDIR/<code>/.
#include <algorithm>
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

// Every screen on every device, on a first start in `language`; the count of failed files.
int shoot(const std::filesystem::path& dir, const std::string& language, const std::vector<Device>& devices,
          const std::vector<shots::Screen>& screens) {
    std::filesystem::create_directories(dir);
    int failures = 0;
    for (Device d : devices) {
        d.described.language = language;
        for (const auto& s : screens) {
            harness::App app(d.described, 7);
            s.reach(app);
            const auto file = dir / (s.name + "-" + d.name + ".png");
            if (!app.host().render_png(app.frame(), file.string())) {
                std::fprintf(stderr, "could not write %s\n", file.c_str());
                ++failures;
            } else {
                std::printf("%s\n", file.c_str());
            }
        }
    }
    return failures;
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path out = argc > 1 ? argv[1] : "shots";
    const std::vector<std::string> languages(argv + std::min(argc, 2), argv + argc);

    const std::vector<Device> devices = {
        {"phone", offscreen::phone()}, {"tablet", offscreen::tablet()}, {"desktop", offscreen::desktop()}};
    std::vector<shots::Screen> screens;
    for (auto group : {shots::start_screens, shots::pages_screens, shots::modules_screens, shots::game_screens, shots::teaching_screens, shots::duel_screens, shots::quiz_screens})
        for (auto& s : group()) screens.push_back(std::move(s));

    int failures = 0;
    if (languages.empty()) failures = shoot(out, "en", devices, screens);
    for (const auto& language : languages) failures += shoot(out / language, language, devices, screens);
    return failures == 0 ? 0 : 1;
}
