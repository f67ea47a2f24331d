#!/usr/bin/env bash
# Takes docs/vista_externa.png: the program's window with the outside view ("Exibir" >
# "Vista externa") open beside it, on a virtual X display.
#   scripts/screenshot_vista_externa.sh
# Builds the small capture tool (CMake option MAVO_CAPTURA), which opens the window as the
# program does, selects a control point, switches the outside view on and saves the screen. Needs the Debian packages
# xvfb, xauth and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."

for comando in xvfb-run convert; do
  command -v "$comando" >/dev/null || { echo "$comando is missing (packages xvfb, xauth, imagemagick)" >&2; exit 1; }
done
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DMAVO_CAPTURA=ON
cmake --build build --target captura_vista_externa -j "$(nproc 2>/dev/null || echo 2)"

mkdir -p docs
saida=$(pwd)/docs/vista_externa.png
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
tela=$pasta/tela.png

# No window manager runs on the virtual display: the window shows without a frame on a white
# root window, and trimming the white leaves the window with the view docked in it. Its
# settings go to a folder of their own, so the user's are left alone.
XDG_CONFIG_HOME="$pasta" xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96 -wr" build/captura_vista_externa "$tela"
convert "$tela" -trim +repage "$saida"
echo "wrote $saida ($(identify -format '%wx%h' "$saida"))"
