#!/usr/bin/env bash
# Starts the desktop program under a virtual X server, waits for its main window, then starts
# it a second time: the second start must show the refusal and no main window of its own.
# Usage: starts_once.sh <path of qvk>
set -u
program="$1"
if [ "${XVFB_INNER:-}" != 1 ]; then
  exec env XVFB_INNER=1 xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$program"
fi

# The program must talk to the X server, whatever platform the other tests use.
export QT_QPA_PLATFORM=xcb
work="$(mktemp -d)"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
export QVK_LOCK_FILE="$work/qvk.lock"
cd "$work"
first=0
second=0
cleanup() {
  [ "$second" != 0 ] && kill "$second" 2>/dev/null
  [ "$first" != 0 ] && kill "$first" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

windows() { xwininfo -root -tree 2>/dev/null | grep -c "\"$1\"" || true; }
wait_for() {  # wait_for <window name> <count>; up to 30 s on a loaded machine
  for _ in $(seq 1 300); do
    [ "$(windows "$1")" -ge "$2" ] && return 0
    sleep 0.1
  done
  return 1
}

start=$(date +%s%N)
"$program" &
first=$!
wait_for "QVK: AKTIEN - <unbenannt>" 1 || { echo "the main window did not appear"; exit 1; }
echo "main window shown after $(( ($(date +%s%N) - start) / 1000000 )) ms"
echo "resident memory: $(awk '/VmRSS/ {print $2, $3}' "/proc/$first/status")"

"$program" &
second=$!
wait_for "Fehler bei der Programmausführung" 1 || { echo "the second start was not refused"; exit 1; }
sleep 0.5
if [ "$(windows "QVK: AKTIEN - <unbenannt>")" -ne 1 ]; then
  echo "the second start opened a main window"
  exit 1
fi
echo "second start refused"
exit 0
