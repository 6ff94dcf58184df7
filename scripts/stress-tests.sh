#!/usr/bin/env bash
# Runs the whole suite (or the tests a ctest filter picks) again and again
# while one busy loop per core loads the machine, and counts the runs that
# failed. A test that fails here and nowhere else assumes how long something
# takes, or has found a race. For people hunting such faults, not for CI.
#
# usage: scripts/stress-tests.sh RUNS [CTEST_FILTER]
#   BUILD_DIR  a build folder with the tests, used as it is (default: build/,
#              set up and built first)
#   CORES      holds the tests to these cores, as a small machine would run
#              them, e.g. CORES=0,1 (the busy loops still take every core)
#   BUSY       how many busy loops (default: one per core; 0 where another
#              run already loads the machine)
#   LOGS       where the output of each failed run is kept
#              (default: stress-logs/ in the build folder)
# Examples: LANG=de_DE.UTF-8 scripts/stress-tests.sh 20
#           CORES=0,1 scripts/stress-tests.sh 100 player
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

if [[ $# -lt 1 || $# -gt 2 || ! "$1" =~ ^[1-9][0-9]*$ ]]; then
    sed -n 's/^# \{0,1\}//; 7,17p' "$0" >&2
    exit 2
fi
runs="$1"
filter=()
[[ $# -eq 2 ]] && filter=(-R "$2")

if [[ -n "${BUILD_DIR:-}" ]]; then
    build="$(cd "$BUILD_DIR" && pwd)"
else
    build="$root/build"
    bash "$root/scripts/build.sh"
fi
logs="${LOGS:-$build/stress-logs}"
mkdir -p "$logs"

pin=()
jobs="$(nproc)"
if [[ -n "${CORES:-}" ]]; then
    pin=(taskset -c "$CORES")
    jobs="$(taskset -c "$CORES" nproc)"
fi

busy=()
stop_load() {
    [[ ${#busy[@]} -gt 0 ]] && kill "${busy[@]}" 2>/dev/null
    wait 2>/dev/null || true
}
trap stop_load EXIT
trap 'exit 130' INT TERM
loops="${BUSY:-$(nproc)}"
for _ in $(seq "$loops"); do
    ( while :; do :; done ) &
    busy+=($!)
done

echo "stress: $runs runs of ctest ${filter[*]} -j$jobs ${CORES:+on cores $CORES }beside $loops busy loops, LANG=${LANG:-}"
failed=0
cd "$build"
for i in $(seq "$runs"); do
    log="$logs/run-$i.log"
    start=$SECONDS
    if "${pin[@]}" ctest --output-on-failure -j"$jobs" "${filter[@]}" >"$log" 2>&1; then
        echo "run $i: passed ($((SECONDS - start)) s)"
        rm -f "$log"
    else
        failed=$((failed + 1))
        names="$(sed -En 's/^[[:space:]]*[0-9]+ - (.*) \(.*\)$/\1/p' "$log" | tr '\n' ' ')"
        echo "run $i: FAILED ($((SECONDS - start)) s): ${names:-see the log} -> $log"
    fi
done
echo "stress: $((runs - failed)) passed, $failed failed"
[[ $failed -eq 0 ]]
