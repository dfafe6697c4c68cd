#!/usr/bin/env bash
# Runs a test program on a virtual X server with a window manager, where activation and focus
# behave as on a desktop. Usage: with_window_manager.sh <program> [arguments...]
set -u
if [ "${XVFB_INNER:-}" != 1 ]; then
  exec env XVFB_INNER=1 xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb
work="$(mktemp -d)"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
cleanup() {
  kill "$wm" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# The window manager is up once it has announced itself on the root window.
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
  echo "the window manager did not start"
  cat "$work/openbox.log"
  exit 1
fi
"$@"
