// A browser that blocks storage: the game plays as usual, and the lock page
// does not promise a next start that will ask for the code.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "harness/app.h"
#include "harness/lock.h"
#include "localization/language.h"
#include "runtime/draw.h"
#include "shell/kestro.h"

namespace {

constexpr int intro_frames = 172;

std::string upper(int id) { return rt::string_upper(ltext(id)); }

TEST(BlockedStorage, TheLockPagePromisesOnlyWhatIsKept) {
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "blocked" : "kept");
        offscreen::DeviceSpec device = offscreen::phone();
        device.storage_blocked = blocked;
        harness::App app(device);
        app.run(intro_frames);
        ASSERT_EQ(global.Menu, "Parent");
        EXPECT_EQ(app.find_text(upper(110)).has_value(), !blocked) << "next start will ask";
        EXPECT_TRUE(app.find_text(upper(101)).has_value()) << "the question itself stays";
        // Setting up a code still locks this run.
        ASSERT_TRUE(app.tap_label(upper(7)));
        app.settle();
        harness::lock_type(app, "246>");
        EXPECT_EQ(global.Menu, 1);
        EXPECT_EQ(global.ParentAproval, 1);
        EXPECT_EQ(app.settings().has_value(), !blocked);
    }
}

// Storage that fails once the question shows (a full disk, a browser's quota;
// here a folder where the file goes): the page says the code was not saved and
// asks again instead of showing the menu with a lock the next start forgets.
TEST(BlockedStorage, ACodeThatCannotBeStoredIsToldAndTheQuestionAskedAgain) {
    harness::App app;
    app.run(intro_frames);
    std::filesystem::remove(app.storage_dir() + "/config.ini");
    std::filesystem::create_directory(app.storage_dir() + "/config.ini");
    ASSERT_TRUE(app.tap_label(upper(7)));
    app.settle();
    harness::lock_type(app, "246>");
    EXPECT_EQ(global.Menu, "Parent");
    EXPECT_EQ(global.ParentAproval, 0);
    EXPECT_TRUE(app.find_text(upper(101)).has_value()) << "the question again";
    EXPECT_TRUE(app.find_text(upper(345)).has_value()) << "the page says the code was not saved";
    EXPECT_FALSE(app.find_text(upper(110)).has_value()) << "and promises no next start";
    EXPECT_EQ(app.host().persist_asked(), 0);
    // Once storage works again, the code is stored and the lock holds.
    std::filesystem::remove(app.storage_dir() + "/config.ini");
    ASSERT_TRUE(app.tap_label(upper(7)));
    app.settle();
    harness::lock_type(app, "246>");
    EXPECT_EQ(global.Menu, 1);
    EXPECT_EQ(global.ParentAproval, 1);
    EXPECT_NE(app.settings().value_or("").find("Enable=1"), std::string::npos);
}

} // namespace
