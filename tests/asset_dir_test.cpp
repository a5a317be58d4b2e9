// What the desktop game needs before it opens a window: its images in the data
// folder beside the binary, its fonts in the Debian font packages' folders.
#include <gtest/gtest.h>

#include "assets/assets.h"
#include "harness/app.h"
#include "platform/sdl/asset_dir.h"
#include "shell/global.h"

namespace {

TEST(AssetDir, TheBuildTreeHoldsEverythingTheGameNeeds) {
    EXPECT_EQ(sdl::missing_data(asset_table()), std::nullopt);
    EXPECT_EQ(sdl::asset_dir(), sdl::data_dir_candidates().front()) << "the build tree's own folder comes first";
}

TEST(AssetDir, AMissingFileIsNamedInOneLine) {
    struct Case {
        const char* what;
        rt::AssetTable table;
        std::vector<std::string> named;
    };
    // Both entries come from the game's own table, whose files the test above expects to be
    // present, so the planted name is the only one missing in each case.
    const rt::SpriteDef cloud = asset_table().sprites.front();
    const rt::FontDef basic = asset_table().fonts.front();
    const std::vector<Case> cases = {
        {"a frame after good ones", {{cloud, {"spr_x", {cloud.frames[0], "no_such_frame.svg"}}}, {basic}, {}},
         {"the image", "images/no_such_frame.svg", "No such file"}},
        {"a font", {{cloud}, {basic, {"fo_x", "NoSuchFont.ttf", 10}}, {}},
         {"the font NoSuchFont.ttf", "/usr/share/fonts/truetype/andika/", "/usr/share/fonts/truetype/dejavu/"}},
    };
    for (const Case& c : cases) {
        const auto missing = sdl::missing_data(c.table);
        ASSERT_TRUE(missing) << c.what;
        EXPECT_EQ(missing->find('\n'), std::string::npos) << c.what;
        // The parts may stand anywhere in the message; for a font they include two font folders
        // besides the file name.
        for (const std::string& part : c.named) EXPECT_NE(missing->find(part), std::string::npos) << c.what << ": " << *missing;
    }
}

TEST(AssetDir, TheCommandLineVersionIsTheOneTheVersionLineShows) {
    harness::App app;
    app.run();
    // The shell's start-up sets the version line, "1.1.8 - Victory is near!", hence the run before
    // this check; the text ahead of the first " - " is 1.1.8, and that part has to equal
    // TT_VERSION.
    EXPECT_EQ(global.Version.substr(0, global.Version.find(" - ")), TT_VERSION);
}

} // namespace
