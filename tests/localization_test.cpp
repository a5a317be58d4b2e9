#include <gtest/gtest.h>

#include <boost/property_tree/ptree.hpp>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "harness/app.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "runtime/ini.h"
#include "runtime/ini_state.h"
#include "shell/global.h"
#include "shell/kestro.h"

namespace {

offscreen::DeviceSpec device(const std::string& language) {
    offscreen::DeviceSpec d = offscreen::phone();
    d.language = language;
    return d;
}

// The "Language" section of the stored settings, nothing if no file was written.
struct Stored {
    double Language, LanguageNumber, ManualSave;
};
std::optional<Stored> stored(const harness::App& app) {
    const auto text = app.settings();
    if (!text) return std::nullopt;
    boost::property_tree::ptree tree;
    EXPECT_TRUE(rt::ini_parse(*text, tree)) << *text;
    return Stored{tree.get("Language.Language", -1.0), tree.get("Language.LanguageNumber", -1.0),
                  tree.get("Language.ManualSave", -1.0)};
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

bool is_placeholder(const std::string& s) { return s.rfind("ERROR_TXT_", 0) == 0; }

// A booted application on an English device: English and Czech registered.
class Registry : public ::testing::Test {
protected:
    harness::App app{device("en")};
};

TEST_F(Registry, LanguagesAddedLaterStartAsPlaceholders) {
    ASSERT_EQ(kestro().LanguageID, 2);
    EXPECT_EQ(kestro().LanguageName, (std::vector<std::string>{"en", "cs"}));
    EXPECT_EQ(kestro().LanguageNumber, 1);

    Kestro_add_language("de", "Deutsch");
    EXPECT_EQ(kestro().LanguageID, 3);
    EXPECT_EQ(kestro().LanguageNumber, 2);
    ASSERT_EQ(global.TXT.size(), 3u);
    ASSERT_EQ(global.TXT[2].size(), 235u);
    for (int id = 0; id < 235; ++id) ASSERT_EQ(global.TXT[2][id], "ERROR_TXT_de_" + std::to_string(id));

    // An English text created now marks it untranslated in every other language.
    Kestro_default_text_language_create(3, "Extra");
    EXPECT_EQ(global.TXT[0][3], "Extra");
    EXPECT_EQ(global.TXT[1][3], "ERROR_TXT_cs_3");
    EXPECT_EQ(global.TXT[2][3], "ERROR_TXT_de_3");
}

TEST_F(Registry, TranslationGoesToTheHighestMatchingLanguageOrNowhere) {
    Kestro_add_language("cs", "Čeština 2");
    Kestro_language_translate("cs");
    ASSERT_EQ(kestro().LanguageIDvar, 2);
    Kestro_language_translate_create(0, "Zpátky");
    EXPECT_EQ(global.TXT[2][0], "Zpátky");
    EXPECT_EQ(global.TXT[1][0], "Zpět");

    const auto before = global.TXT;
    Kestro_language_translate("xx");
    EXPECT_FALSE(kestro().LanguageIDvar.has_value());
    Kestro_language_translate_create(0, "lost");
    Kestro_language_translate_create(234, "lost");
    EXPECT_EQ(global.TXT, before);
}

TEST_F(Registry, CyclingWrapsAndStoresEveryPress) {
    Kestro_add_language("de", "Deutsch");
    struct Case {
        int from, to;
    };
    // The last language wraps to the first; a stray index starts again at the first.
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 0}, Case{7, 0}, Case{-3, 0}}) {
        SCOPED_TRACE(c.from);
        global.Language = c.from;
        Kestro_cycle_language();
        EXPECT_EQ(global.Language, c.to);
        rt::ini_flush();
        const auto s = stored(app);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->Language, c.to);
        EXPECT_EQ(s->LanguageNumber, 2);
        EXPECT_EQ(s->ManualSave, 1);
    }
}

TEST_F(Registry, LookupNeverLeavesTheTable) {
    struct Case {
        int language, id;
        std::string text;
    };
    for (const Case& c : {Case{0, 0, "Back"}, Case{1, 0, "Zpět"}, Case{2, 0, "Back"}, Case{-1, 8, "No"},
                          Case{0, 3, ""}, Case{0, 235, ""}, Case{1, 100000, ""}, Case{0, -1, ""}}) {
        SCOPED_TRACE(std::to_string(c.language) + "/" + std::to_string(c.id));
        global.Language = c.language;
        EXPECT_EQ(ltext(c.id), c.text);
    }
}

TEST_F(Registry, EveryEnglishTextHasItsCzechText) {
    ASSERT_EQ(global.TXT.size(), 2u);
    ASSERT_EQ(global.TXT[0].size(), 235u);
    int defined = 0;
    for (std::size_t id = 0; id < global.TXT[0].size(); ++id) {
        if (global.TXT[0][id].empty()) {
            EXPECT_TRUE(is_placeholder(global.TXT[1][id])) << id; // a gap stays a gap
            continue;
        }
        ++defined;
        EXPECT_FALSE(is_placeholder(global.TXT[1][id])) << id;
        EXPECT_FALSE(global.TXT[1][id].empty()) << id;
    }
    EXPECT_EQ(defined, 64);
}

TEST_F(Registry, ExactTexts) {
    struct Case {
        int id;
        const char* en;
        const char* cs;
    };
    const Case cases[] = {
        {0, "Back", "Zpět"},
        {14, "Sound & Music", "Hudba & zvuky"},
        {25, "Choosen", "Zvoleno"},
        {101, "Do you want to setup parent approval?", "Chcete nastavit rodičovský zámek?"},
        {105, "To delete parent mode repeat previous step and hit No",
         "K odstranění rodičovského zámku opakujte přechozí s stiskněte ne"},
        {106, "If you will forget your password just uninstall and install game again.",
         "Pokud zapomenete heslo, tak stačí znovu naistalovat hru"},
        {205, "Large multiplies", "Velká násobilka"},
        {222, "Connect two answers of specific multiple.", "Spojete dvě odpovědi zvoleného násobku."},
        {231, "Time\u00b4s up", "Čas vypršel"},
        {232, "Choose multiplier to practice", "Zvolte násobek k procvičování"},
    };
    for (const Case& c : cases) {
        global.Language = 0;
        EXPECT_EQ(ltext(c.id), c.en) << c.id;
        global.Language = 1;
        EXPECT_EQ(ltext(c.id), c.cs) << c.id;
    }
}

TEST_F(Registry, ModeDescriptionsFitTheirBox) {
    struct Case {
        int id, en_lines, cs_lines;
    };
    const Case cases[] = {{216, 3, 3}, {217, 3, 3}, {218, 2, 2}, {219, 2, 2},
                          {220, 3, 2}, {221, 2, 2}, {222, 1, 1}, {223, 3, 3}};
    for (const Case& c : cases) {
        for (int lang : {0, 1}) {
            SCOPED_TRACE(std::to_string(c.id) + (lang ? " cs" : " en"));
            const std::string& text = global.TXT[lang][c.id];
            EXPECT_EQ(static_cast<int>(lines(text).size()), lang ? c.cs_lines : c.en_lines);
            for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
                EXPECT_TRUE(at > 0 && text.substr(at - 1, 3) == " \n ") << "a break is written \" \\n \"";
            // The game menu draws them at 2.25 times the font's size in a box 2700 units wide.
            for (const std::string& line : lines(text))
                EXPECT_LE(app.host().measure_text(fo_text, line).width * 2.25, 2700) << line;
        }
    }
}

// First starts, each on a fresh storage folder (or on a given settings file).
TEST(FirstStart, FollowsTheDeviceUntilAChoiceIsStored) {
    struct Case {
        const char* file; // settings before the start, nullptr for none
        const char* device;
        int language;
        std::optional<Stored> after; // the file's language section, nothing if none was written
    };
    const Case cases[] = {
        {nullptr, "cs", 1, Stored{1, 1, 1}},
        {nullptr, "en", 0, Stored{0, 1, 1}},
        {nullptr, "cs-CZ", 1, Stored{1, 1, 1}},
        {nullptr, "de", 0, std::nullopt},
        {"[Language]\nLanguage=1\n", "de", 1, Stored{1, -1, -1}},      // unmatched: nothing written
        {"[Language]\nLanguage=0\nManualSave=1\n", "cs", 0, Stored{0, -1, 1}},
        {"[Language]\nLanguage=1\nManualSave=1\n", "en", 1, Stored{1, -1, 1}},
        {"[Language]\nLanguage=7\nManualSave=1\n", "cs", 0, Stored{7, -1, 1}}, // stray index: English
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file ? c.file : "no file") + " / " + c.device);
        const std::string dir = harness::temp_dir();
        if (c.file) harness::write_settings(dir, c.file);
        {
            harness::App app(device(c.device), 1, dir);
            EXPECT_EQ(global.Language, c.language);
            EXPECT_EQ(ltext(1), c.language == 1 ? "Nová hra" : "New Game");
            app.let_save();
            const auto s = stored(app);
            ASSERT_EQ(s.has_value(), c.after.has_value());
            if (s) {
                EXPECT_EQ(s->Language, c.after->Language);
                EXPECT_EQ(s->LanguageNumber, c.after->LanguageNumber);
                EXPECT_EQ(s->ManualSave, c.after->ManualSave);
            }
        }
        std::filesystem::remove_all(dir);
    }
}

TEST(FirstStart, AnUnknownDeviceLanguageIsAskedAgainNextTime) {
    const std::string dir = harness::temp_dir();
    { harness::App app(device("de"), 1, dir); EXPECT_EQ(global.Language, 0); }
    { harness::App app(device("cs"), 1, dir); EXPECT_EQ(global.Language, 1); }
    // Once stored, the choice holds whatever the device says.
    {
        harness::App app(device("en"), 1, dir);
        EXPECT_EQ(global.Language, 1);
        // Text 105 was joined in English, although Czech is current from the start.
        EXPECT_EQ(global.TXT[0][105], "To delete parent mode repeat previous step and hit No");
        EXPECT_EQ(ltext(105), "K odstranění rodičovského zámku opakujte přechozí s stiskněte ne");
    }
    std::filesystem::remove_all(dir);
}

} // namespace
