// The runtime's frame order, countdowns, input latching, draw order and scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/assets.h"
#include "platform/offscreen/offscreen_host.h"
#include "runtime/draw.h"
#include "runtime/runtime.h"

namespace {

// Probes append their name and each event they get to one shared log, and the tests drive a
// Runtime over an offscreen host frame by frame, then compare that log, the pointer state or the
// surviving instances with what is expected. The fixture points g_log at its own log before any
// scene can create a probe. The last tests call the upper-casing and colour conversions directly,
// with no runtime.
std::vector<std::string>* g_log = nullptr;

struct Probe : rt::Instance {
    explicit Probe(std::string n) : name(std::move(n)) {}
    void on_alarm(int i) override { g_log->push_back(name + ".alarm" + std::to_string(i)); }
    void on_step() override { g_log->push_back(name + ".step"); }
    void on_draw() override { g_log->push_back(name + ".draw"); }
    void on_draw_gui() override { g_log->push_back(name + ".gui"); }
    std::string name;
};

class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() : host(asset_table(), offscreen::phone()), runtime(host, asset_table()) {
        g_log = &log;
        runtime.scene_add("a", [] { rt::instance_create<Probe>(0, 0, 0, "a"); });
        runtime.scene_add("b", [] { rt::instance_create<Probe>(0, 0, 0, "b"); });
        runtime.set_canvas_size(1080, 2400);
        // Both ratios are 1.6 (1728 / 1080 and 3840 / 2400), so a pointer at canvas x 300 is at
        // GUI x 480.
        runtime.set_gui_size(1728, 3840);
    }
    // This body runs before the members are destroyed, so no probe may get an event from here on:
    // the handlers dereference g_log unchecked.
    ~RuntimeTest() override { g_log = nullptr; }

    std::vector<std::string> log;
    // Must stay declared before runtime, which is constructed from it; members are initialised in
    // declaration order.
    offscreen::OffscreenHost host;
    rt::Runtime runtime;
};

TEST_F(RuntimeTest, EventsRunInTheFixedFrameOrderAndLayersDrawHighFirst) {
    runtime.start("a");
    auto& low = runtime.instance_create<Probe>(0, 0, -5, "low");
    auto& high = runtime.instance_create<Probe>(0, 0, 5, "high");
    low.alarm[2] = 1;
    high.persistent = true;
    runtime.frame();
    // Alarms come before steps. Steps follow creation order (a, low, high), while both draw passes
    // go from layer 5 through 0 to -5, and every draw precedes the first gui. Being persistent
    // does not move high in either order.
    EXPECT_EQ(log, (std::vector<std::string>{"low.alarm2", "a.step", "low.step", "high.step", "high.draw",
                                             "a.draw", "low.draw", "high.gui", "a.gui", "low.gui"}));
}

TEST_F(RuntimeTest, ACountdownFiresInTheFrameItReachesZeroAndThenIdles) {
    runtime.start("a");
    auto& p = *runtime.instance_find<Probe>();
    // Counts 3, 2, 1, 0 and fires in frame 3; afterwards it rests at -1, so frames 4 to 6 stay
    // quiet.
    p.alarm[0] = 3;
    for (int f = 1; f <= 6; ++f) {
        // Cleared each frame so that the front entry belongs to this frame; an alarm, if fired, is
        // logged ahead of the step.
        log.clear();
        runtime.frame();
        const bool fired = !log.empty() && log.front() == "a.alarm0";
        EXPECT_EQ(fired, f == 3) << "frame " << f;
    }
    EXPECT_EQ(p.alarm[0], -1);
}

TEST_F(RuntimeTest, AQuickTapBetweenFramesIsSplitAcrossTwoFrames) {
    runtime.start("a");
    // All four events are queued before the first frame, yet each press and each release gets a
    // frame of its own. The fifth frame has no event left and keeps the last position, 300.
    runtime.push_input({rt::InputEvent::Kind::PointerDown, 100, 200});
    runtime.push_input({rt::InputEvent::Kind::PointerUp, 100, 200});
    runtime.push_input({rt::InputEvent::Kind::PointerDown, 300, 400});
    runtime.push_input({rt::InputEvent::Kind::PointerUp, 300, 400});
    struct Seen { bool pressed, held, released; double x; };
    std::vector<Seen> seen;
    for (int f = 0; f < 5; ++f) {
        runtime.frame();
        const auto& p = runtime.pointer();
        seen.push_back({p.pressed, p.held, p.released, p.px});
    }
    const std::vector<Seen> want = {{true, true, false, 100}, {false, false, true, 100},
                                    {true, true, false, 300}, {false, false, true, 300},
                                    {false, false, false, 300}};
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(seen[i].pressed, want[i].pressed) << i;
        EXPECT_EQ(seen[i].held, want[i].held) << i;
        EXPECT_EQ(seen[i].released, want[i].released) << i;
        EXPECT_EQ(seen[i].x, want[i].x) << i;
    }
    // GUI units follow the canvas-to-GUI ratio.
    EXPECT_DOUBLE_EQ(runtime.pointer().gui_x, 300 * 1728.0 / 1080);
}

TEST_F(RuntimeTest, ASceneChangeTakesEffectAtTheEndOfTheFrameAndKeepsPersistentInstances) {
    runtime.start("a");
    auto& keeper = runtime.instance_create<Probe>(0, 0, 0, "keeper");
    keeper.persistent = true;
    runtime.scene_goto("b");
    runtime.frame();
    EXPECT_EQ(runtime.scene(), "b");
    std::vector<std::string> names;
    runtime.with_all<Probe>([&](Probe& p) { names.push_back(p.name); });
    // The probe of scene a is not persistent and is gone; keeper precedes b because it was created
    // earlier.
    EXPECT_EQ(names, (std::vector<std::string>{"keeper", "b"}));
}

TEST(StringUpper, UpperCasesCzechLetters) {
    EXPECT_EQ(rt::string_upper("Chcete nastavit rodičovský zámek?"), "CHCETE NASTAVIT RODIČOVSKÝ ZÁMEK?");
    EXPECT_EQ(rt::string_upper("žluťoučký kůň úpěl ďábelské ódy ňř"), "ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY ŇŘ");
    EXPECT_EQ(rt::string_upper("Time´s up 3"), "TIME´S UP 3");
}

TEST(StringUpper, UpperCasesTheLettersOfEveryShippedLanguage) {
    struct Case {
        const char* text;
        const char* upper;
    };
    // The German case grows from six letters to seven, as ß becomes SS, so upper-casing cannot be
    // a letter-for-letter swap.
    const Case cases[] = {
        {"zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
        {"ľúbostný kôň ĺŕä", "ĽÚBOSTNÝ KÔŇ ĹŔÄ"},
        {"größer", "GRÖSSER"},
        {"ñandú œuvre ça ìò ãõ", "ÑANDÚ ŒUVRE ÇA ÌÒ ÃÕ"},
        {"щастя їжак ґанок є і ў", "ЩАСТЯ ЇЖАК ҐАНОК Є І Ў"},
        {"Ні, так!", "НІ, ТАК!"},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::string_upper(c.text), c.upper) << c.text;
}

TEST(Color, HsvRoundTripReturnsTheColour) {
    // The steps 17, 15 and 51 all divide 255, so each channel reaches both 0 and 255, greys
    // included, in 16 * 18 * 6 = 1728 colours. The comparison is exact, so hue, saturation and
    // value must not lose a single channel step.
    for (int r = 0; r < 256; r += 17)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 51) {
                const rt::Color c = rt::make_color_rgb(r, g, b);
                EXPECT_EQ(rt::make_color_hsv(rt::color_get_hue(c), rt::color_get_saturation(c), rt::color_get_value(c)), c);
            }
}

} // namespace
