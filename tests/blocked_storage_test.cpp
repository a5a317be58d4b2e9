// A browser that blocks storage: the game plays as usual, and the lock page
// does not promise a next start that will ask for the code.
#include <gtest/gtest.h>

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

} // namespace
