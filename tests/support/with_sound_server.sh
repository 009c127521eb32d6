#!/usr/bin/env bash
# Runs a command with a real sound server of its own: PulseAudio with a null sink named "test",
# whose monitor records what was played, reached through PULSE_SERVER. It runs as any user,
# root included, without a login session; its warnings about D-Bus and a cookie are harmless.
# Usage: with_sound_server.sh COMMAND [ARGUMENT...]
set -euo pipefail
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
server=
trap 'if [[ -n "$server" ]]; then kill "$server" 2> /dev/null || true; wait "$server" || true; fi; rm -rf "$XDG_RUNTIME_DIR"' EXIT
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
  -L "module-null-sink sink_name=test rate=48000" \
  -L "module-native-protocol-unix socket=$XDG_RUNTIME_DIR/native auth-anonymous=1" \
  2> /dev/null &
server=$!
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/native"
for _ in $(seq 100); do
  pactl info > /dev/null 2>&1 && break
  kill -0 "$server" 2> /dev/null || { echo "with_sound_server.sh: PulseAudio did not start" >&2; exit 1; }
  sleep 0.1
done
pactl info > /dev/null || { echo "with_sound_server.sh: PulseAudio did not answer" >&2; exit 1; }
"$@"
