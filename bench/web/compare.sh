#!/usr/bin/env bash
# Times the time step (152 particles) and one frame of both views natively (release preset) and
# as WebAssembly under node (web-bench preset, the page's compiler and flags), and prints how
# many times slower the WebAssembly is. The two alternate, run after run, so that the load of a
# shared machine falls on both alike, and the ratio is taken run by run. Each run gives the
# median and the fastest of its batches; on a loaded machine the fastest is the steadier
# figure, as only interruptions make a batch slower. "fill" is the floor of a frame: every
# pixel of both pictures written once.
# Usage: bench/web/compare.sh [runs, default 7]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs="${1:-7}"

for preset in release web-bench; do
  cmake --preset "$preset" > /dev/null
  cmake --build --preset "$preset" -j "$(nproc)" --target step_and_frame > /dev/null
done
native=build/release/bench/web/step_and_frame
wasm=build/web-bench/bench/web/step_and_frame.js

results=$(mktemp)
trap 'rm -f "$results"' EXIT
for ((run = 1; run <= runs; ++run)); do
  "$native" | sed "s/^/native $run /" >> "$results"
  node "$wasm" | sed "s/^/wasm $run /" >> "$results"
done

# the value of `key=` on each line of build $1 and measure $2, one a line in run order
values() {
  awk -v build="$1" -v measure="$2" -v key="$3" '$1 == build && $3 == measure {
    for (i = 4; i <= NF; ++i) if (index($i, key "=") == 1) print substr($i, length(key) + 2) }' "$results"
}
# "median [lowest, highest]" of numbers on stdin
summary() {
  sort -g | awk -v f="$1" '{ v[NR] = $1 }
    END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf f " [" f ", " f "]", m, v[1], v[NR] }'
}

echo "$runs runs of each build; ns per repetition, median over the runs [range over the runs]"
for measure in step frame fill; do
  if [[ $(values native "$measure" checksum | sort -u) != $(values wasm "$measure" checksum | sort -u) ]]; then
    echo "$measure: the two builds computed different results; their times do not compare" >&2
    exit 1
  fi
  for key in median_ns fastest_ns; do
    printf '%-5s %-10s native %s  wasm %s  wasm/native %s\n' "$measure" "${key%_ns} batch" \
      "$(values native "$measure" "$key" | summary %.0f)" \
      "$(values wasm "$measure" "$key" | summary %.0f)" \
      "$(paste <(values wasm "$measure" "$key") <(values native "$measure" "$key") |
        awk '{ print $1 / $2 }' | summary %.2f)"
  done
done
