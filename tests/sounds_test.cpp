#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "assets/assets.h"
#include "assets/sounds.h"

namespace {

struct Expected {
    rt::SoundId id;
    const char* name;
    double min_ms, max_ms;
};

// Each clip by its id, with the length range that suits its use.
const Expected expected[] = {
    {snd_click, "snd_click", 20, 80},   {snd_correct, "snd_correct", 150, 400},
    {snd_wrong, "snd_wrong", 200, 450}, {snd_back, "snd_back", 80, 250},
    {snd_win, "snd_win", 500, 1200},    {snd_lost, "snd_lost", 400, 1000},
};

TEST(Sounds, SixGentleClipsInIdOrder) {
    const auto sounds = make_sounds();
    ASSERT_EQ(sounds.size(), std::size(expected));
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const rt::SoundDef& s = sounds.at(static_cast<std::size_t>(e.id));
        EXPECT_EQ(s.name, e.name);
        EXPECT_EQ(s.group, 2);
        EXPECT_EQ(s.sample_rate, 44100);
        ASSERT_FALSE(s.samples.empty());
        const double ms = 1000.0 * static_cast<double>(s.samples.size()) / s.sample_rate;
        EXPECT_GE(ms, e.min_ms);
        EXPECT_LE(ms, e.max_ms);

        float peak = 0, jump = 0;
        for (std::size_t i = 0; i < s.samples.size(); ++i) {
            peak = std::max(peak, std::abs(s.samples[i]));
            if (i > 0) jump = std::max(jump, std::abs(s.samples[i] - s.samples[i - 1]));
        }
        EXPECT_LE(peak, 0.8f);
        EXPECT_GE(peak, 0.2f) << "too quiet to hear";
        // Silence at both ends and no sudden steps: no clicks when a clip starts or stops.
        EXPECT_LT(std::abs(s.samples.front()), 0.01f);
        EXPECT_LT(std::abs(s.samples.back()), 0.01f);
        EXPECT_LT(jump, 0.25f);
    }
}

TEST(Sounds, EveryClipSoundsDifferent) {
    const auto sounds = make_sounds();
    for (std::size_t a = 0; a < sounds.size(); ++a)
        for (std::size_t b = a + 1; b < sounds.size(); ++b) {
            SCOPED_TRACE(sounds[a].name + " vs " + sounds[b].name);
            // Compare over the common length: the clips must not merely differ in their tails.
            const std::size_t n = std::min(sounds[a].samples.size(), sounds[b].samples.size());
            double diff = 0, energy = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const double d = sounds[a].samples[i] - sounds[b].samples[i];
                diff += d * d;
                energy += sounds[a].samples[i] * sounds[a].samples[i];
            }
            EXPECT_GT(diff, 0.1 * energy);
        }
}

TEST(Sounds, TheAssetTableCarriesThem) {
    const auto& table = asset_table().sounds;
    const auto made = make_sounds();
    ASSERT_EQ(table.size(), made.size());
    for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(table[i].samples, made[i].samples) << made[i].name;
}

} // namespace
