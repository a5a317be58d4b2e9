// The display changing under a running game (a browser window turned, its
// bars hiding, a window dragged or zoomed): the display set-up runs again,
// the picture is then the one a game started at the new size draws, and the
// game goes on where it was (screen, question, scores, countdowns).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "game/core/game_main.h"
#include "harness/game_play.h"
#include "harness/menu.h"
#include "shell/global.h"
#include "shell/kestro.h"
#include "shell/resolution.h"

namespace {

using harness::App;
using harness::press;

// The canvas before and after, in device pixels as the browser measures them.
struct Change {
    const char* name;
    int from_w, from_h, to_w, to_h;
};
constexpr Change changes[] = {
    {"a phone opened sideways, turned upright", 540, 1081, 1081, 2162},
    {"the browser's bars hiding", 1080, 2138, 1080, 2340},
    {"a window dragged from wide to tall", 490, 700, 700, 1000},
    {"a tablet turned sideways", 1640, 2360, 1140, 1640},
};

// Where a screen is reached from a fresh start; each step runs on both games alike.
struct Screen {
    const char* name;
    std::function<void(App&)> reach;
    const char* label; // a text the screen shows
};

void time_run(App& app) {
    harness::enter_game(app);
    ASSERT_TRUE(press(app, "Choice"));
    ASSERT_TRUE(press(app, "Time run"));
    ASSERT_TRUE(app.tap_label("Start"));
    app.settle();
    harness::tap_offer(app, 2); // a right answer
    app.run(30);
}

const Screen screens[] = {
    {"the lock question", [](App& app) { app.run_until_menu(rt::Value("Parent")); app.run(60); }, "NO"},
    {"the main menu", [](App& app) { harness::to_main_menu(app); }, "New Game"},
    {"a time run, one answer in", time_run, "Seconds"},
};

offscreen::DeviceSpec device(int w, int h) {
    offscreen::DeviceSpec d = offscreen::phone();
    d.display_width = w;
    d.display_height = h;
    return d;
}

// The last frame's texts as laid out: text, place, scale, pass.
using Laid = std::tuple<std::string, long, long, long, int>;
std::vector<Laid> texts_laid(const App& app) {
    std::vector<Laid> out;
    for (const rt::DrawItem& c : app.frame().items) {
        if (const auto* t = std::get_if<rt::TextCmd>(&c.cmd))
            out.emplace_back(t->text, std::lround(t->x * 100), std::lround(t->y * 100), std::lround(t->yscale * 1000),
                             static_cast<int>(c.pass));
    }
    return out;
}

// What the game is in the middle of.
struct State {
    rt::Value menu;
    int gmenu = 0, n1 = 0, n2 = 0, score = 0, round = 0, time = 0;
    std::array<int, rt::Instance::alarm_count> alarms{};
    bool operator==(const State&) const = default;
};
State state_of(App& app) {
    State s{global.Menu};
    if (global.Menu == "Game") {
        const game_main& gm = harness::controller(app);
        s = {global.Menu, gm.GMenu, gm.Number_1, gm.Number_2, gm.Score, gm.Round, gm.GTime, gm.alarm};
    }
    return s;
}

TEST(DisplayChange, TheGameGoesOnAsIfStartedAtTheNewSize) {
    for (const Screen& screen : screens) {
        for (const Change& c : changes) {
            SCOPED_TRACE(std::string(screen.name) + ", " + c.name);
            // (One game at a time: the game's state is global.)
            State fresh_state;
            std::vector<Laid> fresh_texts;
            {
                App fresh(device(c.to_w, c.to_h), 7);
                screen.reach(fresh);
                fresh.run(1);
                fresh_state = state_of(fresh);
                fresh_texts = texts_laid(fresh);
            }
            App changed(device(c.from_w, c.from_h), 7);
            screen.reach(changed);
            const State before = state_of(changed);
            changed.host().device() = device(c.to_w, c.to_h);
            Kestro_display_changed();
            changed.run(1);

            ASSERT_TRUE(changed.find_text(screen.label) || std::any_of(fresh_texts.begin(), fresh_texts.end(),
                [&](const Laid& t) { return std::get<0>(t).find(screen.label) != std::string::npos; }));
            EXPECT_EQ(changed.runtime().canvas_width(), c.to_w);
            EXPECT_EQ(changed.runtime().canvas_height(), c.to_h);
            EXPECT_DOUBLE_EQ(global.TScaleMain, global.GS);
            const State after = state_of(changed);
            EXPECT_EQ(after.menu, before.menu);
            EXPECT_EQ(after.gmenu, before.gmenu);
            EXPECT_EQ(after.n1, before.n1);
            EXPECT_EQ(after.n2, before.n2);
            EXPECT_EQ(after.score, before.score);
            EXPECT_TRUE(after == fresh_state) << "the same game as one started at the new size";
            EXPECT_EQ(texts_laid(changed), fresh_texts);
        }
    }
}

} // namespace
