#!/usr/bin/env bash
# Builds the Debian package in Release and prints the path of the .deb.
#   scripts/pacote.sh [build dir]        (default: build, the one scripts/setup.sh uses)
set -euo pipefail
cd "$(dirname "$0")/.."

# the compiler, Qt, and dpkg-dev, whose dpkg-shlibdeps works out the dependencies
scripts/setup.sh deps >&2

dir=${1:-build}
nucleos=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DMAVO_SANITIZE=OFF >&2
cmake --build "$dir" -j "$nucleos" >&2
(cd "$dir" && cpack -G DEB >&2)
versao=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$dir/CPackConfig.cmake")
deb="$dir/mavo3d_${versao}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "$0: the package $deb was not made" >&2; exit 1; }
realpath "$deb"
