#!/usr/bin/env bash
# Builds the page: one self-contained HTML file that runs the experiment in any current
# browser, opened with a double click. Installs what it needs from Debian's archive (only
# what is missing). Usage: scripts/web.sh [--serve]; --serve also serves the folder on
# http://127.0.0.1:8080/ for a quick look.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake make emscripten nodejs node-terser)
missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [[ $(id -u) -ne 0 ]]; then sudo=sudo; else sudo=; fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake --preset web > /dev/null
cmake --build --preset web -j "$(nproc)"
page="$PWD/build/web/merenka-w-gazach.html"
echo "$page"

if [[ "${1:-}" == "--serve" ]]; then
  echo "Serving on http://127.0.0.1:8080/merenka-w-gazach.html (Ctrl+C stops)"
  cd build/web
  exec python3 -m http.server 8080 --bind 127.0.0.1
fi
