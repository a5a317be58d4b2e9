#pragma once
// One-way digests of short secrets (the parental-lock code), in the
// "$argon2id$..." text form. Each host links its implementation: libsodium on
// the desktop and offscreen, the same Argon2id form from a library in the browser.
#include <string>
#include <string_view>

namespace rt {

// The costs every host writes into a fresh digest: Argon2id passes and memory
// in KiB, and the longest digest text (terminator included) any host makes.
inline constexpr unsigned digest_time_cost = 2;
inline constexpr unsigned digest_memory_kib = 8192;
inline constexpr std::size_t digest_max_chars = 128;

// A fresh salted digest of the secret; empty if none could be made.
std::string digest_create(std::string_view secret);
// Whether the secret matches a digest made by digest_create.
bool digest_verify(const std::string& digest, std::string_view secret);
// A code is about to be typed: a host that loads the digest on demand starts
// now, so it is ready when the code is confirmed. Cheap to call every frame.
void digest_prepare();
// Whether the host is still loading its digest: a code confirmed now has to wait.
bool digest_pending();

} // namespace rt
