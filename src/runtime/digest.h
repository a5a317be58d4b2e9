#pragma once
// One-way digests of short secrets (the parental-lock code), in the
// "$argon2id$..." text form. Each host links its implementation: libsodium on
// the desktop and offscreen, the same function from the browser's libsodium.
#include <string>
#include <string_view>

namespace rt {

// A fresh salted digest of the secret; empty if none could be made.
std::string digest_create(std::string_view secret);
// Whether the secret matches a digest made by digest_create.
bool digest_verify(const std::string& digest, std::string_view secret);

} // namespace rt
