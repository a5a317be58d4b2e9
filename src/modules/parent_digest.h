#pragma once
// Which stored lock codes the game trusts. A stored code is read from a file
// anyone can edit, and its digest names its own cost, so only the forms the
// game writes itself are taken: three plain digits (the older form) or an
// Argon2id digest whose costs stay near the game's own.
#include <string>

#include "runtime/digest.h"

// Bounds on a stored digest's costs, so that no code takes a phone much more
// than half a second to check: memory and passes each at most twice the
// game's own, and the two together (memory times passes, which the time
// follows) at most three times. tools/digest-cost.sh measures it: the browser
// build's Argon2id checks the game's own digest in about 0.045 s on a desktop
// core and 0.13 s at the bound; a phone, taken as four times slower (as the
// browser figures here model one), about 0.2 and 0.55 s.
inline constexpr unsigned long parent_digest_max_kib = 2ul * rt::digest_memory_kib;
inline constexpr unsigned long parent_digest_max_passes = 2ul * rt::digest_time_cost;
inline constexpr unsigned long parent_digest_max_work = 3ul * rt::digest_memory_kib * rt::digest_time_cost;

// Whether the text is a well-formed "$argon2id$v=19$m=..,t=..,p=1$salt$hash"
// with its memory and time cost within the bounds above.
bool parent_digest_acceptable(const std::string& s);
// Whether the text is exactly three decimal digits.
bool parent_three_digits(const std::string& s);
// Whether some typed code can open a lock stored as this text, at a bounded cost.
bool parent_code_usable(const std::string& s);
