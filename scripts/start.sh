#!/usr/bin/env bash
# Installs what is needed, builds QVK and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++
if ! grep -qE '^Qt6Widgets_DIR:PATH=/' build/CMakeCache.txt; then
  echo "start.sh: the desktop program cannot be built here: Qt 6 Widgets was not found" \
       "(scripts/install-deps.sh installs qt6-base-dev)." >&2
  exit 1
fi
if ! cmake --build build -j "$(nproc)" --target qvk; then
  echo "start.sh: building the desktop program failed (see the messages above)." >&2
  exit 1
fi
exec ./build/qvk "$@"
