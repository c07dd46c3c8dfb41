#!/usr/bin/env bash
# Runs each libFuzzer program of a fuzz build for a fixed time, side by side. A fuzz build is a
# sanitizer build with the libFuzzer programs (.ci/run's sanitizer build, build-asan, is one):
#   TOLVA_BUILD_DIR=build-asan TOLVA_CMAKE_ARGS="-DTOLVA_SANITIZE=ON -DTOLVA_FUZZ=ON" \
#     TOLVA_BUILD_TARGETS="framework_fuzzer engine_fuzzer" scripts/setup.sh
#
#   scripts/fuzz.sh BUILD_DIR [SECONDS_PER_PROGRAM]
#
# Seeds: the hand-made seeds, every regression fixture and, when TOLVA_PDFIUM_TEST_FILES names
# PDFium's test files, the smallest of those. Every seed runs first, then new inputs are tried
# until the time given has passed since the start (seeds included). New inputs go to a temporary corpus; a
# finding (a crash, a sanitizer report, a broken save invariant, an input slower than 60 s, a runaway
# allocation) is kept in BUILD_DIR/fuzz-findings and fails the run. Reproduce it in any build with
# BUILD_DIR/tests/fuzz/<program>_fuzz_replay FILE, fix it, and add the file to tests/fuzz/regressions.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:?usage: scripts/fuzz.sh BUILD_DIR [SECONDS_PER_PROGRAM]}
seconds=${2:-60}
build=$(cd "$build" && pwd)
findings="$build/fuzz-findings"
mkdir -p "$findings"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seeds="$work/seeds"
mkdir "$seeds"
cp "$root"/tests/fuzz/seeds/* "$root"/tests/fuzz/regressions/* "$seeds/"
if [ -n "${TOLVA_PDFIUM_TEST_FILES:-}" ] && [ -d "$TOLVA_PDFIUM_TEST_FILES" ]; then
  # The small files reach the most structure per second; the corpus test runs all of them.
  # The list goes through a file: `head` stopping early would end `sort` with SIGPIPE, which
  # pipefail takes for a failure once the list is longer than a pipe holds.
  find "$TOLVA_PDFIUM_TEST_FILES" -name '*.pdf' -size -2k -print0 | sort -z >"$work/small-files"
  head -z -n 150 "$work/small-files" |
    while IFS= read -r -d '' file; do
      cp "$file" "$seeds/pdfium-$(basename "$(dirname "$file")")-$(basename "$file")"
    done
fi

programs=(framework engine)
for program in "${programs[@]}"; do
  [ -x "$build/fuzz/${program}_fuzzer" ] ||
    { echo "fuzz: $build/fuzz/${program}_fuzzer is missing (a -DTOLVA_FUZZ=ON build makes it)" >&2; exit 1; }
done

echo "fuzz: ${programs[*]} side by side, $seconds s each after $(find "$seeds" -type f | wc -l) seeds" >&2
pids=()
for program in "${programs[@]}"; do
  corpus="$work/corpus-$program"
  mkdir "$corpus"
  # Leaks are not findings: Qt and fontconfig keep what they load for the life of the process.
  # -rss_limit_mb: a file that makes a reader allocate without bound is one.
  ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 QT_QPA_PLATFORM=offscreen \
    "$build/fuzz/${program}_fuzzer" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/$program-" "$corpus" "$seeds" \
    >"$build/fuzz-$program.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!programs[@]}"; do
  program=${programs[$i]}
  log="$build/fuzz-$program.log"
  if wait "${pids[$i]}"; then
    grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "$log" | sed "s/^/fuzz: $program: /" >&2 || true
  else
    tail -n 60 "$log" >&2
    echo "fuzz: $program found something (log above, whole in $log); the input is kept in $findings" >&2
    status=1
  fi
done
exit $status
