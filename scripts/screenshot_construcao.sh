#!/usr/bin/env bash
# Takes docs/construcao.png: the window with the control net and the construction of S(s, t)
# drawn and the "Superfície" sheet open. Builds the small capture tool (CMake option
# MAVO_CAPTURA) and runs it on Qt's offscreen platform: no display is needed.
#   scripts/screenshot_construcao.sh
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DMAVO_CAPTURA=ON
cmake --build build --target captura_construcao -j "$(nproc 2>/dev/null || echo 2)"
mkdir -p docs
QT_QPA_PLATFORM=offscreen build/captura_construcao "$(pwd)/docs/construcao.png"
echo "wrote docs/construcao.png"
