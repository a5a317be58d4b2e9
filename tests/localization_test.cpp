/*
 * Checks the language registry, the text lookup and the choice of language at start, on a booted
 * application. The Registry tests start from an English device and work directly on the shared
 * state: global.Language selects a row of global.TXT, and ltext, ltext_n and ltext_labelled read
 * from it. The expected ids come from po/en.po, so the built-in catalogues are held against that
 * file. The FirstStart tests boot with a chosen device language and storage folder, then compare
 * the language shown with the settings file left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/property_tree/ptree.hpp>
#include <filesystem>
#include <fstream>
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
// An absent file gives nullopt, while a file that lacks a key gives -1 for it, so a test can tell
// "nothing written" from "written without this key".
std::optional<Stored> stored(const harness::App& app) {
    const auto text = app.settings();
    if (!text) return std::nullopt;
    boost::property_tree::ptree tree;
    EXPECT_TRUE(rt::ini_parse(*text, tree)) << *text;
    return Stored{tree.get("Language.Language", -1.0), tree.get("Language.LanguageNumber", -1.0),
                  tree.get("Language.ManualSave", -1.0)};
}

// Splits as getline does: a final newline adds no empty line, and an empty text gives no lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The text ids of English, as po/en.po gives them (each entry's msgctxt).
std::vector<int> english_ids() {
    std::vector<int> ids;
    std::ifstream in(std::string(TT_SOURCE_DIR) + "/po/en.po");
    EXPECT_TRUE(in) << "po/en.po";
    // The prefix msgctxt and its opening quote take 9 characters, and stoi stops at the closing
    // quote, so an entry for "105" yields 105.
    for (std::string line; std::getline(in, line);)
        if (line.rfind("msgctxt \"", 0) == 0) ids.push_back(std::stoi(line.substr(9)));
    return ids;
}
// One past the highest text id: how many texts each language's table holds.
std::size_t table_size() {
    // The ids have gaps, so the size follows from the highest id and not from how many there are:
    // ids 0, 1 and 8 would need 9 cells.
    const std::vector<int> ids = english_ids();
    return ids.empty() ? 0 : static_cast<std::size_t>(*std::max_element(ids.begin(), ids.end()) + 1);
}

bool is_placeholder(const std::string& s) { return s.rfind("ERROR_TXT_", 0) == 0; }

// The registered languages, in the order stored indexes rely on.
const std::vector<std::string> codes = {"en", "cs", "de", "sk", "pl", "es", "fr", "it", "pt", "uk"};
// Must equal the length of codes. It is also the index that the first language added by a test
// receives.
constexpr int languages = 10;

// A booted application on an English device: every language registered.
class Registry : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, and the tests count on finding just these ten
    // languages, even after one that registered an eleventh.
    harness::App app{device("en")};
};

TEST_F(Registry, LanguagesStandInTheirFixedOrderUnderTheirOwnNames) {
    EXPECT_EQ(kestro().LanguageID, languages);
    EXPECT_EQ(kestro().LanguageName, codes);
    // LanguageNumber is the index of the last language, one less than the count in LanguageID.
    EXPECT_EQ(kestro().LanguageNumber, languages - 1);
    EXPECT_EQ(kestro().LanguageRealName,
              (std::vector<std::string>{"English", "Čeština", "Deutsch", "Slovenčina", "Polski", "Español",
                                        "Français", "Italiano", "Português", "Українська"}));
}

TEST_F(Registry, LanguagesAddedLaterStartAsPlaceholders) {
    Kestro_add_language("xx", "Extra");
    EXPECT_EQ(kestro().LanguageID, languages + 1);
    EXPECT_EQ(kestro().LanguageNumber, languages);
    // These two checks are ASSERTs because the lines below index the new row and its cells.
    ASSERT_EQ(global.TXT.size(), languages + 1u);
    ASSERT_EQ(global.TXT[languages].size(), table_size());
    for (std::size_t id = 0; id < table_size(); ++id)
        ASSERT_EQ(global.TXT[languages][id], "ERROR_TXT_xx_" + std::to_string(id));

    // An English text created now marks it untranslated in every other language.
    Kestro_default_text_language_create(3, "Extra");
    // Id 3 is a gap in the shipped English. Creating it fills the English cell and leaves a
    // placeholder with the language's own code and the id in the other rows, the newly added one
    // included.
    EXPECT_EQ(global.TXT[0][3], "Extra");
    EXPECT_EQ(global.TXT[1][3], "ERROR_TXT_cs_3");
    EXPECT_EQ(global.TXT[9][3], "ERROR_TXT_uk_3");
    EXPECT_EQ(global.TXT[languages][3], "ERROR_TXT_xx_3");
}

TEST_F(Registry, ALanguageLackingTextsShowsEnglishThere) {
    static constexpr const char* back[] = {"Zurueck"};
    static constexpr const char* seconds[] = {"Sek.", "Sek."};
    constexpr CatalogueEntry entries[] = {{0, back}, {229, seconds}};
    // Two entries only, so nearly every lookup has to fall back. The plural rule picks form 0 for
    // 1 and form 1 for any other number.
    const Catalogue partial{"xx", "Teilweise", 2, [](unsigned long n) { return static_cast<unsigned long>(n != 1); },
                            entries};
    Kestro_add_language("xx", "Teilweise");
    Kestro_language_from_catalogue(partial);
    global.Language = languages;
    EXPECT_EQ(ltext(0), "Zurueck");
    EXPECT_EQ(ltext(1), "New Game");
    EXPECT_EQ(ltext(105), "To delete parent mode repeat previous step and hit No");
    EXPECT_EQ(ltext(3), "ERROR_TXT_xx_3"); // a gap of English stays a gap
    // Text 200 has no entry in this catalogue, so the count form falls back to English as well,
    // and the 4 changes nothing.
    EXPECT_EQ(ltext_n(200, 4), "Game Style");
}

// With "cs" registered twice, at 1 and at 10, the translation target must be 10, and the shipped
// Czech row stays as it was.
TEST_F(Registry, TranslationGoesToTheHighestMatchingLanguageOrNowhere) {
    Kestro_add_language("cs", "Čeština 2");
    Kestro_language_translate("cs");
    ASSERT_EQ(kestro().LanguageIDvar, languages);
    Kestro_language_translate_create(0, "Zpátky");
    EXPECT_EQ(global.TXT[languages][0], "Zpátky");
    EXPECT_EQ(global.TXT[1][0], "Zpět");

    // The whole table is compared, since a lost text could land in any row. An unknown code has to
    // clear the target left at 10 by the step above; otherwise both writes, to the first and the
    // last valid id, would go there.
    const auto before = global.TXT;
    Kestro_language_translate("xx");
    EXPECT_FALSE(kestro().LanguageIDvar.has_value());
    Kestro_language_translate_create(0, "lost");
    Kestro_language_translate_create(static_cast<int>(table_size()) - 1, "lost");
    EXPECT_EQ(global.TXT, before);
}

TEST_F(Registry, CyclingWrapsAndStoresEveryPress) {
    Kestro_add_language("xx", "Extra");
    struct Case {
        int from, to;
    };
    // The last language wraps to the first; a stray index starts again at the first.
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{8, 9}, Case{9, 10}, Case{10, 0}, Case{17, 0}, Case{-3, 0}}) {
        // With the added language the valid indexes are 0 to 10, so 10 wraps to 0, while 17 and -3
        // lie outside and also lead to 0.
        SCOPED_TRACE(c.from);
        global.Language = c.from;
        Kestro_cycle_language();
        EXPECT_EQ(global.Language, c.to);
        // Writes the pending settings now, so that stored() reads the result of this press and not
        // of an earlier one.
        rt::ini_flush();
        const auto s = stored(app);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->Language, c.to);
        // The constant 10 is right here because the added language made 10 the last index.
        EXPECT_EQ(s->LanguageNumber, languages);
        EXPECT_EQ(s->ManualSave, 1);
    }
}

TEST_F(Registry, LookupNeverLeavesTheTable) {
    struct Case {
        int language, id;
        std::string text;
    };
    // A language outside the table, 10 or -1, reads as English. An id outside it gives an empty
    // text, and so does id 3, a gap in English, which must not show its placeholder.
    for (const Case& c : {Case{0, 0, "Back"}, Case{1, 0, "Zpět"}, Case{2, 0, "Zurück"}, Case{9, 8, "Ні"},
                          Case{languages, 0, "Back"}, Case{-1, 8, "No"},
                          Case{0, 3, ""}, Case{0, static_cast<int>(table_size()), ""}, Case{1, 100000, ""},
                          Case{0, -1, ""}}) {
        SCOPED_TRACE(std::to_string(c.language) + "/" + std::to_string(c.id));
        global.Language = c.language;
        EXPECT_EQ(ltext(c.id), c.text);
    }
}

TEST_F(Registry, EveryEnglishTextIsTranslatedInEveryLanguage) {
    ASSERT_EQ(global.TXT.size(), static_cast<std::size_t>(languages));
    ASSERT_EQ(global.TXT[0].size(), table_size());
    const Catalogue* english = catalogue_for("en");
    ASSERT_TRUE(english);
    EXPECT_EQ(english->entries.size(), english_ids().size()) << "the game's English against po/en.po";
    for (int lang = 1; lang < languages; ++lang) {
        SCOPED_TRACE(codes[lang]);
        const Catalogue* c = catalogue_for(codes[lang]);
        ASSERT_TRUE(c);
        // Its own entry for every English one (none falls back), with a form for each plural form.
        ASSERT_EQ(c->entries.size(), english->entries.size());
        // Entries are compared pairwise by position, so each catalogue must list its ids in the
        // same order as English. The size check above keeps the index within both.
        for (std::size_t i = 0; i < c->entries.size(); ++i) {
            const CatalogueEntry &own = c->entries[i], &en = english->entries[i];
            EXPECT_EQ(own.id, en.id);
            // A text with several forms in English needs as many as the language's own plural rule
            // has; a text with one form needs exactly one, whatever that rule is.
            EXPECT_EQ(own.forms.size(), en.forms.size() > 1 ? static_cast<std::size_t>(c->nplurals) : 1u) << en.id;
        }
        for (std::size_t id = 0; id < global.TXT[0].size(); ++id) {
            const std::string& text = global.TXT[lang][id];
            if (global.TXT[0][id].empty()) EXPECT_TRUE(is_placeholder(text)) << id; // a gap stays a gap
            else EXPECT_FALSE(is_placeholder(text) || text.empty()) << id;
        }
    }
}

TEST_F(Registry, ExactTexts) {
    struct Case {
        int id;
        const char* en;
        const char* cs;
    };
    // The match is exact to the character: text 231, for instance, holds the acute accent U+00B4
    // and not an apostrophe. A change to one of these texts in the catalogue has to be made here
    // too.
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
        int id, lines, cs_lines; // every language has the English lines, Czech its own
    };
    const Case cases[] = {{216, 3, 3}, {217, 3, 3}, {218, 2, 2}, {219, 2, 2},
                          {220, 3, 2}, {221, 2, 2}, {222, 1, 1}, {223, 3, 3}};
    for (const Case& c : cases) {
        for (int lang = 0; lang < languages; ++lang) {
            SCOPED_TRACE(std::to_string(c.id) + " " + codes[lang]);
            const std::string& text = global.TXT[lang][c.id];
            // Index 1 is Czech, whose line counts may differ: text 220 has two lines there and
            // three in the other languages.
            EXPECT_EQ(static_cast<int>(lines(text).size()), lang == 1 ? c.cs_lines : c.lines);
            // Checking at > 0 first keeps at - 1 from wrapping round when a text begins with a
            // break. The width limit below amounts to 1200 units at the font's own size, as 1200 *
            // 2.25 = 2700.
            for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
                EXPECT_TRUE(at > 0 && text.substr(at - 1, 3) == " \n ") << "a break is written \" \\n \"";
            // The game menu draws them at 2.25 times the font's size in a box 2700 units wide.
            for (const std::string& line : lines(text))
                EXPECT_LE(app.host().measure_text(fo_text, line).width * 2.25, 2700) << line;
        }
    }
}

TEST_F(Registry, TheSecondsLineReadsNaturallyForEveryNumberShown) {
    struct Case {
        const char* code;
        std::vector<long> numbers;
        const char* word;
    };
    // The numbers sit where plural rules part: 21 is singular in Ukrainian but not in Polish, 22
    // takes the "few" form in Polish but not in Slovak, 11 to 14 are exceptions to the last-digit
    // rule, and French counts 0 as singular. English and Czech keep one word throughout.
    const Case cases[] = {
        {"en", {0, 1, 2, 5, 21, 60}, "Seconds"}, // as it always read
        {"cs", {0, 1, 2, 5, 21, 60}, "Sekund"},
        {"de", {1}, "Sekunde"},
        {"de", {0, 2, 11, 21, 60}, "Sekunden"},
        {"sk", {1}, "sekunda"},
        {"sk", {2, 3, 4}, "sekundy"},
        {"sk", {0, 5, 11, 21, 22, 60}, "sekúnd"},
        {"pl", {1}, "sekunda"},
        {"pl", {2, 4, 22, 23, 34, 54}, "sekundy"},
        {"pl", {0, 5, 11, 12, 14, 21, 25, 60}, "sekund"},
        {"uk", {1, 21, 31, 51}, "секунда"},
        {"uk", {2, 4, 22, 33, 44}, "секунди"},
        {"uk", {0, 5, 11, 12, 14, 20, 25, 60}, "секунд"},
        {"es", {1}, "segundo"},
        {"es", {0, 2, 21, 60}, "segundos"},
        {"fr", {0, 1}, "seconde"},
        {"fr", {2, 21, 60}, "secondes"},
        {"it", {1}, "secondo"},
        {"it", {0, 2, 21, 60}, "secondi"},
        {"pt", {1}, "segundo"},
        {"pt", {0, 2, 21, 60}, "segundos"},
    };
    for (const Case& c : cases) {
        // The position in codes serves as the language index, which holds because the languages
        // are registered in that order.
        global.Language = static_cast<int>(std::find(codes.begin(), codes.end(), c.code) - codes.begin());
        for (long n : c.numbers) EXPECT_EQ(ltext_n(229, n), c.word) << c.code << " " << n;
    }
    // Every number the countdowns show has its form in every language; a text without forms reads as ltext.
    for (int lang = 0; lang < languages; ++lang) {
        global.Language = lang;
        // Starts at -1 so that a countdown that has just passed zero still finds a form.
        for (long n = -1; n <= 60; ++n) EXPECT_FALSE(ltext_n(229, n).empty()) << codes[lang] << " " << n;
        EXPECT_EQ(ltext_n(227, 3), ltext(227));
    }
}

// A label and its value are joined as the language writes it (text 27): English
// and Czech as they always read, French with its no-break space. A cell that does
// not take both (untranslated, a stray directive) joins as English does.
TEST_F(Registry, ALabelAndItsValueJoinAsTheLanguageWritesThem) {
    EXPECT_EQ(global.TXT[0][txt_label_value], "%s: %s");
    EXPECT_EQ(global.TXT[1][txt_label_value], "%s: %s");
    EXPECT_EQ(global.TXT[6][txt_label_value], "%s\u00a0: %s");
    struct Case {
        std::string pattern, joined;
    };
    // The first three patterns take both values, in either order, and turn %% into a plain percent
    // sign. The others lack one value, ask for a number or a third value, or name the first twice;
    // they fall back to the English join, though the label itself stays French.
    const Case cases[] = {
        {"%s\u00a0: %s", "Langue\u00a0: 17"},   {"%2$s \u2013 %1$s", "17 \u2013 Langue"},
        {"%1$s = %2$s, 100%%", "Langue = 17, 100%"}, {"ERROR_TXT_fr_27", "Langue: 17"},
        {"%s", "Langue: 17"},                     {"%s: %d", "Langue: 17"},
        {"%s %s %s", "Langue: 17"},               {"%1$s %1$s", "Langue: 17"},
    };
    global.Language = 6;
    // The cases overwrite the live French cell, so the shipped pattern is kept and put back at the
    // end.
    const std::string shipped = global.TXT[6][txt_label_value];
    for (const Case& c : cases) {
        global.TXT[6][txt_label_value] = c.pattern;
        EXPECT_EQ(ltext_labelled(txt_language, "17"), c.joined) << c.pattern;
    }
    global.TXT[6][txt_label_value] = shipped;
}

// First starts, each on a fresh storage folder (or on a given settings file).
TEST(FirstStart, FollowsTheDeviceUntilAChoiceIsStored) {
    struct Case {
        const char* file; // settings before the start, nullptr for none
        const char* device;
        int language;
        const char* new_game;        // text 1 as shown
        std::optional<Stored> after; // the file's language section, nothing if none was written
    };
    const double last = languages - 1;
    // Region suffixes after "-" or "_" and upper case must not prevent a match. In the cases with
    // a file, -1 shows that the start added no such key: the section stays as given, and even the
    // stray 12 remains stored while English is shown.
    const Case cases[] = {
        {nullptr, "cs", 1, "Nová hra", Stored{1, last, 1}},
        {nullptr, "en", 0, "New Game", Stored{0, last, 1}},
        {nullptr, "cs-CZ", 1, "Nová hra", Stored{1, last, 1}},
        {nullptr, "de", 2, "Neues Spiel", Stored{2, last, 1}},
        {nullptr, "de-AT", 2, "Neues Spiel", Stored{2, last, 1}},
        {nullptr, "sk", 3, "Nová hra", Stored{3, last, 1}},
        {nullptr, "pl_PL", 4, "Nowa gra", Stored{4, last, 1}},
        {nullptr, "es", 5, "Nueva partida", Stored{5, last, 1}},
        {nullptr, "fr-CA", 6, "Nouvelle partie", Stored{6, last, 1}},
        {nullptr, "it", 7, "Nuova partita", Stored{7, last, 1}},
        {nullptr, "pt-BR", 8, "Novo jogo", Stored{8, last, 1}},
        {nullptr, "UK", 9, "Нова гра", Stored{9, last, 1}},
        {nullptr, "ja", 0, "New Game", std::nullopt},
        {"[Language]\nLanguage=1\n", "ja", 1, "Nová hra", Stored{1, -1, -1}}, // unmatched: nothing written
        {"[Language]\nLanguage=0\nManualSave=1\n", "cs", 0, "New Game", Stored{0, -1, 1}},
        {"[Language]\nLanguage=1\nManualSave=1\n", "en", 1, "Nová hra", Stored{1, -1, 1}},
        {"[Language]\nLanguage=6\nManualSave=1\n", "de", 6, "Nouvelle partie", Stored{6, -1, 1}},
        {"[Language]\nLanguage=12\nManualSave=1\n", "cs", 0, "New Game", Stored{12, -1, 1}}, // stray index: English
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file ? c.file : "no file") + " / " + c.device);
        const std::string dir = harness::temp_dir();
        // The file has to be in place before the application boots, since the language is chosen
        // during the start.
        if (c.file) harness::write_settings(dir, c.file);
        {
            // The inner block ends the application before its storage folder is removed.
            harness::App app(device(c.device), 1, dir);
            EXPECT_EQ(global.Language, c.language);
            EXPECT_EQ(ltext(1), c.new_game);
            app.let_save();
            const auto s = stored(app);
            // Compares presence first: for "ja" without a file there must be no settings at all,
            // and then no values to look at.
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
    // Three starts share one folder. The first stores nothing, so the second still follows its
    // device and picks Czech; that choice must be on disk once its application has ended, as the
    // third start reads it back.
    const std::string dir = harness::temp_dir();
    { harness::App app(device("ja"), 1, dir); EXPECT_EQ(global.Language, 0); }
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

TEST(FirstStart, ANewLanguageStaysThroughARestart) {
    const std::string dir = harness::temp_dir();
    { harness::App app(device("uk"), 1, dir); EXPECT_EQ(global.Language, 9); }
    {
        harness::App app(device("en"), 1, dir);
        // Index 9 is the last language, so this also shows that the highest stored index is
        // accepted and not taken for a stray one.
        EXPECT_EQ(global.Language, 9);
        EXPECT_EQ(ltext(0), "Назад");
    }
    std::filesystem::remove_all(dir);
}

} // namespace
