#!/usr/bin/env bash
# The installed game: `cmake --install` into a fresh prefix, which is then moved, so that neither
# the build tree nor a compiled-in path can serve it, and run headless from another folder. It
# must play from its own content; without it, it must say where it looked and fail.
#   install_run.sh BUILD_DIR CONFIGURED_PREFIX
set -euo pipefail
build=$1 configured=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data
unset DESTDIR TOLLMERE_RESOURCES DISPLAY WAYLAND_DISPLAY

fail() {
  cat "$work/run.log" 2>/dev/null || true
  echo "FAIL: $1"
  exit 1
}

cmake --install "$build" --prefix "$work/installed" >"$work/install.log" ||
  { cat "$work/install.log"; fail "cmake --install failed"; }
mv "$work/installed" "$work/prefix"
game=$work/prefix/bin/tollmere
tables=$work/prefix/share/tollmere/resources
[ -x "$game" ] || fail "no bin/tollmere in the prefix"
[ -f "$tables/AllLevels.json" ] || fail "no content tables in the prefix"
[ ! -L "$tables" ] || fail "the prefix links to the content instead of holding it"

mkdir "$work/elsewhere"
cd "$work/elsewhere"
"$game" --scene Chapter1_Level_1 --frames 10 >"$work/run.log" 2>&1 ||
  fail "the installed game exited with $?"
grep -qx "content folder: $tables" "$work/run.log" || fail "content not read from the prefix"
grep -q '^level loaded: level 1 with ' "$work/run.log" || fail "the level was not loaded"
grep -q '^frames run: 10 ' "$work/run.log" || fail "not the frames asked for"

# A folder named by TOLLMERE_RESOURCES that is not there is an error, not a silent fallback.
status=0
TOLLMERE_RESOURCES=$work/nowhere "$game" --frames 1 >"$work/run.log" 2>&1 || status=$?
[ $status -eq 1 ] || fail "a missing TOLLMERE_RESOURCES folder exited with $status"
grep -q "TOLLMERE_RESOURCES names $work/nowhere, which is not a folder" "$work/run.log" ||
  fail "no message for the missing TOLLMERE_RESOURCES folder"

# Without its content folder the game names where it looked (unless the configured prefix holds
# a real install, which it would then rightly use).
if [ ! -d "$configured/share/tollmere/resources" ]; then
  rm -r "$work/prefix/share"
  status=0
  "$game" --frames 1 >"$work/run.log" 2>&1 || status=$?
  [ $status -eq 1 ] || fail "the game without content exited with $status"
  grep -q "no content folder in $tables " "$work/run.log" || fail "no message naming the prefix"
fi
echo "installed run: ok"
