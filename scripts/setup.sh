#!/usr/bin/env bash
# Installs what the project needs from Debian's archive and builds it.
#   scripts/setup.sh run    build in Release and start the program
#   scripts/setup.sh test   build, run every test, then every test again under ASan + UBSan
#   scripts/setup.sh deps   only install the packages (scripts/pacote.sh uses it)
set -euo pipefail
cd "$(dirname "$0")/.."

pacotes=(g++ cmake make pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
  libbenchmark-dev fonts-dejavu-core xvfb xauth nlohmann-json3-dev qt6-svg-dev
  dpkg-dev file lintian appstream desktop-file-utils qt6-l10n-tools qt6-tools-dev
  qt6-translations-l10n texlive-latex-base texlive-latex-recommended)

instala() {
  local faltam=()
  for p in "${pacotes[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltam+=("$p")
  done
  [ ${#faltam[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${faltam[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${faltam[@]}"
}

nucleos=$(nproc 2>/dev/null || echo 2)

case "${1:-}" in
  run)
    instala
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
    cmake --build build --target mavo3d -j "$nucleos"
    exec ./build/app/mavo3d
    ;;
  test)
    instala
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
    cmake --build build -j "$nucleos"
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$nucleos"
    cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DMAVO_SANITIZE=ON -DMAVO_BENCHMARKS=OFF
    cmake --build build-san -j "$nucleos"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      QT_QPA_PLATFORM=offscreen ctest --test-dir build-san --output-on-failure -j "$nucleos"
    ;;
  deps)
    instala
    ;;
  *)
    echo "usage: $0 run|test|deps" >&2
    exit 2
    ;;
esac
