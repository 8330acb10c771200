#!/usr/bin/env bash
# Times tqoview over 10,000 realistic object files against reading them all with cat.
#
#   bench/objview/run_bench.sh [BUILD_DIR] [DATA_DIR] [REPEATS]
#
# BUILD_DIR (default build/objview-release) gets a release build of tqoview and tqsamplegen;
# DATA_DIR (default BUILD_DIR/bench-data) gets the object files, made once. Each command runs
# REPEATS times (default 5) with a warm page cache; the best time of each is compared.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build/objview-release}
data=${2:-$build/bench-data}
repeats=${3:-5}

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTQ_TESTS=OFF -DTQ_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target tqoview tqsamplegen >/dev/null
tqoview=$build/tools/objview/tqoview
export TQ_TODAY=${TQ_TODAY:-2024-03-15}

if [ ! -f "$data/.complete" ]; then
  rm -rf "$data"
  "$build/tools/samplegen/tqsamplegen" "$data" 10000 20
  touch "$data/.complete"
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Best wall time in seconds of `repeats` runs of a command, measured with bash's time.
best() {
  local b="" t
  for ((i = 0; i < repeats; i++)); do
    t=$( { TIMEFORMAT=%3R; time "$@" >/dev/null 2>&1; } 2>&1 )
    if [ -z "$b" ] || (( $(echo "$t < $b" | bc -l) )); then b=$t; fi
  done
  echo "$b"
}

catall() { cat "$data"/*.TQO > /dev/null; }

echo "files: $(ls "$data" | wc -l), bytes: $(du -sb "$data" | cut -f1)"
catall  # warm the page cache
tcat=$(best catall)
tdetail=$(best "$tqoview" "$data/*.TQO" "/R=$out/detail.txt")
tmovers=$(best "$tqoview" "$data/*.TQO" /WBM "/R=$out/movers.txt")
tmomentum=$(best "$tqoview" "$data/*.TQO" /W% "/R=$out/momentum.txt")

printf '%-28s %8.4f s\n' "cat DIR/* > /dev/null" "$tcat"
for row in "detail listing:$tdetail" "/WBM biggest movers:$tmovers" "/W% momentum:$tmomentum"; do
  name=${row%%:*}
  t=${row##*:}
  printf '%-28s %8.4f s   ratio to cat %.3f\n' "tqoview $name" "$t" "$(echo "$t / $tcat" | bc -l)"
done
