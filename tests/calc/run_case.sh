#!/usr/bin/env bash
# Runs qvk-calc in the fixture directory, with the comma locale of the fixture configuration,
# and compares its output, its messages and its exit status with what is expected.
# Usage: run_case.sh QVK_CALC FIXTURES MODE EXPECTED_OUTPUT STATUS EXPECTED_MESSAGES|- \
#                    [--stdin FILE BYTES] -- ARGUMENTS...
# MODE: csv, tsv or json (numbers to the digits of the expected figures), or exact.
set -eu
calc="$1" fixtures="$2" mode="$3" expected="$4" status="$5" messages="$6"
shift 6
input=/dev/null
if [ "$1" = --stdin ]; then
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  head -c "$3" "$fixtures/$2" >"$work/input"
  input="$work/input"
  shift 3
fi
shift  # --
out="$(mktemp)" err="$(mktemp)"
trap 'rm -f "$out" "$err"; [ -z "${work:-}" ] || rm -rf "$work"' EXIT
cd "$fixtures"
set +e
XDG_CONFIG_HOME="$fixtures/config" LC_ALL=C "$calc" "$@" <"$input" >"$out" 2>"$err"
got=$?
set -e
failed=0
if [ "$got" -ne "$status" ]; then echo "exit status $got, expected $status"; failed=1; fi
if [ "$mode" = exact ]; then
  diff "$fixtures/$expected" "$out" || failed=1
else
  bash "$(dirname "$0")/compare_output.sh" "$mode" "$fixtures/$expected" "$out" || failed=1
fi
if [ "$messages" != - ]; then diff "$fixtures/$messages" "$err" || failed=1
elif [ -s "$err" ]; then echo "unexpected messages:"; cat "$err"; failed=1; fi
exit $failed
