#pragma once
// The two addresses outside the game, given when the game is built
// (TT_RATE_URL, TT_TRANSLATE_URL). A build without an address leaves its
// button out.
#include <string>

struct Links {
    std::string rate;      // the game's page in the app store ("Rate this app")
    std::string translate; // the shared translation spreadsheet ("Help with translation")
};

// The build's addresses (tests set others).
Links& links();

// Whether a link's button shows: the build names its address and the
// parental lock is not active.
bool link_shown(const std::string& url);
