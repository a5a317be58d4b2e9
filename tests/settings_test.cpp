// The settings file: defaults, what start-up reads, and bad input of every kind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "harness/app.h"
#include "runtime/ini.h"
#include "shell/global.h"
#include "shell/kestro.h"
#include "shell/settings.h"

namespace {

// A phone on which start-up leaves the settings file alone, so whatever a test finds there was put
// there by the test.
offscreen::DeviceSpec german() {
    auto d = offscreen::phone();
    d.language = "ja"; // matches no registered language, so start-up writes nothing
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
    // No value means that no file exists at all, which is stricter than an empty one.
    EXPECT_FALSE(app.settings().has_value());
}

TEST(Settings, StartUpReadsVolumesLanguageAndColours) {
    const std::string dir = harness::temp_dir();
    harness::write_settings(dir,
                            "[Volume]\nEffect_volume=0.3\nMusic_volume=0.5\n"
                            "[Language]\nLanguage=1\nManualSave=1\nLanguageNumber=1\n"
                            "[Colors]\nColor_5=1\nColorN=4\n");
    // No frame is run before the checks: the stored values are in place as soon as the application
    // is constructed.
    harness::App app(german(), 1, dir);
    EXPECT_DOUBLE_EQ(global.Effect_volume, 0.3);
    EXPECT_DOUBLE_EQ(global.Music_volume, 0.5);
    EXPECT_EQ(global.Language, 1);
    EXPECT_EQ(kestro().ColorChosenNumber, 1); // the flags win over ColorN
    EXPECT_EQ(global.ColorMain, rt::make_color_rgb(255, 140, 140));
    std::filesystem::remove_all(dir);
}

// Fractions must be stored in their short form, 0.3 and not a long binary expansion, and whole
// numbers without a decimal point.
TEST(Settings, NumbersAreWrittenSoTheyReadBackAsWritten) {
    harness::App app(german());
    rt::ini_open(settings_file);
    rt::ini_write_real("Volume", "Effect_volume", 3 / 10.0);
    rt::ini_write_real("Colors", "ColorN", 2);
    rt::ini_write_string("Parent", "Enable", "1");
    rt::ini_close();
    // Closing only queues the change for a later frame. The flush puts it on disk now, so the text
    // can be read on the next line.
    rt::ini_flush();
    const std::string text = *app.settings();
    EXPECT_NE(text.find("Effect_volume=0.3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("ColorN=2\n"), std::string::npos) << text;
    rt::ini_open(settings_file);
    // The fallback of 1 differs from the stored 0.3, so a lost key cannot pass unnoticed.
    EXPECT_EQ(rt::ini_read_real("Volume", "Effect_volume", 1), 0.3);
    EXPECT_EQ(rt::ini_read_string("Parent", "Enable", ""), "1");
    rt::ini_section_delete("Parent");
    rt::ini_close();
    rt::ini_flush();
    // Deleting a section takes its header along with its keys.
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
        {"out of range", "[Volume]\nEffect_volume=7\nMusic_volume=-1\n[Language]\nLanguage=99\nManualSave=1\n"},
        {"fractional and huge", "[Language]\nLanguage=1.5\nManualSave=1e300\n[Colors]\nColor_3=1e300\n"},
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

// The file starts with the three bytes of a UTF-8 byte order mark and has Windows line ends. If
// the mark were kept, the first line would not read as [Volume] and both volumes would be lost.
TEST(Settings, AByteOrderMarkIsSkippedAndTheValuesSurviveTheNextWrite) {
    const std::string dir = harness::temp_dir();
    harness::write_settings(dir, "\xEF\xBB\xBF[Volume]\r\nEffect_volume=0.3\r\nMusic_volume=0.5\r\n"
                                 "[Colors]\r\nColor_5=1\r\nColorN=1\r\n[Parent]\r\nEnable=2\r\n");
    harness::App app(german(), 1, dir);
    app.run(3);
    EXPECT_DOUBLE_EQ(global.Effect_volume, 0.3);
    EXPECT_DOUBLE_EQ(global.Music_volume, 0.5);
    EXPECT_EQ(kestro().ColorChosenNumber, 1);
    EXPECT_EQ(global.ParentAproval, 2);
    rt::ini_open(settings_file);
    // One key that the file does not have yet, enough to make the whole file be written again.
    rt::ini_write_real("Language", "Language", 1);
    rt::ini_close();
    app.let_save();
    const std::string text = app.settings().value_or("");
    // Each expected line ends in a bare newline, so the rewritten file must also have dropped the
    // carriage returns.
    for (const char* line : {"Effect_volume=0.3\n", "Music_volume=0.5\n", "Color_5=1\n", "Enable=2\n", "Language=1\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << text;
    std::filesystem::remove_all(dir);
}

// A key or a section given twice (a hand edit, two tools) is read as INI
// readers commonly read it: the last value wins, every other key holds, and
// the next write keeps the lock and the rest.
TEST(Settings, AKeyGivenTwiceReadsAsItsLastValueAndTheRestHolds) {
    const std::string dir = harness::temp_dir();
    harness::write_settings(dir, "[Volume]\nEffect_volume=0.2\nEffect_volume=0.4\nMusic_volume=0.5\n"
                                 "[Parent]\nEnable=1\nPass=357\n[Colors]\n[Volume]\nMusic_volume=0.6\n"
                                 "[Colors]\nColor_5=1\nColorN=1\n");
    harness::App app(german(), 1, dir);
    app.run(3);
    EXPECT_DOUBLE_EQ(global.Effect_volume, 0.4);
    EXPECT_DOUBLE_EQ(global.Music_volume, 0.6);
    EXPECT_EQ(kestro().ColorChosenNumber, 1);
    EXPECT_EQ(global.ParentAproval, 1) << "the lock still asks for its code";
    rt::ini_open(settings_file);
    rt::ini_write_real("Language", "Language", 1);
    rt::ini_close();
    app.let_save();
    const std::string text = app.settings().value_or("");
    for (const char* line : {"Effect_volume=0.4\n", "Music_volume=0.6\n", "Enable=1\n", "Pass=357\n", "Color_5=1\n",
                             "Language=1\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << text;
    EXPECT_EQ(text.find("Effect_volume=0.2"), std::string::npos) << text;
    std::filesystem::remove_all(dir);
}

// The file's identity: each write renames a fresh file over it.
ino_t inode(const std::string& path) {
    // A missing file gives 0, so the very first write also shows as a change of number.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A change every frame (a slider drag) is written at most once per
// ini_longest_wait_frames while it lasts, and its last value
// ini_quiet_frames after it stops; a change made just before the game ends is
// written as it ends.
TEST(Settings, ABurstOfChangesIsWrittenRarelyAndItsLastValueSoon) {
    const std::string dir = harness::temp_dir();
    const std::string file = dir + "/" + settings_file;
    // One complete open, write and close, as a single slider step would do it.
    auto store = [](double v) {
        rt::ini_open(settings_file);
        rt::ini_write_real("Volume", "Effect_volume", v);
        rt::ini_close();
    };
    {
        harness::App app(german(), 1, dir);
        app.run(3);
        int writes = 0;
        ino_t seen = inode(file);
        constexpr int drag_frames = 100;
        // Every frame stores a new value, from 0.001 up to 0.1, so there is no quiet frame until
        // the loop ends.
        for (int f = 1; f <= drag_frames; ++f) {
            store(f / 1000.0);
            app.run();
            if (inode(file) != seen) ++writes, seen = inode(file);
            rt::ini_open(settings_file);
            // The read must return the value just stored even while the file on disk still holds
            // an older one.
            EXPECT_EQ(rt::ini_read_real("Volume", "Effect_volume", 1), f / 1000.0) << "the game reads its own latest word";
            rt::ini_close();
        }
        // Whole division: the drag may cause one write for each full waiting period that fits into
        // its 100 frames.
        EXPECT_LE(writes, drag_frames / rt::ini_longest_wait_frames);
        EXPECT_GE(writes, 1) << "a long drag is saved as it goes";
        // With the loop's own last frame this makes one frame less than the quiet time, so 0.1
        // must not be on disk yet. The single frame run after the check completes it.
        app.run(rt::ini_quiet_frames - 2); // the loop ran one frame after the last change
        EXPECT_EQ(app.settings().value_or("").find("Effect_volume=0.1\n"), std::string::npos);
        app.run();
        EXPECT_NE(app.settings().value_or("").find("Effect_volume=0.1\n"), std::string::npos);
        const ino_t after = inode(file);
        app.run(100);
        EXPECT_EQ(inode(file), after) << "nothing more to write";

        // The closing brace below destroys the application with this change still pending, and the
        // second application can read 0.4 only if that ending wrote it.
        store(0.4); // and the game ends at once
    }
    harness::App again(german(), 1, dir);
    EXPECT_DOUBLE_EQ(global.Effect_volume, 0.4);
    std::filesystem::remove_all(dir);
}

// Another copy of the game wrote the file after this one read it: a write
// here keeps the other's changes, and a removal here removes only its section.
TEST(Settings, AWriteKeepsWhatAnotherRunningGameStored) {
    const std::string dir = harness::temp_dir();
    harness::write_settings(dir, "[Parent]\nEnable=2\n");
    harness::App app(german(), 1, dir);
    app.run(3);
    // Replaces the file behind the running application, which has so far read only the Parent
    // section.
    harness::write_settings(dir, "[Parent]\nEnable=2\n[Colors]\nColor_5=1\nColorN=1\n[Volume]\nMusic_volume=0.2\n");
    rt::ini_open(settings_file);
    rt::ini_write_real("Volume", "Effect_volume", 0.7);
    rt::ini_section_delete("Parent");
    rt::ini_close();
    app.let_save();
    // The whole text is compared, so order counts too: the other game's sections stay as they
    // were, Effect_volume joins the end of the existing [Volume], and only [Parent] is gone.
    EXPECT_EQ(app.settings(), "[Colors]\nColor_5=1\nColorN=1\n[Volume]\nMusic_volume=0.2\nEffect_volume=0.7\n");
    std::filesystem::remove_all(dir);
}

TEST(Settings, AnUnwritableFolderLeavesTheGameRunning) {
    // A storage path that runs through a regular file cannot be written, even by root.
    const std::string dir = harness::temp_dir();
    // Creates a regular file where the storage path below needs a folder.
    std::ofstream(dir + "/file") << "x";
    harness::App app(offscreen::phone(), 1, dir + "/file/times-tables");
    app.run(200);
    EXPECT_EQ(global.Language, 0);
    rt::ini_open(settings_file);
    rt::ini_write_real("Volume", "Effect_volume", 0.5);
    // Closing reports the failed store by returning false, and the game goes on running
    // afterwards.
    EXPECT_FALSE(rt::ini_close());
    app.run(10);
    EXPECT_FALSE(app.settings().has_value());
    std::filesystem::remove_all(dir);
}

} // namespace
