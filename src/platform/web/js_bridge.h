#pragma once
// Calls from the host into the page's glue (web/*.js, the global `ttWeb`).
// Strings cross as UTF-8 bytes in the wasm heap; a text the glue returns is
// parked there and copied out with take_text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/web/frame_encoder.h"

namespace web {

// The asset table, told to the glue before the game starts.
void js_define_font(int id, std::string_view file, double size);
void js_define_sprite(int id, int frames, double width, double height, double xorig, double yorig);
void js_define_sprite_frame(int id, int frame, std::string_view file);

// Width of one line of text in a font at its nominal size, in pixels.
double js_text_width(int font, std::string_view line);
// Line skip of a font at its nominal size, in pixels.
double js_line_skip(int font);

// Draws an encoded frame (see frame_encoder.h) on the canvas: all of it when
// clips is empty, else only inside each clip box the items whose box (one per
// item, in order) meets it. Boxes are x0 y0 x1 y1 in canvas pixels.
void js_render(const EncodedFrame& frame, const std::vector<int>& clips, const std::vector<int>& item_boxes);

// A clip's samples for Web Audio; false if the page has no audio.
bool js_audio_define(int id, const float* samples, std::size_t count, int rate);
void js_audio_play(int id, double gain);

// Speech through the browser's synthesis: a text in a language at gain 0..1,
// cutting off the one before; stop; whether a language has a voice (0 not
// known yet, 1 yes, 2 no).
void js_speech_say(std::string_view text, std::string_view language, double gain);
void js_speech_stop();
int js_speech_voice(std::string_view language);

// The settings text under one key; nothing if absent or unreadable.
bool js_storage_read(std::string_view name, std::string& out);
// Replaces the text under one key in a single step; false if refused.
bool js_storage_write(std::string_view name, std::string_view data);

std::string js_language();
bool js_online();
void js_open_url(std::string_view url);
uint64_t js_entropy();
// Milliseconds from an arbitrary origin, for the frame-rate measurement.
double js_now();
// Milliseconds since 1970 (Date.now), alike in every tab.
double js_wall_now();

// The lock-code digest through the page's Argon2id, loaded on demand.
bool js_digest_create(std::string_view secret, std::string& out);
bool js_digest_verify(std::string_view digest, std::string_view secret);
void js_digest_prepare();
// Whether the page is still fetching the digest library.
bool js_digest_pending();

// Whether the page's storage outlives it (the browser may block storage).
bool js_storage_kept();
// Whether another tab of the site changed its stored files since the last asking.
bool js_storage_changed();
// Asks the browser to keep the site's data when space runs short.
void js_storage_persist();
// Tells the page the game's language (its two-letter code) and, in it, the
// note the page shows over a phone held sideways.
void js_set_language(std::string_view code, std::string_view turn_note);
// Tells the page that the game showed its main menu for the first time.
void js_menu_reached();

} // namespace web
