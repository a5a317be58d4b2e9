// The parental lock: every lock transition driven through the whole app, with
// what the settings file holds afterwards, and what the pages show.
#include <gtest/gtest.h>

#include <algorithm>
#include <sodium.h>
#include <string>

#include "assets/assets.h"
#include "harness/app.h"
#include "harness/lock.h"
#include "harness/menu.h"
#include "localization/language.h"
#include "modules/module_parent.h"
#include "modules/parent_dial.h"
#include "modules/parent_digest.h"
#include "runtime/digest.h"
#include "runtime/draw.h"
#include "runtime/ini.h"
#include "shell/kestro.h"

namespace {

using harness::App;

// The last frame that still reports "Intro" is 171. Starts that skip the question wait just as
// long, because the lock page hands over to the menu in this same frame.
constexpr int intro_frames = 172; // the lock page is drawn in frame 172

// The result of the lookup is dereferenced unchecked, so an App must be running and its lock
// instance must exist before this is called.
Kestro_module_parent& lock() { return *rt::runtime().instance_find<Kestro_module_parent>(); }

// The lock page's labels are matched in upper case. The text is fetched at each call, so it
// follows the language in use at that moment.
std::string upper(int id) { return rt::string_upper(ltext(id)); }

bool shows(const App& app, const std::string& text) { return app.find_text(text).has_value(); }

// The "Parent" section as written, or "" when the file has none.
std::string parent_section(const App& app) {
    // No settings file at all counts the same as a file without the section; a test that cares
    // about the difference has to look at settings() itself.
    const std::string file = app.settings().value_or("");
    const auto at = file.find("[Parent]");
    if (at == std::string::npos) return "";
    // The next section starts at a line break followed by a bracket. That line break is kept, so
    // the result ends the same way whether or not another section follows: in
    // "[Parent]\nEnable=2\n[X]" the match is at 17 and 18 characters are returned, up to and
    // including the break after the 2.
    const auto next = file.find("\n[", at + 1);
    return file.substr(at, next == std::string::npos ? std::string::npos : next + 1 - at);
}

// In the key strings of these tests a digit types itself, '<' takes the last digit back and '>'
// submits the code.
void key(App& app, char label) { harness::lock_key(app, label); }
void type(App& app, const std::string& keys) { harness::lock_type(app, keys); }
void press_icon(App& app) { harness::lock_icon_press(app); }

void tap(App& app, int text_id) {
    // A failed ASSERT leaves only this helper: the settle is skipped and the calling test carries
    // on with its next line.
    ASSERT_TRUE(app.tap_label(upper(text_id))) << ltext(text_id);
    app.settle();
}

// Sets up a lock with `code` on a fresh app, ending on the main menu.
void set_up(App& app, const std::string& code) {
    // Needs storage that holds no lock yet, since "Yes" is offered only with the question. The
    // code must have three digits because '>' refuses fewer, and arrival on the menu is left to
    // the caller to check.
    app.run(intro_frames);
    tap(app, 7); // "Yes"
    type(app, code + ">");
}

TEST(ParentLock, FreshStartAsksAndNoGoesStraightToTheMenuEveryLaterStart) {
    App app;
    app.run(intro_frames - 1);
    EXPECT_EQ(global.Menu, "Intro");
    app.run();
    ASSERT_EQ(global.Menu, "Parent");
    EXPECT_EQ(global.ParentAproval, 0);
    for (int id : {101, 102, 104, 105, 110, 7, 8}) EXPECT_TRUE(shows(app, upper(id))) << id;

    tap(app, 8); // "No"
    EXPECT_EQ(global.Menu, 1);
    EXPECT_EQ(global.ParentAproval, 2);
    // Read without let_save: the answer has to be in the file by the time the tap has settled.
    EXPECT_EQ(parent_section(app), "[Parent]\nEnable=2\n");

    // The second start shares the first one's storage directory, so the stored 2 is what spares
    // the parent the question.
    App again(offscreen::phone(), 1, app.storage_dir());
    again.run(intro_frames);
    EXPECT_EQ(global.Menu, 1); // the lock page passed on in its first frame
    EXPECT_EQ(global.ParentAproval, 2);
}

// The forgotten-code line says what clears the code where the game runs, as
// written (a folder's name is typed as it reads), in every language.
TEST(ParentLock, ForgottenCodeAdviceFitsTheHost) {
    struct Case {
        rt::HostKind host;
        const char* language;
        const char* advice;
    };
    const Case cases[] = {
        {rt::HostKind::Desktop, "en", "Forgot the password? Delete ~/.local/share/times-tables/config.ini"},
        {rt::HostKind::Desktop, "cs", "Zapomněli jste heslo? Smažte ~/.local/share/times-tables/config.ini"},
        {rt::HostKind::Browser, "en", "Forgot the password? Clear this site's data in the browser settings."},
        {rt::HostKind::Browser, "cs", "Zapomněli jste heslo? Vymažte data této stránky v nastavení prohlížeče."},
    };
    for (const Case& c : cases) {
        offscreen::DeviceSpec device = offscreen::phone();
        device.host = c.host;
        device.language = c.language;
        App app(device);
        app.run(intro_frames);
        ASSERT_EQ(global.Menu, "Parent");
        EXPECT_TRUE(shows(app, c.advice)) << c.language;
        EXPECT_FALSE(shows(app, upper(106))) << "reinstalling clears nothing";
        // Neither host may show the other's advice, so every text of the page is searched and not
        // just the advice line.
        for (const auto& t : app.texts())
            EXPECT_EQ(t.find(c.host == rt::HostKind::Browser ? "config.ini" : "browser"), std::string::npos) << t;

        // The code pages say it too: the start-up demand and the unlock page.
        const std::string dir = harness::temp_dir();
        // The locked start gets a directory of its own, which leaves the storage of the first app
        // out of it. The plain three-digit code saves going through the set-up first.
        harness::write_settings(dir, "[Parent]\nEnable=1\nPass=357\n");
        App locked(device, 1, dir);
        locked.run(intro_frames);
        ASSERT_TRUE(shows(locked, upper(108)));
        EXPECT_TRUE(shows(locked, c.advice)) << c.language << " start-up";
        // The right code leads to the menu with the lock still active, and only from there does
        // the icon open the unlock page, whose heading (109) differs from that of the start-up
        // demand (108).
        type(locked, "357>");
        press_icon(locked);
        ASSERT_TRUE(shows(locked, upper(109)));
        EXPECT_TRUE(shows(locked, c.advice)) << c.language << " unlock";
    }
}

TEST(ParentLock, SetUpStoresOnlyADigestAndALeadingZeroMustBeTyped) {
    // The directory outlives the inner block, so the first app is gone before the second one
    // starts from what it stored.
    const std::string dir = harness::temp_dir();
    {
        App app(offscreen::phone(), 1, dir);
        app.run(intro_frames);
        tap(app, 7); // "Yes": the code entry
        type(app, "01");
        EXPECT_TRUE(shows(app, "01")) << "the set-up page shows the code being chosen";
        key(app, '>'); // two digits: refused
        EXPECT_EQ(global.Menu, "Parent");
        EXPECT_EQ(parent_section(app), "");
        // The refused "01" is still in the field: the 2 completes "012" and the 9 finds it full.
        type(app, "29"); // the fourth digit is ignored
        EXPECT_EQ(lock().ParentPass, "012");
        key(app, '>');
        EXPECT_EQ(global.Menu, 1);
        EXPECT_EQ(global.ParentAproval, 1);
        const std::string section = parent_section(app);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // starts-with test.
        EXPECT_EQ(section.rfind("[Parent]\nEnable=1\nPass=$argon2id$", 0), 0u) << section;
        EXPECT_EQ(section.find("012"), std::string::npos);
        // Three line ends are the header, Enable and Pass, which leaves no room for a further key.
        EXPECT_EQ(std::count(section.begin(), section.end(), '\n'), 3);
    }
    App app(offscreen::phone(), 1, dir);
    app.run(intro_frames);
    ASSERT_EQ(global.Menu, "Parent");
    EXPECT_TRUE(shows(app, upper(108)));
    EXPECT_FALSE(shows(app, upper(0))) << "no way back from the start-up demand";
    EXPECT_FALSE(shows(app, "?"));
    type(app, "12");
    EXPECT_TRUE(shows(app, "**"));
    // The refused "12" stays typed, so the 0 that follows makes "120". It holds the same digits as
    // "012" but must not open, which shows that order and leading zero count.
    key(app, '>');
    type(app, "0>"); // "120"
    EXPECT_EQ(global.Menu, "Parent");
    // Two digits go from "120", and the remaining 1 shows as a single star.
    type(app, "<<");
    EXPECT_TRUE(shows(app, "*"));
    key(app, '<');
    EXPECT_TRUE(shows(app, "?"));
    key(app, '>'); // "?" never opens
    EXPECT_EQ(global.Menu, "Parent");
    type(app, "01");
    EXPECT_TRUE(shows(app, "**")) << "typing replaces the \"?\"";
    // The stars alone would not prove the code hidden, so no text on the page may contain the
    // typed digits.
    for (const auto& t : app.texts()) EXPECT_EQ(t.find("01"), std::string::npos) << t;
    type(app, "2>");
    EXPECT_EQ(global.Menu, 1);
    EXPECT_EQ(global.ParentAproval, 1);
}

// The states of ParentAproval as walked here: 0 asks the question, 1 is locked, 2 means the parent
// said no, and 3 is the unlock page and, once the code is accepted, the unlocked menu. Only
// global.Menu tells those last two apart.
TEST(ParentLock, UnlockBackAndRemovalWalkTheTable) {
    App app;
    set_up(app, "468");
    ASSERT_EQ(global.ParentAproval, 1);
    const std::string locked = parent_section(app);

    press_icon(app); // 1 -> 3: the unlock page
    EXPECT_EQ(global.Menu, "Parent");
    EXPECT_EQ(global.ParentAproval, 3);
    EXPECT_TRUE(shows(app, upper(109)));
    type(app, "46");
    ASSERT_TRUE(app.tap_label(upper(0))); // "Back": locked again, typed digits kept until the icon
    // The typed digits are 4 and 6, so a "5" on the screen can only be the label of a key.
    EXPECT_TRUE(shows(app, "5")) << "the keypad is drawn in the frame of Back too";
    app.settle();
    EXPECT_EQ(global.Menu, 1);
    EXPECT_EQ(global.ParentAproval, 1);
    EXPECT_EQ(parent_section(app), locked);

    press_icon(app);
    // The icon empties the field. Had the "46" from before stayed, the next entry would fill up
    // after a single digit.
    EXPECT_EQ(lock().ParentPassTemp, "");
    type(app, "467>");
    EXPECT_EQ(global.Menu, "Parent");
    // The wrong "467" is still in the field: '<' leaves "46" and the 8 makes the right code.
    type(app, "<8>");
    EXPECT_EQ(global.Menu, 1);
    EXPECT_EQ(global.ParentAproval, 3);
    EXPECT_EQ(parent_section(app), locked) << "unlocking writes nothing";

    press_icon(app); // 3 -> 0: the section goes, the question comes
    EXPECT_EQ(global.ParentAproval, 0);
    EXPECT_EQ(global.Menu, "Parent");
    // The removal is looked for in the file only after the pending save has had its time.
    app.let_save();
    EXPECT_EQ(parent_section(app), "");
    // The file itself must survive, since parent_section also returns "" when there is no file.
    EXPECT_TRUE(app.settings().has_value());
    EXPECT_TRUE(shows(app, upper(101)));
    EXPECT_EQ(lock().ParentPass, "");
    tap(app, 8);
    EXPECT_EQ(parent_section(app), "[Parent]\nEnable=2\n");

    press_icon(app); // 2 -> 0: the file still says 2 until answered
    EXPECT_EQ(global.ParentAproval, 0);
    EXPECT_EQ(global.Menu, "Parent");
    EXPECT_EQ(parent_section(app), "[Parent]\nEnable=2\n");
    tap(app, 7);
    // ParentPassWrite is 1 while the code entry is open and returns to 0 when "Back" leads to the
    // question.
    EXPECT_EQ(lock().ParentPassWrite, 1);
    EXPECT_FALSE(shows(app, "468")) << "the old code is gone";
    tap(app, 0); // "Back" to the question
    EXPECT_EQ(lock().ParentPassWrite, 0);
}

TEST(ParentLock, StoredFilesOpenAsTheirFormSays) {
    struct Case {
        const char* file;
        int state;
        const char* opens; // a code that opens, or nullptr
        const char* refused;
    };
    // Enable=1 counts only with a usable code beside it; otherwise the game starts in state 0 and
    // asks. The pair "057" and "570" shows that the plain form is compared as text, with its
    // leading zero.
    const Case cases[] = {
        {"[Parent]\nEnable=1\nPass=357\n", 1, "357", "358"}, // the older plain form
        {"[Parent]\nEnable=1\nPass=057\n", 1, "057", "570"},
        {"[Parent]\nEnable=2\n", 2, nullptr, nullptr},
        {"[Parent]\nEnable=7\nPass=357\n", 0, nullptr, nullptr}, // never written: not set up
        {"[Parent]\nEnable=1\n", 0, nullptr, nullptr},           // no code could ever open it
        {"[Parent]\nEnable=1\nPass=12\n", 0, nullptr, nullptr},
        {"", 0, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const std::string dir = harness::temp_dir();
        harness::write_settings(dir, c.file);
        App app(offscreen::phone(), 1, dir);
        app.run(intro_frames);
        SCOPED_TRACE(c.file);
        EXPECT_EQ(global.ParentAproval, c.state);
        // A rejected code must not linger in the field: with "12" left over from the file, the
        // parent's first digit would already complete a code.
        if (c.state == 0) {
            EXPECT_EQ(lock().ParentPass, "") << "the set-up entry starts empty";
        }
        if (c.refused) {
            type(app, std::string(c.refused) + ">");
            EXPECT_EQ(global.Menu, "Parent");
            // The refused code has to be cleared by hand: "358" shrinks to "35", "3" and then "?",
            // which the next digit replaces.
            type(app, "<<<");
        }
        if (c.opens) {
            type(app, std::string(c.opens) + ">");
            EXPECT_EQ(global.Menu, 1);
        }
    }
}

// A digest made by libsodium for the code "246" with the given algorithm and costs.
std::string sodium_digest(int alg, unsigned long long passes, std::size_t kib) {
    char out[crypto_pwhash_STRBYTES];
    // The 3 is the length of the code. libsodium takes the memory limit in bytes while the digest
    // states it in KiB, hence the factor 1024.
    EXPECT_EQ(crypto_pwhash_str_alg(out, "246", 3, passes, kib * 1024, alg), 0);
    return out;
}

// The game's own digest of "246", made once.
const std::string& own_digest() {
    // Sharing one digest guarantees that the salt cut out in the test below is found again in the
    // text that swapped() edits.
    static const std::string own = rt::digest_create("246");
    return own;
}

// The game's own digest with one part swapped for another text.
std::string swapped(const std::string& from, const std::string& to) {
    std::string s = own_digest();
    // Only the first match is replaced. A part that is not there is reported and the replace then
    // throws, so a change in the game's costs cannot quietly turn a case into the unaltered
    // digest.
    const auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return s.replace(at, from.size(), to);
}

// A stored digest names its own costs and anyone can edit the file: only a
// well-formed Argon2id digest near the game's own costs (memory and passes at
// most doubled, their product at most three times) locks the game; anything
// else asks the question again and leaves the file as it is.
TEST(ParentLock, AStoredDigestLocksOnlyWhenWellFormedAndNearTheGamesCost) {
    // libsodium wants this before its other functions are called directly. It returns 1 when it
    // was already initialised, so only a negative result is a failure.
    ASSERT_GE(sodium_init(), 0);
    const std::string& own = own_digest();
    // The last two dollars enclose the salt. Its 16 bytes take 22 base64 characters without
    // padding, which hold 132 bits for 128, so the last character has four spare bits that must be
    // zero; a final "B" sets one of them.
    const std::string salt = own.substr(own.rfind('$', own.rfind('$') - 1) + 1, 22);
    // The game's own cost is 8192 KiB times 2 passes, or 16384, so the product may reach 49152.
    // Both 16384 x 3 and 12288 x 4 hit that exactly, while 16384 x 4 = 65536 is over. 16385 x 1
    // and 8192 x 5 stay below the product and fail on their single bound alone. 4294967298 is 2^32
    // + 2, which would pass for the game's own 2 if cut to 32 bits.
    const struct {
        const char* name;
        std::string pass;
        bool locks;
    } cases[] = {
        {"the game's own", own, true},
        {"twice the memory, three halves the passes", sodium_digest(crypto_pwhash_ALG_ARGON2ID13, 3, 16384), true},
        {"twice the passes, three halves the memory", sodium_digest(crypto_pwhash_ALG_ARGON2ID13, 4, 12288), true},
        {"cheaper than the game's", sodium_digest(crypto_pwhash_ALG_ARGON2ID13, 1, 64), true},
        {"memory beyond the bound", sodium_digest(crypto_pwhash_ALG_ARGON2ID13, 1, 16385), false},
        {"passes beyond the bound", sodium_digest(crypto_pwhash_ALG_ARGON2ID13, 5, 8192), false},
        {"both doubled: four times the work", sodium_digest(crypto_pwhash_ALG_ARGON2ID13, 4, 16384), false},
        {"four times the memory and passes (about 3 s a code on a phone)",
         sodium_digest(crypto_pwhash_ALG_ARGON2ID13, 8, 32768), false},
        {"Argon2i", sodium_digest(crypto_pwhash_ALG_ARGON2I13, 3, 8192), false},
        {"truncated", "$argon2id$v=19$m=8192,t=2,p=1$truncated", false},
        {"the algorithm alone", "$argon2id$", false},
        {"a gibibyte", swapped("m=8192", "m=1048576"), false},
        {"a thousand passes", swapped("t=2", "t=1000"), false},
        {"the largest pass count", swapped("t=2", "t=4294967295"), false},
        {"past 32 bits", swapped("t=2", "t=4294967298"), false},
        {"two lanes", swapped("p=1", "p=2"), false},
        {"no pass", swapped("t=2", "t=0"), false},
        {"a leading zero", swapped("m=8192", "m=08192"), false},
        {"another version", swapped("v=19", "v=16"), false},
        {"no version", swapped("$v=19", ""), false},
        {"stray bits after the salt", swapped(salt, salt.substr(0, 21) + "B"), false},
        {"a character outside base64", swapped(salt, salt.substr(0, 21) + "-"), false},
        {"a short salt", swapped(salt, salt.substr(0, 8)), false},
        {"a trailing dollar", own + "$", false},
        {"a stray character at the end", own + "*", false},
        {"upper case", swapped("argon2id", "ARGON2ID"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parent_digest_acceptable(c.pass), c.locks) << c.pass;
        // What is taken must be what libsodium can parse.
        if (parent_digest_acceptable(c.pass)) {
            // The function returns -1 for a string it cannot parse and 0 or 1 for matching or
            // differing costs, so the costs given here do not affect the check.
            EXPECT_NE(crypto_pwhash_str_needs_rehash(c.pass.c_str(), 2, 8 << 20), -1) << c.pass;
        }

        const std::string dir = harness::temp_dir();
        const std::string section = "[Parent]\nEnable=1\nPass=" + c.pass + "\n";
        harness::write_settings(dir, section);
        App app(offscreen::phone(), 1, dir);
        app.run(intro_frames);
        EXPECT_EQ(global.ParentAproval, c.locks ? 1 : 0);
        if (c.locks) {
            type(app, "246>");
            EXPECT_EQ(global.Menu, 1);
        } else {
            EXPECT_TRUE(shows(app, upper(101))) << "the set-up question";
            // The wait comes before the comparison so that a delayed write would be caught too.
            app.let_save();
            EXPECT_EQ(parent_section(app), section) << "nothing is written until the parent answers";
        }
    }
}

TEST(ParentLock, KeypadFieldRules) {
    struct Case {
        const char* before;
        char key; // a digit, or '<'
        const char* after;
    };
    // An empty field has two forms: "" before anything is typed and "?" once the last digit is
    // taken back. Deleting changes neither, and a digit replaces the "?" instead of following it.
    const Case cases[] = {
        {"", '4', "4"}, {"?", '5', "5"}, {"12", '3', "123"}, {"123", '4', "123"},
        {"1", '<', "?"}, {"12", '<', "1"}, {"", '<', ""}, {"?", '<', "?"},
    };
    App app;
    for (const auto& c : cases) {
        // The set-up field and the unlock field must obey the same rules, so each case runs on
        // both, calling the dial functions directly without any page open.
        for (int target : {dial_to_pass, dial_to_temp}) {
            Kestro_module_parent& m = lock();
            std::string& f = target == dial_to_pass ? m.ParentPass : m.ParentPassTemp;
            f = c.before;
            if (c.key == '<') Kestro_parent_dial_remove(m, target);
            else Kestro_parent_dial_add(m, target, c.key - '0');
            EXPECT_EQ(f, c.after) << c.before << " " << c.key;
        }
    }
}

TEST(ParentLock, IconOnlyOnMenuSettingsAndSoundTintedInTheMainColour) {
    App app;
    harness::to_main_menu(app);
    // The pointer leads into the frame's own list of items, so it is fetched again after each run.
    auto icon = [&]() -> const rt::SpriteCmd* {
        for (const auto& item : app.frame().items)
            if (const auto* s = std::get_if<rt::SpriteCmd>(&item.cmd); s && s->sprite == spr_kestro_lock) return s;
        return nullptr;
    };
    for (int page : {0, 1, 3, 4, 5}) {
        global.Menu = page;
        app.run();
        const auto* s = icon();
        EXPECT_EQ(s != nullptr, page == 1 || page == 3 || page == 4) << page;
        if (!s) continue;
        EXPECT_EQ(s->tint, global.ColorMain);
        EXPECT_DOUBLE_EQ(s->x, 200);
        EXPECT_DOUBLE_EQ(s->y, rt::display_get_gui_height() - 200);
    }
    global.Menu = "Game";
    app.run();
    EXPECT_EQ(icon(), nullptr);
    // A press on the colour page, where no icon is drawn, does nothing.
    global.Menu = 5;
    // In state 2 a working icon would set the state to 0 and open the lock page, so both values
    // below would change if the press were taken.
    press_icon(app);
    EXPECT_EQ(global.Menu, 5);
    EXPECT_EQ(global.ParentAproval, 2);
}

} // namespace
