// Seconds libsodium takes to check a lock code against an Argon2id digest, at
// the costs named on the command line ("M,T": KiB and passes): median and
// min-max of RUNS checks each. Built and run by tools/digest-cost.sh.
#include <sodium.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

static int by_value(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

int main(int argc, char** argv) {
    if (sodium_init() < 0) return 1;
    const int runs = getenv("RUNS") ? atoi(getenv("RUNS")) : 7;
    if (runs < 1 || runs > 100) return 2;
    double took[100];
    for (int i = 1; i < argc; ++i) {
        unsigned long m = 0, t = 0;
        if (sscanf(argv[i], "%lu,%lu", &m, &t) != 2) return 2;
        char digest[crypto_pwhash_STRBYTES];
        if (crypto_pwhash_str_alg(digest, "357", 3, t, (size_t)m * 1024, crypto_pwhash_ALG_ARGON2ID13) != 0) return 1;
        for (int r = 0; r < runs; ++r) {
            const double t0 = now();
            if (crypto_pwhash_str_verify(digest, "357", 3) != 0) return 1;
            took[r] = now() - t0;
        }
        qsort(took, runs, sizeof took[0], by_value);
        printf("native m=%lu,t=%lu: %.3f s (%.3f-%.3f)\n", m, t, took[runs / 2], took[0], took[runs - 1]);
    }
    return 0;
}
