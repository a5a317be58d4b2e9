/*
 * Answers two questions about the machine, the user's language through SDL and the network state
 * through Linux's sysfs. A Connectivity object keeps its last answer and scans the interfaces
 * again once that answer is a second old.
 */
#include "platform/sdl/device.h"

#include <SDL.h>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace sdl {

std::string preferred_language() {
    std::string lang;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) lang = locales[0].language;
        SDL_free(locales);
    }
    // A locale such as "C" is too short to be a language code and falls back to English.
    if (lang.size() < 2 || !std::isalpha(static_cast<unsigned char>(lang[0])) ||
        !std::isalpha(static_cast<unsigned char>(lang[1])))
        return "en";
    lang.resize(2);
    for (char& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lang;
}

namespace {
bool any_interface_up() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/net", ec)) {
        if (entry.path().filename() == "lo") continue;
        std::ifstream in(entry.path() / "operstate");
        std::string state;
        if (in >> state && state == "up") return true;
    }
    return false;
}
} // namespace

bool Connectivity::connected() {
    const uint64_t now = SDL_GetTicks64();
    // ever_ forces a scan on the first call, which may come before the tick count reaches 1000.
    if (!ever_ || now - checked_ms_ >= 1000) {
        value_ = any_interface_up();
        checked_ms_ = now;
        ever_ = true;
    }
    return value_;
}

} // namespace sdl
