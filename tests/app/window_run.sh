#!/usr/bin/env bash
# The game binary in a window under Xvfb: a screenshot run writes a PNG of the first level, and
# closing the window (SIGTERM, which SDL turns into a quit) ends the run with the settings saved.
set -euo pipefail
game=$1
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: skipped"; exit 77; }
command -v sqlite3 >/dev/null || { echo "sqlite3 is missing: skipped (scripts/test installs it)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data
# The run that plays until closed opens SDL's audio output; the dummy driver plays it nowhere.
export SDL_AUDIODRIVER=dummy

xvfb-run -a -s "-screen 0 1920x1080x24" "$game" --scene Chapter1_Level_1 --frames 20 \
  --size 640x360 --screenshot "$work/shot.png" >"$work/shot.log" 2>&1 ||
  { cat "$work/shot.log"; echo "FAIL: the screenshot run failed"; exit 1; }
grep -q '^tollmere: window run' "$work/shot.log" || { cat "$work/shot.log"; exit 1; }
grep -q "^screenshot: $work/shot.png (640x360)" "$work/shot.log" || { cat "$work/shot.log"; exit 1; }
head -c 8 "$work/shot.png" | od -An -c | grep -q 'P   N   G' || { echo "FAIL: not a PNG"; exit 1; }

# A screenshot without --frames still ends, after its default frame count.
xvfb-run -a -s "-screen 0 1920x1080x24" timeout 60 "$game" --size 320x180 \
  --screenshot "$work/default.png" >"$work/default.log" 2>&1 ||
  { cat "$work/default.log"; echo "FAIL: a screenshot without --frames did not end"; exit 1; }
grep -q '^frames run: 90 ' "$work/default.log" || { cat "$work/default.log"; exit 1; }

# Without --frames the window plays until it is closed. Past the intro pages and the boarding,
# the ABS button is tapped: its setting (on by default) is off in the file only if closing saved
# it.
xvfb-run -a -s "-screen 0 1920x1080x24" sh -c 'echo $$ >"$1"; shift; exec "$@"' sh \
  "$work/game.pid" "$game" --scene Chapter1_Level_1 --size 320x180 --tap Continue \
  --tap Continue --tap Continue --tap OKButton --wait 240 --tap ABSButton \
  >"$work/play.log" 2>&1 &
runner=$!
for _ in $(seq 300); do
  grep -q '^scripted touches: done' "$work/play.log" 2>/dev/null && break
  sleep 0.1
done
grep -q '^scripted touches: done' "$work/play.log" ||
  { cat "$work/play.log"; echo "FAIL: the taps were not done in 30 s"; exit 1; }
# SDL turns SIGTERM into a request to close the window (a background job ignores SIGINT).
pid=$(cat "$work/game.pid")
kill -TERM "$pid"
for _ in $(seq 200); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  kill -KILL "$pid"
  echo "FAIL: the game did not close within 20 s"
  exit 1
fi
wait "$runner" || { cat "$work/play.log"; echo "FAIL: the closed window did not end cleanly"; exit 1; }
grep -q '^frames run:' "$work/play.log" || { cat "$work/play.log"; exit 1; }
grep -q '^sound: dummy, ' "$work/play.log" || { cat "$work/play.log"; echo "FAIL: no sound output"; exit 1; }
grep -q '^sound: recorded, not played' "$work/shot.log" ||
  { cat "$work/shot.log"; echo "FAIL: a screenshot run opened the audio device"; exit 1; }
abs=$(sqlite3 "$XDG_DATA_HOME/tollmere/settings.db" "SELECT value FROM prefs WHERE key = 'ABSOn'")
[ "$abs" = 0 ] || { cat "$work/play.log"; echo "FAIL: ABSOn is '$abs' in the file, not saved off"; exit 1; }
echo "screenshot and close: ok"
