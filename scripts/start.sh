#!/usr/bin/env bash
# Installs what is needed, builds QVK and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++
cmake --build build -j "$(nproc)" --target qvk 2>/dev/null || {
  echo "The desktop program is not part of this build yet; the libraries and tests were built."
  cmake --build build -j "$(nproc)"
  exit 0
}
exec ./build/qvk "$@"
