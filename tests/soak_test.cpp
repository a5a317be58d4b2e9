// A long seeded run of random taps, holds, drags and pauses over the whole
// game, with now and then a purposeful player who picks each mode in turn.
// After every frame the game's invariants must hold; every screen must have
// been seen by the end. Restarts (the app closed and opened on the same
// storage) move the run from a phone to a tablet to a desktop. SOAK_TRACE=1
// prints every change of screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "game/core/game_main.h"
#include "game/core/screens.h"
#include "harness/app.h"
#include "localization/language.h"
#include "modules/module_parent.h"
#include "runtime/draw.h"
#include "shell/global.h"
#include "shell/kestro.h"

namespace {

// Length and seed of the run; frames are split evenly over the three devices.
constexpr int soak_frames = 90000; // 25 minutes of play at 60 frames per second
constexpr uint64_t soak_seed = 0x5eed2024;
// After a patience drawn anew on every screen the player looks for the
// screen's way out (Back, Continue, the end button); a screen that keeps them
// this long gets the app closed and opened again.
constexpr int least_patience = 300, most_patience = 2400, give_up_frames = 3600;

using harness::App;

bool typed_answer_ok(const std::string& s) {
    if (s == "?") return true;
    return !s.empty() && s.size() <= 3 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Every value the game stores must read back: the file parses, and each
// known key holds a number in its range.
std::string settings_fault(const std::string& text) {
    boost::property_tree::ptree tree;
    std::istringstream in(text);
    try {
        boost::property_tree::ini_parser::read_ini(in, tree);
    } catch (const std::exception& e) {
        return std::string("unparsable: ") + e.what();
    }
    struct Key {
        const char* path;
        double low, high;
    };
    // A language index runs to the last registered language.
    const double last_language = kestro().LanguageNumber;
    const Key keys[] = {{"Volume.Effect_volume", 0, 1}, {"Language.Language", 0, last_language},
                        {"Language.ManualSave", 0, 1},  {"Parent.Enable", 1, 2},
                        {"Colors.ColorN", 0, 6},        {"Colors.Color_0", 0, 1},
                        {"Colors.Color_1", 0, 1},       {"Colors.Color_2", 0, 1},
                        {"Colors.Color_3", 0, 1},       {"Colors.Color_4", 0, 1},
                        {"Colors.Color_5", 0, 1}};
    for (const Key& k : keys) {
        const auto v = tree.get_optional<std::string>(k.path);
        if (!v) continue;
        try {
            std::size_t used = 0;
            const double d = std::stod(*v, &used);
            if (used != v->size() || d < k.low || d > k.high) return std::string(k.path) + " = " + *v;
        } catch (const std::exception&) {
            return std::string(k.path) + " = " + *v;
        }
    }
    return {};
}

class Soak {
public:
    Soak() : rng_(soak_seed), dir_(harness::temp_dir()) { open(); }
    ~Soak() {
        app_.reset();
        std::filesystem::remove_all(dir_);
    }

    void run() {
        const int segment = soak_frames / 3;
        while (frames_ < soak_frames && !::testing::Test::HasFatalFailure() && faults_ < 5) {
            if (frames_ >= segment * (device_ + 1)) {
                ++device_;
                restart();
            }
            act();
        }
    }

    int frames() const { return frames_; }
    int restarts() const { return restarts_; }
    const std::set<int>& game_screens() const { return game_seen_; }
    const std::set<int>& results() const { return results_seen_; }
    const std::set<std::string>& pages() const { return pages_seen_; }
    const std::map<std::string, int>& time_on() const { return time_on_; }

private:
    // ---- the app and its restarts

    void open() {
        const offscreen::DeviceSpec devices[] = {offscreen::phone(), offscreen::tablet(), offscreen::desktop()};
        app_ = std::make_unique<App>(devices[device_ % 3], soak_seed + static_cast<uint64_t>(restarts_), dir_);
        screen_ = {};
        since_ = 0;
    }
    void restart() {
        app_.reset();
        ++restarts_;
        open();
    }

    // ---- one frame and the invariants

    void frame() {
        app_->run(1);
        ++frames_;
        check();
        track();
    }

    template <class... T>
    void fault(const T&... what) {
        std::ostringstream s;
        (s << ... << what);
        ADD_FAILURE() << "frame " << frames_ << " (" << screen_ << "): " << s.str();
        ++faults_;
    }

    void check() {
        if (!(global.Menu_delay >= -1 && global.Menu_delay <= 5)) fault("cool-down ", global.Menu_delay);
        const int controllers = rt::instance_number<game_main>();
        if (controllers > 1) fault(controllers, " controllers");
        if (rt::instance_number<Kestro>() != 1) fault("shell count ", rt::instance_number<Kestro>());
        if (controllers == 1) check_game(*app_->runtime().instance_find<game_main>());
        check_settings();
    }

    void check_game(const game_main& gm) {
        if (gm.Score < 0 || gm.ScoreTop < 0 || gm.ScoreBot < 0)
            fault("score below 0: ", gm.Score, " ", gm.ScoreTop, " ", gm.ScoreBot);
        if (gm.Round < 1) fault("round ", gm.Round);
        // The endless game counts on past the course length, and a left game
        // keeps its round until the next Start; the courses never pass it.
        if (gm.GMenu >= screen_duel && gm.Round > gm.RoundMax) fault("round ", gm.Round, " of ", gm.RoundMax);
        std::array<int, 3> slots = gm.HintPosition;
        std::sort(slots.begin(), slots.end());
        if (slots != std::array<int, 3>{0, 1, 2})
            fault("slots ", gm.HintPosition[0], gm.HintPosition[1], gm.HintPosition[2]);
        const int product = gm.Number_1 * gm.Number_2;
        if (gm.Hint_R != product) fault("right offer ", gm.Hint_R, " for ", gm.Number_1, " x ", gm.Number_2);
        if (gm.Hint_1 == product || gm.Hint_2 == product || gm.Hint_1 == gm.Hint_2 || gm.Hint_1 < 0 || gm.Hint_2 < 0)
            fault("wrong offers ", gm.Hint_1, ", ", gm.Hint_2, " for ", product);
        if (gm.BattlelockTop + gm.BattlelockBot > 1 || gm.BattlelockTop < 0 || gm.BattlelockBot < 0)
            fault("duel locks ", gm.BattlelockTop, " ", gm.BattlelockBot);
        for (const std::string* s : {&gm.NumberResult, &gm.NumberResultTop, &gm.NumberResultBot})
            if (!typed_answer_ok(*s)) fault("typed answer '", *s, "'");
        if (!is_game_screen(gm.GMenu)) fault("GMenu ", gm.GMenu);
        if (gm.Win < 0 || gm.Win > 5) fault("Win ", gm.Win);
        if (gm.TutorialMultiplier < 1 || gm.TutorialMultiplier > 20) fault("teaching ", gm.TutorialMultiplier);
        if (gm.Multiplies < 1 || gm.Multiplies > 20) fault("multiplier ", gm.Multiplies);
    }

    void check_settings() {
        const auto text = app_->settings();
        if (!text || *text == settings_text_) return;
        settings_text_ = *text;
        if (const std::string f = settings_fault(*text); !f.empty()) fault("settings file ", f, "\n", *text);
    }

    // Which screen is up, how long it has been, and which have been seen.
    void track() {
        std::string key = global.Menu.is_number() ? std::to_string(static_cast<int>(global.Menu.number()))
                                                  : global.Menu.text();
        if (global.Menu == "Game") {
            if (const game_main* gm = app_->runtime().instance_find<game_main>()) {
                game_seen_.insert(gm->GMenu);
                if (gm->Win != 0) results_seen_.insert(gm->Win);
                key += " " + std::to_string(gm->GMenu);
            }
        }
        pages_seen_.insert(global.Menu.is_number() ? key : global.Menu.text());
        ++time_on_[key];
        if (key != screen_) {
            patience_ = least_patience + pick(most_patience - least_patience);
            if (std::getenv("SOAK_TRACE")) std::fprintf(stderr, "%d: %s -> %s\n", frames_, screen_.c_str(), key.c_str());
            screen_ = key;
            since_ = 0;
        } else {
            ++since_;
        }
        remember_lock_code();
    }

    // A parent who sets the lock up knows its code at the next start.
    void remember_lock_code() {
        const auto* m = app_->runtime().instance_find<Kestro_module_parent>();
        if (m && global.ParentAproval == 1 && m->ParentPass.size() == 3 &&
            std::all_of(m->ParentPass.begin(), m->ParentPass.end(), [](char c) { return c >= '0' && c <= '9'; }))
            lock_code_ = m->ParentPass;
    }

    // ---- input

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
    bool chance(double p) { return uniform(0, 1) < p; }

    void tap_px(double x, double y) {
        app_->down(x, y);
        app_->up(x, y);
        frame();
        frame();
    }
    bool tap_text(const std::string& text) {
        const auto found = app_->find_text(text);
        if (!found) return false;
        tap_px(found->px, found->py);
        return true;
    }
    // One of the texts drawn centred on that point, chosen at random: in the
    // duel the same offer stands in both halves.
    bool tap_any_text(const std::string& text) {
        std::vector<std::pair<double, double>> at;
        for (const auto& item : app_->frame().items)
            if (const auto* t = std::get_if<rt::TextCmd>(&item.cmd);
                t && t->text == text && item.pass == rt::Pass::Scene && t->halign == rt::HAlign::Center &&
                t->valign == rt::VAlign::Middle)
                at.emplace_back(t->x, t->y);
        if (at.empty()) return tap_text(text);
        const auto [x, y] = at[static_cast<std::size_t>(pick(static_cast<int>(at.size())))];
        tap_px(x, y);
        return true;
    }
    void wait(int n) {
        for (int i = 0; i < n && frames_ < soak_frames && faults_ < 5; ++i) frame();
    }
    void settle() {
        for (int i = 0; i < 10 && global.Menu_delay != -1; ++i) frame();
    }

    // A point anywhere on the canvas, now and then just outside it (a letterbox bar).
    std::pair<double, double> anywhere() {
        const double w = app_->runtime().canvas_width(), h = app_->runtime().canvas_height();
        if (chance(0.03)) return {uniform(-40, w + 40), uniform(-40, h + 40)};
        return {uniform(0, w), uniform(0, h)};
    }
    // A point inside one of the last frame's boxes (not the full-screen fills), edges included.
    std::pair<double, double> on_a_box() {
        const double w = app_->runtime().canvas_width(), h = app_->runtime().canvas_height();
        std::vector<std::array<double, 4>> boxes;
        for (const auto& item : app_->frame().items) {
            const auto* r = std::get_if<rt::RectCmd>(&item.cmd);
            if (!r) continue;
            const double k = item.pass == rt::Pass::Gui ? app_->gui_to_px(1) : 1;
            const double x1 = r->x1 * k, y1 = r->y1 * k, x2 = r->x2 * k, y2 = r->y2 * k;
            if (x2 - x1 > 0.9 * w && y2 - y1 > 0.9 * h) continue;
            boxes.push_back({x1, y1, x2, y2});
        }
        if (boxes.empty()) return anywhere();
        const auto& b = boxes[static_cast<std::size_t>(pick(static_cast<int>(boxes.size())))];
        if (chance(0.1)) return {chance(0.5) ? b[0] : b[2], chance(0.5) ? b[1] : b[3]};
        return {uniform(b[0], b[2]), uniform(b[1], b[3])};
    }
    std::pair<double, double> on_a_text() {
        const auto texts = app_->texts();
        if (texts.empty()) return anywhere();
        const auto found = app_->find_text(texts[static_cast<std::size_t>(pick(static_cast<int>(texts.size())))]);
        if (!found) return anywhere();
        return {found->px, found->py};
    }
    std::pair<double, double> target() {
        const int r = pick(10);
        return r < 3 ? anywhere() : r < 7 ? on_a_box() : on_a_text();
    }

    // ---- what the player does next

    void act() {
        if (since_ > give_up_frames) return restart();
        if (since_ > patience_ && chance(0.2)) return leave_screen();
        if (chance(in_a_course() ? 0.5 : 0.25) && steer()) return;
        const int r = pick(100);
        if (r < 55) {
            const auto [x, y] = target();
            tap_px(x, y);
        } else if (r < 70) { // a hold, perhaps a drag, released somewhere
            const auto [x, y] = target();
            app_->down(x, y);
            wait(1 + pick(50));
            const auto [x2, y2] = chance(0.5) ? std::pair{x, y} : target();
            if (chance(0.5)) app_->move((x + x2) / 2, (y + y2) / 2);
            app_->up(x2, y2);
            wait(2);
        } else if (r < 78) { // two quick taps queued at once
            const auto [x, y] = target();
            const auto [x2, y2] = chance(0.5) ? std::pair{x, y} : target();
            app_->down(x, y);
            app_->up(x, y);
            app_->down(x2, y2);
            app_->up(x2, y2);
            wait(4);
        } else if (r < 97) {
            wait(1 + pick(40));
        } else { // a long pause: countdowns run out, overlays end
            wait(200 + pick(1200));
        }
    }

    bool in_a_course() {
        const game_main* gm = global.Menu == "Game" ? app_->runtime().instance_find<game_main>() : nullptr;
        return gm && gm->GMenu >= screen_endless;
    }

    // The purposeful player: from the menus into the next mode in turn.
    bool steer() {
        if (global.Menu == "Parent" && global.ParentAproval == 1 && !lock_code_.empty()) {
            for (const char c : "<<<" + lock_code_ + ">") { // whatever was typed before goes first
                settle();
                tap_text(std::string(1, c));
            }
            return true;
        }
        if (global.Menu == 3) return tap_text(ltext(chance(0.5) ? 14 : 0)); // Sound & Music, Back
        if (global.Menu == 4 || global.Menu == 5) return chance(0.5) && tap_text(ltext(0));
        if (global.Menu == 1) {
            static constexpr int entries[] = {1, 1, 1, 1, 1, 11, 11, 2, 18}; // New Game, Teaching, Settings, Adjust colors
            return tap_text(ltext(entries[pick(9)]));
        }
        if (!(global.Menu == "Game")) return false;
        const game_main* gm = app_->runtime().instance_find<game_main>();
        if (!gm) return false;
        if (gm->GMenu == screen_game_menu) {
            if (chance(0.1)) return tap_text(ltext(0)); // back to the main menu
            const int mode = next_mode_;
            next_mode_ = next_mode_ % mode_count + 1;
            settle();
            tap_text(ltext(mode_label(mode)));
            settle();
            tap_text(ltext(chance(0.5) ? 201 : 202));
            settle();
            tap_text(ltext(chance(0.5) ? 204 : 205));
            settle();
            tap_text(ltext(215));
            return true;
        }
        if (gm->GMenu >= screen_endless && gm->GMenu != screen_connecting && gm->Win == 0) return answer_right(*gm);
        if (gm->GMenu == screen_choose || gm->GMenu == screen_choose_low) {
            settle();
            tap_text(std::to_string(1 + pick(gm->GMenu == screen_choose ? 20 : 10)));
            settle();
            tap_text(ltext(chance(0.9) ? 215 : 0));
            return true;
        }
        return false;
    }

    // The right offer, or the product typed and confirmed.
    bool answer_right(const game_main& gm) {
        const std::string product = std::to_string(gm.Number_1 * gm.Number_2);
        if (gm.Style == 1) return tap_any_text(product);
        for (const char c : product + ">") {
            settle();
            if (!tap_text(std::string(1, c))) return false;
        }
        return true;
    }

    // A screen held too long: its Back, Continue or end button.
    void leave_screen() {
        settle();
        for (const std::string& label : {ltext(0), ltext(224), std::string("=")})
            if (tap_text(label)) return;
        const auto [x, y] = anywhere();
        tap_px(x, y);
    }

    std::mt19937_64 rng_;
    std::string dir_;
    std::unique_ptr<App> app_;
    int device_ = 0, restarts_ = 0, frames_ = 0, faults_ = 0, since_ = 0, next_mode_ = 1;
    int patience_ = most_patience;
    std::string screen_, settings_text_, lock_code_;
    std::set<int> game_seen_, results_seen_;
    std::set<std::string> pages_seen_;
    std::map<std::string, int> time_on_; // frames spent on each screen
};

TEST(Soak, RandomPlayOverEveryScreenKeepsTheInvariants) {
    Soak soak;
    soak.run();
    EXPECT_GE(soak.frames(), soak_frames);
    for (const GameScreenEntry& g : game_screens)
        EXPECT_TRUE(soak.game_screens().count(g.GMenu)) << "game screen " << g.name << " never shown";
    for (const char* page : {"Intro", "Parent", "1", "3", "4", "5", "Game"})
        EXPECT_TRUE(soak.pages().count(page)) << "page " << page << " never shown";
    std::printf("soak: %d frames, %d restarts; frames per screen:", soak.frames(), soak.restarts());
    for (const auto& [screen, n] : soak.time_on()) std::printf(" [%s] %d", screen.c_str(), n);
    std::printf("\nresult overlays seen:");
    for (const int w : soak.results()) std::printf(" %d", w);
    std::printf("\n");
}

} // namespace
