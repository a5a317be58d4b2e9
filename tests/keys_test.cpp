// Keyboard play: a key taps the control it stands for, through the same
// routines and cool-down as a finger; Up/Down/Tab move a focus that looks like
// the hover highlight and leaves with the pointer or with its screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_main.h"
#include "harness/duel_play.h"
#include "harness/game_play.h"
#include "harness/menu.h"
#include "localization/language.h"
#include "modules/module_parent.h"
#include "runtime/draw.h"
#include "runtime/keys.h"
#include "shell/global.h"
#include "shell/kestro.h"

namespace {

using harness::App;
using rt::Key;

Key digit(int d) { return static_cast<Key>(static_cast<int>(Key::D0) + d); }

// --- which control a key stands for ----------------------------------------

TEST(KeyTargets, EachKeyFindsItsControl) {
    using C = rt::Control;
    auto box = [](C kind, double x, std::string label = {}, bool back = false) {
        return rt::ControlBox{kind, rt::Pass::Scene, x, 0, x + 10, 10, std::move(label), 0, back};
    };
    const std::vector<rt::ControlBox> boxes{
        box(C::Button, 0, "Choice"), box(C::Keypad, 0, "7"), box(C::Keypad, 0, "<"), box(C::Keypad, 0, ">"),
        box(C::Offer, 0), box(C::Offer, 2), box(C::Button, 0, "Back", true), box(C::Button, 0, "Start")};
    const auto slot_of = [](const rt::ControlBox& b) { return static_cast<int>(b.x1); };
    using W = rt::KeyAction::What;
    struct Case {
        Key key;
        std::optional<std::size_t> focused;
        W what;
        std::size_t index;
    };
    const Case cases[] = {
        {digit(7), {}, W::Tap, 1},       {Key::Backspace, {}, W::Tap, 2}, {Key::Enter, {}, W::Tap, 3},
        {Key::Enter, 7, W::Tap, 7},      {digit(1), {}, W::Tap, 4},        {digit(3), {}, W::Tap, 5},
        {digit(2), {}, W::Nothing, 0},   {digit(4), {}, W::Nothing, 0},    {Key::Left, {}, W::Tap, 4},
        {Key::Right, {}, W::Tap, 5},     {Key::Down, {}, W::Nothing, 0},   {Key::Escape, {}, W::Tap, 6},
        {Key::Tab, {}, W::Focus, 0},     {Key::Tab, 0, W::Focus, 6},       {Key::Tab, 7, W::Focus, 0},
        {Key::BackTab, {}, W::Focus, 7}, {Key::Up, 0, W::Focus, 7},        {Key::Up, 6, W::Focus, 0},
    };
    for (const Case& c : cases) {
        const rt::KeyAction a = rt::resolve_key(c.key, boxes, c.focused, slot_of);
        EXPECT_EQ(a.what, c.what) << static_cast<int>(c.key);
        if (a.what != W::Nothing) {
            EXPECT_EQ(a.index, c.index) << static_cast<int>(c.key);
        }
    }
    // Down walks the focus where no offers stand; an end box comes before a Back button.
    const std::vector<rt::ControlBox> page{box(C::Button, 0, "Back", true), box(C::End, 0), box(C::Button, 0, "B")};
    EXPECT_EQ(rt::resolve_key(Key::Down, page, 0, slot_of).index, 2u);
    EXPECT_EQ(rt::resolve_key(Key::Escape, page, {}, slot_of).index, 1u);
}

// --- playing by keys --------------------------------------------------------

// A key, then the frames its tap takes and the cool-down after it.
void press(App& app, Key k) {
    app.press_key(k);
    app.settle();
}

// Moves the focus down until it rests on a label's control; false if it never does.
bool focus_on(App& app, std::string_view label) {
    for (int i = 0; i < 40; ++i) {
        press(app, Key::Down);
        const auto t = app.find_text(label);
        const rt::PointerState& p = app.runtime().pointer();
        if (t && p.by_keys && std::abs(p.px - t->px) < 40 && std::abs(p.py - t->py) < 40) return true;
    }
    return false;
}

// Fills of the last frame in a colour that cover a canvas point.
int fills_at(const App& app, rt::Color c, double px, double py) {
    int n = 0;
    for (const auto& item : app.frame().items) {
        const auto* r = std::get_if<rt::RectCmd>(&item.cmd);
        if (!r || r->color != c) continue;
        const double k = item.pass == rt::Pass::Gui ? app.gui_to_px(1) : 1;
        if (px >= r->x1 * k && px <= r->x2 * k && py >= r->y1 * k && py <= r->y2 * k) ++n;
    }
    return n;
}

class Keyboard : public ::testing::Test {
protected:
    App app{offscreen::desktop()};
    void SetUp() override { harness::to_main_menu(app); }

    // From the main menu: New Game, then a style, a difficulty, a mode and Start, all by keys.
    game_main& start(std::string_view style, std::string_view mode) {
        EXPECT_TRUE(focus_on(app, "New Game"));
        press(app, Key::Enter);
        app.run(2);
        EXPECT_EQ(global.Menu, "Game");
        for (const std::string_view label : {style, std::string_view("Small multiplier"), mode, std::string_view("Start")}) {
            EXPECT_TRUE(focus_on(app, label)) << label;
            press(app, Key::Enter);
        }
        return harness::controller(app);
    }
};

TEST_F(Keyboard, FocusLooksLikeTheHoverHighlightAndGivesWayToThePointer) {
    const auto button = app.find_text("Settings");
    ASSERT_TRUE(button);
    const rt::Color hover = kestro().ColorMenuS;
    EXPECT_EQ(fills_at(app, hover, button->px, button->py), 0);
    ASSERT_TRUE(focus_on(app, "Settings"));
    EXPECT_EQ(fills_at(app, hover, button->px, button->py), 1);
    app.move(5, 5); // the mouse moves: the highlight is the pointer's again
    app.run(2);
    EXPECT_EQ(fills_at(app, hover, button->px, button->py), 0);
    EXPECT_FALSE(app.runtime().pointer().by_keys);
    // Escape where a screen has no way back does nothing.
    const auto sounds = app.plays().size();
    press(app, Key::Escape);
    EXPECT_EQ(global.Menu, 1);
    EXPECT_EQ(app.plays().size(), sounds);
}

TEST_F(Keyboard, WriteEndlessIsPlayedAndLeftByKeys) {
    game_main& gm = start("Write", "Endless game");
    ASSERT_EQ(gm.GMenu, 1);
    EXPECT_EQ(gm.Style, 2);
    const int product = gm.Number_1 * gm.Number_2;
    for (const char c : std::to_string(product)) press(app, digit(c - '0'));
    EXPECT_EQ(gm.NumberResult, std::to_string(product));
    press(app, digit(9));
    press(app, Key::Backspace);
    press(app, Key::Backspace);
    EXPECT_EQ(gm.NumberResult, product >= 10 ? std::to_string(product).substr(0, std::to_string(product).size() - 1) : "?");
    gm.NumberResult = "?";
    for (const char c : std::to_string(product)) press(app, digit(c - '0'));
    press(app, Key::Enter);
    EXPECT_EQ(gm.Score, 1);
    EXPECT_EQ(gm.Round, 2);
    // Two keys before one frame: the second falls in the first one's cool-down, as a second tap would.
    app.key(digit(4));
    app.key(digit(5));
    app.run(8);
    EXPECT_EQ(gm.NumberResult, "4");
    press(app, Key::Escape);
    EXPECT_EQ(gm.GMenu, 0);
    press(app, Key::Escape);
    EXPECT_EQ(global.Menu, 1);
}

TEST_F(Keyboard, ChoiceKeysPickTheLeftMiddleAndRightOffers) {
    game_main& gm = start("Choice", "Endless game");
    ASSERT_EQ(gm.GMenu, 1);
    // Wrong offer 0 by its digit, wrong offer 1 by its arrow, the right one by its digit.
    const Key arrows[] = {Key::Left, Key::Down, Key::Right};
    press(app, digit(gm.HintPosition[0] + 1));
    EXPECT_EQ(gm.BattlelockSpec[0], 1);
    EXPECT_EQ(gm.BattlelockSpec[1], 0);
    press(app, arrows[gm.HintPosition[1]]);
    EXPECT_EQ(gm.BattlelockSpec[1], 1);
    press(app, digit(gm.HintPosition[2] + 1));
    EXPECT_EQ(gm.Round, 2);
}

// The results' rows only show: the focus passes over them, so Continue is the
// first stop however many answers were wrong.
TEST_F(Keyboard, QuizResultsContinueIsOneTabAway) {
    game_main& gm = start("Choice", "Quiz");
    ASSERT_EQ(gm.GMenu, 4);
    for (int q = 0; q < 10; ++q) press(app, digit(gm.HintPosition[0] + 1)); // a wrong offer each time
    ASSERT_EQ(gm.GMenu, -2);
    press(app, Key::Tab);
    press(app, Key::Enter);
    EXPECT_EQ(gm.GMenu, 0);
}

TEST_F(Keyboard, TheGameMenuShowsItsFocusOnlyAfterAKeyAndDropsItWithItsScreen) {
    harness::enter_game(app);
    const rt::Color frame = harness::controller(app).ColorB;
    const auto write = app.find_text("Write");
    ASSERT_TRUE(write);
    // Just inside the top edge of the Write box (its label sits 5 below its centre; the box is 420 high).
    const double x = write->px, y = write->py - (5 + 210) / global.SCMR + 2;
    EXPECT_EQ(fills_at(app, frame, x, y), 0);
    ASSERT_TRUE(focus_on(app, "Write"));
    EXPECT_EQ(fills_at(app, frame, x, y), 1) << "a focus frame inside the box's edge";
    press(app, Key::Enter); // Write is chosen, the focus stays on it
    EXPECT_EQ(harness::controller(app).Style, 2);
    EXPECT_EQ(fills_at(app, frame, x, y), 1);
    app.down(5, 5); // a tap elsewhere: the focus gives way
    app.up(5, 5);
    app.run(2);
    EXPECT_EQ(fills_at(app, frame, x, y), 0);
    app.settle();
    ASSERT_TRUE(focus_on(app, "Back"));
    press(app, Key::Enter); // the main menu: the focus went with its screen
    app.run(2);
    EXPECT_EQ(global.Menu, 1);
    EXPECT_FALSE(app.runtime().pointer().by_keys);
}

TEST_F(Keyboard, KeysDoNothingInTheDuel) {
    game_main& gm = harness::start_duel(app, "Write");
    for (const Key k : {digit(1), Key::Enter, Key::Backspace, Key::Escape, Key::Left, Key::Down, Key::Tab}) press(app, k);
    EXPECT_EQ(gm.GMenu, 2);
    EXPECT_EQ(gm.NumberResultBot, "?");
    EXPECT_EQ(gm.NumberResultTop, "?");
}

TEST(KeyboardLock, TheLockPagesTakeDigitsBackspaceAndEnter) {
    App app(offscreen::desktop());
    app.run(172);
    ASSERT_EQ(global.Menu, "Parent");
    ASSERT_TRUE(focus_on(app, rt::string_upper(ltext(7)))); // "Yes"
    press(app, Key::Enter);
    for (const Key k : {digit(1), digit(2), digit(9), Key::Backspace, digit(3)}) press(app, k);
    const auto* lock = app.runtime().instance_find<Kestro_module_parent>();
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->ParentPass, "123");
    press(app, Key::Enter);
    EXPECT_EQ(global.ParentAproval, 1);
    EXPECT_EQ(global.Menu, 1);
}

} // namespace
