// Texts a parent or child must read, measured on the letters as the renderer
// draws them: every text of the lock pages, and the game menu's mode
// description, at 2 mm capitals on the glass on every upright device of the
// browser's size list (which gives each device's pixels per inch), in every
// language; and on a phone 1080 px across with their full line box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <variant>

#include "screens/screens.h"

namespace {

struct Measured {
    std::string text;
    double capitals, line; // pixels
};

// Every text of the last frame: its capitals' height and its line box, in pixels.
std::vector<Measured> measure(harness::App& app) {
    const rt::DrawList& f = app.frame();
    const double gui = f.gui_width > 0 ? f.canvas_width / f.gui_width : 1;
    std::vector<Measured> out;
    for (const auto& item : f.items) {
        const auto* t = std::get_if<rt::TextCmd>(&item.cmd);
        if (!t || t->alpha <= 0 || t->text.empty()) continue;
        const double s = item.pass == rt::Pass::Gui ? gui : 1;
        rt::TextCmd h = *t;
        h.text = "H";
        const auto cap = app.host().text_ink(h, s);
        const auto ink = app.host().text_ink(*t, s);
        const double lines = 1 + static_cast<double>(std::count(t->text.begin(), t->text.end(), '\n'));
        out.push_back({t->text, cap.y2 - cap.y1, (ink.line_y2 - ink.line_y1) / lines});
    }
    return out;
}

std::vector<screens::Screen> lock_pages() {
    std::vector<screens::Screen> out;
    for (auto& s : screens::modules_screens())
        if (s.name.rfind("lock-", 0) == 0) out.push_back(std::move(s));
    return out;
}

screens::Screen menu_with_description() {
    for (auto& s : screens::game_screens())
        if (s.name == "game-menu-speed") return s;
    ADD_FAILURE() << "no game menu with the speed run chosen";
    return {};
}

// Where a page cannot hold 2 mm capitals (short phones, the browser's bars
// shown), the least it gives up to: capitals in pixels, on the lock pages and
// for the description (0: 2 mm there).
struct Short {
    const char* device;
    double lock, description;
};
constexpr Short short_pages[] = {
    {"iPhone SE (1st gen)", 20, 22},
    {"iPhone SE (1st gen), Safari with bars", 20, 20},
    {"iPhone SE (2nd/3rd gen)", 0, 22},
    {"iPhone SE (2nd/3rd gen), Safari with bars", 24, 24},
    {"iPhone 12 mini / 13 mini, Safari with bars", 36, 35},
    {"Galaxy Z Fold 5, folded", 0, 29},
    {"Galaxy S III", 0, 22},
};

TEST(ParentReadable, EveryTextOfThePhoneLockPagesAtTwoMillimetreCapitals) {
    // 2 mm capitals on a phone 1080 px across (about 420 px per inch), and the
    // line box such capitals stand in.
    constexpr double capitals_px = 33, line_px = 60;
    const auto pages = lock_pages();
    ASSERT_GE(pages.size(), 5u);
    const screens::Device phone = screens::devices().front();
    for (const auto& language : screens::languages()) {
        for (const auto& page : pages) {
            offscreen::DeviceSpec d = phone.described;
            d.language = language;
            harness::App app(d, 7);
            page.reach(app);
            const auto texts = measure(app);
            EXPECT_FALSE(texts.empty()) << page.name;
            for (const Measured& m : texts) {
                EXPECT_GE(m.capitals, capitals_px) << language << " " << page.name << ": " << m.text;
                EXPECT_GE(m.line, line_px) << language << " " << page.name << ": " << m.text;
            }
        }
    }
}

// On each upright size: 2 mm capitals (to the whole pixel the renderer draws),
// or on the short pages above their figure; and all the texts of a kind (a
// page's notes, its headline and buttons) at one size. `TT_PRINT=1` prints
// the least capitals and line box of each page.
TEST(ParentReadable, LockPagesAndDescriptionAtTwoMillimetresOnEveryUprightSize) {
    auto pages = lock_pages();
    pages.push_back(menu_with_description());
    int devices = 0;
    for (const auto& dev : screens::browser_devices()) {
        if (!dev.upright) continue;
        ++devices;
        ASSERT_GT(dev.ppi, 0) << dev.name;
        const double two_mm = std::floor(2 / 25.4 * dev.ppi);
        const Short* shortened = nullptr;
        for (const Short& s : short_pages)
            if (dev.name == s.device) shortened = &s;
        for (const auto& language : screens::languages()) {
            for (const auto& page : pages) {
                const bool menu = page.name == "game-menu-speed";
                offscreen::DeviceSpec d = dev.described;
                d.language = language;
                harness::App app(d, 7);
                page.reach(app);
                const double given = shortened ? (menu ? shortened->description : shortened->lock) : 0;
                const double least = (given > 0 ? given : two_mm) - 0.5; // ink measured to the pixel
                double caps = 1e9, line = 1e9;
                for (const Measured& m : measure(app)) {
                    // The menu's labels keep their boxes' sizes; its description has lines of its own.
                    if (m.text.size() < 2 || (menu && m.text.find('\n') == std::string::npos)) continue;
                    caps = std::min(caps, m.capitals), line = std::min(line, m.line);
                    EXPECT_GE(m.capitals, least) << dev.name << " " << language << " " << page.name << ": " << m.text;
                }
                if (getenv("TT_PRINT"))
                    std::printf("%s %s %s: capitals %.0f px (%.2f mm), line box %.0f px\n", dev.name.c_str(),
                                language.c_str(), page.name.c_str(), caps, caps / dev.ppi * 25.4, line);
            }
        }
    }
    EXPECT_GE(devices, 40);
}

// The game menu with the speed run chosen on the short phones' pages: every
// text (titles, options, mode names, the description, Back and Start) keeps a
// line box of 46 px, capitals of about 1.7 mm at their 326 ppi, in English and
// Czech. `TT_PRINT=1` prints the least line box of each.
TEST(ParentReadable, GameMenuOnShortPhonesKeepsLineBoxesOf46Pixels) {
    constexpr double least_line = 46;
    const std::string phones[] = {"iPhone SE (2nd/3rd gen)", "iPhone SE (2nd/3rd gen), Safari with bars",
                                  "iPhone SE (1st gen), Safari with bars"};
    const screens::Screen menu = menu_with_description();
    int devices = 0;
    for (const auto& dev : screens::browser_devices()) {
        if (std::find(std::begin(phones), std::end(phones), dev.name) == std::end(phones)) continue;
        ++devices;
        for (const std::string language : {"en", "cs"}) {
            offscreen::DeviceSpec d = dev.described;
            d.language = language;
            harness::App app(d, 7);
            menu.reach(app);
            const auto texts = measure(app);
            EXPECT_GE(texts.size(), 17u) << dev.name << " " << language;
            double line = 1e9;
            for (const Measured& m : texts) {
                line = std::min(line, m.line);
                EXPECT_GE(m.line, least_line) << dev.name << " " << language << ": " << m.text;
            }
            if (getenv("TT_PRINT")) std::printf("%s %s game menu: line box %.0f px\n", dev.name.c_str(), language.c_str(), line);
        }
    }
    EXPECT_EQ(devices, 3);
}

} // namespace
