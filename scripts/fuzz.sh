#!/usr/bin/env bash
# Fuzzes the scene reader with libFuzzer for a while (default 10 minutes).
#   scripts/fuzz.sh [seconds] [more libFuzzer options]
# Installs clang and its fuzzing runtime (Debian 12: clang, libclang-rt-14-dev), builds
# build-fuzz/ and starts from tests/document/fuzz/corpus; what it finds new goes to
# build-fuzz/corpus, and a crash to build-fuzz/crash-*. Inputs are cut at 64 KB (a few hundred
# runs a second instead of a few); nothing in the reader needs more to go wrong. A crash found
# is worth keeping: copy it into tests/document/fuzz/corpus as regressao-<what>.mavo3d and give
# its expected end in tests/document/regressao_cena_test.cpp.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh deps
faltam=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltam+=("$p")
done
if [ ${#faltam[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${faltam[@]}"
fi

segundos=${1:-600}
shift || true
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DMAVO_FUZZ=ON
cmake --build build-fuzz --target fuzz_cena -j "$(nproc 2>/dev/null || echo 2)"
mkdir -p build-fuzz/corpus
cd build-fuzz
exec ./tests/document/fuzz/fuzz_cena corpus ../tests/document/fuzz/corpus \
  -max_total_time="$segundos" -max_len=65536 -timeout=10 "$@"
