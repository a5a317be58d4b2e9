// The lock against another window and against guessing: what another copy of
// the game stored counts before this one acts on the lock, and wrong codes in
// a row make the keypad wait, a wait a restart does not skip.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/resource.h>

#include "harness/app.h"
#include "harness/lock.h"
#include "harness/menu.h"
#include "localization/language.h"
#include "modules/module_parent.h"
#include "modules/parent_store.h"
#include "runtime/draw.h"
#include "shell/kestro.h"

namespace {

using harness::App;

constexpr int intro_frames = 172;
const std::string locked_357 = "[Parent]\nEnable=1\nPass=357\n";

Kestro_module_parent& lock() { return *rt::runtime().instance_find<Kestro_module_parent>(); }
std::string upper(int id) { return rt::string_upper(ltext(id)); }
bool shows(const App& app, const std::string& text) { return app.find_text(text).has_value(); }

std::string parent_section(const App& app) {
    const std::string file = app.settings().value_or("");
    const auto at = file.find("[Parent]");
    if (at == std::string::npos) return "";
    const auto next = file.find("\n[", at + 1);
    return file.substr(at, next == std::string::npos ? std::string::npos : next + 1 - at);
}

void tap(App& app, int id) {
    ASSERT_TRUE(app.tap_label(upper(id))) << ltext(id);
    app.settle();
}

// Another window of the game, sharing the folder, stores its settings as they
// would be after it acted on the lock.
void other_window_stores(App& app, const std::string& text) {
    app.let_save();
    harness::write_settings(app.storage_dir(), text);
}

// Unlocked with 357, then the lock icon: the unlock page asks for the code.
void unlock_page_open(App& a) {
    harness::write_settings(a.storage_dir(), locked_357);
    Kestro_parent_ini_load(lock());
    a.run(intro_frames);
    harness::lock_type(a, "357>");
    harness::lock_icon_press(a);
    ASSERT_EQ(global.ParentAproval, 3);
}

// Each case: how this window stands, what the other window stored meanwhile,
// what this one then does, and where that leaves both.
TEST(ParentAcrossWindows, ALockStoredElsewhereHoldsHereAndIsNeverWrittenOver) {
    struct Case {
        const char* what;
        void (*before)(App&); // this window, opened before the other acted
        const char* stored;   // what the other window stored meanwhile
        void (*act)(App&);    // this window's act on the lock
        int state;            // this window's lock state afterwards
        int page_text;        // a text the page shows afterwards
        const char* section;  // what the file holds afterwards; nullptr: what the other window stored
    };
    const Case cases[] = {
        {"the question still open here, then No", [](App& a) { a.run(intro_frames); }, locked_357.c_str(),
         [](App& a) { tap(a, 8); }, 1, 108, nullptr},
        {"the question still open here, then Yes and a code", [](App& a) { a.run(intro_frames); },
         locked_357.c_str(),
         [](App& a) {
             tap(a, 7);
             harness::lock_type(a, "111>");
         },
         1, 108, nullptr},
        {"declined here, then the lock icon and No",
         [](App& a) {
             a.run(intro_frames);
             tap(a, 8);
         },
         locked_357.c_str(),
         [](App& a) {
             harness::lock_icon_press(a);
             a.tap_label(upper(8));
             a.settle();
         },
         3, 109, nullptr},
        {"unlocked here, locked anew there with another code, then the lock icon",
         [](App& a) {
             harness::write_settings(a.storage_dir(), locked_357);
             Kestro_parent_ini_load(lock());
             a.run(intro_frames);
             harness::lock_type(a, "357>");
             harness::lock_icon_press(a);
             harness::lock_type(a, "357>");
         },
         "[Parent]\nEnable=1\nPass=468\n", [](App& a) { harness::lock_icon_press(a); }, 3, 109, nullptr},
        {"locked here, removed there (with the code), then a key on the start-up page",
         [](App& a) {
             harness::write_settings(a.storage_dir(), locked_357);
             Kestro_parent_ini_load(lock());
             a.run(intro_frames);
         },
         "[Sound]\nMaster=1\n", [](App& a) { harness::lock_key(a, '1'); }, 0, 101, ""},
        {"the unlock page open here, a new code stored there, then the old code", unlock_page_open,
         "[Parent]\nEnable=1\nPass=468\n", [](App& a) { harness::lock_type(a, "357>"); }, 3, 109, nullptr},
        {"the unlock page open here, the lock removed there, then a key", unlock_page_open, "[Sound]\nMaster=1\n",
         [](App& a) { harness::lock_key(a, '3'); }, 0, 101, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        App app;
        c.before(app);
        other_window_stores(app, c.stored);
        c.act(app);
        app.let_save();
        EXPECT_EQ(global.ParentAproval, c.state);
        EXPECT_EQ(global.Menu, "Parent");
        EXPECT_TRUE(shows(app, upper(c.page_text))) << ltext(c.page_text);
        EXPECT_EQ(parent_section(app), c.section ? c.section : c.stored);
    }
}

// Frames until the keypad takes keys again (at 60 per second).
int frames_waited(App& app) {
    int n = 0;
    while (parent_wait_left(lock()) > 0 && n < 60 * 60) {
        app.run();
        ++n;
    }
    return n;
}

// Just after a wrong code (the keys' cool-down since): the wait it earned, run out frame by frame.
void expect_wait(App& app, double seconds) {
    const double left = parent_wait_left(lock());
    EXPECT_LE(left, seconds);
    EXPECT_GT(left, seconds - 0.2) << seconds;
    EXPECT_NEAR(frames_waited(app), left * 60, 1) << seconds;
}

std::optional<std::string> tries_file(const App& app) {
    std::ifstream in(app.storage_dir() + "/lock-tries");
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stored count and its wait's end ("COUNT\nEND\n"), less the device clock's now.
struct StoredTries {
    int count = -1;
    double left = 0;
};
StoredTries stored_tries(const App& app) {
    const std::string text = tries_file(app).value_or("");
    StoredTries s;
    double end = 0;
    if (std::sscanf(text.c_str(), "%d\n%lf", &s.count, &end) == 2) s.left = end - rt::wall_seconds();
    return s;
}

TEST(ParentWrongCodes, ThreeInARowMakeTheKeypadWaitDoublingToThirtySeconds) {
    const int waits[] = {0, 0, 0, 1, 2, 4, 8, 16, 30, 30, 30};
    for (int tries = 0; tries < 11; ++tries) EXPECT_DOUBLE_EQ(parent_tries_wait(tries), waits[tries]) << tries;

    const std::string dir = harness::temp_dir();
    harness::write_settings(dir, locked_357);
    {
        App app(offscreen::phone(), 1, dir);
        app.run(intro_frames);
        harness::lock_type(app, "12>"); // not a whole code: no try
        harness::lock_type(app, "<<<");
        harness::lock_type(app, "111><<<222>");
        EXPECT_EQ(parent_wait_left(lock()), 0) << "two wrong codes cost nothing";
        EXPECT_FALSE(shows(app, upper(113)));
        harness::lock_type(app, "<<<333>");
        EXPECT_TRUE(shows(app, upper(113))) << "the page says that it waits";
        EXPECT_TRUE(shows(app, "0:01"));
        EXPECT_GT(parent_wait_left(lock()), 0.8);
        EXPECT_EQ(stored_tries(app).count, 3);
        EXPECT_NEAR(stored_tries(app).left, parent_wait_left(lock()), 0.01) << "the wait's end is stored beside it";
        harness::lock_type(app, "<<"); // the keys take nothing while it waits
        EXPECT_EQ(lock().ParentPassTemp, "333");
        frames_waited(app);
        harness::lock_type(app, "<<<357"); // and all again once it is over
        EXPECT_EQ(lock().ParentPassTemp, "357");
        harness::lock_type(app, "<<<");
        EXPECT_FALSE(shows(app, upper(113)));
        for (int wait : {2, 4, 8, 16, 30, 30}) {
            harness::lock_type(app, "<<<444>");
            expect_wait(app, wait);
        }
        EXPECT_EQ(stored_tries(app).count, 9);
        EXPECT_LT(stored_tries(app).left, 0.01);
    }
    {
        // A restart waits again before it takes a code: 30 s from the code page's first frame.
        App app(offscreen::phone(), 1, dir);
        app.run(intro_frames);
        EXPECT_TRUE(shows(app, upper(113)));
        EXPECT_TRUE(shows(app, "0:30"));
        EXPECT_NEAR(frames_waited(app), 60 * 30, 1);
        harness::lock_type(app, "357>");
        EXPECT_EQ(global.Menu, 1) << "the right code opens once the wait is over";
        EXPECT_EQ(tries_file(app), "0\n");
    }
    App again(offscreen::phone(), 1, dir);
    again.run(intro_frames);
    EXPECT_FALSE(shows(again, upper(113))) << "the right code cleared the count";
}

// Another window (or tab) shares the count and its wait: what it stored counts
// before this one checks a code or adds a wrong one.
TEST(ParentWrongCodes, AnotherWindowsWrongCodesCountHereAndItsWaitHoldsHere) {
    struct Case {
        const char* what;
        const char* before; // typed here first
        const char* stored; // what the other window stored then
        double end_in;      // and, where > 0, the end of its wait that far ahead
        const char* typed;  // typed here next
        int count;          // the count afterwards, here and stored
        bool waits;         // whether the keypad here waits afterwards
        bool opened;        // whether the last code typed opened the game
    };
    const Case cases[] = {
        {"one wrong here, two there (an older version: no end stored), one more here", "111>", "2\n", 0, "<<<222>", 3,
         true, false},
        {"none here, a wait earned there, then the right code here", "", "5\n", 4, "357>", 5, true, false},
        {"three wrong here and waited out, the right code there, then the right code here", "111><<<222><<<333>",
         "0\n", 0, "<<<357>", 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = harness::temp_dir();
        harness::write_settings(dir, locked_357);
        App app(offscreen::phone(), 1, dir);
        app.run(intro_frames);
        harness::lock_type(app, c.before);
        frames_waited(app);
        std::ofstream(dir + "/lock-tries", std::ios::binary)
            << c.stored << (c.end_in > 0 ? std::to_string(rt::wall_seconds() + c.end_in) + "\n" : "");
        harness::lock_type(app, c.typed);
        EXPECT_EQ(lock().ParentTries, c.count);
        EXPECT_EQ(stored_tries(app).count, c.count);
        EXPECT_EQ(parent_wait_left(lock()) > 0, c.waits);
        EXPECT_EQ(global.Menu == 1, c.opened);
    }
}

// A full disk: the count cannot be written and the file keeps its old 0. The
// count climbs here all the same, and the keypad waits.
TEST(ParentWrongCodes, ACountThatCannotBeWrittenIsKeptHereAndWaitsAllTheSame) {
    const std::string dir = harness::temp_dir();
    harness::write_settings(dir, locked_357);
    std::ofstream(dir + "/lock-tries") << "0\n";
    App app(offscreen::phone(), 1, dir);
    app.run(intro_frames);
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit full = saved;
    full.rlim_cur = 1; // every write of more than a byte fails
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    harness::lock_type(app, "111><<<222><<<333>");
    EXPECT_EQ(lock().ParentTries, 3);
    EXPECT_TRUE(shows(app, upper(113)));
    expect_wait(app, 1);
    harness::lock_type(app, "<<<444>");
    expect_wait(app, 2);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_EQ(tries_file(app), "0\n") << "nothing reached the file";
    harness::lock_type(app, "<<<357>");
    EXPECT_EQ(global.Menu, 1);
    EXPECT_EQ(tries_file(app), "0\n");
}

// The count is the parent's to delete; whatever else the file holds, no
// garbage locks anybody out: it reads as no count at all.
TEST(ParentWrongCodes, AnOddCountFileIsNoCount) {
    struct Case {
        std::string text;
        int tries;
    };
    const Case cases[] = {{"4\n", 4}, {" 5 ", 5}, {"", 0}, {"abc", 0}, {"-7", 0}, {"3.5", 0}, {"99999", 0},
                          {"7 8", 0}, {std::string("\0\x01\xff", 3), 0}, {"250", 99}};
    for (const Case& c : cases) {
        const std::string dir = harness::temp_dir();
        harness::write_settings(dir, locked_357);
        std::ofstream(dir + "/lock-tries", std::ios::binary) << c.text;
        App app(offscreen::phone(), 1, dir);
        app.run(intro_frames);
        EXPECT_EQ(parent_tries_read(), c.tries) << c.text;
        EXPECT_EQ(shows(app, upper(113)), c.tries >= 3) << c.text;
    }
}

TEST(ParentLock, ALockSetOrStoredAsksTheHostToKeepTheStorage) {
    App app;
    app.run(intro_frames);
    tap(app, 8);
    EXPECT_EQ(app.host().persist_asked(), 0) << "no lock, nothing to keep";
    harness::lock_icon_press(app);
    tap(app, 7);
    harness::lock_type(app, "246>");
    EXPECT_EQ(global.ParentAproval, 1);
    EXPECT_EQ(app.host().persist_asked(), 1);
    App again(offscreen::phone(), 1, app.storage_dir());
    again.run(intro_frames);
    EXPECT_EQ(again.host().persist_asked(), 1);
}

} // namespace
