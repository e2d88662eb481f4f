#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (with AddressSanitizer, UndefinedBehaviorSanitizer and
# float-cast-overflow) and runs each for a bounded time from its seed corpus in fuzz/corpus/. An input that
# breaks a target is saved under fuzz/crashes/<target>/ (which the test suite replays) and fails the run.
# The targets come from the asan preset's build, so CI compiles the sanitized code once for both its tests
# and its fuzzing.
# Usage: scripts/fuzz.sh [SECONDS, default 60]   (the targets run side by side for that long)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
jobs="${JOBS:-$(nproc)}"
build=build/asan
scripts/setup.sh clang libclang-rt-14-dev

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs" --target script_fuzz options_fuzz settings_fuzz ghost_fuzz

targets=(script options settings ghost)

# One target's run; its exit status and inputs are read from its log afterwards.
fuzz_one() {
    local target="$1"
    # New inputs go to a scratch folder: the checked-in corpus stays the small seed set.
    local scratch status=0
    scratch="$(mktemp -d)"
    "$build/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="fuzz/crashes/$target/" -print_final_stats=1 \
        "$scratch" "fuzz/corpus/$target" >"$build/$target.log" 2>&1 || status=$?
    rm -rf "$scratch"
    echo "$status" >"$build/$target.status"
}

# The targets run side by side, so the whole run takes SECONDS however many there are.
for target in "${targets[@]}"; do
    fuzz_one "$target" &
done
wait

failed=0
for target in "${targets[@]}"; do
    log="$build/$target.log"
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
    if [ "$(cat "$build/$target.status")" -ne 0 ]; then
        failed=1
        echo "fuzz: $target: FAILED after ${runs:-?} inputs; see $log and fuzz/crashes/$target/" >&2
        grep -m 5 -E "ERROR|runtime error|Test unit written" "$log" >&2 || true
    else
        echo "fuzz: $target: ${runs:-?} inputs in ${seconds} s, no crash"
    fi
done
exit "$failed"
