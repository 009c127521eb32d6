#!/usr/bin/env bash
# Installs what the project needs from Debian's archive (only what is missing)
# and builds it. Usage: scripts/setup.sh [cmake preset], default "default".
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  desktop-file-utils appstream dpkg-dev file lintian help2man clang-format qt6-svg-dev
  xvfb xauth x11-utils
  # the tests of a screen reader's view over the real bus, and of a dark desktop style
  at-spi2-core dbus-daemon python3-pyatspi adwaita-qt6
  fonts-liberation fonts-dejavu-core fonts-wine
  # the sound, played through Qt Multimedia; a real sound server for its tests, which record what
  # it played and read its pitch with numpy
  qt6-multimedia-dev pulseaudio pulseaudio-utils python3-numpy
  # the sources of the locales the English and Polish manual pages are made in
  locales
  # the page: built by emscripten, its script shortened by terser, tested by node's test runner
  # in the three engines: chromium, firefox-esr and WebKitGTK through its WebDriver server
  emscripten node-terser chromium firefox-esr webkit2gtk-driver
)
missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
# npm comes with Debian's nodejs as a package of its own, and inside other builds of node
command -v npm > /dev/null || missing+=(npm)
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [[ $(id -u) -ne 0 ]]; then sudo=sudo; else sudo=; fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# the page's tests drive the browser with the versions the lockfile names
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)

cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
