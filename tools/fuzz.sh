#!/usr/bin/env bash
# Runs the start-up fuzzer for a while: fuzz/startup_fuzzer.cpp, seeded from
# fuzz/corpus/startup (kept as is; new finds go to a working corpus in the
# build folder). Fails on any crash, leak, sanitizer report, out-of-range value
# or timeout; the input that did it is left in BUILD/fuzz-artifacts/.
# Usage: tools/fuzz.sh FUZZER SECONDS
set -euo pipefail

bin=${1:?usage: $0 FUZZER SECONDS}
seconds=${2:?usage: $0 FUZZER SECONDS}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(dirname "$bin")
work="$build/fuzz-corpus" artifacts="$build/fuzz-artifacts/"
mkdir -p "$work" "$artifacts"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
export LSAN_OPTIONS=suppressions=$root/tools/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "fuzz: ${seconds}s of start-ups from stored settings"
"$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -dict="$root/fuzz/settings.dict" -artifact_prefix="$artifacts" -print_final_stats=1 \
    "$work" "$root/fuzz/corpus/startup" 2>"$build/fuzz.log" || {
    status=$?
    tail -n 60 "$build/fuzz.log" >&2
    echo "fuzz: FAIL (exit $status); the input is in $artifacts" >&2
    exit 1
}
grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|^#[0-9]+ +DONE' "$build/fuzz.log" || true
echo "fuzz: OK"
