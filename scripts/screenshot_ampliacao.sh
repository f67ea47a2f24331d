#!/usr/bin/env bash
# Takes docs/ampliacao.png: the program's window, larger than designed, at 200 % ("Exibir" >
# "Ampliação" > "200%"), on a virtual X display.
#   scripts/screenshot_ampliacao.sh
# Builds the small capture tool (CMake option MAVO_CAPTURA), which opens the window as the
# program does, enlarges it, zooms, presses "Camera" and saves the screen. Its settings go to a
# folder of their own, so the user's are left alone. Needs the Debian packages xvfb, xauth and
# imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."

for comando in xvfb-run convert; do
  command -v "$comando" >/dev/null || { echo "$comando is missing (packages xvfb, xauth, imagemagick)" >&2; exit 1; }
done
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DMAVO_CAPTURA=ON
cmake --build build --target captura_ampliacao -j "$(nproc 2>/dev/null || echo 2)"

mkdir -p docs
saida=$(pwd)/docs/ampliacao.png
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT

# No window manager runs on the virtual display: the window shows without a frame on a black
# root window, and trimming the black leaves the window alone.
XDG_CONFIG_HOME="$pasta" xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96 -br" \
  build/captura_ampliacao "$pasta/tela.png"
convert "$pasta/tela.png" -trim +repage "$saida"
echo "wrote $saida ($(identify -format '%wx%h' "$saida"))"
