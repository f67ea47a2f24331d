#!/usr/bin/env bash
# Takes docs/exercicio.png (the window with an exercise open and checked) and docs/gabarito.png
# (the first page of a printed key). Builds the small capture tool (CMake option MAVO_CAPTURA)
# and runs it on Qt's offscreen platform; the key goes through pdflatex and pdftoppm
# (texlive-latex-base, texlive-latex-recommended and poppler-utils).
#   scripts/screenshot_exercicio.sh
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DMAVO_CAPTURA=ON
cmake --build build --target captura_exercicio mavo3d -j "$(nproc 2>/dev/null || echo 2)"
mkdir -p docs
QT_QPA_PLATFORM=offscreen build/captura_exercicio "$(pwd)/docs/exercicio.png"
echo "wrote docs/exercicio.png"

pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
XDG_CONFIG_HOME="$pasta" build/app/mavo3d --exercicios 10 --semente 2027 --gabarito \
    --formato latex > "$pasta/gabarito.tex"
(cd "$pasta" && pdflatex -interaction=nonstopmode -halt-on-error gabarito.tex > /dev/null)
pdftoppm -png -r 70 -f 1 -l 1 -singlefile "$pasta/gabarito.pdf" docs/gabarito
echo "wrote docs/gabarito.png"
