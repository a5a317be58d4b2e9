// Several fingers on one screen: each finger's press and release reaches the
// game as the one pointer's, one change a frame; a resting finger blocks no
// other; a pinch is only a pinch when the fingers move apart or together. The
// duel, played by two children at once, keeps its one-release-at-a-time rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_main.h"
#include "harness/duel_play.h"
#include "harness/game_play.h"
#include "runtime/input.h"
#include "shell/global.h"

namespace {

using Kind = rt::InputEvent::Kind;

// What the game sees in one frame.
struct Seen {
    bool pressed, held, released;
    double x, y;
    std::vector<Kind> pinches;
};

struct Queue {
    rt::InputQueue q;
    rt::PointerState p;
    Queue() { q.set_pinch_threshold(40); }
    void push(Kind k, double x, double y, long long finger) { q.push({k, x, y, finger}); }
    Seen frame() {
        std::vector<Kind> pinches;
        q.latch(p, pinches);
        return {p.pressed, p.held, p.released, p.px, p.py, pinches};
    }
};

void expect_frame(Queue& q, const Seen& want, const std::string& what) {
    const Seen s = q.frame();
    EXPECT_EQ(s.pressed, want.pressed) << what;
    EXPECT_EQ(s.held, want.held) << what;
    EXPECT_EQ(s.released, want.released) << what;
    EXPECT_EQ(s.x, want.x) << what;
    EXPECT_EQ(s.y, want.y) << what;
    EXPECT_EQ(s.pinches, want.pinches) << what;
}

TEST(Fingers, ARestingFingerLetsAnotherTapAndThePointerIsTheChangingFinger) {
    Queue q;
    q.push(Kind::PointerDown, 10, 10, 1); // resting finger
    q.push(Kind::PointerDown, 500, 600, 2);
    q.push(Kind::PointerMove, 12, 11, 1); // the resting finger trembles
    q.push(Kind::PointerUp, 502, 601, 2);
    q.push(Kind::PointerUp, 12, 11, 1);
    expect_frame(q, {true, true, false, 10, 10, {}}, "first finger down");
    // The tremble of the resting finger does not move the pointer off the tapping one.
    expect_frame(q, {true, true, false, 500, 600, {}}, "second finger down");
    expect_frame(q, {false, true, true, 502, 601, {}}, "second finger up: a release, the first still held");
    expect_frame(q, {false, false, true, 12, 11, {}}, "first finger up");
    expect_frame(q, {false, false, false, 12, 11, {}}, "nothing left");
}

TEST(Fingers, NoReleaseWithoutAPressTheGameSaw) {
    Queue q;
    q.push(Kind::PointerUp, 50, 50, 7);    // a finger that went down before the game ran
    q.push(Kind::PointerDown, 60, 60, 3);
    q.push(Kind::PointerDown, 61, 61, 3);  // repeated by the host
    q.push(Kind::PointerUp, 62, 62, 3);
    q.push(Kind::PointerUp, 63, 63, 3);
    expect_frame(q, {false, false, false, 50, 50, {}}, "unknown finger's release");
    expect_frame(q, {true, true, false, 60, 60, {}}, "down");
    expect_frame(q, {false, true, false, 61, 61, {}}, "the same finger down again is no new press");
    expect_frame(q, {false, false, true, 62, 62, {}}, "up");
    expect_frame(q, {false, false, false, 63, 63, {}}, "a second release of it is none");
}

TEST(Fingers, TwoFingersPinchOnlyPastTheThresholdAndAPinchTapsNothing) {
    struct Case {
        const char* name;
        double spread; // how far the second finger moves away from the first
        bool pinch;
    };
    for (const Case c : {Case{"a tap beside a resting finger", 39, false}, Case{"fingers moving apart", 120, true},
                         Case{"fingers moving together", -120, true}}) {
        Queue q;
        q.push(Kind::PointerDown, 100, 500, 1);
        q.push(Kind::PointerDown, 400, 500, 2);
        q.push(Kind::PointerMove, 400 + c.spread, 500, 2);
        q.push(Kind::PointerUp, 400 + c.spread, 500, 2);
        q.push(Kind::PointerUp, 100, 500, 1);
        q.frame();
        // The move follows the second finger's press in the same frame.
        const std::vector<Kind> start{Kind::PinchStart, c.spread > 0 ? Kind::PinchOut : Kind::PinchIn};
        EXPECT_EQ(q.frame().pinches, c.pinch ? start : std::vector<Kind>{}) << c.name;
        const Seen moved = q.frame();
        EXPECT_TRUE(moved.released) << c.name;
        EXPECT_EQ(moved.pinches, c.pinch ? std::vector<Kind>{Kind::PinchEnd} : std::vector<Kind>{}) << c.name;
        // A pinching finger lets go outside every control; a tapping one where it is.
        EXPECT_EQ(moved.x, c.pinch ? -1 : 400 + c.spread) << c.name;
        const Seen last = q.frame();
        EXPECT_TRUE(last.released && !last.held) << c.name;
        EXPECT_EQ(last.x, c.pinch ? -1 : 100) << c.name;
    }
}

TEST(Fingers, APinchEndsWhenOneOfItsFingersLifts) {
    Queue q;
    q.push(Kind::PointerDown, 100, 100, 1);
    q.push(Kind::PointerDown, 200, 100, 2);
    q.frame();
    q.frame();
    q.push(Kind::PointerMove, 300, 100, 2);
    q.push(Kind::PointerMove, 320, 100, 2); // a further step of a quarter threshold
    q.push(Kind::PointerMove, 325, 100, 2); // too small a step to report
    EXPECT_EQ(q.frame().pinches, (std::vector<Kind>{Kind::PinchStart, Kind::PinchOut, Kind::PinchOut}));
    q.push(Kind::PointerUp, 325, 100, 2);
    EXPECT_EQ(q.frame().pinches, std::vector<Kind>{Kind::PinchEnd});
}

// The duel in the Choice style with both players' fingers on the glass.
class DuelFingers : public ::testing::Test {
protected:
    harness::App app{offscreen::phone()};
    game_main* gm = nullptr;
    void SetUp() override { gm = &harness::start_duel(app, "Choice"); }

    // Canvas point of a player's offer k (2 the right one), as pick_duel finds it.
    std::pair<double, double> offer(harness::Player p, int k) const {
        const int slot = gm->HintPosition[static_cast<std::size_t>(k)];
        const double x = global.Camera_w / 2 + (slot - 1) * 900.0 / global.SCME;
        const double in = 450 / global.SCMR;
        return {x, p == harness::Player::Top ? in : global.Camera_h - in};
    }
    // A point between the halves and the end button, where no control lies.
    std::pair<double, double> empty(harness::Player p) const {
        const double y = global.Camera_h / 2 + (p == harness::Player::Top ? -1 : 1) * global.Camera_h / 16;
        return {global.Camera_w / 8, y};
    }
};

TEST_F(DuelFingers, AnOfferTappedWhileTheOtherPlayerRestsAFingerActs) {
    using harness::Player;
    for (const Player tapper : {Player::Bottom, Player::Top}) {
        const Player rester = tapper == Player::Bottom ? Player::Top : Player::Bottom;
        const auto [rx, ry] = empty(rester);
        app.down(rx, ry, 1);
        app.run(1);
        for (int i = 0; i < 3; ++i) {
            const int round = gm->Round;
            const auto [x, y] = offer(tapper, 2);
            app.down(x, y, 2);
            app.up(x, y, 2);
            app.run(2);
            app.settle();
            EXPECT_EQ(gm->Round, round + 1) << "tap " << i;
        }
        app.up(rx, ry, 1);
        app.run(1);
        app.settle();
        EXPECT_EQ(gm->Round, 1 + 3 * (tapper == Player::Bottom ? 1 : 2)); // the resting finger tapped nothing
    }
    EXPECT_EQ(gm->ScoreBot, 3);
    EXPECT_EQ(gm->ScoreTop, 3);
}

TEST_F(DuelFingers, TwoPlayersReleasesWithinTheCoolDownActOnceAndLaterBothAct) {
    using harness::Player;
    // Each player picks their own wrong offer: the pick locks its player and frees the other.
    struct Case {
        int frames_apart;
        bool both_act;
    };
    for (const Case c : {Case{1, false}, Case{4, false}, Case{5, false}, Case{6, true}}) {
        gm->BattlelockTop = gm->BattlelockBot = 0;
        gm->BattlelockSpecTop = gm->BattlelockSpecBot = {0, 0};
        const auto [bx, by] = offer(Player::Bottom, 0);
        const auto [tx, ty] = offer(Player::Top, 1);
        app.down(bx, by, 1);
        app.down(tx, ty, 2);
        app.run(2);
        app.up(bx, by, 1);
        app.run(c.frames_apart);
        app.up(tx, ty, 2);
        app.run(2);
        app.settle();
        const std::string what = std::to_string(c.frames_apart) + " frames apart";
        EXPECT_EQ(gm->BattlelockSpecBot[0], 1) << what;
        EXPECT_EQ(gm->BattlelockSpecTop[1], c.both_act ? 1 : 0) << what;
    }
}

} // namespace
