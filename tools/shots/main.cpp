// Writes a PNG of every screen, at a phone, a tablet and a desktop size:
// `tt_shots OUTDIR [LANGUAGE...]` (English when none is named; other
// languages add their code to the file names).
#include <algorithm>
#include <cstdio>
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

    const auto screens = screens::all();
    int failures = 0;
    for (const auto& language : languages) {
        const std::string suffix = language == "en" ? "" : "-" + language;
        for (auto d : screens::devices()) {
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
