// The game controller in the running application: its state on entering the
// game scene, Start and leaving a game, the result overlay, the background,
// the screen dispatch, clouds, camera and the teaching starter.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <vector>

#include "assets/assets.h"
#include "game/core/game_main.h"
#include "game/core/screens.h"
#include "game/core/tutorial_start.h"
#include "harness/app.h"
#include "runtime/draw.h"
#include "shell/cloud.h"
#include "shell/global.h"
#include "shell/kestro.h"
#include "shell/scenes.h"

namespace {

// Marker colour written into palette fields before an action: if it is still there afterwards, the
// palette was left alone, and if it is gone, the palette was built again.
constexpr rt::Color junk = rt::make_color_rgb(1, 2, 3);

// Sorts a copy and compares each place with its index plus one, so a gap, a duplicate or a zero
// fails: {2, 2, 3} already fails at the first place, where 1 is due.
template <std::size_t N>
bool is_permutation_from_1(const std::array<int, N>& a) {
    std::vector<int> v(a.begin(), a.end());
    std::sort(v.begin(), v.end());
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] != static_cast<int>(i) + 1) return false;
    return true;
}

// The application at its main menu, then the game scene entered as "New Game" does.
class GameScene : public ::testing::Test {
protected:
    // The settings must be on disk before the application is built on that directory. The frame
    // between setting the menu and entering the game lets the main menu run once, so each test
    // starts from the same path a player takes.
    void SetUp() override {
        dir_ = harness::temp_dir();
        harness::write_settings(dir_, "[Parent]\nEnable=2\n"); // no lock page on the way
        app_ = std::make_unique<harness::App>(offscreen::phone(), 7, dir_);
        // Past the intro and the lock page (declined); the main menu in any case.
        app_->run_until_menu(1);
        global.Menu = 1;
        app_->run(1);
        enter(ro_game);
    }
    // The application goes first because it was built on this directory. Left to the fixture's
    // destructor, it would outlive the directory, since members are destroyed only after TearDown.
    void TearDown() override {
        app_.reset();
        std::filesystem::remove_all(dir_);
    }

    // Returns with the new scene's controller created but not yet stepped, so its countdowns still
    // hold their full values. Frame counts in the tests start from here.
    void enter(const char* scene) {
        global.Menu = "Game";
        rt::scene_goto(scene);
        app_->run(1); // the scene changes at the end of this frame
    }
    // Looks the controller up on each call, because entering a scene replaces it. Don't keep a
    // reference from before enter() and use it afterwards.
    game_main& gm() {
        game_main* g = app_->runtime().instance_find<game_main>();
        EXPECT_NE(g, nullptr);
        return *g;
    }
    // Clouds of the controller (the shell's own drift at another layer).
    std::vector<cloud*> game_clouds() {
        std::vector<cloud*> out;
        rt::with_all<cloud>([&](cloud& c) {
            if (c.layer == 5) out.push_back(&c);
        });
        return out;
    }
    // Colour of the frame's first scene fill, the background.
    std::optional<rt::Color> background() {
        // Items are taken in the order they were drawn, so this finds the first scene rectangle
        // whoever drew it. A frame without one gives an empty result, which compares unequal to
        // every colour.
        for (const rt::DrawItem& item : app_->frame().items)
            if (item.pass == rt::Pass::Scene)
                if (auto* r = std::get_if<rt::RectCmd>(&item.cmd)) return r->color;
        return std::nullopt;
    }
    // Counts over the whole run of the application, not since the last call, so a test that checks
    // one sound takes the count before and after.
    int plays_of(rt::SoundId s) {
        const auto& p = app_->plays();
        return static_cast<int>(std::count_if(p.begin(), p.end(), [s](const rt::SoundPlay& x) { return x.sound == s; }));
    }

    std::string dir_;
    std::unique_ptr<harness::App> app_;
};

TEST_F(GameScene, EnteringTheSceneGivesTheWholeInitialState) {
    ASSERT_EQ(rt::instance_number<game_main>(), 1);
    game_main& g = gm();

    EXPECT_EQ(g.GMenu, screen_game_menu);
    EXPECT_TRUE(g.MenuType == "Game");
    EXPECT_EQ(g.Win, 0);
    EXPECT_EQ(g.WinAlarm, 240);
    EXPECT_EQ(g.S_Correct, snd_correct);
    EXPECT_EQ(g.S_Wrong, snd_wrong);
    EXPECT_EQ(g.S_Click, snd_click);
    EXPECT_EQ(g.S_Back, snd_back);
    EXPECT_EQ(g.S_Win, snd_win);
    EXPECT_EQ(g.S_Lost, snd_lost);

    EXPECT_EQ(g.Style, 1);
    EXPECT_EQ(g.StyleLock, 0);
    EXPECT_EQ(g.Difficulty, 1);
    EXPECT_EQ(g.DifficultyLock, 0);
    EXPECT_EQ(g.GameMode, 1);
    EXPECT_EQ(g.DifficultyMultiplies, 0);
    EXPECT_EQ(g.Multiplies, 1);
    EXPECT_EQ(g.DifficultyRangeEasy, 100);
    EXPECT_EQ(g.DifficultyRangeHard, 400);
    EXPECT_EQ(g.DifficultyRange, 100);
    EXPECT_EQ(g.DifficultyHint, 50);
    // The length of the list is the language ID itself: an ID of 3 means three empty strings.
    EXPECT_EQ(g.TXX, std::vector<std::string>(static_cast<std::size_t>(kestro().LanguageID), ""));

    // A question exists before the first screen.
    EXPECT_GE(g.Number_1, 0);
    EXPECT_LE(g.Number_1, 10);
    EXPECT_GE(g.Number_2, 0);
    EXPECT_LE(g.Number_2, 10);
    // The expected answer is the plain product, so factors 7 and 8 must give 56. The factors are
    // random, which is why only their range is checked above.
    EXPECT_EQ(g.Hint_R, g.Number_1 * g.Number_2);
    EXPECT_EQ(g.HintRange, 50);
    EXPECT_EQ(g.NumberResult, "?");
    EXPECT_EQ(g.NumberResultTop, "?");
    EXPECT_EQ(g.NumberResultBot, "?");
    EXPECT_EQ(g.PracticeTurn, 0);
    EXPECT_EQ(g.PracticeTurnMax, 10);
    EXPECT_EQ(g.Practice.size(), 10u);

    EXPECT_EQ(g.Round, 1);
    EXPECT_EQ(g.RoundMax, 10);
    EXPECT_EQ(g.Score, 0);
    EXPECT_EQ(g.ScoreTop, 0);
    EXPECT_EQ(g.ScoreBot, 0);
    EXPECT_EQ(g.GTimePar, 1200);
    EXPECT_EQ(g.GTime, 1200);
    EXPECT_EQ(g.MutlipliesTimePar, 3600);
    EXPECT_EQ(g.MutlipliesTime, 3600);

    EXPECT_EQ(g.BattlelockSpec, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(g.BattlelockTop, 0);
    EXPECT_EQ(g.BattlelockBot, 0);
    EXPECT_EQ(g.BattlelockSpecTop, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(g.BattlelockSpecBot, (std::array<int, 2>{0, 0}));

    // The quiz counts its rounds from 0, while Round starts at 1.
    EXPECT_EQ(g.QuizRound, 0);
    EXPECT_EQ(g.QuizN1, (std::array<int, 10>{}));
    EXPECT_EQ(g.QuizN2, (std::array<int, 10>{}));
    EXPECT_EQ(g.QuizR, (std::array<int, 10>{}));
    // These entries are variants because they can hold the text "?" as well as a number, so each
    // is compared through the variant's own equality.
    for (const rt::Value& v : g.QuizYR) EXPECT_TRUE(v == 0);

    EXPECT_FALSE(g.Connecting1.has_value());
    EXPECT_FALSE(g.Connect.has_value());
    // An entry holding 0 and an empty entry are different states. Comparing with an optional of 0
    // fails on an empty one, which a test of the value alone would not show.
    for (const auto& c : g.Connected) EXPECT_EQ(c, std::optional<int>(0));
    // The first question's lists are made after the connecting state is cleared.
    EXPECT_TRUE(is_permutation_from_1(g.ConnectingN1));

    EXPECT_EQ(g.PracticeSkip, 0);
    EXPECT_EQ(g.TutorialMultiplier, 1);
    for (int k = 0; k <= 20; ++k) EXPECT_EQ(g.TutorialN1[static_cast<std::size_t>(k)], k);
    EXPECT_EQ(g.TXT_multiplier, " x ");
    EXPECT_EQ(g.Cloud, 1);
    // Still the full period, because the controller has not stepped yet. The cloud test below
    // relies on this for its first cloud.
    EXPECT_EQ(g.CloudAlarm, 36);

    // The controller's own palette, derived from the main colour.
    EXPECT_EQ(g.ColorBG, rt::make_color_rgb(240, 240, 240));
    EXPECT_NE(g.Color6, rt::Color{});
    EXPECT_NEAR(rt::color_get_value(g.Color1), 102, 1.5);
    EXPECT_DOUBLE_EQ(g.AlphaBorder, 0.15);
    EXPECT_DOUBLE_EQ(g.BorderMain, 10);

    // Both lists are compared by position, so a new size needs its pair at the same place in each.
    const std::vector<std::pair<double, double>> sizes = {
        {g.RWW, g.RHW},   {g.RWB, g.RHB},   {g.RWS, g.RHS},   {g.RWT, g.RHT},   {g.RWL, g.RHL},
        {g.RWD, g.RHD},   {g.RWCH, g.RHCH}, {g.RWR, g.RHR},   {g.RWE, g.RHE},   {g.RWDL, g.RHDL},
        {g.RWRL, g.RHRL}, {g.RWM, g.RHM},   {g.RWQ, g.RHQ},   {g.RWV, g.RHV},   {g.RWTU, g.RHTU},
        {g.RWTS, g.RHTS}, {g.RWTD, g.RHTD}};
    const std::vector<std::pair<double, double>> expected = {
        {2700, 160}, {1300, 420}, {1300, 200}, {2700, 300}, {1300, 500}, {800, 200},
        {800, 800},  {2600, 400}, {250, 250},  {800, 300},  {2700, 800}, {500, 500},
        {700, 300},  {2700, 800}, {1100, 300}, {1100, 150}, {300, 300}};
    EXPECT_EQ(sizes, expected);
}

TEST_F(GameScene, CameraFollowsTheControllerFiveFramesAfterCreation) {
    rt::View& view = app_->runtime().view();
    // The controller was created at the end of enter()'s frame, so that frame doesn't count: four
    // more leave the view alone and the fifth attaches it.
    app_->run(4);
    EXPECT_NE(view.follow, &gm());
    app_->run(1);
    EXPECT_EQ(view.follow, &gm());
    EXPECT_EQ(view.border_x, 0);
    EXPECT_EQ(view.border_y, 0);
    EXPECT_EQ(view.speed_x, 0);
    EXPECT_EQ(view.speed_y, 0);
    EXPECT_EQ(view.x, 0);
    EXPECT_EQ(view.y, 0);
}

TEST_F(GameScene, StartResetsEveryGameAndSetsTheFactorRange) {
    struct Case {
        int lock, difficulty;
        double range;
    };
    // The lock wins over the difficulty: with lock 1, difficulty 2 still gives 100. Only without
    // the lock does difficulty 2 give 400. The ranges are the largest factor squared, 10 x 10 and
    // 20 x 20.
    for (const Case c : {Case{1, 2, 100}, Case{1, 1, 100}, Case{0, 1, 100}, Case{0, 2, 400}}) {
        game_main& g = gm();
        // A game played to its end, with leftovers everywhere.
        g.Round = 7, g.RoundMax = 3, g.Score = 5, g.ScoreTop = 4, g.ScoreBot = 2;
        g.GTime = 17, g.GTimePar = 1, g.MutlipliesTime = 9, g.MutlipliesTimePar = 2, g.Multiplies = 13;
        g.QuizRound = 10, g.QuizN1[3] = 4, g.QuizYR[2] = "?", g.Connect = 2, g.Connecting1 = 14;
        g.ConnectingN2[1].reset(), g.Connected[5].reset();
        g.BattlelockSpec = {1, 1}, g.BattlelockTop = 1, g.BattlelockSpecBot = {1, 0};
        g.NumberResult = "12", g.NumberResultTop = "3", g.NumberResultBot = "45";
        g.PracticeSkip = 1, g.PracticeTurn = 6;
        g.Win = 1, g.WinAlarm = 3;
        // Starts from the opposite range, so a start that left the value untouched would fail in
        // each case.
        g.DifficultyRange = c.range == 100 ? 400 : 100;
        g.DifficultyLock = c.lock, g.Difficulty = c.difficulty;
        // An impossible leftover, so that the check below shows the delay was really armed again.
        global.Menu_delay = -1;

        sc_start(g);

        SCOPED_TRACE(testing::Message() << "lock " << c.lock << " difficulty " << c.difficulty);
        EXPECT_EQ(global.Menu_delay, global.Menu_delay_par);
        EXPECT_EQ(std::make_tuple(g.Round, g.RoundMax, g.Score, g.ScoreTop, g.ScoreBot),
                  std::make_tuple(1, 10, 0, 0, 0));
        EXPECT_EQ(std::make_tuple(g.GTime, g.GTimePar, g.MutlipliesTime, g.MutlipliesTimePar, g.Multiplies),
                  std::make_tuple(1200, 1200, 3600, 3600, 1));
        EXPECT_EQ(g.QuizRound, 0);
        EXPECT_EQ(g.QuizN1[3], 0);
        EXPECT_TRUE(g.QuizYR[2] == 0);
        EXPECT_FALSE(g.Connect || g.Connecting1);
        EXPECT_EQ(g.Connected[5], std::optional<int>(0));
        EXPECT_TRUE(is_permutation_from_1(g.ConnectingN1));
        EXPECT_EQ(g.BattlelockSpec, (std::array<int, 2>{0, 0}));
        EXPECT_EQ(g.BattlelockTop, 0);
        EXPECT_EQ(g.BattlelockSpecBot, (std::array<int, 2>{0, 0}));
        EXPECT_EQ(g.NumberResult, "?");
        EXPECT_EQ(g.NumberResultTop, "?");
        EXPECT_EQ(g.NumberResultBot, "?");
        EXPECT_EQ(g.PracticeSkip, 0);
        EXPECT_EQ(g.PracticeTurn, 0);
        EXPECT_EQ(g.Win, 0);
        EXPECT_EQ(g.WinAlarm, 240);
        EXPECT_EQ(g.DifficultyRange, c.range);
        // One practice entry per factor size of the table: 10 for range 100 and 20 for range 400.
        EXPECT_EQ(g.Practice.size(), c.range == 100 ? 10u : 20u);
        EXPECT_EQ(g.Hint_R, g.Number_1 * g.Number_2);
    }
}

TEST_F(GameScene, LargeTableStartsAskFactorsUpToTwenty) {
    game_main& g = gm();
    g.Difficulty = 2;
    int largest = 0;
    // The factors are random, so many starts are needed. Equality with 20 then checks two things
    // at once: no factor went above it, and the top value does come up.
    for (int i = 0; i < 200; ++i) {
        sc_start(g);
        largest = std::max({largest, g.Number_1, g.Number_2});
    }
    EXPECT_EQ(largest, 20);
}

TEST_F(GameScene, PauseGoesToTheGameMenuWithANewPaletteAndKeepsTheScores) {
    game_main& g = gm();
    sc_start(g);
    g.GMenu = screen_time_run;
    g.Score = 4, g.Round = 6;
    g.Color1 = g.Color6 = g.ColorBG = junk;
    global.Menu_delay = -1;
    const int backs = plays_of(snd_back);

    sc_pause(g);

    EXPECT_EQ(g.GMenu, screen_game_menu);
    EXPECT_EQ(global.Menu_delay, global.Menu_delay_par);
    EXPECT_EQ(plays_of(snd_back), backs + 1);
    EXPECT_EQ(app_->plays().back().sound, snd_back);
    EXPECT_NE(g.Color1, junk);
    EXPECT_NE(g.Color6, junk);
    EXPECT_EQ(g.ColorBG, rt::make_color_rgb(240, 240, 240));
    // Pausing only leaves the screen. The running score and round stay as they were until sc_start
    // clears them.
    EXPECT_EQ(std::make_pair(g.Score, g.Round), std::make_pair(4, 6));
}

TEST_F(GameScene, ResultOverlayStaysExactly240FramesThenTheGameMenuReturns) {
    struct Case {
        void (*end)(game_main&);
        int win;
        rt::SoundId sound;
    };
    for (const Case c : {Case{sc_win_yes, 1, snd_win}, Case{sc_win_no, 2, snd_lost}, Case{sc_win_top, 3, snd_win},
                         Case{sc_win_bot, 4, snd_win}, Case{sc_win_noone, 5, snd_win}}) {
        SCOPED_TRACE(testing::Message() << "Win " << c.win);
        game_main& g = gm();
        sc_start(g);
        g.GMenu = screen_time_run;
        // The application is shared by all cases and four of them play the same sound, so only the
        // increase over this count means anything.
        const int plays = plays_of(c.sound);
        c.end(g);
        EXPECT_EQ(g.Win, c.win);
        EXPECT_EQ(plays_of(c.sound), plays + 1);
        EXPECT_EQ(app_->plays().back().sound, c.sound);

        g.Color1 = g.ColorBG = junk;
        // The overlay begins between frames with its countdown at 240, so after 239 frames one is
        // left and nothing may have changed. The next frame ends it, with the menu and the new
        // palette arriving together.
        app_->run(239);
        EXPECT_EQ(g.Win, c.win);
        EXPECT_EQ(g.GMenu, screen_time_run);
        EXPECT_EQ(g.Color1, junk);
        app_->run(1);
        EXPECT_EQ(g.Win, 0);
        EXPECT_EQ(g.GMenu, screen_game_menu);
        EXPECT_NE(g.Color1, junk);
        EXPECT_EQ(g.ColorBG, rt::make_color_rgb(240, 240, 240));
    }
}

TEST_F(GameScene, OverlayEndingUnderAShellPageChangesNothingUntilTheNextStart) {
    game_main& g = gm();
    sc_start(g);
    g.GMenu = screen_time_run;
    sc_win_no(g);
    global.Menu = 1;
    g.Color1 = junk;
    // Longer than the 240 frames of the countdown, so it would end while the shell page is
    // showing.
    app_->run(300);
    EXPECT_EQ(g.Win, 2);
    EXPECT_EQ(g.GMenu, screen_time_run);
    EXPECT_EQ(g.Color1, junk);

    global.Menu = "Game";
    // Again longer than a full countdown: had it merely been paused under the page, it would
    // finish here and clear Win.
    app_->run(300);
    EXPECT_EQ(g.Win, 2); // the countdown has run out; only Start clears it
    sc_start(g);
    EXPECT_EQ(g.Win, 0);
}

TEST_F(GameScene, StartDuringAnOverlayDoesNotLetItEndTheNextGame) {
    game_main& g = gm();
    sc_start(g);
    g.GMenu = screen_time_run;
    sc_win_yes(g);
    app_->run(100);
    sc_start(g);
    g.GMenu = screen_endless;
    // After 100 frames the old overlay had 140 left. 300 frames cover that remainder and also a
    // whole new countdown, so neither may send the player back to the menu.
    app_->run(300);
    EXPECT_EQ(g.GMenu, screen_endless);
    EXPECT_EQ(g.Win, 0);
}

TEST_F(GameScene, EveryScreenSetsItsKindAndTheBackgroundFollowsOneFrameLate) {
    game_main& g = gm();
    for (const GameScreenEntry& screen : game_screens) {
        const int menu = screen.GMenu;
        const char* kind = is_mode_screen(menu) ? "Game" : "Menu";
        SCOPED_TRACE(testing::Message() << "GMenu " << menu << " (" << screen.name << ")");
        // Returns to a menu screen before each entry, so the frame before is known to be of the
        // menu kind. Coming straight from another game screen, the background would already be in
        // the game colour and the delay could not be seen.
        g.GMenu = screen_game_menu;
        app_->run(1);
        ASSERT_TRUE(g.MenuType == "Menu");
        g.GMenu = menu;
        app_->run(1);
        EXPECT_TRUE(g.MenuType == kind);
        EXPECT_EQ(background(), g.ColorBG); // drawn before this frame's screen ran
        app_->run(1);
        // The string_view makes this a comparison of text; two plain character pointers would be
        // compared by address.
        EXPECT_EQ(background(), std::string_view(kind) == "Menu" ? g.ColorBG : g.Color6);
    }
    // The same delay in the other direction. Two frames let the game colour settle first, and it
    // then stays for one frame after the menu returns.
    g.GMenu = screen_endless;
    app_->run(2);
    g.GMenu = screen_game_menu;
    app_->run(1);
    EXPECT_EQ(background(), g.Color6);
    app_->run(1);
    EXPECT_EQ(background(), g.ColorBG);
}

TEST_F(GameScene, UnderAShellPageNoScreenRunsAndNoBackgroundIsFilled) {
    game_main& g = gm();
    // Lets the menu screen replace the initial "Game" kind. The endless screen would set "Game"
    // again if it ran, so an unchanged "Menu" below proves that it didn't.
    app_->run(1);
    ASSERT_TRUE(g.MenuType == "Menu");
    global.Menu = 1;
    g.GMenu = screen_endless;
    app_->run(3);
    EXPECT_TRUE(g.MenuType == "Menu");
    EXPECT_EQ(background(), kestro().ColorW);
}

TEST_F(GameScene, CloudsDriftInWhileTheGameShowsAndNotUnderAShellPage) {
    const double scale = 1 / global.SCME;
    const double w = rt::sprite_get_width(spr_cloud) * scale;
    // Already half the picture's height, whereas w is the full width and is halved where it is
    // used. Clouds may therefore start up to half a picture above or below the display.
    const double h = rt::sprite_get_height(spr_cloud) / 2 * scale;
    const double d = rt::display_get_height();
    const int frames = rt::sprite_get_number(spr_cloud);

    app_->run(35);
    EXPECT_TRUE(game_clouds().empty());
    std::set<uint64_t> seen;
    std::set<int> pictures;
    // With 35 frames gone, this covers frames 36 to 1475. Clouds come at 36, 72 and so on up to
    // 1440, which makes 40; the next would be due at 1476, just outside.
    for (int i = 0; i < 36 * 40; ++i) {
        app_->run(1);
        for (cloud* c : game_clouds()) {
            // Each cloud is checked only in the frame it first appears, since its position changes
            // afterwards. The id identifies it, because a pointer could be reused by a later
            // cloud.
            if (!seen.insert(c->id).second) continue;
            EXPECT_DOUBLE_EQ(c->image_xscale, scale);
            EXPECT_DOUBLE_EQ(c->image_yscale, scale);
            EXPECT_NEAR(c->x - c->hspeed, 1 - w / 2, 1e-9); // created this frame, then moved once
            EXPECT_GE(c->y, -h);
            EXPECT_LE(c->y, d + h);
            EXPECT_GE(c->hspeed, 4 * scale);
            EXPECT_LE(c->hspeed, 10 * scale);
            EXPECT_EQ(c->vspeed, 0);
            EXPECT_GE(c->image_alpha, 0.6);
            EXPECT_LE(c->image_alpha, 0.8);
            EXPECT_EQ(c->image_blend, rt::c_white);
            EXPECT_EQ(c->sprite, spr_cloud);
            EXPECT_GE(c->image_index, 0);
            EXPECT_LT(c->image_index, frames);
            pictures.insert(c->image_index);
        }
    }
    EXPECT_EQ(seen.size(), 40u); // one every 36 frames
    EXPECT_EQ(static_cast<int>(pictures.size()), frames);

    // Clouds still drifting from the loop would otherwise be found by the check for none.
    sc_clouds_destroy_all();
    global.Menu = 1;
    app_->run(36 * 5);
    EXPECT_TRUE(game_clouds().empty());
    global.Menu = "Game";
    // A window of 36 frames holds exactly one creation wherever the countdown stands when the game
    // shows again.
    app_->run(36);
    EXPECT_EQ(game_clouds().size(), 1u);
}

TEST_F(GameScene, TeachingSceneOpensTheTeachingScreenOnAFreshController) {
    // Marks the old controller, so that the score of 0 below can only come from a new one. The id
    // is copied for the same reason: the old instance is gone after enter().
    gm().Score = 3;
    const uint64_t before = gm().id;
    enter(ro_tutorial);
    ASSERT_EQ(rt::instance_number<game_main>(), 1);
    game_main& g = gm();
    EXPECT_NE(g.id, before);
    EXPECT_EQ(g.GMenu, screen_teaching);
    EXPECT_EQ(g.Score, 0);
    EXPECT_EQ(rt::instance_number<tutorial_start>(), 1);
    // The teaching screen is already chosen on entry, but its kind is set only when the screen
    // runs, which takes this frame.
    app_->run(1);
    EXPECT_TRUE(g.MenuType == "Menu");
    EXPECT_EQ(g.GMenu, screen_teaching);
}

} // namespace
