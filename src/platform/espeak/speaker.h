#pragma once
// Speech on the desktop through libespeak-ng: texts are synthesised on a
// worker thread of their own into a buffer that the host plays through its
// own audio, so no frame ever waits for a voice. The library is started on
// the worker the first time anything is asked of it, never at start-up.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "runtime/host.h"

namespace espeak {

// Mono 16-bit samples at a rate.
struct Speech {
    std::vector<int16_t> samples;
    int rate = 0;
};

// Synthesises a text in the voice of a language (two letters), whole; nothing
// when the library or the voice is missing. Calls from one thread at a time.
std::optional<Speech> synthesise(const std::string& text, const std::string& language);

class Speaker {
public:
    // Receives each finished utterance with its gain, on the worker thread.
    using Play = std::function<void(const Speech&, double gain)>;
    explicit Speaker(Play play);
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    // Asks for a text to be spoken; replaces what is waiting, and an utterance
    // still being synthesised is dropped.
    void say(const std::string& text, const std::string& language, double gain);
    // Drops what is waiting or being synthesised.
    void cancel();
    // Whether a language has a voice: Unknown until the worker has looked.
    rt::VoiceState voice(const std::string& language);

private:
    struct Request {
        std::string text, language;
        double gain = 0;
    };
    void start();
    void run();
    bool superseded(uint64_t serial);

    Play play_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Request> request_;
    std::vector<std::string> asked_;                // languages whose voice is to be looked up
    std::map<std::string, rt::VoiceState> voices_; // what the worker found
    uint64_t serial_ = 0;                           // counts requests and cancels
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace espeak
