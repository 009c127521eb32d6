#!/usr/bin/env bash
# Runs a command on a virtual X display of its own. Xvfb picks a free display itself and names
# it once it accepts connections (-displayfd), and is waited for when it is stopped: xvfb-run
# leaves it shutting down, and on a busy machine the next display started meanwhile could not
# be reached. -noreset keeps it taking connections throughout: by default an X server resets
# when its last client leaves, and a client that connects meanwhile is refused (on a loaded
# machine the program was, just after the accessibility bus's launcher came and went).
# Usage: with_xvfb.sh COMMAND [ARGUMENT...]
set -euo pipefail
named=$(mktemp)
xvfb=
trap 'if [[ -n "$xvfb" ]]; then kill "$xvfb" 2> /dev/null || true; wait "$xvfb" || true; fi; rm -f "$named"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3> "$named" 2> /dev/null &
xvfb=$!
for _ in $(seq 300); do
  [[ -s "$named" ]] && break
  kill -0 "$xvfb" 2> /dev/null || { echo "with_xvfb.sh: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[[ -s "$named" ]] || { echo "with_xvfb.sh: Xvfb named no display within 30 s" >&2; exit 1; }
DISPLAY=":$(tr -d '[:space:]' < "$named")" "$@"
