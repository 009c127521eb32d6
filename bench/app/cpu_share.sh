#!/usr/bin/env bash
# Measures, under Xvfb, the CPU share of one core that the running program
# uses while animating 152 particles after "Start", then with a molecule traced
# (the key M), then with the sound on as well (the key D, played into a PulseAudio server of
# its own, tests/support/with_sound_server.sh) and off again, then in slow motion as well, then with the measurement window open
# beside it as well, beside the repaint floor, and the time from launch to the
# first frame on screen.
# Usage: bench/app/cpu_share.sh [build dir, default build/release] [seconds, default 20]
#        [PNG path: a screenshot of the program at the end, to check the clicks took]
# Needs xvfb, xdotool and ImageMagick (import).
set -euo pipefail
if [[ -z "${PULSE_SERVER:-}" ]]; then
  exec "$(dirname "$0")/../../tests/support/with_sound_server.sh" "$0" "$@"
fi
build="${1:-build/release}"
seconds="${2:-20}"
screenshot="${3:-}"
program="$build/src/app/merenka-w-gazach"
floor="$build/bench/app/repaint_floor"

# user + system CPU seconds of a process so far
cpu_seconds() {
  awk -v hz="$(getconf CLK_TCK)" '{ print ($14 + $15) / hz }' "/proc/$1/stat"
}

share() {  # pid: CPU share over $seconds, in percent of one core
  local before after
  before=$(cpu_seconds "$1")
  sleep "$seconds"
  after=$(cpu_seconds "$1")
  awk -v a="$after" -v b="$before" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * (a - b) / s }'
}

measure() {
  local start pid window
  start=$(date +%s%N)
  "$program" &
  pid=$!
  # polled, not --sync, which looks only twice a second
  until window=$(xdotool search --onlyvisible --name "^Merenka w gazach$" 2>/dev/null | head -1) &&
    [[ -n "$window" ]]; do
    kill -0 "$pid" 2> /dev/null || { echo "$program ended before its window showed" >&2; exit 1; }
    sleep 0.005
  done
  # the first frame is on screen once the vessel shows its black field
  until [[ $(import -window "$window" -crop 1x1+14+60 -depth 8 txt:- 2>/dev/null | grep -c "#000000") -eq 1 ]]; do
    sleep 0.005
  done
  echo "launch to first frame: $(( ($(date +%s%N) - start) / 1000000 )) ms"

  # "2N", then "Start" on the menu bar (client coordinates below the menu bar)
  local menu_height
  menu_height=$(( $(xdotool getwindowgeometry "$window" | awk '/Geometry/ { split($2, g, "x"); print g[2] }') - 355 ))
  xdotool mousemove --window "$window" 540 $((menu_height + 230 + 50)) click 1
  xdotool mousemove --window "$window" 18 $((menu_height / 2)) click 1
  sleep 1
  echo "program, 152 particles after Start: $(share "$pid") % of one core"
  xdotool windowfocus --sync "$window"
  xdotool key m
  sleep 1
  echo "with a molecule traced: $(share "$pid") % of one core"
  xdotool key d
  sleep 1
  echo "and with the sound on: $(share "$pid") % of one core"
  xdotool key d
  # Widok, then Zwolnione tempo, by keyboard: the bar starts on Pauza and wraps round past
  # the disabled Start
  xdotool key F10 Left Left Left Down Return
  sleep 1
  echo "and in slow motion: $(share "$pid") % of one core"
  # Pomiary, then Wykres mieszania
  xdotool key F10 Left Left Down Return
  if xdotool search --sync --onlyvisible --name "^Pomiary mieszania$" > /dev/null; then
    sleep 1
    echo "with the measurement window open: $(share "$pid") % of one core"
  fi
  [[ -z "$screenshot" ]] || import -window root "$screenshot"
  kill "$pid"

  "$floor" &
  pid=$!
  xdotool search --sync --onlyvisible --name "^repaint floor$" > /dev/null
  sleep 1
  echo "bare window repainting 480 x 240 every 33 ms: $(share "$pid") % of one core"
  kill "$pid"
}

export program floor seconds screenshot
xvfb-run -a -s "-screen 0 1600x900x24" bash -c "$(declare -f cpu_seconds share measure); measure"
