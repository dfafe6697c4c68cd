#!/usr/bin/env bash
# Compares the output of qvk-calc with an expected output written by hand: text fields exactly,
# numbers to the digits the expected figure gives (within half a unit of its last digit).
# Usage: compare_output.sh csv|tsv|json EXPECTED ACTUAL
set -eu
mode="$1" expected="$2" actual="$3"
if [ "$(wc -l <"$expected")" -ne "$(wc -l <"$actual")" ]; then
  echo "expected $(wc -l <"$expected") lines, got $(wc -l <"$actual"):"; cat "$actual"; exit 1
fi
case "$mode" in
  csv) separators=';'; point=',' ;;
  tsv) separators='\t'; point=',' ;;
  json) separators='[,:{}]|\\[|\\]'; point='.' ;;
esac
paste -d '\n' "$expected" "$actual" | LC_ALL=C awk -v FS="$separators" -v point="$point" '
  function number(text) { if (point == ",") gsub(",", ".", text); return text + 0 }
  NR % 2 == 1 { n = split($0, want, FS); wantLine = $0; next }
  {
    m = split($0, got, FS)
    if (m != n) { print "line " NR / 2 ": expected\n  " wantLine "\ngot\n  " $0; bad = 1; next }
    for (i = 1; i <= n; i++) {
      pattern = point == "," ? "^-?[0-9]+(,[0-9]+)?$" : "^-?[0-9]+(\\.[0-9]+)?$"
      if (want[i] ~ pattern && got[i] ~ "^-?[0-9]") {
        digits = index(want[i], point) ? length(want[i]) - index(want[i], point) : 0
        difference = number(got[i]) - number(want[i])
        if (difference < 0) difference = -difference
        if (difference <= 0.5 * 10 ^ -digits * 1.000001) continue
      } else if (want[i] == got[i]) {
        continue
      }
      print "line " NR / 2 ", field " i ": expected " want[i] ", got " got[i]; bad = 1
    }
  }
  END { exit bad }'
