// Every screen, on the phone, tablet and desktop and at every size of the
// browser's list, in every registered language: each text lies inside the box
// it is drawn over, with a margin, centred where the layout centres it;
// nothing crosses what it does not belong to; everything keeps the screen's
// margin (the rule in harness/fit.h).
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>

#include "assets/assets.h"
#include "harness/fit.h"
#include "screens/screens.h"
#include "runtime/draw.h"
#include "shell/text_fit.h"

namespace {

// The check itself, on a one-box frame: a text that fits and is centred passes;
// one too tall, too wide, off the centre or off the screen is named.
TEST(FitCheck, NamesEachKindOfMisfit) {
    struct Case {
        const char* what;
        double x, y, scale;
        rt::HAlign h;
        std::string fault; // "" when it fits
    };
    // A 600 x 200 box at (100, 100); fo_big is 56 units high at scale 1.
    const Case cases[] = {
        {"fits, centred", 400, 200, 1.5, rt::HAlign::Center, ""},
        {"too tall", 400, 200, 3, rt::HAlign::Center, "not inside with margin"},
        {"too wide", 400, 200, 1.5, rt::HAlign::Left, "not inside with margin"},
        {"off the centre", 454, 200, 1.5, rt::HAlign::Center, "not centred"},
        {"off the screen", 950, 500, 1.5, rt::HAlign::Left, "not on the screen"},
    };
    offscreen::OffscreenHost host(asset_table(), offscreen::phone());
    for (const Case& c : cases) {
        rt::DrawList frame;
        frame.canvas_width = frame.gui_width = 1080;
        frame.canvas_height = frame.gui_height = 600;
        frame.items.push_back({rt::Pass::Scene, rt::RectCmd{100, 100, 700, 300, rt::c_white, 1}});
        frame.items.push_back({rt::Pass::Scene, rt::TextCmd{fo_big, "Time run", c.x, c.y, c.scale, c.scale, 0, c.h,
                                                            rt::VAlign::Middle, rt::c_black, 1}});
        const auto found = harness::misfits(host, frame);
        if (c.fault.empty()) {
            EXPECT_TRUE(found.empty()) << c.what << ": " << found.front().fault;
            continue;
        }
        ASSERT_FALSE(found.empty()) << c.what;
        EXPECT_EQ(found.front().fault.substr(0, c.fault.size()), c.fault) << c.what;
        EXPECT_EQ(found.front().text, "Time run");
    }
}

// Crossings, layers and the screen's margin, on frames of a 1080 x 600 screen.
TEST(FitCheck, NamesCrossingsLayersAndEdges) {
    using rt::DrawItem;
    auto rect = [](double x1, double y1, double x2, double y2, double alpha = 1, rt::Color c = rt::c_white) {
        return DrawItem{rt::Pass::Scene, rt::RectCmd{x1, y1, x2, y2, c, alpha}};
    };
    auto text = [](const char* s, double x, double y) {
        return DrawItem{rt::Pass::Scene, rt::TextCmd{fo_big, s, x, y, 1, 1, 0, rt::HAlign::Center, rt::VAlign::Middle,
                                                     rt::c_black, 1}};
    };
    struct Case {
        const char* what;
        std::vector<DrawItem> items;
        std::string fault; // the start of the first fault, "" when all is well
    };
    const Case cases[] = {
        {"a text on its box, the box on its panel, a shade on the box",
         {rect(100, 100, 900, 500), rect(200, 200, 800, 400), rect(200, 390, 800, 400, 0.15, rt::c_black),
          text("Time run", 500, 300)},
         ""},
        {"a text and its shadow", {text("Time run", 500, 300), text("Time run", 503, 303)}, ""},
        {"two boxes side by side", {rect(100, 100, 500, 300), rect(520, 100, 900, 300)}, ""},
        {"a box into the next", {rect(100, 100, 500, 300), rect(480, 100, 900, 300)}, "crosses by 20 px"},
        {"a text into a box", {rect(100, 100, 500, 300), text("4/10", 500, 315)}, "crosses by"},
        {"two texts", {text("Victory!", 500, 300), text("Points: 5", 500, 330)}, "crosses by"},
        {"a panel over all of a text", {text("20 Seconds", 500, 300), rect(100, 100, 900, 500)}, ""},
        {"a panel over part of a text", {text("20 Seconds", 500, 300), rect(100, 100, 900, 290)}, "crosses by"},
        {"a translucent veil over part of a box", {rect(100, 100, 500, 300), rect(300, 200, 900, 400, 0.3)}, ""},
        {"a box on the background's colour", {rect(0, 0, 1080, 600), rect(0, 0, 675, 375), rect(100, 100, 900, 300, 1,
                                                                                                     rt::c_black)},
         ""},
        {"a box past the screen's sides", {rect(-22, 100, 1102, 300)}, "too near the screen's edge"},
        {"a box 9 px from the side", {rect(9, 100, 300, 300)}, "too near the screen's edge"},
    };
    offscreen::OffscreenHost host(asset_table(), offscreen::phone());
    for (const Case& c : cases) {
        rt::DrawList frame;
        frame.canvas_width = frame.gui_width = 1080;
        frame.canvas_height = frame.gui_height = 600;
        frame.items = c.items;
        const auto found = harness::misfits(host, frame);
        if (c.fault.empty()) {
            EXPECT_TRUE(found.empty()) << c.what << ": " << found.front().fault;
            continue;
        }
        ASSERT_FALSE(found.empty()) << c.what;
        EXPECT_EQ(found.front().fault.substr(0, c.fault.size()), c.fault) << c.what << ": " << found.front().fault;
    }
}

// The fit measures a text at the size the renderer draws it: rounded to whole
// pixels, a small text would otherwise come out wider than measured. Across
// box widths of a few pixels' steps, every fitted text keeps inside the
// check's side margin as drawn.
TEST(FitCheck, AFittedTextKeepsItsMarginAtTheSizeItIsDrawn) {
    harness::App app(offscreen::phone());
    app.run(1);
    rt::draw_set_font(fo_big);
    for (const char* text : {"Time run", "Неправильно", "Hard speed run"}) {
        for (double w = 60; w <= 420; w += 1.5) {
            const double s = fit_scale(text, w, 1000, 100);
            const rt::TextCmd cmd{fo_big, text, 500, 500, s, s, 0, rt::HAlign::Center, rt::VAlign::Middle, rt::c_black, 1};
            const offscreen::TextInk ink = app.host().text_ink(cmd, 1);
            EXPECT_LE(ink.x2 - ink.x1, (1 - 2 * harness::fit_margin_x) * w) << text << " in a box " << w << " px wide";
        }
    }
}

// A text wrapped into two lines breaks after a phrase's comma, colon or full
// stop where that is nearly as even as the evenest split; never wider than
// the room, and never at a far less even place.
TEST(FitCheck, TwoLinesBreakAfterAPhraseWhereThatIsNearlyAsEven) {
    harness::App app(offscreen::phone());
    app.run(1);
    rt::draw_set_font(fo_big);
    const std::string text = "Right answer: +1 point, wrong: -1 point.";
    const double room = rt::string_width(text) * 0.7;
    EXPECT_EQ(wrap_words(text, room), "Right answer: +1 point,\nwrong: -1 point.");
    const std::string lopsided = "Yes, and then the very long rest of this line goes on";
    const std::string two = wrap_words(lopsided, rt::string_width(lopsided) * 0.6);
    EXPECT_NE(two.substr(0, two.find('\n')), "Yes,") << two;
}

// The browser's size list is read, and each size gives the canvas the page makes of it.
TEST(FitCheck, ReadsTheBrowsersSizeList) {
    const auto sizes = screens::browser_devices();
    ASSERT_GE(sizes.size(), 40u);
    auto find = [&](const std::string& name) {
        for (const auto& d : sizes)
            if (d.name == name) return d.described;
        ADD_FAILURE() << name << " is not in the list";
        return offscreen::DeviceSpec{};
    };
    const auto pixel = find("Pixel 7 / 8"); // 412 x 915 at 2.625
    EXPECT_EQ(pixel.display_width, 1082);
    EXPECT_EQ(pixel.display_height, 2402);
    EXPECT_EQ(pixel.host, rt::HostKind::Browser);
    const auto laptop = find("Desktop 1920 x 1080, Chrome with bars"); // a portrait area of the turned aspect
    EXPECT_EQ(laptop.display_width, 489);
    EXPECT_EQ(laptop.display_height, 969);
}

// A screen on one of the phone, tablet and desktop, or (no device) at every
// size of the browser's list in one case, which saves a process per size.
struct Case {
    std::size_t screen;
    std::optional<std::size_t> device;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << "screen " << c.screen << (c.device ? ", device " + std::to_string(*c.device) : ", every browser size");
}

const std::vector<screens::Screen>& all_screens() {
    static const auto list = screens::all();
    return list;
}

const std::vector<screens::Device>& browser_sizes() {
    static const auto list = screens::browser_devices();
    return list;
}

std::vector<Case> cases() {
    std::vector<Case> out;
    for (std::size_t d = 0; d <= screens::devices().size(); ++d)
        for (std::size_t s = 0; s < all_screens().size(); ++s)
            out.push_back({s, d < screens::devices().size() ? std::optional(d) : std::nullopt});
    return out;
}

std::string case_name(const testing::TestParamInfo<Case>& info) {
    const auto& d = info.param.device;
    std::string name = all_screens()[info.param.screen].name + "_" + (d ? screens::devices()[*d].name : "browser");
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class Fit : public testing::TestWithParam<Case> {};

TEST_P(Fit, EveryTextInItsBoxNothingCrossesInEveryLanguage) {
    const screens::Screen& screen = all_screens()[GetParam().screen];
    std::vector<screens::Device> devices;
    if (GetParam().device) devices.push_back(screens::devices()[*GetParam().device]);
    else
        for (const auto& d : browser_sizes()) devices.push_back({"browser " + d.name, d.described});
    ASSERT_FALSE(devices.empty());
    static const auto languages = screens::languages();
    ASSERT_FALSE(languages.empty());
    for (auto device : devices) {
        for (const auto& language : languages) {
            device.described.language = language;
            harness::App app(device.described, 7);
            screen.reach(app);
            for (const auto& m : harness::misfits(app.host(), app.frame()))
                ADD_FAILURE() << screen.name << " on the " << device.name << " in " << language << ": \"" << m.text
                              << "\" over " << m.box << " " << m.fault;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Fit, testing::ValuesIn(cases()), case_name);

} // namespace
