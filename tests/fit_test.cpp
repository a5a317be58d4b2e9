// Every screen, on every device and in every registered language: each text
// lies inside the box it is drawn over, with a margin, centred where the
// layout centres it, and every other text lies on the screen.
#include <gtest/gtest.h>

#include <cctype>

#include "harness/fit.h"
#include "screens/screens.h"

namespace {

struct Case {
    std::size_t screen, device;
};

const std::vector<screens::Screen>& all_screens() {
    static const auto list = screens::all();
    return list;
}

std::vector<Case> cases() {
    std::vector<Case> out;
    for (std::size_t d = 0; d < screens::devices().size(); ++d)
        for (std::size_t s = 0; s < all_screens().size(); ++s) out.push_back({s, d});
    return out;
}

std::string case_name(const testing::TestParamInfo<Case>& info) {
    std::string name = all_screens()[info.param.screen].name + "_" + screens::devices()[info.param.device].name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class Fit : public testing::TestWithParam<Case> {};

TEST_P(Fit, EveryTextInsideItsBoxInEveryLanguage) {
    const screens::Screen& screen = all_screens()[GetParam().screen];
    screens::Device device = screens::devices()[GetParam().device];
    static const auto languages = screens::languages();
    ASSERT_FALSE(languages.empty());
    for (const auto& language : languages) {
        device.described.language = language;
        harness::App app(device.described, 7);
        screen.reach(app);
        for (const auto& m : harness::misfits(app.host(), app.frame()))
            ADD_FAILURE() << screen.name << " on the " << device.name << " in " << language << ": \"" << m.text
                          << "\" over " << m.box << " " << m.fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Fit, testing::ValuesIn(cases()), case_name);

} // namespace
