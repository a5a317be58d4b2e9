// Every screen, on every device and in every registered language: each text
// lies inside the box it is drawn over, with a margin, centred where the
// layout centres it, and every other text lies on the screen.
#include <gtest/gtest.h>

#include <cctype>

#include "assets/assets.h"
#include "harness/fit.h"
#include "screens/screens.h"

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

struct Case {
    std::size_t screen, device;
};

const std::vector<screens::Screen>& all_screens() {
    static const auto list = screens::all();
    return list;
}

std::vector<Case> cases() {
    std::vector<Case> out;
    for (std::size_t d = 0; d < screens::devices().size(); ++d)
        for (std::size_t s = 0; s < all_screens().size(); ++s) out.push_back({s, d});
    return out;
}

std::string case_name(const testing::TestParamInfo<Case>& info) {
    std::string name = all_screens()[info.param.screen].name + "_" + screens::devices()[info.param.device].name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class Fit : public testing::TestWithParam<Case> {};

TEST_P(Fit, EveryTextInsideItsBoxInEveryLanguage) {
    const screens::Screen& screen = all_screens()[GetParam().screen];
    screens::Device device = screens::devices()[GetParam().device];
    static const auto languages = screens::languages();
    ASSERT_FALSE(languages.empty());
    for (const auto& language : languages) {
        device.described.language = language;
        harness::App app(device.described, 7);
        screen.reach(app);
        for (const auto& m : harness::misfits(app.host(), app.frame()))
            ADD_FAILURE() << screen.name << " on the " << device.name << " in " << language << ": \"" << m.text
                          << "\" over " << m.box << " " << m.fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Fit, testing::ValuesIn(cases()), case_name);

} // namespace
