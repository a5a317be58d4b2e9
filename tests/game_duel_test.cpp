// The duel played by two players on one device: typing on either keypad,
// confirming, the lock-out after a wrong pick, the ten-question course and its
// results, the top half as the bottom half turned, and one release acting once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "assets/assets.h"
#include "game/core/game_main.h"
#include "game/core/screens.h"
#include "harness/duel_play.h"
#include "harness/game_play.h"
#include "screens/screens.h"
#include "shell/global.h"

namespace {

using harness::pick_duel;
using harness::Player;
using harness::plays_of;
using harness::type_duel;

constexpr Player players[] = {Player::Top, Player::Bottom};

struct Text {
    rt::TextCmd cmd;
    bool top; // drawn in the top half
};

// Every scene text of the last frame, with the half it stands in.
std::vector<Text> scene_texts(const harness::App& app) {
    std::vector<Text> out;
    for (const auto& item : app.frame().items)
        if (const auto* t = std::get_if<rt::TextCmd>(&item.cmd); t && item.pass == rt::Pass::Scene)
            out.push_back({*t, t->y < global.Camera_h / 2});
    return out;
}

// The texts of one half that read `s`.
std::vector<rt::TextCmd> texts_reading(const harness::App& app, const std::string& s, bool top) {
    std::vector<rt::TextCmd> out;
    for (const Text& t : scene_texts(app))
        if (t.cmd.text == s && t.top == top) out.push_back(t.cmd);
    return out;
}

bool near(double a, double b) { return std::abs(a - b) < 1e-6; }

// The question box's text with a typed answer.
std::string question(const game_main& g, const std::string& answer) {
    return std::to_string(g.Number_1) + " x " + std::to_string(g.Number_2) + "= " + answer;
}

class Duel : public ::testing::Test {
protected:
    game_main& start(const char* style) {
        game_main& g = harness::start_duel(app, style);
        EXPECT_EQ(g.GMenu, screen_duel);
        return g;
    }
    std::string& typed(game_main& g, Player p) { return p == Player::Top ? g.NumberResultTop : g.NumberResultBot; }
    harness::App app{offscreen::phone(), 3};
};

TEST_F(Duel, EachKeypadTypesForItsOwnPlayer) {
    struct Case {
        const char* keys;
        const char* shown;
        int clicks;
    };
    // "0" on a lone 0 does nothing at all; a fourth digit is ignored silently.
    const Case cases[] = {{"42", "42", 2},  {"4231", "423", 3}, {"42<<", "?", 4},   {"<", "?", 1},  {"00", "0", 1},
                          {"005", "05", 2}, {"50", "50", 2},    {"5000", "500", 3}, {"0<0", "0", 3}};
    game_main& gm = start("Write");
    for (const Player p : players) {
        const Player other = p == Player::Top ? Player::Bottom : Player::Top;
        for (const Case& c : cases) {
            typed(gm, p) = typed(gm, other) = "?";
            const int clicks = plays_of(app, snd_click);
            type_duel(app, p, c.keys);
            app.run(1);
            EXPECT_EQ(typed(gm, p), c.shown) << c.keys;
            EXPECT_EQ(plays_of(app, snd_click) - clicks, c.clicks) << c.keys;
            EXPECT_EQ(typed(gm, other), "?") << c.keys;
            // The answer shows in the player's own question box, turned towards them.
            const auto box = texts_reading(app, question(gm, c.shown), p == Player::Top);
            ASSERT_EQ(box.size(), 1u) << c.keys;
            EXPECT_EQ(box[0].rotation, p == Player::Top ? 180 : 0);
        }
    }
}

TEST_F(Duel, WrongConfirmOnlySoundsAndTheFirstRightAnswerTakesThePoint) {
    game_main& gm = start("Write");
    const int product = gm.Number_1 * gm.Number_2;
    type_duel(app, Player::Bottom, ">" + std::to_string(product + 1) + ">");
    EXPECT_EQ(plays_of(app, snd_wrong), 2);
    EXPECT_EQ(gm.NumberResultBot, std::to_string(product + 1)); // left for correction
    EXPECT_EQ(gm.ScoreBot + gm.ScoreTop, 0);
    EXPECT_EQ(gm.Round, 1);

    type_duel(app, Player::Bottom, "<<<");
    type_duel(app, Player::Bottom, std::to_string(product).substr(0, 1)); // half typed
    type_duel(app, Player::Top, std::to_string(product) + ">");
    EXPECT_EQ(plays_of(app, snd_correct), 1);
    EXPECT_EQ(gm.ScoreTop, 1);
    EXPECT_EQ(gm.ScoreBot, 0);
    EXPECT_EQ(gm.Round, 2);
    EXPECT_EQ(gm.NumberResultTop, "?");
    EXPECT_EQ(gm.NumberResultBot, "?"); // lost to the opponent's right answer
}

TEST_F(Duel, AWrongPickLocksItsPlayerUntilTheOpponentPicksWrong) {
    game_main& gm = start("Choice");
    app.run(1);
    // Fill of a player's offer k, or nothing when the offer is not drawn.
    auto fill = [&](Player p, int k) {
        const double from_centre = (gm.HintPosition[static_cast<std::size_t>(k)] - 1) * 900.0;
        return harness::fill_at(app, from_centre, p == Player::Top ? 450 : 3840 - 450);
    };
    auto row_is = [&](Player p, rt::Color c, std::vector<int> shown) {
        for (const int k : shown) EXPECT_EQ(fill(p, k), c) << "offer " << k;
    };

    pick_duel(app, Player::Bottom, 0);
    app.run(1);
    EXPECT_EQ(gm.BattlelockBot, 1);
    EXPECT_EQ(plays_of(app, snd_wrong), 1);
    row_is(Player::Bottom, gm.Color5, {1, 2});
    EXPECT_NE(fill(Player::Bottom, 0), gm.Color5); // the picked offer is gone
    row_is(Player::Top, gm.ColorW, {0, 1, 2});

    // Locked: neither the right offer nor the other wrong one does anything.
    pick_duel(app, Player::Bottom, 2);
    pick_duel(app, Player::Bottom, 1);
    EXPECT_EQ(gm.ScoreBot, 0);
    EXPECT_EQ(gm.Round, 1);
    EXPECT_EQ(plays_of(app, snd_correct), 0);
    EXPECT_EQ(plays_of(app, snd_wrong), 1);
    EXPECT_EQ(gm.BattlelockSpecBot[1], 0);
    EXPECT_EQ(gm.BattlelockTop, 0);

    // The opponent's wrong pick swaps the lock: at most one player is ever locked.
    pick_duel(app, Player::Top, 1);
    app.run(1);
    EXPECT_EQ(gm.BattlelockTop, 1);
    EXPECT_EQ(gm.BattlelockBot, 0);
    row_is(Player::Top, gm.Color5, {0, 2});
    row_is(Player::Bottom, gm.ColorW, {1, 2});
    EXPECT_NE(fill(Player::Bottom, 0), gm.ColorW);
    pick_duel(app, Player::Top, 2);
    EXPECT_EQ(gm.ScoreTop, 0);

    pick_duel(app, Player::Bottom, 2);
    app.run(1);
    EXPECT_EQ(gm.ScoreBot, 1);
    EXPECT_EQ(gm.Round, 2);
    EXPECT_EQ(gm.BattlelockTop + gm.BattlelockBot, 0);
    for (const Player p : players) row_is(p, gm.ColorW, {0, 1, 2});
}

TEST(DuelCourse, TenQuestionsDecideIt) {
    struct Case {
        const char* style;
        const char* winners; // who takes each question, top or bottom
        int win;
        const char *top_headline, *bottom_headline;
    };
    const Case cases[] = {
        {"Choice", "tbtbtbtbtb", 5, "Draw!", "Draw!"},
        {"Write", "ttbtbtbttb", 3, "Victory!", "Lost!"}, // 6 to 4 for the top player
        {"Choice", "bbbbbttttt", 5, "Draw!", "Draw!"},   // 4 to 5, then the top player's tenth
        {"Write", "bbtbbtbbtb", 4, "Lost!", "Victory!"}, // 3 to 7
    };
    for (const Case& c : cases) {
        harness::App fresh(offscreen::tablet(), 11);
        game_main& gm = harness::start_duel(fresh, c.style);
        const std::string w = c.winners;
        for (std::size_t i = 0; i < w.size(); ++i) {
            if (i == 9) {
                fresh.run(1);
                for (const bool top : {true, false})
                    EXPECT_EQ(texts_reading(fresh, "10/10", top).size(), 1u) << c.winners;
            }
            const bool top = w[i] == 't';
            if (gm.Style == 1) pick_duel(fresh, top ? Player::Top : Player::Bottom, 2);
            else type_duel(fresh, top ? Player::Top : Player::Bottom, std::to_string(gm.Number_1 * gm.Number_2) + ">");
        }
        fresh.run(1);
        const int top_points = static_cast<int>(std::count(w.begin(), w.end(), 't'));
        EXPECT_EQ(gm.Win, c.win) << c.winners;
        EXPECT_EQ(gm.Round, 10) << c.winners;
        EXPECT_EQ(gm.ScoreTop, top_points) << c.winners;
        EXPECT_EQ(gm.ScoreBot, 10 - top_points) << c.winners;
        EXPECT_EQ(plays_of(fresh, snd_win), 1) << c.winners;
        // Each half shows its own result, turned towards its player.
        struct Line {
            std::string text;
            bool top;
        };
        for (const Line& l : {Line{c.top_headline, true}, Line{c.bottom_headline, false},
                              Line{"Number of points: " + std::to_string(top_points), true},
                              Line{"Number of points: " + std::to_string(10 - top_points), false}}) {
            const auto found = texts_reading(fresh, l.text, l.top);
            ASSERT_EQ(found.size(), 1u) << c.winners << " " << l.text;
            EXPECT_EQ(found[0].rotation, l.top ? 180 : 0) << l.text;
        }
        // The headline stands above the points as each player reads it: nearer the screen centre.
        EXPECT_LT(texts_reading(fresh, c.bottom_headline, false)[0].y,
                  texts_reading(fresh, "Number of points: " + std::to_string(10 - top_points), false)[0].y);
        EXPECT_GT(texts_reading(fresh, c.top_headline, true)[0].y,
                  texts_reading(fresh, "Number of points: " + std::to_string(top_points), true)[0].y);
        // Each line at the middle of its half of its player's result box.
        for (const bool top : {true, false}) {
            const rt::TextCmd headline = texts_reading(fresh, top ? c.top_headline : c.bottom_headline, top)[0];
            const rt::TextCmd points = texts_reading(
                fresh, "Number of points: " + std::to_string(top ? top_points : 10 - top_points), top)[0];
            const rt::RectCmd* box = nullptr; // the smallest opaque white box under the headline
            for (const auto& item : fresh.frame().items)
                if (const auto* r = std::get_if<rt::RectCmd>(&item.cmd);
                    r && r->color == gm.ColorW && r->alpha >= 1 && headline.y > r->y1 && headline.y < r->y2 &&
                    (!box || r->y2 - r->y1 < box->y2 - box->y1))
                    box = r;
            ASSERT_TRUE(box) << c.winners;
            const double quarter = (box->y2 - box->y1) / 4, mid = (box->y1 + box->y2) / 2;
            EXPECT_NEAR(headline.y, top ? mid + quarter : mid - quarter, 0.5) << c.winners;
            EXPECT_NEAR(points.y, top ? mid - quarter : mid + quarter, 0.5) << c.winners;
            EXPECT_NEAR(headline.x, (box->x1 + box->x2) / 2, 0.5);
            EXPECT_NEAR(points.x, (box->x1 + box->x2) / 2, 0.5);
        }
        for (const char* key : {"<", ">", "1"}) EXPECT_TRUE(texts_reading(fresh, key, false).empty()) << key;

        // Under the overlay no key, offer or end button reacts.
        const int plays = static_cast<int>(fresh.plays().size());
        for (const Player p : players) {
            harness::tap_duel_key(fresh, p, '>');
            fresh.settle();
            pick_duel(fresh, p, 2);
        }
        harness::tap_duel_end(fresh);
        EXPECT_EQ(static_cast<int>(fresh.plays().size()), plays);
        EXPECT_EQ(gm.GMenu, screen_duel);
        fresh.run(240);
        EXPECT_EQ(gm.GMenu, screen_game_menu) << c.winners;
        EXPECT_EQ(gm.Win, 0);
    }
}

// The top half, seen from the opposite side, is the bottom half: every text and
// icon is turned by 180° and stands at the point reflection through the view
// centre, on every device. Two documented exceptions: offers keep their screen x,
// and question texts sit the same small step lower on the screen in both halves.
class DuelTurned : public ::testing::TestWithParam<const char*> {
protected:
    static offscreen::DeviceSpec device(std::string_view name) {
        return name == "phone" ? offscreen::phone() : name == "tablet" ? offscreen::tablet() : offscreen::desktop();
    }
};

TEST_P(DuelTurned, TopHalfIsTheBottomHalfTurned) {
    for (const char* style : {"Write", "Choice"}) {
        harness::App app(device(GetParam()), 5);
        game_main& gm = harness::start_duel(app, style);
        gm.Round = 10;
        gm.ScoreTop = gm.ScoreBot = 10;
        gm.NumberResultTop = gm.NumberResultBot = "888";
        gm.Number_1 = gm.Number_2 = 20;
        for (const int win : {0, 5}) {
            gm.Win = win;
            app.run(1);
            const double cx = global.Camera_w / 2, cy = global.Camera_h / 2;
            const std::string q = question(gm, "888");
            const double q_drop = 2 * 10 / global.SCME;
            int checked = 0;
            for (const Text& b : scene_texts(app)) {
                if (b.top || b.cmd.text == "=") continue;
                const bool offer = gm.Style == 1 && b.cmd.font == fo_biggest && b.cmd.text != q &&
                                   b.cmd.y > global.Camera_h - 850 / global.SCMR;
                const double x = offer ? b.cmd.x : 2 * cx - b.cmd.x;
                const double y = 2 * cy - b.cmd.y + (b.cmd.text == q ? q_drop : 0);
                bool found = false;
                for (const rt::TextCmd& t : texts_reading(app, b.cmd.text, true))
                    found |= t.rotation == 180 && near(t.x, x) && near(t.y, y) && t.halign == b.cmd.halign &&
                             t.valign == b.cmd.valign && t.font == b.cmd.font && t.xscale == b.cmd.xscale &&
                             t.color == b.cmd.color;
                EXPECT_TRUE(found) << style << " " << b.cmd.text;
                ++checked;
            }
            EXPECT_GE(checked, 5) << style;

            // Icons likewise; nothing of the duel runs off the screen.
            std::vector<rt::SpriteCmd> icons;
            for (const auto& item : app.frame().items)
                if (const auto* s = std::get_if<rt::SpriteCmd>(&item.cmd);
                    s && (s->sprite == spr_round || s->sprite == spr_points))
                    icons.push_back(*s);
            ASSERT_EQ(icons.size(), 4u);
            for (const auto& b : icons) {
                if (b.y < cy) continue;
                bool found = false;
                for (const auto& t : icons)
                    found |=
                        t.sprite == b.sprite && t.rotation == 180 && near(t.x, 2 * cx - b.x) && near(t.y, 2 * cy - b.y);
                EXPECT_TRUE(found) << style << " sprite " << b.sprite;
            }
            for (const Text& t : scene_texts(app)) {
                const double w = app.host().measure_text(t.cmd.font, t.cmd.text).width * t.cmd.xscale;
                const double dir = t.cmd.rotation == 180 ? -1 : 1;
                const double from = t.cmd.halign == rt::HAlign::Left ? 0 : -w / 2;
                const double a = t.cmd.x + dir * from, z = t.cmd.x + dir * (from + w);
                if (t.cmd.rotation == 90) continue;
                if (t.cmd.text == question(gm, "888")) {
                    EXPECT_LE(w, 2600 / global.SCME) << "the longest question fits its box";
                }
                EXPECT_GE(std::min(a, z), 0) << style << " " << t.cmd.text;
                EXPECT_LE(std::max(a, z), global.Camera_w) << style << " " << t.cmd.text;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, DuelTurned, ::testing::Values("phone", "tablet", "desktop"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(Duel, OneReleaseActsOnceWhicheverPlayerMadeIt) {
    game_main& gm = start("Write");
    // Bottom "4", then at once the top "5": the second release falls in the cool-down.
    const double x = global.Camera_w / 2 - 900 / global.SCME;
    app.down(x, global.Camera_h - 590 / global.SCMR);
    app.up(x, global.Camera_h - 590 / global.SCMR);
    app.down(global.Camera_w / 2, 590 / global.SCMR);
    app.up(global.Camera_w / 2, 590 / global.SCMR);
    app.run(4);
    EXPECT_EQ(gm.NumberResultBot, "4");
    EXPECT_EQ(gm.NumberResultTop, "?");

    // The end button leaves the duel at once.
    app.settle();
    harness::tap_duel_end(app);
    EXPECT_EQ(gm.GMenu, screen_game_menu);
    EXPECT_EQ(plays_of(app, snd_back), 1);
}

// The end button stands between the two question boxes, 20 layout units from
// each: at its full size where the screen leaves room, and where a short screen
// brings the boxes closer, exactly as large as that gap allows (never smaller).
TEST(DuelEnd, TheEndButtonFillsTheRoomBetweenTheQuestionBoxes) {
    std::vector<offscreen::DeviceSpec> sizes{offscreen::phone(), offscreen::tablet(), offscreen::desktop()};
    for (const auto& d : screens::browser_devices()) sizes.push_back(d.described);
    // And a seeded sweep of shapes as the browser tests draw them (1.2 to 2.3 times as tall as wide).
    const char* given = std::getenv("TT_SEED");
    const uint32_t seed = given && *given ? static_cast<uint32_t>(std::strtoul(given, nullptr, 10)) : std::random_device{}();
    std::printf("duel end button: seed %u (replay with TT_SEED=%u)\n", seed, seed);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> across(300, 1600);
    std::uniform_real_distribution<double> shape(1.2, 2.3);
    for (int i = 0; i < 24; ++i) {
        offscreen::DeviceSpec d = offscreen::phone();
        d.display_width = across(rng);
        d.display_height = static_cast<int>(d.display_width * shape(rng));
        sizes.push_back(d);
    }
    int smaller = 0;
    for (const auto& device : sizes) {
        harness::App app(device, 3);
        game_main& gm = harness::start_duel(app, "Choice");
        app.run(1);
        const std::string where = std::to_string(device.display_width) + "x" + std::to_string(device.display_height);
        const rt::RectCmd* end = nullptr;
        double above = -1e9, below = 1e9; // the question boxes' inner edges
        for (const auto& item : app.frame().items) {
            const auto* r = std::get_if<rt::RectCmd>(&item.cmd);
            if (!r || item.pass != rt::Pass::Scene) continue;
            if (r->color == gm.Color4) end = r;
            const bool upper = r->y1 + r->y2 < global.Camera_h;
            if (r->color == gm.Color1 && upper) above = std::max(above, r->y2);
            if (r->color == gm.Color1 && !upper) below = std::min(below, r->y1);
        }
        ASSERT_TRUE(end) << where << " (seed " << seed << ")";
        const double gap = 20 / global.SCMR, full = gm.RHE / global.SCMR, h = end->y2 - end->y1;
        EXPECT_NEAR((end->y1 + end->y2) / 2, global.Camera_h / 2, 0.5) << where;
        EXPECT_NEAR((end->x1 + end->x2) / 2, global.Camera_w / 2, 0.5) << where;
        EXPECT_NEAR(h, std::clamp(below - above - 2 * gap, 0.0, full), 0.5) << where;
        EXPECT_GE(end->y1 - above, gap - 0.5) << where;
        EXPECT_GE(below - end->y2, gap - 0.5) << where;
        smaller += h < full - 0.5;
    }
    EXPECT_GT(smaller, 0) << "some screen of the list is short enough to make the button smaller";
}

} // namespace
