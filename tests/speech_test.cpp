// Reading aloud: the sound page's switch (off by default, stored, read
// leniently, "no voice" where the host has none), each new question and each
// result spoken once in the game's language at the effects gain, and the
// spoken forms of every language synthesised by the real libespeak-ng.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <mutex>
#include <thread>

#include "game/core/game_main.h"
#include "game/core/questions.h"
#include "harness/game_play.h"
#include "harness/pages.h"
#include "localization/language.h"
#include "menus/sound.h"
#include "platform/espeak/speaker.h"
#include "runtime/audio.h"
#include "shell/global.h"

namespace {

using harness::App;
using harness::press;

std::string row(App& app) {
    for (const auto& item : app.frame().items)
        if (const auto* t = std::get_if<rt::TextCmd>(&item.cmd); t && t->text.rfind(ltext(txt_read_aloud), 0) == 0)
            return t->text;
    return {};
}

// The current question as English reads it aloud.
std::string shown(const game_main& gm) {
    return std::to_string(gm.Number_1) + " times " + std::to_string(gm.Number_2);
}

TEST(Speech, TheSwitchIsOffByDefaultStoredAndReadLeniently) {
    const std::string dir = harness::temp_dir();
    {
        App app(offscreen::phone(), 1, dir);
        harness::open_page(app, 4);
        EXPECT_EQ(row(app), "Read aloud: Off");
        ASSERT_TRUE(press(app, "Read aloud: Off"));
        EXPECT_EQ(row(app), "Read aloud: On");
        app.let_save();
        EXPECT_NE(app.settings()->find("Read_aloud=1\n"), std::string::npos) << *app.settings();
    }
    App app(offscreen::phone(), 1, dir);
    EXPECT_EQ(global.Read_aloud, 1);
    // Anything but 1 is off, as a broken value of any key reads as its default.
    for (const char* value : {"2", "yes", "0.5", "-1", ""}) {
        harness::write_settings(dir, std::string("[Volume]\nRead_aloud=") + value + "\n");
        App again(offscreen::phone(), 1, dir);
        EXPECT_EQ(global.Read_aloud, 0) << value;
    }
}

TEST(Speech, WithoutAVoiceTheRowSaysSo) {
    offscreen::DeviceSpec device = offscreen::phone();
    device.voices = false;
    App app(device);
    harness::open_page(app, 4);
    EXPECT_EQ(row(app), "Read aloud: Off"); // the host is not asked while it is off
    ASSERT_TRUE(press(app, "Read aloud: Off"));
    EXPECT_EQ(row(app), "Read aloud: no voice");
    ASSERT_TRUE(press(app, "Read aloud: no voice"));
    EXPECT_EQ(row(app), "Read aloud: Off");
}

TEST(Speech, EachNewQuestionAndTheResultAreSpokenOnceAtTheEffectsGain) {
    for (const int on : {0, 1}) {
        SCOPED_TRACE(on);
        App app;
        game_main& gm = harness::enter_game(app);
        global.Read_aloud = on;
        global.Effect_volume = 0.4;
        sc_audio_create();
        ASSERT_TRUE(press(app, "Choice"));
        ASSERT_TRUE(press(app, "Time run"));
        ASSERT_TRUE(app.tap_label("Start"));
        app.run(30);
        std::vector<std::string> want = {shown(gm)};
        for (int round = 1; round <= 10; ++round) {
            harness::tap_offer(app, 2);
            app.settle();
            app.run(20);
            want.push_back(round < 10 ? shown(gm) : "Finished!");
        }
        ASSERT_EQ(gm.Win, 1);
        app.run(60);
        const auto& said = rt::speech_said();
        if (!on) {
            EXPECT_TRUE(said.empty()) << "spoke with the switch off";
            continue;
        }
        std::vector<std::string> texts;
        for (const auto& u : said) {
            texts.push_back(u.text);
            EXPECT_EQ(u.language, "en");
            EXPECT_DOUBLE_EQ(u.gain, volume_gain(0.4));
        }
        EXPECT_EQ(texts, want);
    }
}

TEST(Speech, QuestionsAreSpokenInTheGamesLanguageAndMutedSpeechIsSilent) {
    App app;
    game_main& gm = harness::enter_game(app);
    global.Read_aloud = 1;
    global.Language = 1; // Czech, as the language cycle sets it
    gm.Number_1 = 7, gm.Number_2 = 8;
    sc_hint_offers(gm);
    sc_question_shown(gm);
    sc_question_shown(gm); // shown again: not spoken again
    ASSERT_EQ(rt::speech_said().size(), 1u);
    EXPECT_EQ(rt::speech_said().back().text, "7 krát 8");
    EXPECT_EQ(rt::speech_said().back().language, "cs");
    global.Effect_volume = 0;
    sc_audio_create();
    sc_hint_offers(gm);
    sc_question_shown(gm);
    EXPECT_EQ(rt::speech_said().size(), 1u) << "a muted game speaks";
}

double rms(const std::vector<int16_t>& s) {
    double sum = 0;
    for (const int16_t v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

// Every language of po/LINGUAS, through its own catalogue's spoken form and
// its own espeak-ng voice: audible, and longer for more words.
TEST(Speech, EveryLanguagesSpokenQuestionIsAudibleAndGrowsWithTheWords) {
    App app;
    std::ifstream linguas(std::string(TT_SOURCE_DIR) + "/po/LINGUAS");
    std::vector<std::string> codes = {"en"};
    for (std::string line; std::getline(linguas, line);)
        if (!line.empty() && line[0] != '#') codes.push_back(line);
    ASSERT_EQ(codes.size(), 10u);
    for (std::size_t lang = 0; lang < codes.size(); ++lang) {
        SCOPED_TRACE(codes[lang]);
        global.Language = static_cast<int>(lang);
        ASSERT_EQ(Kestro_language_code(), codes[lang]);
        const std::string short_q = ltext_numbers(txt_spoken_question, 2, 3);
        const std::string long_q = ltext_numbers(txt_spoken_question, 17, 19);
        EXPECT_NE(short_q.find('2'), std::string::npos);
        EXPECT_NE(short_q.find('3'), std::string::npos);
        const auto a = espeak::synthesise(short_q, codes[lang]);
        const auto b = espeak::synthesise(long_q, codes[lang]);
        ASSERT_TRUE(a && b) << "no voice";
        EXPECT_GT(rms(a->samples), 500) << short_q;
        EXPECT_GT(a->samples.size(), static_cast<std::size_t>(a->rate / 2)) << short_q; // over half a second
        EXPECT_GT(b->samples.size(), a->samples.size() * 5 / 4) << long_q;
    }
    EXPECT_FALSE(espeak::synthesise("7 times 8", "xx")) << "a missing voice speaks";
}

// The worker answers a voice query without blocking, and of two texts said
// one after the other the later is the last played.
TEST(Speech, TheSpeakerWorksOffTheCallersThreadAndKeepsOnlyTheLatest) {
    std::mutex m;
    std::vector<std::size_t> played;
    espeak::Speaker speaker([&](const espeak::Speech& s, double) {
        std::lock_guard lock(m);
        played.push_back(s.samples.size());
    });
    EXPECT_EQ(speaker.voice("de"), rt::VoiceState::Unknown);
    speaker.say("eins", "de", 1);
    speaker.say("siebzehn mal neunzehn", "de", 1);
    rt::VoiceState de = rt::VoiceState::Unknown, xx = rt::VoiceState::Unknown;
    for (int i = 0; i < 600000 && (de == rt::VoiceState::Unknown || xx == rt::VoiceState::Unknown); ++i) {
        de = speaker.voice("de");
        xx = speaker.voice("xx");
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    EXPECT_EQ(de, rt::VoiceState::Present);
    EXPECT_EQ(xx, rt::VoiceState::Missing);
    for (int i = 0; i < 600000; ++i) {
        {
            std::lock_guard lock(m);
            if (!played.empty() && played.back() > 22050) break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    std::lock_guard lock(m);
    ASSERT_FALSE(played.empty());
    EXPECT_GT(played.back(), 22050u) << "the later, longer text was not the last played";
}

} // namespace
