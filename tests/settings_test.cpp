// The settings file: defaults, what start-up reads, and bad input of every kind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "harness/app.h"
#include "runtime/ini.h"
#include "shell/global.h"
#include "shell/kestro.h"
#include "shell/settings.h"

namespace {

offscreen::DeviceSpec german() {
    auto d = offscreen::phone();
    d.language = "de"; // matches no registered language, so start-up writes nothing
    return d;
}

TEST(Settings, AFreshInstallStartsWithDefaultsAndWritesNothing) {
    harness::App app(german());
    app.run(3);
    EXPECT_EQ(global.Effect_volume, 1);
    EXPECT_EQ(global.Music_volume, 1);
    EXPECT_EQ(global.Language, 0);
    EXPECT_EQ(kestro().LanguageSaved, 0);
    EXPECT_EQ(kestro().ColorChosenNumber, 0);
    EXPECT_EQ(global.ColorMain, rt::make_color_rgb(89, 192, 240));
    EXPECT_FALSE(app.settings().has_value());
}

TEST(Settings, StartUpReadsVolumesLanguageAndColours) {
    const std::string dir = harness::temp_dir();
    harness::write_settings(dir,
                            "[Volume]\nEffect_volume=0.3\nMusic_volume=0.5\n"
                            "[Language]\nLanguage=1\nManualSave=1\nLanguageNumber=1\n"
                            "[Colors]\nColor_5=1\nColorN=4\n");
    harness::App app(german(), 1, dir);
    EXPECT_DOUBLE_EQ(global.Effect_volume, 0.3);
    EXPECT_DOUBLE_EQ(global.Music_volume, 0.5);
    EXPECT_EQ(global.Language, 1);
    EXPECT_EQ(kestro().ColorChosenNumber, 1); // the flags win over ColorN
    EXPECT_EQ(global.ColorMain, rt::make_color_rgb(255, 140, 140));
    std::filesystem::remove_all(dir);
}

TEST(Settings, NumbersAreWrittenSoTheyReadBackAsWritten) {
    harness::App app(german());
    rt::ini_open(settings_file);
    rt::ini_write_real("Volume", "Effect_volume", 3 / 10.0);
    rt::ini_write_real("Colors", "ColorN", 2);
    rt::ini_write_string("Parent", "Enable", "1");
    rt::ini_close();
    rt::ini_flush();
    const std::string text = *app.settings();
    EXPECT_NE(text.find("Effect_volume=0.3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("ColorN=2\n"), std::string::npos) << text;
    rt::ini_open(settings_file);
    EXPECT_EQ(rt::ini_read_real("Volume", "Effect_volume", 1), 0.3);
    EXPECT_EQ(rt::ini_read_string("Parent", "Enable", ""), "1");
    rt::ini_section_delete("Parent");
    rt::ini_close();
    rt::ini_flush();
    EXPECT_EQ(app.settings()->find("[Parent]"), std::string::npos);
}

TEST(Settings, BrokenOrForeignFilesStartWithDefaults) {
    const std::string huge = "[Volume]\nEffect_volume=0.2\n" + std::string(4 << 20, '#');
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"garbage", "ä#@!\n=== not an ini ===\n[[[\n"},
        {"binary", std::string("\x7f" "ELF\0\0\x01\x02[Volume]\nEffect_volume=0.2\n", 30)},
        {"truncated", "[Volume]\nEffect_volume=0.2\n[Lang"},
        {"huge", huge},
        {"non-numbers", "[Volume]\nEffect_volume=loud\nMusic_volume=\n[Language]\nLanguage=cs\nManualSave=yes\n"
                        "[Colors]\nColor_0=blue\n"},
        {"out of range", "[Volume]\nEffect_volume=7\nMusic_volume=-1\n[Language]\nLanguage=9\nManualSave=1\n"},
        {"fractional and huge", "[Language]\nLanguage=1.5\nManualSave=1e300\n[Colors]\nColor_3=1e300\n"},
        {"duplicate keys", "[Volume]\nEffect_volume=0.2\nEffect_volume=0.4\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = harness::temp_dir();
        harness::write_settings(dir, c.text);
        harness::App app(german(), 1, dir);
        app.run(3);
        EXPECT_EQ(global.Effect_volume, 1);
        EXPECT_EQ(global.Music_volume, 1);
        EXPECT_EQ(global.Language, 0);
        EXPECT_EQ(kestro().ColorChosenNumber, 0);
        std::filesystem::remove_all(dir);
    }
}

TEST(Settings, AnUnwritableFolderLeavesTheGameRunning) {
    // A storage path that runs through a regular file cannot be written, even by root.
    const std::string dir = harness::temp_dir();
    std::ofstream(dir + "/file") << "x";
    harness::App app(offscreen::phone(), 1, dir + "/file/times-tables");
    app.run(200);
    EXPECT_EQ(global.Language, 0);
    rt::ini_open(settings_file);
    rt::ini_write_real("Volume", "Effect_volume", 0.5);
    EXPECT_FALSE(rt::ini_close());
    app.run(10);
    EXPECT_FALSE(app.settings().has_value());
    std::filesystem::remove_all(dir);
}

} // namespace
