// The game menu: highlights and locks, the mode table, Back, the start rule
// and what the releasing tap of a screen change may (not) reach.
#include <gtest/gtest.h>

#include <string>

#include "assets/assets.h"
#include "game/core/game_main.h"
#include "game/core/menu_hint.h"
#include "game/core/screens.h"
#include "harness/game_play.h"
#include "screens/screens.h"
#include "localization/language.h"
#include "shell/cloud.h"
#include "shell/global.h"

namespace {

using harness::fill_at;
using harness::plays_of;
using harness::press;

class GameMenu : public ::testing::Test {
protected:
    harness::App app{offscreen::phone(), 11};
    // Must stay declared after app: members are initialized in this order, and enter_game needs
    // the finished app.
    game_main& gm = harness::enter_game(app);
};

// A text's words, whatever breaks its lines.
std::string words(const std::string& text) {
    // Line breaks become spaces first, then leading, repeated and trailing spaces go: "a\n b "
    // gives "a b". Two texts broken at different places thus compare equal.
    std::string out;
    for (const char ch : text) out += ch == '\n' ? ' ' : ch;
    std::string squeezed;
    for (const char ch : out)
        if (ch != ' ' || (!squeezed.empty() && squeezed.back() != ' ')) squeezed += ch;
    while (!squeezed.empty() && squeezed.back() == ' ') squeezed.pop_back();
    return squeezed;
}

// Layout centres of the option boxes: Choice, Write, Small, Large.
constexpr double left = -700, right = 700, style_row = 510, difficulty_row = 1230;

TEST_F(GameMenu, FreshMenuHighlightsTheInitialChoiceAndShowsNoDescription) {
    EXPECT_TRUE(gm.MenuType == "Menu");
    // Color2S marks a chosen box and Color2 a free one. Both boxes of a row are checked, so a
    // highlight on the wrong side or on both sides fails.
    EXPECT_EQ(fill_at(app, left, style_row), gm.Color2S);
    EXPECT_EQ(fill_at(app, right, style_row), gm.Color2);
    EXPECT_EQ(fill_at(app, left, difficulty_row), gm.Color2S);
    EXPECT_EQ(fill_at(app, right, difficulty_row), gm.Color2);
    EXPECT_EQ(fill_at(app, -700, 1840), gm.Color2S); // Endless game
    EXPECT_EQ(fill_at(app, 700, 1840), gm.Color2);
    EXPECT_EQ(fill_at(app, 0, 2970), gm.Color3);
    EXPECT_EQ(fill_at(app, 0, 150), gm.Color1);
    EXPECT_EQ(fill_at(app, 700, 3440), gm.Color4);
    for (const char* t : {"Game Style", "Choice", "Write", "Difficulty", "Small multiplier", "Large multiplies",
                          "Game modes", "Endless game", "Duel", "Time run", "Quiz", "Speed run", "Practice",
                          "Connecting", "Hard speed run", "Back", "Start"}) {
        const auto found = app.find_text(t);
        ASSERT_TRUE(found) << t;
        EXPECT_EQ(found->cmd.color, gm.ColorW) << t;
        EXPECT_DOUBLE_EQ(found->cmd.xscale, 2.25 / global.SCME) << t;
    }
    // Positions are given in layout units; dividing by SCMR turns them into the drawn position.
    EXPECT_NEAR(app.find_text("Start")->py, (3440 + 5) / global.SCMR, 1);
    EXPECT_TRUE(app.find_text(""));

    // A title and the description box do nothing.
    harness::tap_layout(app, 0, 150);
    harness::tap_layout(app, 0, 2970);
    EXPECT_EQ(plays_of(app, snd_click), 0);
}

TEST_F(GameMenu, ModeBoxesSetLocksAndDescription) {
    struct Case {
        const char* box;
        // The values expected after the tap. As each case starts from style 2 and difficulty 2, a
        // 2 here means the mode left the choice alone and a 0 that it cleared it.
        int mode, style_lock, style, difficulty_lock, difficulty, multiplies, description;
    };
    // Starting from Write and the large table, so "unchanged" shows.
    const Case cases[] = {
        {"Endless game", 1, 0, 2, 0, 2, 0, 216}, {"Duel", 2, 0, 2, 0, 2, 0, 217},
        {"Time run", 3, 0, 2, 0, 2, 0, 218},     {"Quiz", 4, 0, 2, 0, 2, 0, 219},
        {"Speed run", 5, 0, 2, 1, 0, 1, 220},    {"Practice", 6, 0, 2, 1, 0, 1, 221},
        {"Connecting", 7, 1, 0, 1, 0, 1, 222},   {"Hard speed run", 8, 0, 2, 0, 2, 0, 223},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // Undoes what the previous mode locked or cleared; without this, the modes after Speed run
        // would start with difficulty 0.
        gm.Style = 2, gm.StyleLock = 0, gm.Difficulty = 2, gm.DifficultyLock = 0;
        const int clicks = plays_of(app, snd_click);
        ASSERT_TRUE(press(app, c.box));
        EXPECT_EQ(plays_of(app, snd_click), clicks + 1);
        EXPECT_EQ(gm.GameMode, c.mode);
        EXPECT_EQ(gm.StyleLock, c.style_lock);
        EXPECT_EQ(gm.Style, c.style);
        EXPECT_EQ(gm.DifficultyLock, c.difficulty_lock);
        EXPECT_EQ(gm.Difficulty, c.difficulty);
        EXPECT_EQ(gm.DifficultyMultiplies, c.multiplies);
        EXPECT_EQ(gm.TXX[0], ltext(c.description));
        // Shown with its words as written; a phone may break its lines elsewhere.
        const rt::TextCmd* shown = nullptr;
        // Looks through every text drawn in the frame and compares words only, because the drawn
        // text may have other line breaks than the stored one.
        for (const auto& item : app.frame().items)
            if (const auto* t = std::get_if<rt::TextCmd>(&item.cmd); t && words(t->text) == words(ltext(c.description)))
                shown = t;
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->color, gm.ColorW);
        EXPECT_EQ(shown->font, fo_text);
    }
}

TEST_F(GameMenu, LockedBoxesTurnBlackAndIgnoreTaps) {
    ASSERT_TRUE(press(app, "Practice"));
    EXPECT_EQ(fill_at(app, left, style_row), gm.Color2S); // the style stays free
    EXPECT_EQ(fill_at(app, left, difficulty_row), gm.ColorB);
    EXPECT_EQ(fill_at(app, right, difficulty_row), gm.ColorB);
    const int clicks = plays_of(app, snd_click);
    // press succeeds because the label is still there to tap; that the lock held shows only in the
    // unchanged difficulty and click count.
    ASSERT_TRUE(press(app, "Large multiplies"));
    EXPECT_EQ(gm.Difficulty, 0);
    EXPECT_EQ(plays_of(app, snd_click), clicks);

    ASSERT_TRUE(press(app, "Connecting"));
    EXPECT_EQ(fill_at(app, left, style_row), gm.ColorB);
    EXPECT_EQ(fill_at(app, right, style_row), gm.ColorB);
    ASSERT_TRUE(press(app, "Write"));
    EXPECT_EQ(gm.Style, 0);

    // A free mode afterwards: free boxes, nothing highlighted; Start starts
    // nothing and changes no choice, but clicks and flashes each row still to
    // choose for a moment.
    ASSERT_TRUE(press(app, "Endless game"));
    // Connecting cleared style and difficulty, and a free mode unlocks the rows without bringing
    // the old choices back.
    for (double x : {left, right})
        for (double y : {style_row, difficulty_row}) EXPECT_EQ(fill_at(app, x, y), gm.Color2);
    const int first = plays_of(app, snd_click);
    ASSERT_TRUE(press(app, "Start"));
    EXPECT_EQ(gm.GMenu, screen_game_menu);
    EXPECT_EQ(plays_of(app, snd_click), first + 1);
    EXPECT_EQ(gm.Style, 0);
    EXPECT_EQ(gm.Difficulty, 0);
    EXPECT_EQ(gm.GameMode, 1);
    // The rows blink: lit, dark, lit again, then stay dark.
    auto lit = [&](double row) { return fill_at(app, left, row) == gm.Color2S && fill_at(app, right, row) == gm.Color2S; };
    int lit_frames = 0, changes = 0;
    bool was = lit(style_row);
    // Runs ten frames past the hint's length, so the end of the blinking is seen too. Each round
    // looks at the current frame before it advances to the next, and both rows must blink in step.
    for (int f = 0; f < start_hint_frames + 10; ++f) {
        EXPECT_EQ(lit(style_row), lit(difficulty_row)) << f;
        lit_frames += lit(style_row);
        changes += lit(style_row) != was;
        was = lit(style_row);
        app.run(1);
    }
    EXPECT_GE(lit_frames, start_hint_frames / 3);
    // Start has already lit the rows when counting begins, so lit, dark, lit, dark makes three
    // changes.
    EXPECT_GE(changes, 3);
    EXPECT_FALSE(lit(style_row));
    EXPECT_EQ(fill_at(app, left, style_row), gm.Color2);

    ASSERT_TRUE(press(app, "Write"));
    ASSERT_TRUE(press(app, "Start"));
    EXPECT_EQ(gm.GMenu, screen_game_menu) << "no difficulty yet";
    // Two more clicks since the first Start: one for Write and one for the refused Start.
    EXPECT_EQ(plays_of(app, snd_click), first + 3);
    EXPECT_TRUE(lit(difficulty_row));
    EXPECT_EQ(fill_at(app, left, style_row), gm.Color2) << "the chosen style does not flash";
    EXPECT_EQ(fill_at(app, right, style_row), gm.Color2S);
    ASSERT_TRUE(press(app, "Small multiplier"));
    // Choosing the small table sets the range to 100 at once, before Start.
    EXPECT_EQ(gm.DifficultyRange, 100);
    ASSERT_TRUE(press(app, "Start"));
    EXPECT_EQ(gm.GMenu, screen_endless);
    EXPECT_EQ(gm.Style, 2);
}

TEST_F(GameMenu, StartOpensTheModeOrItsChoiceScreen) {
    struct Case {
        const char* box;
        int screen;
        bool same_frame; // a screen further down the dispatch runs in the Start frame
    };
    for (const Case c : {Case{"Endless game", screen_endless, true}, Case{"Time run", screen_time_run, true},
                         Case{"Hard speed run", screen_hard_speed_run, true}, Case{"Speed run", screen_choose, false},
                         Case{"Practice", screen_choose, false}, Case{"Connecting", screen_choose_low, false}}) {
        SCOPED_TRACE(c.box);
        // The previous case left the game on another screen, so the menu is set directly with both
        // choices made. The frame after it draws the menu, so that press has labels to find.
        gm.GMenu = screen_game_menu, gm.Style = 1, gm.Difficulty = 2;
        app.run(1);
        ASSERT_TRUE(press(app, c.box));
        const int clicks = plays_of(app, snd_click);
        app.tap_label("Start"); // the release is in the second of the two frames
        EXPECT_EQ(gm.GMenu, c.screen);
        EXPECT_EQ(plays_of(app, snd_click), clicks + 1);
        // The delay still has its full value, so no frame has counted it down yet.
        EXPECT_EQ(global.Menu_delay, global.Menu_delay_par) << "the cool-down starts with the Start frame";
        // A play screen that ran within the Start frame has already switched MenuType to "Game"; a
        // choice screen leaves it at "Menu".
        EXPECT_TRUE(gm.MenuType == (c.same_frame ? "Game" : "Menu"));
        // Among these cases the play screens have positive numbers and the choice screens do not.
        // Play keeps the large table's 400 from difficulty 2, while a choice screen begins at 100
        // whatever was set before.
        EXPECT_EQ(gm.DifficultyRange, c.screen > 0 ? 400 : 100);
        app.run(1);
        EXPECT_TRUE(gm.MenuType == (c.screen > 0 ? "Game" : "Menu"));
        app.settle();
    }
}

TEST_F(GameMenu, BackShowsTheMainMenuAndRemovesTheClouds) {
    app.run(80);
    // Without a cloud on the screen here, the check after Back would prove nothing.
    ASSERT_GT(rt::instance_number<cloud>(), 0);
    ASSERT_TRUE(app.tap_label("Back"));
    EXPECT_TRUE(global.Menu == 1);
    EXPECT_EQ(rt::instance_number<cloud>(), 0);
    EXPECT_EQ(app.plays().back().sound, snd_click);
}

// On a phone's page too short for the designed spacing the rows give it up
// for the longest description, so choosing any mode moves no row above the
// description and changes no label's size.
TEST(GameMenuShortPage, ChoosingAModeMovesNoRow) {
    // Labels that stand above the description, given by text id so the same list works in both
    // languages.
    const std::vector<int> labels = {txt_game_style, txt_choice, txt_difficulty, txt_large, txt_game_modes,
                                     txt_endless, txt_tricky};
    // Counts the devices matched by name. If one is renamed or dropped from the list, the test
    // fails at the end instead of quietly checking less.
    int pages = 0;
    for (const auto& dev : screens::browser_devices()) {
        if (dev.name != "iPhone SE (2nd/3rd gen), Safari with bars" && dev.name != "iPhone SE (1st gen), Safari with bars")
            continue;
        ++pages;
        for (const char* language : {"en", "cs"}) {
            SCOPED_TRACE(dev.name + " " + language);
            // A copy, because the language is changed for this run only.
            offscreen::DeviceSpec d = dev.described;
            d.language = language;
            harness::App app(d, 11);
            harness::enter_game(app);
            app.run(2);
            // Takes position and scale of each label in list order. A label that is not found
            // gives three zeros, so one that disappears after a tap changes the list as well.
            auto places = [&] {
                std::vector<std::array<double, 3>> out;
                for (const int id : labels) {
                    const auto t = app.find_text(ltext(id));
                    out.push_back(t ? std::array<double, 3>{t->px, t->py, t->cmd.xscale} : std::array<double, 3>{});
                }
                return out;
            };
            const auto before = places();
            // The modes are pressed one after another in the same app, and each is compared with
            // the untouched menu, so small shifts cannot add up unnoticed.
            for (int mode = 1; mode <= mode_count; ++mode) {
                ASSERT_TRUE(press(app, mode_label(mode))) << mode;
                // Compared exactly, without a tolerance: even a fraction of a pixel counts as a
                // move.
                EXPECT_EQ(places(), before) << ltext(mode_label(mode));
            }
        }
    }
    EXPECT_EQ(pages, 2);
}

} // namespace
