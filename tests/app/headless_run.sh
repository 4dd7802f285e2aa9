#!/usr/bin/env bash
# The game binary with no display at all: it runs headless, exits 0 and reports what it did.
# Its data folder starts with a damaged settings file, which must be moved aside (kept, not
# lost) and replaced by a fresh store that the run saves into.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data
mkdir -p "$XDG_DATA_HOME/tollmere"
db=$XDG_DATA_HOME/tollmere/settings.db
printf 'not a settings file, half written\n' >"$db"

fail() {
  cat "$work/run.log"
  echo "FAIL: $1"
  exit 1
}

env -u DISPLAY -u WAYLAND_DISPLAY "$game" --scene Chapter1_Level_1 --frames 30 --profile \
  >"$work/run.log" 2>&1 || fail "the headless run exited with $?"
grep -q '^tollmere: headless run (no display)$' "$work/run.log" || fail "no headless line"
grep -q "^settings store: $db\$" "$work/run.log" || fail "not the data folder's store"
grep -q '^scene loaded: Chapter1_Level_1$' "$work/run.log" || fail "the level was not loaded"
grep -q '^level loaded: level 1 with ' "$work/run.log" || fail "no level report"
grep -q '^frames run: 30 ' "$work/run.log" || fail "not the frames asked for"
grep -q '^sounds that would have played: ' "$work/run.log" || fail "no report of the sounds"
grep -Eq '^Update +30 ' "$work/run.log" || fail "no profile table with a row per phase"

grep -q "Settings file $db is damaged" "$work/run.log" || fail "no log line for the damaged file"
aside=("$db".damaged-*)
[ -f "${aside[0]}" ] || fail "the damaged file was not moved aside"
grep -q 'half written' "${aside[0]}" || fail "the file moved aside is not the damaged one"
if command -v sqlite3 >/dev/null; then
  keys=$(sqlite3 "$db" 'SELECT count(*) FROM prefs') || fail "the new store does not open"
  [ "$keys" -gt 0 ] || fail "the run saved nothing into the new store"
fi
# --data-dir puts the store in a folder of its own: a fresh one starts as a first run, and the
# data folder above is left alone. --help names the folder a run uses.
before=$(sqlite3 "$db" 'SELECT count(*) FROM prefs' 2>/dev/null || echo none)
own=$work/own
env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$own" --scene Chapter1_Level_1 --frames 30 \
  >"$work/run.log" 2>&1 || fail "the --data-dir run exited with $?"
grep -q "^settings store: $own/settings.db\$" "$work/run.log" || fail "not the --data-dir store"
[ -f "$own/settings.db" ] || fail "no store in the --data-dir folder"
after=$(sqlite3 "$db" 'SELECT count(*) FROM prefs' 2>/dev/null || echo none)
[ "$before" = "$after" ] || fail "the --data-dir run wrote into the data folder"
"$game" --help --data-dir "$own" >"$work/run.log" 2>&1 || fail "--help failed"
grep -q "^data folder of this run: $own (--data-dir)\$" "$work/run.log" || fail "--help names no folder"
XDG_DATA_HOME=$work/data "$game" --help >"$work/run.log" 2>&1 || fail "--help failed"
grep -q "^data folder of this run: $work/data/tollmere " "$work/run.log" || fail "--help names no folder"

# Without --scene the game starts at the title screen, ready for its tap.
env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$work/title" --frames 10 --list-widgets \
  >"$work/run.log" 2>&1 || fail "the title run exited with $?"
grep -q '^scene loaded: Intro$' "$work/run.log" || fail "the title screen was not loaded"
grep -q '^level loaded' "$work/run.log" && fail "a level was loaded without --scene"
grep -q '^widget: TitleCanvas/TapToContinue (shown)$' "$work/run.log" || fail "no title tap"

# A run that ends before the level's frame reports no load time, and --list-widgets names what a
# scripted run may touch.
env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$work/short" --scene Chapter1_Level_1 \
  --frames 1 >"$work/run.log" 2>&1 || fail "the one-frame run exited with $?"
grep -q '^load took' "$work/run.log" && fail "a load time for a level that never loaded"
grep -q '^load: not reached' "$work/run.log" || fail "no word that the level never loaded"
env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$work/list" --scene Chapter1_Level_1 \
  --frames 5 --list-widgets >"$work/run.log" 2>&1 || fail "the --list-widgets run exited with $?"
grep -q '^widget: IntroCanvas/LevelInfo/Continue (shown)$' "$work/run.log" || fail "no shown widget"
grep -q '^widget: IntroCanvas/Controls/RightHand (hidden)$' "$work/run.log" || fail "no hidden widget"

# A scripted run parks: the passengers board, then forward into the first bay, brake, back into
# the yellow bay and stop; the passengers get out there, and the won level's results load. A
# scene asked for by name opens with no splash and no launch ad over it, so the taps are not held.
env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$work/park" --scene Chapter1_Level_1 \
  --frames 900 --tap Continue --tap Continue --tap Continue --tap OKButton --wait 240 \
  --hold acc --wait 200 --release acc --hold brakes --wait 30 --release brakes --wait 30 \
  --hold brakes --wait 90 --release brakes --hold acc --wait 30 --release acc \
  >"$work/run.log" 2>&1 || fail "the parking run exited with $?"
grep -q '^\[info\] Character getting out$' "$work/run.log" && grep -q '^scene loaded: InterimScreen$' \
  "$work/run.log" || fail "the scripted run did not park in both bays and reach the results"
echo "headless run: ok"
