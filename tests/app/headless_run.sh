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

env -u DISPLAY -u WAYLAND_DISPLAY "$game" --scene Chapter1_Level_1 --frames 30 \
  >"$work/run.log" 2>&1 || fail "the headless run exited with $?"
grep -q '^tollmere: headless run (no display)$' "$work/run.log" || fail "no headless line"
grep -q "^settings store: $db\$" "$work/run.log" || fail "not the data folder's store"
grep -q '^scene loaded: Chapter1_Level_1$' "$work/run.log" || fail "the level was not loaded"
grep -q '^level loaded: level 1 with ' "$work/run.log" || fail "no level report"
grep -q '^frames run: 30 ' "$work/run.log" || fail "not the frames asked for"

grep -q "Settings file $db is damaged" "$work/run.log" || fail "no log line for the damaged file"
aside=("$db".damaged-*)
[ -f "${aside[0]}" ] || fail "the damaged file was not moved aside"
grep -q 'half written' "${aside[0]}" || fail "the file moved aside is not the damaged one"
if command -v sqlite3 >/dev/null; then
  keys=$(sqlite3 "$db" 'SELECT count(*) FROM prefs') || fail "the new store does not open"
  [ "$keys" -gt 0 ] || fail "the run saved nothing into the new store"
fi
echo "headless run: ok"
