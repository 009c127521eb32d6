#!/usr/bin/env bash
# Sets everything up, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh default
program=build/default/src/app/merenka-w-gazach
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "The program is built ($program), but this machine has no display"
  echo "(neither DISPLAY nor WAYLAND_DISPLAY is set), so its window cannot open."
  echo "Run this command from a desktop session, or under a virtual display: xvfb-run $program"
  exit 1
fi
exec "$program"
