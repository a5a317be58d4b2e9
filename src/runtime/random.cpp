/*
 * Draws uniform numbers from one generator, while a second one supplies repeatable seeds once a
 * seed was given.
 */
#include "runtime/random.h"

#include <algorithm>

namespace rt {

void Random::seed(uint64_t s) {
    seeded_ = true;
    seeds_.seed(s);
    gen_.seed(s);
}

void Random::randomize(uint64_t entropy) { gen_.seed(seeded_ ? seeds_() : entropy); }

int Random::irandom_range(int a, int b) {
    if (a > b) std::swap(a, b);
    return std::uniform_int_distribution<int>(a, b)(gen_);
}

double Random::random_range(double a, double b) {
    if (a > b) std::swap(a, b);
    // With equal bounds the half-open range [a, b) would be empty.
    if (a == b) return a;
    return std::uniform_real_distribution<double>(a, b)(gen_);
}

} // namespace rt
