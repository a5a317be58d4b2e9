#include "runtime/digest.h"

#include <sodium.h>

namespace rt {

namespace {
// Argon2id with a small memory cost: the secret is a three-digit code, so the
// digest's job is to keep it out of the settings file in the clear, and the
// game must stay light on memory. Verification reads the cost from the text.
constexpr unsigned long long ops_limit = digest_time_cost;
constexpr std::size_t mem_limit = std::size_t{digest_memory_kib} << 10;
static_assert(ops_limit == crypto_pwhash_OPSLIMIT_INTERACTIVE);
static_assert(digest_max_chars == crypto_pwhash_STRBYTES);

bool ready() {
    static const bool ok = sodium_init() >= 0;
    return ok;
}
} // namespace

std::string digest_create(std::string_view secret) {
    if (!ready()) return {};
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, secret.data(), secret.size(), ops_limit, mem_limit) != 0) return {};
    return out;
}

void digest_prepare() { ready(); }

bool digest_pending() { return false; }

bool digest_verify(const std::string& digest, std::string_view secret) {
    if (!ready() || digest.empty() || digest.size() >= crypto_pwhash_STRBYTES) return false;
    // -1: a text the library cannot parse at all, so no code could match it.
    if (crypto_pwhash_str_needs_rehash(digest.c_str(), ops_limit, mem_limit) == -1) return false;
    return crypto_pwhash_str_verify(digest.c_str(), secret.data(), secret.size()) == 0;
}

} // namespace rt
