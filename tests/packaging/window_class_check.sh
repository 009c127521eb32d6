#!/usr/bin/env bash
# Opens the program under a virtual X display and checks that its window's
# class is the StartupWMClass of the desktop entry, so that a dock shows the
# entry's icon and name for the window.
# Usage: window_class_check.sh <program> <desktop entry>
set -euo pipefail
program=$1
expected=$(sed -n 's/^StartupWMClass=//p' "$2")
[[ -n "$expected" ]] || { echo "the desktop entry has no StartupWMClass"; exit 1; }
export program
classes=$("$(dirname "$0")/../support/with_xvfb.sh" bash -c '
  "$program" &
  pid=$!
  # slow to open under the sanitizers: up to 60 s
  for _ in $(seq 600); do
    if line=$(xprop -name "Merenka w gazach" WM_CLASS 2>/dev/null); then break; fi
    sleep 0.1
  done
  kill "$pid"
  echo "${line:-}"')
echo "window: $classes; desktop entry: StartupWMClass=$expected"
# WM_CLASS(STRING) = "instance", "class"
[[ "$classes" =~ \"([^\"]*)\",\ \"([^\"]*)\" ]] || { echo "no window found"; exit 1; }
[[ "${BASH_REMATCH[2]}" == "$expected" ]]
