#pragma once
// Which stored lock codes the game trusts. A stored code is read from a file
// anyone can edit, and its digest names its own cost, so only the forms the
// game writes itself are taken: three plain digits (the older form) or an
// Argon2id digest whose costs stay near the game's own.
#include <string>

// Bounds on a stored digest's costs: at most this many times the game's own.
inline constexpr unsigned parent_digest_cost_factor = 4;

// Whether the text is a well-formed "$argon2id$v=19$m=..,t=..,p=1$salt$hash"
// with its memory and time cost within the bounds above.
bool parent_digest_acceptable(const std::string& s);
// Whether the text is exactly three decimal digits.
bool parent_three_digits(const std::string& s);
// Whether some typed code can open a lock stored as this text, at a bounded cost.
bool parent_code_usable(const std::string& s);
