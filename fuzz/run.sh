#!/usr/bin/env bash
# Builds the fuzz targets and runs each for the given number of seconds (30 by
# default), starting from its seeds in fuzz/corpus. Fails on the first finding;
# the input that caused it is kept in the build folder's artifacts/.
#   bash fuzz/run.sh [seconds]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

SECONDS_EACH="${1:-30}"
FUZZ_BUILD="${KELVARIN_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
TARGETS=(fuzz_readresistors fuzz_strtofloat fuzz_rformat fuzz_monostable fuzz_astable)

# libFuzzer comes with clang's runtime libraries.
install_missing cmake make clang libclang-rt-14-dev
if [[ ! -f "$FUZZ_BUILD/CMakeCache.txt" ]]; then
    cmake -S "$ROOT/fuzz" -B "$FUZZ_BUILD" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$FUZZ_BUILD" --parallel "$(nproc)"

# Leaks are findings too; the first error ends a run.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
unset LSAN_OPTIONS

for target in "${TARGETS[@]}"; do
    # New inputs go to a working corpus in the build folder; the committed seeds stay as they are.
    corpus="$FUZZ_BUILD/corpus/$target"
    artifacts="$FUZZ_BUILD/artifacts"
    mkdir -p "$corpus" "$artifacts"
    echo "== $target for $SECONDS_EACH s"
    if ! "$FUZZ_BUILD/$target" -max_total_time="$SECONDS_EACH" -timeout=10 -max_len=4096 \
            -print_final_stats=1 -artifact_prefix="$artifacts/$target-" \
            "$corpus" "$ROOT/fuzz/corpus/$target" 2>"$FUZZ_BUILD/$target.log"; then
        tail -n 60 "$FUZZ_BUILD/$target.log" >&2
        echo "$target found a fault; the input is in $artifacts" >&2
        exit 1
    fi
    grep -E '^stat::number_of_executed_units|^Done' "$FUZZ_BUILD/$target.log" || true
done
echo "No findings."
