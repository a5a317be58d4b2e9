#include "runtime/digest.h"

#include "platform/web/js_bridge.h"

namespace rt {

// The page's Argon2id makes the same "$argon2id$" texts as the desktop's
// libsodium, with the same costs, so a settings file moves between hosts.
// Until the page has loaded it, nothing can be made or matched.
std::string digest_create(std::string_view secret) {
    std::string out;
    return web::js_digest_create(secret, out) ? out : std::string{};
}

bool digest_verify(const std::string& digest, std::string_view secret) {
    return !digest.empty() && web::js_digest_verify(digest, secret);
}

void digest_prepare() { web::js_digest_prepare(); }

bool digest_pending() { return web::js_digest_pending(); }

} // namespace rt
