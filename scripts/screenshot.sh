#!/usr/bin/env bash
# Takes docs/janela.png: the program's window on a virtual X display.
#   scripts/screenshot.sh [program]    (default: build/app/mavo3d, built in Release if missing)
# Needs the Debian packages xvfb, xauth and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."

programa=${1:-build/app/mavo3d}
if [ ! -x "$programa" ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
  cmake --build build --target mavo3d -j "$(nproc 2>/dev/null || echo 2)"
fi
for comando in xvfb-run import convert; do
  command -v "$comando" >/dev/null || { echo "$comando is missing (packages xvfb, xauth, imagemagick)" >&2; exit 1; }
done

mkdir -p docs
saida=$(pwd)/docs/janela.png
programa=$(realpath "$programa")
tela=$(mktemp --suffix=.png)
trap 'rm -f "$tela"' EXIT

# No window manager runs on the virtual display: the window shows without a frame on a
# black root window, and trimming the black leaves the window alone.
# shellcheck disable=SC2016 # expanded by the inner shell
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96 -br" bash -c '
  "$1" & pid=$!
  sleep "${ESPERA:-3}"
  timeout 30 import -window root "$2"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
' captura "$programa" "$tela"
convert "$tela" -trim +repage "$saida"
echo "wrote $saida ($(identify -format '%wx%h' "$saida"))"
