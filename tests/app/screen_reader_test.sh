#!/usr/bin/env bash
# Runs screen_reader_test.py against the program on a virtual display with its own session bus
# and accessibility bus, the way a desktop with Orca runs it.
# Usage: screen_reader_test.sh PROGRAM
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [[ "${1:-}" != --inside ]]; then
  exec "$here/../support/with_xvfb.sh" dbus-run-session -- "$0" --inside "$1"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher' EXIT
# Qt talks to the bus only when the desktop says a screen reader is on, or when told to
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
/usr/bin/python3 "$here/screen_reader_test.py" "$2"
