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
    // Phones and tablets run the game in their browser, and read what it says there.
    offscreen::DeviceSpec phone = offscreen::phone(), tablet = offscreen::tablet();
    phone.host = tablet.host = rt::HostKind::Browser;
    return {{"phone", phone}, {"tablet", tablet}, {"desktop", offscreen::desktop()}};
}

std::vector<std::string> languages() {
    harness::App app;
    app.run();
    return kestro().LanguageName;
}

} // namespace screens
