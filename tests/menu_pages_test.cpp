// The framework pages and their menu buttons, driven through the whole app:
// routing between pages, the same-release rule, edges, label boxes, links.
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/assets.h"
#include "harness/pages.h"
#include "runtime/draw.h"
#include "localization/language.h"
#include "menus/links.h"
#include "screens/screens.h"
#include "shell/cloud.h"
#include "shell/kestro.h"
#include "shell/scenes.h"

namespace {

using harness::App;

// Read on each call rather than kept in a constant, because the tests below build apps for devices
// of different sizes.
double gui_w() { return rt::display_get_gui_width(); }
// Centre height of menu slot k, counted from 1: slot 1 lies at 900, slot 3 at 1500. Buttons reach
// 100 units above and below their centre, so neighbouring slots leave a gap of 100.
double slot_y(int k) { return 600 + 300 * k; }

// The filled rectangles of the last frame's GUI pass with this corner and colour.
int gui_rects(const App& app, double x1, double y1, rt::Color c) {
    // Counted rather than merely found, so that a caller can tell one matching box from two drawn
    // on the same spot. Corners are compared exactly, so callers must pass the same arithmetic the
    // page uses: centre minus 750, slot centre minus 100.
    int n = 0;
    for (const auto& item : app.frame().items)
        if (const auto* r = std::get_if<rt::RectCmd>(&item.cmd))
            if (item.pass == rt::Pass::Gui && r->x1 == x1 && r->y1 == y1 && r->color == c && r->alpha == 1) ++n;
    return n;
}

TEST(MenuPages, SettingsOpensInTheSameFrameAndItsBackIgnoresThatRelease) {
    App app;
    harness::open_main_menu(app);
    // Baseline for the sound count, so that only plays caused by the tap are judged.
    const std::size_t clicks = app.plays().size();
    // "Settings" (slot 3) and the settings page's "Back" share one place.
    app.tap_gui(gui_w() / 2, slot_y(3));
    EXPECT_EQ(global.Menu, 3);
    EXPECT_TRUE(app.find_text(ltext(14))); // the settings page, already in this frame
    EXPECT_FALSE(app.find_text(ltext(2))); // the pressed button shows no label
    // Two buttons of two pages are drawn on this spot within the frame, and exactly one box may
    // carry this colour.
    EXPECT_EQ(gui_rects(app, gui_w() / 2 - 750, slot_y(3) - 100, kestro().ColorMenuS), 1);
    // Fatal on failure, because back() below needs at least one recorded play.
    ASSERT_EQ(app.plays().size(), clicks + 1);
    EXPECT_EQ(app.plays().back().sound, kestro().S_ClickM);
    // Frames without input: had "Back" kept the release for later, the page would fall back to 1
    // here.
    for (int f = 0; f < 10; ++f) app.run();
    EXPECT_EQ(global.Menu, 3);

    // Routes back: settings -> 1, sound -> 3, each shown from the next frame.
    app.tap_label(ltext(14));
    EXPECT_EQ(global.Menu, 4);
    // The cool-down started by the previous press has to run out, or the next tap would be
    // ignored.
    app.settle();
    app.tap_label(ltext(0));
    EXPECT_EQ(global.Menu, 3);
    app.settle();
    app.tap_label(ltext(0));
    EXPECT_EQ(global.Menu, 1);
    EXPECT_FALSE(app.find_text(ltext(1))); // the main menu appears next frame
    app.run();
    EXPECT_TRUE(app.find_text(ltext(1)));
}

TEST(MenuPages, AButtonTakesAReleaseInsideItsRectangleEdgesIncluded) {
    // Phone: GUI 1728 wide, so these GUI points map to exact pixel positions.
    struct Case {
        const char* what;
        double down_x, down_y, up_x, up_y;
        bool pressed;
    };
    // No app exists yet when this table is built, so the centre is written out as 864, half of
    // 1728. The button then spans 114 to 1614 across and 1400 to 1600 down.
    const double cx = 864, l = cx - 750, r = cx + 750, t = slot_y(3) - 100, b = slot_y(3) + 100;
    const Case cases[] = {
        {"right edge", r, slot_y(3), r, slot_y(3), true},
        {"top-left corner", l, t, l, t, true},
        {"bottom edge", cx, b, cx, b, true},
        {"just outside the right edge", r + 1, slot_y(3), r + 1, slot_y(3), false},
        {"pressed outside, released inside", cx, 2200, cx, slot_y(3), true},
        {"pressed inside, released outside", cx, slot_y(3), cx, 2200, false},
    };
    for (const Case& c : cases) {
        // A new app for each case, so that a settings page opened by one case cannot decide the
        // next.
        App app;
        harness::open_main_menu(app);
        // The press gets a frame of its own before the pointer moves. This keeps the two points
        // apart and shows that only the place of release decides.
        app.down(app.gui_to_px(c.down_x), app.gui_to_px(c.down_y));
        app.run();
        app.move(app.gui_to_px(c.up_x), app.gui_to_px(c.up_y));
        app.up(app.gui_to_px(c.up_x), app.gui_to_px(c.up_y));
        app.run(2);
        EXPECT_EQ(global.Menu == 3, c.pressed) << c.what;
    }
}

TEST(MenuPages, NothingReactsDuringTheCoolDownNorOnALabelBox) {
    App app;
    harness::open_page(app, 4);
    const std::size_t clicks = app.plays().size();
    // The "SFX Volume" label box: darker, never highlighted, never pressed.
    app.tap_gui(gui_w() / 2, slot_y(1));
    EXPECT_EQ(global.Menu, 4);
    EXPECT_EQ(app.plays().size(), clicks);
    // This colour is the label box's normal fill, so one match here is no sign of a press.
    EXPECT_EQ(gui_rects(app, gui_w() / 2 - 750, slot_y(1) - 100, kestro().ColorMenuS), 1);
    // A pressed button hides its label, so text still being drawn confirms that the box did not
    // react.
    EXPECT_TRUE(app.find_text(ltext(16)));

    // Back pressed while the cool-down runs: ignored, and not highlighted.
    set_menu_delay();
    app.tap_gui(gui_w() / 2, slot_y(3));
    EXPECT_EQ(global.Menu, 4);
    EXPECT_EQ(gui_rects(app, gui_w() / 2 - 750, slot_y(3) - 100, kestro().ColorMenuS), 0);
}

TEST(MenuPages, LinksAreShownAndOpenOnlyWhileTheLockIsNotActive) {
    // The addresses are shared by all apps in the process, so a copy is kept and put back at the
    // end for the tests that follow.
    const Links built = links();
    links() = {"https://rate.test/app", "https://translate.test/sheet"};
    // Only the value 1 hides the links; 0, 2 and 3 all leave them shown.
    for (int lock : {0, 1, 2, 3}) {
        App app;
        harness::open_main_menu(app);
        global.ParentAproval = lock;
        app.run();
        EXPECT_EQ(app.find_text(ltext(12)).has_value(), lock != 1) << lock;
        EXPECT_TRUE(app.find_text(ltext(18))) << lock; // "Adjust colors" always
        app.tap_gui(gui_w() / 2, slot_y(6));
        app.settle();
        // The page is switched directly, without a tap, and needs a frame to be drawn before its
        // labels can be looked up.
        global.Menu = 3;
        app.run();
        EXPECT_EQ(app.find_text(ltext(17)).has_value(), lock != 1) << lock;
        app.tap_gui(gui_w() / 2, slot_y(6));
        // Addresses are listed in the order of the taps: the main menu's link first, then the
        // settings page's.
        const auto& urls = app.host().opened_urls();
        if (lock == 1)
            EXPECT_TRUE(urls.empty());
        else
            EXPECT_EQ(urls, (std::vector<std::string>{"https://rate.test/app", "https://translate.test/sheet"}));
        EXPECT_EQ(global.Menu, 3); // a link leaves the page as it is
    }
    links() = built;
}

// A build given no address leaves that button out; the others stay where they are.
TEST(MenuPages, ABuildWithoutAddressesHasNoLinkButtons) {
    const Links built = links();
    // Neither address, only the first, only the second: each button must depend on its own address
    // alone.
    for (const Links& given : {Links{}, Links{"https://rate.test/app", ""}, Links{"", "https://translate.test/sheet"}}) {
        links() = given;
        App app;
        harness::open_main_menu(app);
        app.run();
        EXPECT_EQ(app.find_text(ltext(12)).has_value(), !given.rate.empty());
        EXPECT_TRUE(app.find_text(ltext(18))); // "Adjust colors"
        // Tapped whether or not the button is there; on an empty slot the tap must open nothing
        // and leave the page unchanged.
        app.tap_gui(gui_w() / 2, slot_y(6));
        app.settle();
        EXPECT_EQ(global.Menu, 1);
        global.Menu = 3;
        app.run();
        EXPECT_EQ(app.find_text(ltext(17)).has_value(), !given.translate.empty());
        EXPECT_TRUE(app.find_text(ltext(0))); // "Back"
        app.tap_gui(gui_w() / 2, slot_y(6));
        EXPECT_EQ(global.Menu, 3);
        std::vector<std::string> want;
        if (!given.rate.empty()) want.push_back(given.rate);
        if (!given.translate.empty()) want.push_back(given.translate);
        EXPECT_EQ(app.host().opened_urls(), want);
    }
    links() = built;
}

TEST(MenuPages, LanguageCyclesAllTextsAtOnceAndIsSaved) {
    const Links built = links();
    // Without an address the translation help button is left out, and its Czech label could not be
    // found below.
    links().translate = "https://translate.test/sheet";
    App app;
    harness::open_page(app, 3);
    ASSERT_TRUE(app.tap_label("Language: English"));
    EXPECT_EQ(global.Menu, 3);
    EXPECT_EQ(global.Language, 1);
    app.run();
    for (const char* cs : {"Hudba & zvuky", "Jazyk: Čeština", "Zpět", "Pomoc s překladem"})
        EXPECT_TRUE(app.find_text(cs)) << cs;
    links() = built;
    app.let_save();
    EXPECT_NE(app.settings()->find("Language=1"), std::string::npos);

    // Each press names the next language in itself, joined as that language joins a
    // label and its value (French with a no-break space); after the last comes English again.
    const char* const labels[] = {"Jazyk: Čeština", "Sprache: Deutsch", "Jazyk: Slovenčina",
                                  "Język: Polski",  "Idioma: Español",  "Langue\u00a0: Français",
                                  "Lingua: Italiano", "Idioma: Português", "Мова: Українська"};
    // The first label is tapped at language 1 and leads to 2; the ninth is tapped at 9 and wraps
    // to 0. A label that is not on screen ends the test at once.
    for (const char* label : labels) {
        app.settle();
        ASSERT_TRUE(app.tap_label(label)) << label;
        app.run();
    }
    EXPECT_EQ(global.Language, 0);
    EXPECT_TRUE(app.find_text("Language: English"));
    app.let_save();
    EXPECT_NE(app.settings()->find("Language=0"), std::string::npos);
}

TEST(MenuPages, NewGameAndTeachingEnterTheirScenesAndClearTheSky) {
    for (const char* scene : {ro_game, ro_tutorial}) {
        App app;
        harness::open_main_menu(app);
        app.run(70);
        // Ensures that there are clouds to remove; otherwise the zero expected after the tap would
        // prove nothing.
        ASSERT_GT(rt::instance_number<cloud>(), 0);
        app.tap_gui(gui_w() / 2, slot_y(scene == ro_game ? 1 : 2));
        EXPECT_EQ(global.Menu, "Game") << scene;
        EXPECT_EQ(rt::instance_number<cloud>(), 0) << scene;
        EXPECT_EQ(app.runtime().scene(), scene);
        EXPECT_EQ(kestro().alarm[1], 5);
    }
}

TEST(MenuPages, TheLogoStaysAboveTheFirstButtonAndInsideTheScreen) {
    for (const auto& device : {offscreen::phone(), offscreen::tablet(), offscreen::desktop()}) {
        App app(device);
        harness::open_main_menu(app);
        const double gw = gui_w();
        // Start values that any drawn part of the logo will replace. If nothing is drawn, bottom
        // stays 0 and the first check after the loop fails.
        double bottom = 0, left = gw, right = 0;
        for (const auto& item : app.frame().items) {
            if (const auto* sp = std::get_if<rt::SpriteCmd>(&item.cmd); sp && sp->sprite == spr_game_logo) {
                const double w = rt::sprite_get_width(spr_game_logo) * sp->xscale;
                const double h = rt::sprite_get_height(spr_game_logo) * sp->yscale;
                // Positions are taken as centres, so half the scaled size is added or subtracted
                // to reach an edge.
                bottom = std::max(bottom, sp->y + h / 2);
                left = std::min(left, sp->x - w / 2);
                right = std::max(right, sp->x + w / 2);
            }
            if (const auto* t = std::get_if<rt::TextCmd>(&item.cmd); t && t->text == "Times Tables") {
                // The title is text, so its size comes from measuring it in its font before
                // scaling.
                const rt::TextExtent e = app.host().measure_text(t->font, t->text);
                bottom = std::max(bottom, t->y + e.height * t->yscale / 2);
                left = std::min(left, t->x - e.width * t->xscale / 2);
                right = std::max(right, t->x + e.width * t->xscale / 2);
            }
        }
        EXPECT_GT(bottom, 0) << device.display_width;
        // 800 is the top edge of the first button: slot 1 at 900 minus 100.
        EXPECT_LE(bottom, 800) << device.display_width;
        EXPECT_GE(left, 0) << device.display_width;
        EXPECT_LE(right, gw) << device.display_width;
    }
}

// However narrow the screen, a menu button keeps beside it what a phone keeps
// beside the 1500 wide ones (114 of its 1728 GUI units), on the main menu and
// the settings page, at every size of the browser's list.
TEST(MenuPages, ButtonsKeepThePhonesSideMarginOnNarrowScreens) {
    constexpr double side = 114;
    std::vector<offscreen::DeviceSpec> sizes{offscreen::phone()};
    for (const auto& d : screens::browser_devices()) sizes.push_back(d.described);
    for (const auto& device : sizes) {
        for (const int page : {1, 3}) {
            App app(device);
            harness::open_page(app, page);
            const double gw = gui_w();
            int buttons = 0;
            for (const auto& item : app.frame().items)
                if (const auto* r = std::get_if<rt::RectCmd>(&item.cmd);
                    r && item.pass == rt::Pass::Gui && r->color == kestro().ColorMenu && r->alpha == 1) {
                    ++buttons;
                    EXPECT_GE(r->x1, side - 0.5) << device.display_width << "x" << device.display_height << " page " << page;
                    EXPECT_LE(r->x2, gw - side + 0.5) << device.display_width << "x" << device.display_height;
                }
            EXPECT_GE(buttons, 3) << device.display_width << "x" << device.display_height << " page " << page;
        }
    }
}

} // namespace
