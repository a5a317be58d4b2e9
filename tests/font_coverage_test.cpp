// Every letter of every shipped text, as written and in capitals (the lock
// pages show theirs upper-cased), is drawn by every font the game ships: the
// fonts have no fallback, so a missing glyph would show as an empty box.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <set>
#include <string>

#include "assets/assets.h"
#include "localization/catalogue.h"
#include "platform/sdl/asset_dir.h"
#include "runtime/draw.h"

namespace {

// The code points of a UTF-8 text (the texts are valid UTF-8: msgfmt checks it).
std::set<char32_t> code_points(const std::string& text) {
    std::set<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (cp != '\n') out.insert(cp);
        i += 1 + extra;
    }
    return out;
}

TEST(Fonts, EveryShippedTextHasAllItsLettersInEveryFont) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    std::set<std::string> files;
    for (const auto& f : asset_table().fonts) files.insert(f.file);
    for (const std::string& file : files) {
        // Read from the same folders as the game reads them.
        TTF_Font* font = nullptr;
        for (const std::string& dir : sdl::font_dirs())
            if (!font) font = TTF_OpenFont((dir + file).c_str(), 32);
        ASSERT_TRUE(font) << file << ": " << TTF_GetError();
        for (const Catalogue& c : catalogues()) {
            for (const CatalogueEntry& e : c.entries) {
                for (const char* form : e.forms) {
                    std::set<char32_t> letters = code_points(form);
                    letters.merge(code_points(rt::string_upper(form)));
                    for (char32_t cp : letters)
                        EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp))
                            << file << " lacks U+" << std::hex << static_cast<unsigned>(cp) << " of " << c.code
                            << " text " << std::dec << e.id << ": " << form;
                }
            }
        }
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

} // namespace
