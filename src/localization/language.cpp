/*
 * Keeps the registered languages and their texts in parallel lists: one index names a language in
 * LanguageName, in LanguageRealName and as a row of `global.TXT`, with English as row 0. Start-up
 * runs in a fixed order: the registry is emptied, English is registered and filled, further
 * languages are added and filled through the selection in LanguageIDvar, and the current language
 * is settled last. Lookups read `global.Language` afresh on each call and fall back on English for
 * an index outside the lists. Plural texts are read from the catalogues instead, as a table cell
 * holds a single form.
 */
#include "localization/language.h"

#include <cctype>
#include <optional>

#include "localization/catalogue.h"
#include "runtime/ini.h"
#include "runtime/runtime.h"
#include "shell/global.h"
#include "shell/kestro.h"
#include "shell/settings.h"

namespace {

// The text of an untranslated cell: "ERROR_TXT_" + code + "_" + id.
std::string Kestro_placeholder_text(const std::string& code, int id) {
    return "ERROR_TXT_" + code + "_" + std::to_string(id);
}

// Makes row `lang` of the text table long enough for `id`, new cells as placeholders.
std::vector<std::string>& row_for(int lang, int id) {
    // Growing the table moves its rows, so a row reference taken before this call may be stale
    // afterwards.
    if (global.TXT.size() <= static_cast<std::size_t>(lang)) global.TXT.resize(lang + 1);
    auto& row = global.TXT[lang];
    const auto& codes = kestro().LanguageName;
    const std::string code = lang < static_cast<int>(codes.size()) ? codes[lang] : std::string();
    // A row of 3 cells asked for id 5 gains cells 3, 4 and 5. English gaps stay empty because the
    // catalogue fill skips empty English cells.
    while (row.size() <= static_cast<std::size_t>(id))
        row.push_back(lang == 0 ? std::string() : Kestro_placeholder_text(code, static_cast<int>(row.size())));
    return row;
}

bool registered(int lang) { return lang >= 0 && lang < kestro().LanguageID; }

// The device's language as two lower-case letters ("en-US" and "EN" read "en").
std::string device_language() {
    std::string code = rt::os_get_language();
    // Without a separator find_first_of gives npos and substr keeps the whole code.
    code = code.substr(0, code.find_first_of("-_."));
    // tolower is undefined for negative values, hence the cast to unsigned char first.
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

const CatalogueEntry* find_entry(const Catalogue& c, int id) {
    for (const CatalogueEntry& e : c.entries)
        if (e.id == id) return &e;
    return nullptr;
}

// The pattern with its "%s" (or "%1$s", "%2$s"; "%d" for `conversion` 'd')
// filled in order and "%%" as "%"; nothing when it does not take both
// arguments (a cell left untranslated).
std::optional<std::string> fill_pair(const std::string& pattern, const std::string& first, const std::string& second,
                                     char conversion = 's') {
    const std::string* args[] = {&first, &second};
    std::string out;
    std::size_t next = 0;
    bool used[2] = {false, false};
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A "%" as the last character has nothing after it to read and is copied as plain text.
        if (pattern[i] != '%' || i + 1 == pattern.size()) {
            out += pattern[i];
            continue;
        }
        // Numbered arguments let a translation swap the order: "%2$s: %1$s" with "a" and "b" gives
        // "b: a". Only unnumbered ones advance `next`.
        std::size_t arg = next, end = i + 1;
        if (pattern[end] == '%') {
            out += '%';
            ++i;
            continue;
        }
        if ((pattern[end] == '1' || pattern[end] == '2') && end + 1 < pattern.size() && pattern[end + 1] == '$') {
            arg = static_cast<std::size_t>(pattern[end] - '1');
            end += 2;
        } else {
            ++next;
        }
        // A third "%s" has arg 2 and stops at `arg > 1`, which must stay ahead of `used[arg]` to
        // keep the index in range. A repeated argument is refused too.
        if (end >= pattern.size() || pattern[end] != conversion || arg > 1 || used[arg]) return std::nullopt;
        // The value goes straight to the output and is not scanned again, so a "%" inside it stays
        // as it is.
        out += *args[arg];
        used[arg] = true;
        i = end;
    }
    // A placeholder cell has no conversions and ends here, which sends the callers to their
    // fallback.
    if (!used[0] || !used[1]) return std::nullopt;
    return out;
}

} // namespace

const std::string& ltext(int id) {
    // Static, so the returned reference outlives the call. A reference to a table cell holds only
    // until that cell or its row changes.
    static const std::string none;
    if (global.TXT.empty() || id < 0) return none;
    // A language index the table does not hold (a stray stored value) reads English.
    const std::size_t lang = global.Language >= 0 && static_cast<std::size_t>(global.Language) < global.TXT.size()
                                 ? static_cast<std::size_t>(global.Language)
                                 : 0;
    const auto& row = global.TXT[lang];
    return static_cast<std::size_t>(id) < row.size() ? row[id] : none;
}

std::string ltext_n(int id, long n) {
    const auto& codes = kestro().LanguageName;
    const bool known = global.Language >= 0 && static_cast<std::size_t>(global.Language) < codes.size();
    const Catalogue* from = catalogue_for(known ? codes[static_cast<std::size_t>(global.Language)] : "en");
    const CatalogueEntry* entry = from ? find_entry(*from, id) : nullptr;
    if (!entry) { // the language lacks the text: English, with English forms
        from = catalogue_for("en");
        entry = from ? find_entry(*from, id) : nullptr;
    }
    // A negative n counts as 0 before the unsigned plural rule sees it. Entries with one form take
    // the table's text below.
    if (entry && entry->forms.size() > 1) return catalogue_form(*from, *entry, n < 0 ? 0 : static_cast<unsigned long>(n));
    return ltext(id);
}

std::string ltext_labelled(int id, const std::string& value) {
    if (auto joined = fill_pair(ltext(txt_label_value), ltext(id), value)) return *joined;
    return ltext(id) + ": " + value; // as English joins them
}

std::string ltext_numbers(int id, int first, int second) {
    const std::string a = std::to_string(first), b = std::to_string(second);
    if (auto filled = fill_pair(ltext(id), a, b, 'd')) return *filled;
    // Guards the direct read of row 0. An empty pattern fills nothing, so 3 and 4 then come out as
    // "3 4".
    const bool english_has = !global.TXT.empty() && id >= 0 && static_cast<std::size_t>(id) < global.TXT[0].size();
    if (auto english = fill_pair(english_has ? global.TXT[0][static_cast<std::size_t>(id)] : std::string(), a, b, 'd'))
        return *english;
    return a + " " + b;
}

const std::string& Kestro_language_code() {
    static const std::string english = "en";
    const auto& codes = kestro().LanguageName;
    const bool known = global.Language >= 0 && static_cast<std::size_t>(global.Language) < codes.size();
    return known ? codes[static_cast<std::size_t>(global.Language)] : english;
}

const std::string& Kestro_language_own_name() {
    const auto& names = kestro().LanguageRealName;
    if (names.empty()) {
        static const std::string none;
        return none;
    }
    const bool known = global.Language >= 0 && static_cast<std::size_t>(global.Language) < names.size();
    return names[known ? static_cast<std::size_t>(global.Language) : 0]; // a stray index reads English, as ltext
}

void Kestro_3_language() {
    Kestro& k = kestro();
    k.LanguageID = 0;
    k.LanguageIDvar.reset();
    k.LanguageNumber = 0;
    k.LanguageName.clear();
    k.LanguageRealName.clear();
    global.TXT.clear();
    Kestro_ini_language_load();
    Kestro_set_default_language("en", "English");
}

void Kestro_set_default_language(const std::string& code, const std::string& name) {
    Kestro& k = kestro();
    k.LanguageName.assign(1, code);
    k.LanguageRealName.assign(1, name);
    // Set before the English texts are stored: their loop over the other languages runs up to this
    // count and so does nothing here.
    k.LanguageID = 1;
    global.TXT.assign(1, {});
    Kestro_default_text_language();
}

void Kestro_default_text_language_create(int id, const std::string& text) {
    if (id < 0) return;
    row_for(0, id)[id] = text;
    // This overwrites a translation already in the cell, so English has to be stored before the
    // translations.
    for (int lang = 1; lang < kestro().LanguageID; ++lang)
        row_for(lang, id)[id] = Kestro_placeholder_text(kestro().LanguageName[lang], id);
}

void Kestro_add_language(const std::string& code, const std::string& name) {
    Kestro& k = kestro();
    const int lang = k.LanguageID;
    k.LanguageName.resize(lang + 1);
    k.LanguageRealName.resize(lang + 1);
    k.LanguageName[lang] = code;
    k.LanguageRealName[lang] = name;
    // LanguageNumber is the highest index and LanguageID the count: adding Czech after English
    // gives 1 and 2.
    k.LanguageNumber = lang;
    k.LanguageID = lang + 1;
    if (global.TXT.empty()) global.TXT.resize(1);
    // The new row takes its length from English, and `row` is bound only after the resize that
    // could move it.
    const std::size_t ids = global.TXT[0].size();
    global.TXT.resize(lang + 1);
    auto& row = global.TXT[lang];
    row.clear();
    row.reserve(ids);
    for (std::size_t id = 0; id < ids; ++id) row.push_back(Kestro_placeholder_text(code, static_cast<int>(id)));
}

void Kestro_language_translate(const std::string& code) {
    Kestro& k = kestro();
    // Cleared first, so that an unknown code leaves nothing selected and its texts are dropped
    // instead of landing in the language selected before.
    k.LanguageIDvar.reset();
    for (int lang = 0; lang < k.LanguageID; ++lang)
        if (k.LanguageName[lang] == code) k.LanguageIDvar = lang;
}

void Kestro_language_translate_create(int id, const std::string& text) {
    const auto lang = kestro().LanguageIDvar;
    if (!lang || !registered(*lang) || id < 0) return;
    row_for(*lang, id)[id] = text;
}

void Kestro_set_game_language() {
    Kestro& k = kestro();
    // Needs every language registered already, or a valid stored index such as 3 would be reset to
    // English.
    if (!registered(global.Language)) global.Language = 0;
    if (k.LanguageSaved != 0) return;
    const std::string device = device_language();
    // Without a match nothing is stored and the current index stays.
    for (int lang = 0; lang < k.LanguageID; ++lang) {
        if (k.LanguageName[lang] == device) {
            global.Language = lang;
            Kestro_ini_language_save();
            return;
        }
    }
}

void Kestro_ini_language_save() {
    rt::ini_open(settings_file);
    rt::ini_write_real("Language", "Language", global.Language);
    rt::ini_write_real("Language", "LanguageNumber", kestro().LanguageNumber);
    // Written for a device match as well as for a switch by Kestro_cycle_language.
    rt::ini_write_real("Language", "ManualSave", 1);
    rt::ini_close();
}

void Kestro_cycle_language() {
    const int last = kestro().LanguageID - 1;
    // With three languages the index runs 0, 1, 2, 0; a negative or too large one also restarts at
    // 0.
    global.Language = global.Language >= 0 && global.Language < last ? global.Language + 1 : 0;
    Kestro_ini_language_save();
}

// Runs before English is registered, which replaces the whole text table, so texts stored here
// would be lost.
void Kestro_ini_language_load() {}

// Runs once the English catalogue has been stored.
void Kestro_save_ini_translate() {}
