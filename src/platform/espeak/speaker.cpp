/*
 * Turns text into samples through the speech library, either directly in synthesise or on a
 * Speaker's worker thread. say, cancel and voice leave their wishes in fields guarded by mutex_;
 * run takes them in one locked step and does the slow work unlocked. serial_ connects the two
 * sides: say, cancel and the destructor raise it, and a job whose copied number no longer matches
 * is aborted in collect or discarded before play_.
 */
#include "platform/espeak/speaker.h"

#include <espeak-ng/speak_lib.h>
#include <cstring>

namespace espeak {

namespace {

// The library's state is global: it is started once, from the one thread that uses it.
int sample_rate() {
    // A failed start is remembered as well: the static keeps the non-positive result, and
    // select_voice then refuses every language without trying again.
    static const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    return rate;
}

bool select_voice(const std::string& language) {
    if (sample_rate() <= 0) return false;
    espeak_VOICE v{};
    v.languages = language.c_str();
    return espeak_SetVoiceByProperties(&v) == EE_OK;
}

struct Collect {
    Speech* out;
    const std::function<bool()>* stop;
};

int collect(short* wav, int count, espeak_EVENT* events) {
    const auto* c = static_cast<const Collect*>(events ? events->user_data : nullptr);
    if (!c) return 0;
    if (wav && count > 0) c->out->samples.insert(c->out->samples.end(), wav, wav + count);
    return (*c->stop)() ? 1 : 0; // 1 aborts the synthesis
}

std::optional<Speech> synthesise_unless(const std::string& text, const std::string& language,
                                        const std::function<bool()>& stop) {
    if (!select_voice(language)) return std::nullopt;
    Speech speech;
    speech.rate = sample_rate();
    Collect c{&speech, &stop};
    espeak_SetSynthCallback(collect);
    // The size counts the terminating zero. Passing the address of the local c works because
    // synchronous mode returns only after the last callback.
    if (espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &c) != EE_OK)
        return std::nullopt;
    return speech;
}

} // namespace

std::optional<Speech> synthesise(const std::string& text, const std::string& language) {
    static const std::function<bool()> never = [] { return false; };
    return synthesise_unless(text, language, never);
}

Speaker::Speaker(Play play) : play_(std::move(play)) {}

Speaker::~Speaker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Raising the number makes a running synthesis stop at its next callback, so the join
        // below need not wait for the whole text.
        ++serial_;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void Speaker::start() {
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
}

void Speaker::say(const std::string& text, const std::string& language, double gain) {
    {
        std::lock_guard lock(mutex_);
        request_ = Request{text, language, gain};
        ++serial_;
        // Started under the lock, so that two first callers cannot both create a thread.
        start();
    }
    wake_.notify_all();
}

void Speaker::cancel() {
    std::lock_guard lock(mutex_);
    request_.reset();
    // No wake-up is needed: a busy worker sees the new number when it polls superseded, and an
    // idle one has nothing to do.
    ++serial_;
}

rt::VoiceState Speaker::voice(const std::string& language) {
    {
        std::lock_guard lock(mutex_);
        if (auto it = voices_.find(language); it != voices_.end()) return it->second;
        // The placeholder keeps later calls from queueing the same language again before the
        // worker has answered.
        voices_[language] = rt::VoiceState::Unknown;
        asked_.push_back(language);
        start();
    }
    wake_.notify_all();
    return rt::VoiceState::Unknown;
}

bool Speaker::superseded(uint64_t serial) {
    std::lock_guard lock(mutex_);
    return serial != serial_;
}

void Speaker::run() {
    for (;;) {
        std::optional<Request> job;
        std::vector<std::string> asked;
        uint64_t serial = 0;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || request_ || !asked_.empty(); });
            if (stopping_) return;
            job.swap(request_);
            asked.swap(asked_);
            serial = serial_;
        }
        // Lookups come before the synthesis, so a long text does not delay their answers.
        for (const std::string& language : asked) {
            const bool found = select_voice(language);
            std::lock_guard lock(mutex_);
            voices_[language] = found ? rt::VoiceState::Present : rt::VoiceState::Missing;
        }
        if (!job) continue;
        const std::function<bool()> stop = [&] { return superseded(serial); };
        const auto speech = synthesise_unless(job->text, job->language, stop);
        {
            std::lock_guard lock(mutex_);
            voices_[job->language] = speech ? rt::VoiceState::Present : rt::VoiceState::Missing;
        }
        // Checked once more because a cancel may arrive after the last callback. play_ runs
        // without mutex_ held, so it may itself call say or cancel.
        if (speech && !speech->samples.empty() && !superseded(serial)) play_(*speech, job->gain);
    }
}

} // namespace espeak
