#!/usr/bin/env bash
# What each form of the program costs a computer during a lesson, measured side by side under
# Xvfb: the desktop program (the release build) and the page in a windowed chromium, each
# animating 152 particles after Start for SECONDS: the share of one core their processes use
# and the memory they hold (proportional set size).
# Usage: bench/lesson/lesson_cost.sh [build dir, default build/release] [seconds, default 30]
# Needs xvfb, xdotool, the page (scripts/web.sh) and tests/web's packages.
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build/release}"
seconds="${2:-30}"
program="$build/src/app/merenka-w-gazach"

desktop() {
  "$program" --seed 2024 &
  local pid=$! window
  until window=$(xdotool search --onlyvisible --name "^Merenka w gazach$" 2>/dev/null | head -1) &&
    [[ -n "$window" ]]; do sleep 0.05; done
  sleep 1
  # "2N", then "Start" (client coordinates below the menu bar)
  local menu_height
  menu_height=$(( $(xdotool getwindowgeometry "$window" | awk '/Geometry/ { split($2, g, "x"); print g[2] }') - 355 ))
  xdotool mousemove --window "$window" 540 $((menu_height + 230 + 50)) click 1
  xdotool mousemove --window "$window" 18 $((menu_height / 2)) click 1
  sleep 1
  local hz before after
  hz=$(getconf CLK_TCK)
  before=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  sleep "$seconds"
  after=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  awk -v a="$after" -v b="$before" -v s="$seconds" -v hz="$hz" \
      -v pss="$(awk '/^Pss:/ { print $2 }' "/proc/$pid/smaps_rollup")" \
      'BEGIN { printf "desktop program, 152 particles after Start: %.1f %% of one core, %.0f MiB\n", 100 * (a - b) / hz / s, pss / 1024 }'
  kill "$pid"
}

export program seconds
xvfb-run -a -s "-screen 0 1600x900x24" bash -c "$(declare -f desktop); desktop; node bench/lesson/page_cost.mjs $seconds"
