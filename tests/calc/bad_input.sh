#!/usr/bin/env bash
# Bad input for qvk-calc: each case gives its message and its exit status, and nothing crashes.
# Usage: bad_input.sh QVK_CALC FIXTURES CASE
set -eu
calc="$1" fixtures="$2" case="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
export XDG_CONFIG_HOME="$fixtures/config" LC_ALL=C
header=$'Modul=Aktien\nArt=Option\nVersion=1'
line='Call europ.;C;E;X;550;31.12.1992;10,505;25,38;X;500;X;X;X;X;X;X;J'

# Runs qvk-calc with the arguments; checks the exit status and that the messages contain the
# text (one line each, never a crash).
expect() {
  local status="$1" text="$2"
  shift 2
  set +e
  "$calc" "$@" >out 2>err
  local got=$?
  set -e
  if [ "$got" -ne "$status" ]; then echo "exit status $got, expected $status"; cat err; exit 1; fi
  if ! grep -qF -- "$text" err; then echo "no message \"$text\":"; cat err; exit 1; fi
}

case "$case" in
  MissingFile) expect 2 "qvk-calc: nicht_da.txt: Diese Datei gibt es nicht." nicht_da.txt ;;
  Directory) mkdir buch; expect 2 "qvk-calc: buch: Das ist keine gewöhnliche Datei" buch ;;
  BinaryFile)
    { printf '\001\002'; head -c 4000 /dev/urandom; } >binaer.dat
    expect 2 "qvk-calc: binaer.dat: " binaer.dat ;;
  UnreadableStandardInput)
    set +e
    "$calc" - <. >out 2>err
    got=$?
    set -e
    [ "$got" -eq 2 ] && grep -qF 'Fehler beim Lesen der Importdatei "(Standardeingabe)".' err ;;
  EmptyFile) : >leer.txt; expect 2 "fehlt die \"Modul\"-Zeile" leer.txt ;;
  HeaderError)
    printf 'Modul=Mond\nArt=Option\nVersion=1\n%s\n' "$line" >kopf.txt
    expect 2 "Die \"Modul\"-Zeile in \"kopf.txt\" ist nicht korrekt." kopf.txt ;;
  DataFileHeaderError)
    # A record of another program after the first: the first is valued, then the message.
    { head -c 218 "$fixtures/qvkdaten.qvk"; head -c 218 /dev/zero; } >qvkdaten.qvk
    expect 2 "qvk-calc: qvkdaten.qvk: Diese Datei ist keine QVK-Datei." qvkdaten.qvk
    [ "$(wc -l <out)" -eq 2 ] ;;
  LettersInANumber)
    printf '%s\n%s\n%s\n' "$header" "${line/550/55O}" "$line" >zahl.txt
    expect 1 "zahl.txt:4: Call europ.: Fließkommazahl in \"zahl.txt\" in Zeile 4, 5. Feld erwartet." \
      --datum 10.11.1991 zahl.txt
    grep -q ';Fehler;' out && grep -q ';58,19411106447777;;;;;ok;' out ;;
  LongLine)
    { echo "$header"; head -c 10000 /dev/zero | tr '\0' a; echo; echo "$line"; } >lang.txt
    expect 1 "Zeile 4 der Importdatei \"lang.txt\" ist länger als 255 Zeichen." \
      --datum 10.11.1991 lang.txt
    grep -q '^lang.txt;5;Call europ.;.*;ok;$' out ;;
  MillionLines)
    # Read from a pipe with a bound on memory that the book held whole would exceed (not in
    # the sanitizer build, whose shadow memory needs more address space than any such bound).
    limit=200000
    [ -z "${QVK_SANITIZED:-}" ] || limit=unlimited
    set +e
    { echo "$header"; yes "$line" | head -n 1000000; } |
      (ulimit -v "$limit"; "$calc" -j 1 --datum 10.11.1991 - | wc -l >count) 2>err
    set -e
    [ "$(cat count)" -eq 1000001 ] || { echo "rows: $(cat count)"; cat err; exit 1; }
    [ ! -s err ] || { cat err; exit 1; } ;;
  OrderWithThreads)
    { echo "$header"; for i in $(seq 1 3000); do echo "${line/Call europ./Nr $i}"; echo "${line/550/$((400 + i % 300))}"; done; } >viele.txt
    "$calc" -j 1 --datum 10.11.1991 viele.txt >one
    "$calc" -j 4 --datum 10.11.1991 viele.txt >four
    cmp one four && [ "$(wc -l <one)" -eq 6001 ] ;;
  UnknownOption) expect 2 "qvk-calc: unbekannte Option »--farbe«" --farbe x.txt
    grep -qF '"qvk-calc --help" gibt weitere Informationen.' err ;;
  BadSteps) expect 2 "ungültige Zahl der Stufen »99« (erlaubt: 15 bis 55)" --stufen 99 x.txt ;;
  BadDate) expect 2 "ungültiges Datum »31.02.1997« (erwartet: TT.MM.JJJJ)" --datum 31.02.1997 x.txt ;;
  BadModel) expect 2 "unbekanntes Modell »monte-carlo«" --modell=monte-carlo x.txt ;;
  NoFile) expect 2 "qvk-calc: keine DATEI angegeben" --kennzahlen ;;
  HelpAndVersion)
    "$calc" --help >help && head -1 help | grep -qF 'Aufruf: qvk-calc [OPTION]... DATEI...'
    "$calc" --version >version && head -1 version | grep -q '^qvk-calc (QVK) ' ;;
  *) echo "no case $case"; exit 1 ;;
esac
