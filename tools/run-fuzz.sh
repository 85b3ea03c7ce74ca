#!/usr/bin/env bash
# Runs every fuzz target of a libFuzzer build for a set time each, from its
# seeds, keeping what it learns in a corpus of its own and what it finds in
# findings/ (turn each finding into a fixture under tests/fuzz/fixtures/<target>/).
#   tools/run-fuzz.sh BUILD_DIR SECONDS_PER_TARGET
set -uo pipefail
build=${1:?build folder}
seconds=${2:-60}
found=0
for list in "$build"/fuzz-seeds/*.txt; do
  name=$(basename "$list" .txt)
  target="$build/tests/fuzz/fuzz_$name"
  corpus="$build/corpus/$name"
  findings="$build/findings"
  mkdir -p "$corpus" "$findings"
  mapfile -t seeds < "$list"
  echo "fuzz: $name for ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/$name-" "$corpus" "${seeds[@]}" > "$build/fuzz-$name.log" 2>&1; then
    echo "fuzz: $name FOUND something: see $build/fuzz-$name.log and $findings/"
    found=1
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/fuzz-$name.log" | sed "s/^/  /"
done
exit $found
