#!/usr/bin/env bash
# Builds the Debian package in Release and prints the path of the .deb.
#   scripts/pacote.sh [--instalar] [build dir]   (default: build, the one scripts/setup.sh uses)
# --instalar then installs it with apt, through sudo when not root.
set -euo pipefail
cd "$(dirname "$0")/.."

instalar=0
if [ "${1:-}" = --instalar ]; then
  instalar=1
  shift
fi

# the compiler, Qt, and dpkg-dev, whose dpkg-shlibdeps works out the dependencies
scripts/setup.sh deps >&2

dir=${1:-build}
nucleos=$(nproc 2>/dev/null || echo 2)
# cpack installs without building everything first: only what the package holds is built
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DMAVO_SANITIZE=OFF \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >&2
cmake --build "$dir" -j "$nucleos" --target mavo3d mavo_manual mavo_changelog >&2
(cd "$dir" && cpack -G DEB >&2)
versao=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$dir/CPackConfig.cmake")
deb="$dir/mavo3d_${versao}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "$0: the package $deb was not made" >&2; exit 1; }
deb=$(realpath "$deb")
if [ "$instalar" -eq 1 ]; then
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >&2
fi
echo "$deb"
