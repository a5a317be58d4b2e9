// The desktop's own mixer on SDL's disk driver, which writes the mix to a
// file: clips play at their gain and overlap by adding up (clipped), speech
// plays on its own channel and is cut by the next utterance, and without an
// audio device the game's calls do nothing.
#include <gtest/gtest.h>

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

#include "harness/app.h"
#include "platform/sdl/audio.h"

namespace {

// Mono 44.1 kHz clips of distinct shapes, short enough to end well within a test.
rt::AssetTable test_clips() {
    rt::AssetTable t;
    const auto clip = [](double amp, int period, std::size_t n) {
        rt::SoundDef s;
        s.group = 2;
        for (std::size_t i = 0; i < n; ++i) s.samples.push_back(static_cast<float>(amp * ((i % period) * 2.0 / period - 1)));
        return s;
    };
    t.sounds = {clip(0.6, 50, 3000), clip(0.9, 31, 2000)};
    return t;
}

// What SDL's S16 mixing makes of a clip's sample at a volume of 0..128 (its
// float conversion rounds or truncates, so sums are compared within 3).
int s16_at(float v, int volume) { return static_cast<int>(static_cast<int16_t>(v * 32767.0f)) * volume / 128; }
int clip16(int v) { return std::clamp(v, -32768, 32767); }

// Opens the device on the disk driver into `file`, runs `play`, and returns
// the left channel of what was written once it holds `frames` past the plays.
std::vector<int16_t> recorded(const std::string& file, const rt::AssetTable& assets, std::size_t frames,
                              const std::function<void(sdl::Audio&)>& play) {
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        sdl::Audio audio(assets);
        EXPECT_TRUE(audio.open());
        audio.load_group(2);
        play(audio);
        const auto start = std::ifstream(file, std::ios::ate | std::ios::binary).tellg();
        // Waits for the mix on disk, however long a busy machine takes.
        for (int i = 0; i < 60000; ++i) {
            const auto size = std::ifstream(file, std::ios::ate | std::ios::binary).tellg();
            if (size - start >= static_cast<std::streamoff>(frames * 4)) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<int16_t> left;
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        int16_t l;
        std::memcpy(&l, bytes.data() + i, 2);
        left.push_back(l);
    }
    std::remove(file.c_str());
    return left;
}

// Waits until the disk driver has written a left sample that passes `pred`.
void heard(const std::string& file, const std::function<bool(int16_t)>& pred) {
    for (std::size_t seen = 0;;) {
        std::ifstream in(file, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(seen * 4));
        for (int16_t lr[2]; in.read(reinterpret_cast<char*>(lr), 4); ++seen)
            if (pred(lr[0])) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::size_t onset(const std::vector<int16_t>& s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == 0) ++i;
    return i;
}

TEST(SdlAudio, OverlappingClipsAddUpAtTheirGainsAndEndInSilence) {
    const rt::AssetTable assets = test_clips();
    const std::string file = harness::temp_dir() + "/mix.raw";
    const auto out = recorded(file, assets, 20000, [](sdl::Audio& a) {
        a.play(0, 1.0);
        a.play(1, 0.5);
        a.play(1, 0.5); // the same clip twice at once: twice as loud
    });
    const auto& A = assets.sounds[0].samples;
    const auto& B = assets.sounds[1].samples;
    const std::size_t t0 = onset(out);
    ASSERT_LT(t0 + A.size(), out.size());
    // The second and third play start with the first or a few callbacks later
    // (1024 frames each), as the machine schedules the test thread.
    bool matched = false;
    for (std::size_t k1 = 0; k1 < 8 && !matched; ++k1)
        for (std::size_t k2 = k1; k2 < 8 && !matched; ++k2) {
            const std::size_t t1 = t0 + k1 * 1024, t2 = t0 + k2 * 1024;
            matched = true;
            for (std::size_t t = t0; t < t2 + B.size() + 100 && matched; ++t) {
                int want = 0;
                if (t - t0 < A.size()) want = clip16(want + s16_at(A[t - t0], 128));
                if (t >= t1 && t - t1 < B.size()) want = clip16(want + s16_at(B[t - t1], 64));
                if (t >= t2 && t - t2 < B.size()) want = clip16(want + s16_at(B[t - t2], 64));
                matched = std::abs(out[t] - want) <= 3;
            }
        }
    EXPECT_TRUE(matched) << "the mix is not the clips added at their gains";
}

TEST(SdlAudio, SpeechIsConvertedPlaysBesideClipsAndIsCutByTheNextUtterance) {
    const rt::AssetTable assets = test_clips();
    const std::string file = harness::temp_dir() + "/speech.raw";
    // Two "utterances" at 22050 Hz: a long steady one and a short one.
    const std::vector<int16_t> first(30 * 22050, 8000), second(2205, -8000);
    const auto out = recorded(file, assets, 40000, [&](sdl::Audio& a) {
        a.play_speech(first, 22050, 1.0);
        heard(file, [](int16_t v) { return v > 4000; });
        a.play_speech(second, 22050, 0.5);
    });
    // Resampling rings a little at the edges: levels are compared within 1 %.
    const auto first_where = [&](std::size_t from, auto pred) {
        while (from < out.size() && !pred(out[from])) ++from;
        return from;
    };
    const std::size_t t0 = first_where(0, [](int v) { return v > 4000; });
    ASSERT_LT(t0 + 200, out.size());
    EXPECT_NEAR(out[t0 + 100], 8000, 80);
    const std::size_t cut = first_where(t0, [](int v) { return v < -2000; });
    ASSERT_LT(cut + 200, out.size()) << "the second utterance never played";
    EXPECT_LT(cut - t0, 30 * 44100u) << "the first utterance was not cut";
    EXPECT_NEAR(out[cut + 100], -4000, 40); // at half gain
    const std::size_t end = first_where(cut, [](int v) { return v > -2000; });
    EXPECT_NEAR(static_cast<double>(end - cut), 4410, 64); // twice the samples at twice the rate
    for (std::size_t t = end + 200; t < out.size(); ++t)
        ASSERT_LT(std::abs(out[t]), 100) << "the first utterance came back at " << t;
}

TEST(SdlAudio, WithoutADeviceEverythingIsSilentAndWorks) {
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const rt::AssetTable assets = test_clips();
    sdl::Audio audio(assets);
    EXPECT_FALSE(audio.open());
    EXPECT_TRUE(audio.load_group(2));
    audio.play(0, 1);
    audio.play_speech(std::vector<int16_t>(100, 1), 22050, 1);
    audio.stop_speech();
}

} // namespace
