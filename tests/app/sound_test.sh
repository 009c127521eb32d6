#!/usr/bin/env bash
# Runs sound_test.py against the program on a virtual display with its accessibility bus, as
# the screen reader's test does, and a real sound server whose null sink the test records.
# Usage: sound_test.sh PROGRAM
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [[ "${1:-}" != --inside ]]; then
  exec "$here/../support/with_xvfb.sh" "$here/../support/with_sound_server.sh" \
    dbus-run-session -- "$0" --inside "$1"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
/usr/bin/python3 "$here/sound_test.py" "$2"
