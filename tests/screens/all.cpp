#include "screens/screens.h"

#include "shell/kestro.h"

namespace screens {

std::vector<Screen> all() {
    std::vector<Screen> out;
    for (auto group : {start_screens, pages_screens, modules_screens, game_screens, teaching_screens, duel_screens,
                       quiz_screens})
        for (auto& s : group()) out.push_back(std::move(s));
    return out;
}

std::vector<Device> devices() {
    return {{"phone", offscreen::phone()}, {"tablet", offscreen::tablet()}, {"desktop", offscreen::desktop()}};
}

std::vector<std::string> languages() {
    harness::App app;
    app.run();
    return kestro().LanguageName;
}

} // namespace screens
