#pragma once
// The random source: uniform integers and reals, shuffling, fresh seeding.
// Tests seed it, which makes every later "fresh" seeding reproducible too.
#include <cstdint>
#include <random>
#include <vector>

namespace rt {

class Random {
public:
    // Seeds for a reproducible run: later randomize() calls draw their seed from it.
    void seed(uint64_t s);
    // A fresh, unpredictable seed (from the host), or the next reproducible one.
    void randomize(uint64_t entropy);
    // Uniform integer from a to b, both included.
    int irandom_range(int a, int b);
    // Uniform real from a to b.
    double random_range(double a, double b);
    // Shuffles a list uniformly.
    template <class T>
    void shuffle(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i) {
            std::size_t j = static_cast<std::size_t>(irandom_range(0, static_cast<int>(i - 1)));
            std::swap(v[i - 1], v[j]);
        }
    }
    bool seeded() const { return seeded_; }

private:
    std::mt19937_64 gen_{0x5eed};
    std::mt19937_64 seeds_{0};
    bool seeded_ = false;
};

// The runtime's random source.
Random& random();
inline int irandom_range(int a, int b) { return random().irandom_range(a, b); }
inline double random_range(double a, double b) { return random().random_range(a, b); }
// Fresh seeding from an unpredictable value.
void randomize();

} // namespace rt
