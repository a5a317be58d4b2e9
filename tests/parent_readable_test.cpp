// The lock pages on a phone, read by a parent: every text of the set-up
// question and of the code pages at 2 mm capitals or more, in every language,
// measured on the letters as the renderer draws them.
#include <gtest/gtest.h>

#include <cstdio>
#include <variant>

#include "screens/screens.h"

namespace {

// 2 mm capitals on a phone 1080 px across (about 420 px per inch), and the line
// box such capitals stand in.
constexpr double capitals_px = 33, line_px = 60;

struct Measured {
    std::string text;
    double capitals, line;
};

// Every text of the last frame: its capitals' height and its line box, in pixels.
std::vector<Measured> measure(harness::App& app) {
    const rt::DrawList& f = app.frame();
    const double gui = f.gui_width > 0 ? f.canvas_width / f.gui_width : 1;
    std::vector<Measured> out;
    for (const auto& item : f.items) {
        const auto* t = std::get_if<rt::TextCmd>(&item.cmd);
        if (!t || t->alpha <= 0 || t->text.empty()) continue;
        const double s = item.pass == rt::Pass::Gui ? gui : 1;
        rt::TextCmd h = *t;
        h.text = "H";
        const auto cap = app.host().text_ink(h, s);
        const auto ink = app.host().text_ink(*t, s);
        const double lines = 1 + static_cast<double>(std::count(t->text.begin(), t->text.end(), '\n'));
        out.push_back({t->text, cap.y2 - cap.y1, (ink.line_y2 - ink.line_y1) / lines});
    }
    return out;
}

TEST(ParentReadable, EveryTextOfThePhoneLockPagesAtTwoMillimetreCapitals) {
    std::vector<screens::Screen> lock_pages;
    for (auto& s : screens::modules_screens())
        if (s.name.rfind("lock-", 0) == 0) lock_pages.push_back(std::move(s));
    ASSERT_GE(lock_pages.size(), 5u);
    const screens::Device phone = screens::devices().front();
    for (const auto& language : screens::languages()) {
        for (const auto& page : lock_pages) {
            offscreen::DeviceSpec d = phone.described;
            d.language = language;
            harness::App app(d, 7);
            page.reach(app);
            const auto texts = measure(app);
            EXPECT_FALSE(texts.empty()) << page.name;
            for (const Measured& m : texts) {
                if (getenv("TT_PRINT")) std::printf("%s %s %.0f %.0f %s\n", language.c_str(), page.name.c_str(), m.capitals, m.line, m.text.c_str());
                EXPECT_GE(m.capitals, capitals_px) << language << " " << page.name << ": " << m.text;
                EXPECT_GE(m.line, line_px) << language << " " << page.name << ": " << m.text;
            }
        }
    }
}

} // namespace
