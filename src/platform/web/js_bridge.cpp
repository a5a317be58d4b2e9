/*
 * Carries calls from C++ to the page's global ttWeb object and brings the answers back. Each
 * wrapper in namespace web breaks strings and vectors into pointers and lengths for an EM_JS
 * function, whose body hands them to the glue along with a view of the wasm heap. Flags cross as 0
 * or 1 and become bool again on the C++ side. Texts coming back take two calls: the first yields a
 * length, the second fills a buffer of that size.
 */
#include "platform/web/js_bridge.h"

#include <emscripten.h>

// Bodies stay plain calls: emcc's optimiser rewrites the JS it is given, so
// the real work lives in the glue, which it never sees.

// clang-format off
EM_JS(void, tt_js_define_font, (int id, const char* file, int len, double size), {
    ttWeb.defineFont(id, ttWeb.text(HEAPU8, file, len), size);
});
EM_JS(void, tt_js_define_sprite, (int id, int frames, double w, double h, double xo, double yo), {
    ttWeb.defineSprite(id, frames, w, h, xo, yo);
});
// The glue receives an address and a byte count, so the text needs no terminating zero.
EM_JS(void, tt_js_define_sprite_frame, (int id, int frame, const char* file, int len), {
    ttWeb.defineSpriteFrame(id, frame, ttWeb.text(HEAPU8, file, len));
});
EM_JS(double, tt_js_text_width, (int font, const char* s, int len), {
    return ttWeb.textWidth(font, ttWeb.text(HEAPU8, s, len));
});
EM_JS(double, tt_js_line_skip, (int font), {
    return ttWeb.lineSkip(font);
});
// Pointers are byte addresses, while HEAPF64 and HEAP32 are indexed by element: address 4096 is
// index 512 for the 8-byte doubles (>> 3) and 1024 for the 4-byte ints (>> 2). The text stays
// unshifted because HEAPU8 counts bytes.
EM_JS(void, tt_js_render, (const double* ops, int count, const char* text, int text_len, const int* clips,
                          int clip_count, const int* boxes), {
    ttWeb.render(HEAPF64, ops >> 3, count, HEAPU8, text, text_len, HEAP32, clips >> 2, clip_count, boxes >> 2);
});
EM_JS(int, tt_js_audio_define, (int id, const float* samples, int count, int rate), {
    return ttWeb.audioDefine(id, HEAPF32, samples >> 2, count, rate) ? 1 : 0;
});
EM_JS(void, tt_js_audio_play, (int id, double gain), {
    ttWeb.audioPlay(id, gain);
});
EM_JS(void, tt_js_speech_say, (const char* text, int len, const char* lang, int lang_len, double gain), {
    ttWeb.speechSay(ttWeb.text(HEAPU8, text, len), ttWeb.text(HEAPU8, lang, lang_len), gain);
});
EM_JS(void, tt_js_speech_stop, (), {
    ttWeb.speechStop();
});
EM_JS(int, tt_js_speech_voice, (const char* lang, int len), {
    return ttWeb.speechVoice(ttWeb.text(HEAPU8, lang, len));
});
// Returns the parked text's length in bytes, or a negative number when there is nothing to take.
// The text itself follows through tt_js_take_text, once the caller has a buffer of that size.
EM_JS(int, tt_js_storage_read, (const char* name, int len), {
    return ttWeb.storageRead(ttWeb.text(HEAPU8, name, len));
});
EM_JS(int, tt_js_storage_write, (const char* name, int nlen, const char* data, int dlen), {
    return ttWeb.storageWrite(ttWeb.text(HEAPU8, name, nlen), ttWeb.text(HEAPU8, data, dlen)) ? 1 : 0;
});
EM_JS(void, tt_js_take_text, (char* out, int cap), {
    ttWeb.takeText(HEAPU8, out, cap);
});
EM_JS(int, tt_js_language, (), {
    return ttWeb.language();
});
EM_JS(int, tt_js_online, (), {
    return ttWeb.online() ? 1 : 0;
});
EM_JS(void, tt_js_open_url, (const char* url, int len), {
    ttWeb.openUrl(ttWeb.text(HEAPU8, url, len));
});
// A double holds every unsigned 32-bit value exactly; an int result would turn those from 2^31 up
// negative.
EM_JS(double, tt_js_random32, (), {
    return ttWeb.random32();
});
// A monotonic clock, fit for measuring durations; Date.now below follows the system clock and can
// jump when that is set.
EM_JS(double, tt_js_now, (), {
    return performance.now();
});
EM_JS(double, tt_js_wall_now, (), {
    return Date.now();
});
// Answers like tt_js_storage_read: a length first, with the digest text left for tt_js_take_text.
EM_JS(int, tt_js_digest_create, (const char* s, int len), {
    return ttWeb.digestCreate(ttWeb.text(HEAPU8, s, len));
});
EM_JS(int, tt_js_digest_verify, (const char* d, int dlen, const char* s, int slen), {
    return ttWeb.digestVerify(ttWeb.text(HEAPU8, d, dlen), ttWeb.text(HEAPU8, s, slen)) ? 1 : 0;
});
EM_JS(void, tt_js_digest_prepare, (), {
    ttWeb.digestPrepare();
});
EM_JS(int, tt_js_digest_pending, (), {
    return ttWeb.digestPending() ? 1 : 0;
});
EM_JS(int, tt_js_storage_kept, (), {
    return ttWeb.storageKept() ? 1 : 0;
});
EM_JS(int, tt_js_storage_changed, (), {
    return ttWeb.storageChanged() ? 1 : 0;
});
EM_JS(void, tt_js_storage_persist, (), {
    ttWeb.storagePersist();
});
EM_JS(void, tt_js_set_language, (const char* code, int len, const char* note, int nlen), {
    ttWeb.setLanguage(ttWeb.text(HEAPU8, code, len), ttWeb.text(HEAPU8, note, nlen));
});
EM_JS(void, tt_js_menu_reached, (), {
    ttWeb.menuReached();
});
// clang-format on

namespace web {

namespace {
int len_of(std::string_view s) { return static_cast<int>(s.size()); }

// Copies the text the glue parked (n bytes) into out.
bool take(int n, std::string& out) {
    // A negative length means no text, and out is left as it was. Zero is a success with an empty
    // text, so a stored empty file differs from an absent one.
    if (n < 0) return false;
    // The string must have its full size before the call, because the glue writes straight into
    // its buffer.
    out.assign(static_cast<std::size_t>(n), '\0');
    if (n > 0) tt_js_take_text(out.data(), n);
    return true;
}
} // namespace

void js_define_font(int id, std::string_view file, double size) {
    tt_js_define_font(id, file.data(), len_of(file), size);
}
void js_define_sprite(int id, int frames, double width, double height, double xorig, double yorig) {
    tt_js_define_sprite(id, frames, width, height, xorig, yorig);
}
void js_define_sprite_frame(int id, int frame, std::string_view file) {
    tt_js_define_sprite_frame(id, frame, file.data(), len_of(file));
}
double js_text_width(int font, std::string_view line) { return tt_js_text_width(font, line.data(), len_of(line)); }
double js_line_skip(int font) { return tt_js_line_skip(font); }
void js_render(const EncodedFrame& frame, const std::vector<int>& clips, const std::vector<int>& item_boxes) {
    // The clip count is in boxes, not ints: 8 ints are 2 boxes. The item boxes go without a count,
    // as there is one for each item of the frame. An empty clips gives count 0, which asks for the
    // whole frame.
    tt_js_render(frame.ops.data(), static_cast<int>(frame.ops.size()), frame.text.data(),
                 static_cast<int>(frame.text.size()), clips.data(), static_cast<int>(clips.size() / 4),
                 item_boxes.data());
}
bool js_audio_define(int id, const float* samples, std::size_t count, int rate) {
    return tt_js_audio_define(id, samples, static_cast<int>(count), rate) != 0;
}
void js_audio_play(int id, double gain) { tt_js_audio_play(id, gain); }

void js_speech_say(std::string_view text, std::string_view language, double gain) {
    tt_js_speech_say(text.data(), static_cast<int>(text.size()), language.data(), static_cast<int>(language.size()), gain);
}
void js_speech_stop() { tt_js_speech_stop(); }
int js_speech_voice(std::string_view language) {
    return tt_js_speech_voice(language.data(), static_cast<int>(language.size()));
}
bool js_storage_read(std::string_view name, std::string& out) {
    return take(tt_js_storage_read(name.data(), len_of(name)), out);
}
bool js_storage_write(std::string_view name, std::string_view data) {
    return tt_js_storage_write(name.data(), len_of(name), data.data(), len_of(data)) != 0;
}
std::string js_language() {
    std::string s;
    // The result of take is ignored on purpose: without an answer s is still empty, and that is
    // what the caller gets.
    take(tt_js_language(), s);
    return s;
}
bool js_online() { return tt_js_online() != 0; }
void js_open_url(std::string_view url) { tt_js_open_url(url.data(), len_of(url)); }
uint64_t js_entropy() {
    // Two draws make one 64-bit value. With both below 2^32 the halves do not overlap, so the xor
    // simply joins them: hi 1 and lo 2 give 4294967298.
    const auto hi = static_cast<uint64_t>(tt_js_random32());
    const auto lo = static_cast<uint64_t>(tt_js_random32());
    return (hi << 32) ^ lo;
}
double js_now() { return tt_js_now(); }
double js_wall_now() { return tt_js_wall_now(); }
bool js_digest_create(std::string_view secret, std::string& out) {
    // Stricter than js_storage_read: an empty text counts as a failure too, since no digest is
    // empty.
    return take(tt_js_digest_create(secret.data(), len_of(secret)), out) && !out.empty();
}
bool js_digest_verify(std::string_view digest, std::string_view secret) {
    return tt_js_digest_verify(digest.data(), len_of(digest), secret.data(), len_of(secret)) != 0;
}
void js_digest_prepare() { tt_js_digest_prepare(); }
bool js_digest_pending() { return tt_js_digest_pending() != 0; }
bool js_storage_kept() { return tt_js_storage_kept() != 0; }
bool js_storage_changed() { return tt_js_storage_changed() != 0; }
void js_storage_persist() { tt_js_storage_persist(); }
void js_set_language(std::string_view code, std::string_view turn_note) {
    tt_js_set_language(code.data(), len_of(code), turn_note.data(), len_of(turn_note));
}
void js_menu_reached() { tt_js_menu_reached(); }

} // namespace web
