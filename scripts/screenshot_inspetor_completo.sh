#!/usr/bin/env bash
# Takes docs/inspetor_completo.png: the window with the inspector on "Exibir" > "Valores
# completos", on a virtual X display.
#   scripts/screenshot_inspetor_completo.sh
# Builds the small capture tool (CMake option MAVO_CAPTURA), which opens the window as the
# program does, shows the wide inspector and saves the screen; its settings go to a
# temporary folder, never to yours. Needs the Debian packages xvfb, xauth and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."

for comando in xvfb-run convert; do
  command -v "$comando" >/dev/null || { echo "$comando is missing (packages xvfb, xauth, imagemagick)" >&2; exit 1; }
done
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DMAVO_CAPTURA=ON
cmake --build build --target captura_inspetor_completo -j "$(nproc 2>/dev/null || echo 2)"

mkdir -p docs
saida=$(pwd)/docs/inspetor_completo.png
tela=$(mktemp --suffix=.png)
configuracao=$(mktemp -d)
trap 'rm -rf "$tela" "$configuracao"' EXIT

# No window manager runs on the virtual display: the window shows without a frame on a white
# root window, and trimming the white leaves the window.
XDG_CONFIG_HOME=$configuracao \
  xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96 -wr" build/captura_inspetor_completo "$tela"
convert "$tela" -trim +repage "$saida"
echo "wrote $saida ($(identify -format '%wx%h' "$saida"))"
