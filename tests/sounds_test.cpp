#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/assets.h"
#include "assets/sounds.h"
#include "harness/clip_measure.h"

namespace {

struct Expected {
    rt::SoundId id;
    const char* name;
    double min_ms, max_ms;
};

// Each clip by its id, with the length range that suits its use.
const Expected expected[] = {
    {snd_click, "snd_click", 20, 80},   {snd_correct, "snd_correct", 150, 400},
    {snd_wrong, "snd_wrong", 200, 250}, {snd_back, "snd_back", 80, 250},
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
        EXPECT_EQ(s.samples.front(), 0.0f);
        EXPECT_EQ(s.samples.back(), 0.0f);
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

// A sine of a given pitch, length and amplitude, faded in and out over 1 ms.
std::vector<float> tone(double hz, double seconds, double amplitude) {
    std::vector<float> out(static_cast<std::size_t>(seconds * 44100));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / 44100, left = static_cast<double>(out.size() - i) / 44100;
        const double fade = std::min({1.0, t / 0.001, left / 0.001});
        out[i] = static_cast<float>(amplitude * fade * std::sin(6.283185307179586 * hz * t));
    }
    return out;
}

TEST(Sounds, TheMeasureHearsLikeAListenerAndThePhoneSpeakerLikeOne) {
    // A full-scale sine of 400 ms or more is -3 dB; a shorter one counts as its
    // energy spread over 400 ms, the loudest window of a longer one is taken.
    const struct {
        double hz, seconds, amplitude, plain;
    } plain[] = {{1000, 1.0, 1.0, -3.0}, {1000, 0.1, 1.0, -9.0}, {440, 2.0, 0.5, -9.0}};
    for (const auto& c : plain)
        EXPECT_NEAR(harness::measure(tone(c.hz, c.seconds, c.amplitude), 44100).loudness, c.plain, 0.1) << c.hz;

    // The speaker model: 3 dB down at 800 Hz, 12 dB per octave below it, flat well above.
    const struct {
        double hz, drop;
    } speaker[] = {{200, -24.1}, {400, -12.3}, {800, -3.0}, {1600, -0.3}, {4000, 0.0}};
    for (const auto& c : speaker) {
        const auto t = tone(c.hz, 1.0, 0.5);
        const double drop = harness::measure(harness::through_speaker(t, 44100), 44100).loudness -
                            harness::measure(t, 44100).loudness;
        EXPECT_NEAR(drop, c.drop, 0.2) << c.hz;
    }
}

TEST(Sounds, FeedbackCarriesOnAPhoneSpeakerAndAMistakeSoundsGentler) {
    const auto& sounds = asset_table().sounds;
    const auto loudness = [&](rt::SoundId id, bool speaker) {
        const rt::SoundDef& s = sounds.at(static_cast<std::size_t>(id));
        return harness::measure(speaker ? harness::through_speaker(s.samples, s.sample_rate) : s.samples,
                                s.sample_rate)
            .loudness;
    };
    std::vector<double> on_phone;
    for (rt::SoundId id : {snd_correct, snd_wrong, snd_win, snd_lost}) on_phone.push_back(loudness(id, true));
    const auto [softest, loudest] = std::minmax_element(on_phone.begin(), on_phone.end());
    EXPECT_LE(*loudest - *softest, 4.0) << "correct, wrong, win, lost through the speaker: " << on_phone[0] << ", "
                                        << on_phone[1] << ", " << on_phone[2] << ", " << on_phone[3] << " dB";
    EXPECT_LE(loudness(snd_wrong, false), loudness(snd_correct, false) - 1.5);
    EXPECT_GE(loudness(snd_wrong, false), loudness(snd_correct, false) - 4.0) << "still clearly heard";
}

TEST(Sounds, TheAssetTableCarriesThem) {
    const auto& table = asset_table().sounds;
    const auto made = make_sounds();
    ASSERT_EQ(table.size(), made.size());
    for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(table[i].samples, made[i].samples) << made[i].name;
}

} // namespace
