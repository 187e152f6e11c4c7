#!/bin/sh
# Runs every fuzz target at once, each for SECONDS, from the inputs it found before (build/fuzz/corpus/NAME) and the
# seeds that the tree keeps (tests/fuzz/corpus/NAME). What it finds new goes to the first; an input that fails goes to
# build/fuzz/findings/, and the run fails. Build the targets first: ./test --fuzz does both.
#   tools/fuzz/run.sh SECONDS [NAME...]
set -eu
cd "$(dirname "$0")/../.."
seconds=$1
shift
names=${*:-save_record settings remote_config backend graph live_ops save_journal}

# A file system in memory, where one is, for the targets that read what they are given from a file.
[ -w /dev/shm ] && export TMPDIR=/dev/shm
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}abort_on_error=1"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}print_stacktrace=1"
mkdir -p build/fuzz/findings build/fuzz/logs
for name in $names; do
  mkdir -p "build/fuzz/corpus/$name"
  # A read that takes seconds, or a gigabyte, is a finding like a crash.
  build/fuzz/bin/fuzz_"$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=512 \
    -print_final_stats=1 -artifact_prefix="build/fuzz/findings/$name-" \
    "build/fuzz/corpus/$name" "tests/fuzz/corpus/$name" >"build/fuzz/logs/$name.txt" 2>&1 &
  echo $! >"build/fuzz/logs/$name.pid"
done

passed=0
failed=0
for name in $names; do
  log=build/fuzz/logs/$name.txt
  if wait "$(cat "build/fuzz/logs/$name.pid")"; then
    passed=$((passed + 1))
    verdict=passed
  else
    failed=$((failed + 1))
    verdict="FAILED (build/fuzz/findings/, $log)"
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz_$name: ${runs:-?} runs in $seconds s, $(ls "build/fuzz/corpus/$name" | wc -l) inputs found so far: $verdict"
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
