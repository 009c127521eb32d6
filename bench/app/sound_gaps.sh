#!/usr/bin/env bash
# Plays the gas into a PulseAudio server of its own (tests/support/with_sound_server.sh) while
# 152 particles run at full speed after "Start", records what reached the server for a while,
# and reports the gaps in it (a millisecond or more of silence: the device ran out of samples)
# and the delay from the program's samples to the speaker as the server reports it.
# Usage: bench/app/sound_gaps.sh [build dir, default build/release] [seconds, default 300]
# Needs xvfb, xdotool, pulseaudio-utils and python3-numpy.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [[ -z "${PULSE_SERVER:-}" ]]; then
  exec "$here/../../tests/support/with_sound_server.sh" "$0" "$@"
fi
build="${1:-build/release}"
seconds="${2:-300}"
program="$build/src/app/merenka-w-gazach"
recording=$(mktemp --suffix=.raw)
trap 'rm -f "$recording"' EXIT

measure() {
  "$program" --sound --particles 152 --temperature 8 &
  local pid=$! window
  until window=$(xdotool search --onlyvisible --name "^Merenka w gazach$" 2>/dev/null | head -1) &&
    [[ -n "$window" ]]; do
    kill -0 "$pid" 2> /dev/null || { echo "$program ended before its window showed" >&2; exit 1; }
    sleep 0.05
  done
  # "Start" on the menu bar (client coordinates below the menu bar)
  local menu_height
  menu_height=$(( $(xdotool getwindowgeometry "$window" | awk '/Geometry/ { split($2, g, "x"); print g[2] }') - 355 ))
  xdotool mousemove --window "$window" 18 $((menu_height / 2)) click 1
  sleep 1
  pactl list sink-inputs | grep -E "Buffer Latency|Sink Latency" | sed 's/^[[:space:]]*/server: /'
  timeout "$seconds" parec -d test.monitor --raw --format=s16le --rate=48000 --channels=2 \
    > "$recording" || true
  kill "$pid"
}

export program seconds recording
xvfb-run -a -s "-screen 0 1600x900x24" bash -c "$(declare -f measure); measure"
/usr/bin/python3 - "$recording" <<'PY'
import sys
import numpy
frames = numpy.fromfile(sys.argv[1], dtype="<i2").reshape(-1, 2)
silent = numpy.concatenate(([0], numpy.abs(frames).max(axis=1) == 0, [0])).astype(int)
edges = numpy.diff(silent)
lengths = numpy.flatnonzero(edges == -1) - numpy.flatnonzero(edges == 1)
gaps = lengths[lengths >= 48]
starts = numpy.flatnonzero(edges == 1)[lengths >= 48]
print(f"recorded {len(frames) / 48000:.1f} s; gaps of 1 ms or more: {len(gaps)}"
      + (f", the longest {gaps.max() / 48:.1f} ms" if len(gaps) else ""))
for start, length in zip(starts, gaps):
    print(f"  at {start / 48000:.2f} s: {length / 48:.1f} ms")
PY
