#include "modules/parent_digest.h"

#include <cctype>
#include <charconv>
#include <string_view>

#include "runtime/digest.h"

namespace {

using std::string_view;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_b64(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || is_digit(c) || c == '+' || c == '/';
}

int b64_value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (is_digit(c)) return c - '0' + 52;
    return c == '+' ? 62 : 63;
}

// Takes `prefix` off the front of s; false if s does not start with it.
bool eat(string_view& s, string_view prefix) {
    if (s.substr(0, prefix.size()) != prefix) return false;
    s.remove_prefix(prefix.size());
    return true;
}

// A decimal number without sign or leading zero, in lo..hi.
bool eat_number(string_view& s, unsigned long lo, unsigned long hi, unsigned long& out) {
    std::size_t n = 0;
    while (n < s.size() && is_digit(s[n])) ++n;
    if (n == 0 || n > 10 || (n > 1 && s[0] == '0')) return false;
    std::from_chars(s.data(), s.data() + n, out);
    s.remove_prefix(n);
    return out >= lo && out <= hi;
}

// Unpadded standard base64 up to the next '$' (or the end), decoding to
// lo..hi bytes; the unused low bits of the last digit must be zero, as
// libsodium's decoder demands.
bool eat_base64(string_view& s, std::size_t lo, std::size_t hi) {
    std::size_t n = 0;
    while (n < s.size() && is_b64(s[n])) ++n;
    if (n < s.size() && s[n] != '$') return false;
    if (n % 4 == 1) return false;
    const std::size_t bytes = n / 4 * 3 + (n % 4 == 0 ? 0 : n % 4 - 1);
    if (bytes < lo || bytes > hi) return false;
    if (n % 4 != 0) {
        const int spare = n % 4 == 2 ? 4 : 2; // bits beyond the last whole byte
        if ((b64_value(s[n - 1]) & ((1 << spare) - 1)) != 0) return false;
    }
    s.remove_prefix(n);
    return true;
}

} // namespace

bool parent_three_digits(const std::string& s) {
    return s.size() == 3 && is_digit(s[0]) && is_digit(s[1]) && is_digit(s[2]);
}

bool parent_digest_acceptable(const std::string& text) {
    // Argon2's own floors: 8 KiB per lane, one pass, an 8-byte salt, a 16-byte hash.
    if (text.size() >= rt::digest_max_chars) return false;
    string_view s = text;
    unsigned long m = 0, t = 0, p = 0;
    return eat(s, "$argon2id$v=19$m=") && eat_number(s, 8, parent_digest_max_kib, m) && eat(s, ",t=") &&
           eat_number(s, 1, parent_digest_max_passes, t) && m * t <= parent_digest_max_work && eat(s, ",p=") &&
           eat_number(s, 1, 1, p) && eat(s, "$") && eat_base64(s, 8, 64) && eat(s, "$") && eat_base64(s, 16, 64) &&
           s.empty();
}

bool parent_code_usable(const std::string& s) { return parent_three_digits(s) || parent_digest_acceptable(s); }
