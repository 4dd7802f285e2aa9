#!/usr/bin/env bash
# The game as a player starts it (no --scene), headless, on a data folder of its own with the
# real store: the title loads under the splash, the services start in their order, the title is
# tapped to the hub, a level is played to a win and the end screen tries its interstitial. The
# analytics file then holds what the kit reported, and nothing secret. A second launch on the
# same folder is no first launch any more.
set -euo pipefail
game=$1
config=$(dirname "$0")/../../content/config/services.json
command -v sqlite3 >/dev/null || { echo "sqlite3 is missing: skipped (scripts/test installs it)"; exit 77; }
command -v jq >/dev/null || { echo "jq is missing: skipped (scripts/test installs it)"; exit 77; }
# Every web request of the runs (remote settings, geo-IP) goes through a proxy on a closed
# local port and fails at once, so what the kit has loaded by the end screen does not hang on
# this machine's network.
export http_proxy=http://127.0.0.1:9 https_proxy=http://127.0.0.1:9 ALL_PROXY=http://127.0.0.1:9
unset no_proxy NO_PROXY
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=$work/run.log

fail() {
  cat "$log"
  echo "FAIL: $1"
  exit 1
}

# A run of no frames opens the store and wakes nothing, so the folder is still a first launch.
# Given a splash length, the store is then seeded with it and with "DEBUG" for the kit's log
# lines. One second lets the bar complete before the launch's app-open ad can have loaded (the
# kit starts at the first poll, a second in, and its ads load later), so no ad covers the title;
# the ad's effect on the bar has tests of its own.
new_folder() {
  env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$1" --frames 0 >"$log" 2>&1 ||
    fail "the empty run exited with $?"
  [ -f "$1/settings.db" ] || fail "no store in $1"
  [ -n "${2:-}" ] || return 0
  sqlite3 "$1/settings.db" "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES
    ('DEBUG', 3, 'true'), ('LOADING_TIME', 3, '$2')"
}

# Lines of the log, in the order given, each after the one before.
in_order() {
  local from=0 at
  for line in "$@"; do
    at=$(awk -v from="$from" -v text="$line" 'NR > from && index($0, text) { print NR; exit }' \
      "$log")
    [ -n "$at" ] || fail "'$line' is missing, or not after the lines before it"
    from=$at
  done
}

# The splash at its full length: two seconds in, "Intro" is loaded under it and the bar is not
# full, so a tap on the title does not reach it.
new_folder "$work/splash"
env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$work/splash" --frames 60 \
  --tap TapToContinue --list-widgets >"$log" 2>&1 || fail "the splash run exited with $?"
grep -q '^scene loaded: Intro$' "$log" || fail "the title was not loaded under the splash"
grep -q '^widget: TitleCanvas/TapToContinue (shown)$' "$log" || fail "no title tap under the splash"
grep -q 'Loading percent is 100%' "$log" && fail "the splash completed within two seconds"
grep -q '^scene loaded: ChapterLevelSelect$' "$log" && fail "a tap went through the splash"

# First launch: the title, the hub, Chapter 1 level 1 parked in both bays, the results screen's
# main button and the end screen, whose interstitial shows.
data=$work/player
new_folder "$data" 1
env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$data" --frames 2400 \
  --tap TapToContinue --tap Chapter1Page/Levels/Level1 \
  --tap Continue --tap Continue --tap Continue --tap OKButton --wait 240 \
  --hold acc --wait 200 --release acc --hold brakes --wait 30 --release brakes --wait 30 \
  --hold brakes --wait 90 --release brakes --hold acc --wait 30 --release acc \
  --tap Buttons/ContinueButton --wait 60 >"$log" 2>&1 || fail "the first launch exited with $?"
grep -q '^\[error\] --' "$log" && fail "a scripted touch was skipped"
for scene in Boot Intro ChapterLevelSelect Chapter1_Level_1 InterimScreen GameOver; do
  grep -q "^scene loaded: $scene\$" "$log" || fail "$scene was not loaded"
done
grep -q '^\[info\] Character getting out$' "$log" || fail "the passengers did not get out"
# The wake (the second analytics SDK, the connectivity loop), the dependency result and what it
# sets up, the fetch and its end, then the poll that starts the kit, and the kit's start.
in_order 'SimulatedMetricaSdk: activated' 'ignore check network plugin' \
  'FIREBASE TEST --> Firebase was inited' 'Enabling data collection.' \
  'InitializeFirebase END' 'FIREBASE TEST --> FetchDataAsync' \
  'FirebaseRemoteConfig failed for reason : NoConfigFile' \
  'FIREBASE TEST --> Starting the kit | DEBUG: true IgnoreAdsEditor: False IgnoreDefaultConfig: False TEST_CRASH: false Firebase inited: True' \
  'InitSDK Callback done' 'SimulatedAdMediationSdk: started' 'AdsManager Interstitial show'
grep -q "hasn't inited yet" "$log" && fail "a poll retried though the fetch had ended"
[ "$(grep -c 'Loading percent is 100%. Going to load Intro now' "$log")" = 1 ] ||
  fail "the splash did not complete exactly once"

file=$data/analytics.jsonl
[ -f "$file" ] || fail "no analytics file in the data folder"
# Every line one object of the agreed fields, in order, with string parameters.
jq -e -s 'length > 0 and all(.[];
    (keys_unsorted == ["time", "sdk", "event", "params"])
    and (.time | test("^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z$"))
    and (.sdk == "app-platform" or .sdk == "metrica")
    and (.event | type == "string")
    and (.params | type == "object" and all(.[]; type == "string")))' "$file" >/dev/null ||
  { cat "$file"; fail "a line of the analytics file is not one event of the agreed fields"; }
[ "$(wc -l <"$file")" = "$(jq -c . "$file" | wc -l)" ] || fail "an analytics line is not one object"
# One line per event: sdk, event and its parameters as name=value.
events() {
  jq -r '[.sdk, .event, (.params | to_entries | map(.key + "=" + .value) | join(","))]
    | join(" ")' "$file" >"$work/events.txt"
}
expect() { # sdk event params: present exactly once
  [ "$(grep -c -x -F -- "$*" "$work/events.txt")" = 1 ] ||
    { cat "$work/events.txt"; fail "not once in the file: $*"; }
}
events
# The first event comes before the dependency result, so only the second SDK has it.
expect metrica Ads action=FistLoad,message=FirstMenu
grep -q '^app-platform FistLoad' "$work/events.txt" && fail "FistLoad reached the app-platform SDK"
expect metrica Ads action=Menu,message=Played_1
expect app-platform Menu Played_1=-Played_1
# On a first launch no level gate and no gap apply, and the interstitial has loaded well before
# the end screen: the facade hands it over.
expect metrica Ads action=InterShow_Success,message=success
expect app-platform InterShow_Success success=-success
grep -q InterShow_Failed "$work/events.txt" && fail "the end screen's interstitial was not ready"

# No key, unit id, device id or push token in the file, the log or the store.
secrets=$(jq -r '.metricsKey, .mediation.sdkKey, .mediation.bannerId, .mediation.interId,
  .mediation.rewardId, .mediation.openId, .mediation.testDeviceIdfa' "$config")
[ "$(echo "$secrets" | grep -c .)" = 7 ] || fail "the ids of $config were not read"
sqlite3 "$data/settings.db" 'SELECT key, value FROM prefs' >"$work/store.txt"
for where in "$file" "$log" "$work/store.txt"; do
  while read -r secret; do
    grep -q -F -- "$secret" "$where" && fail "$where holds the id $secret"
  done <<<"$secrets"
  grep -Eq 'sim-push-[0-9a-f]{16}' "$where" && fail "$where holds the push token"
done
grep -q 'OnTokenReceived \.\.\.[0-9a-f]\{4\}$' "$log" || fail "the push token was not received"

# Second launch on the same folder: no first-launch event, the launch counted as the second.
lines=$(wc -l <"$file")
env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$data" --frames 90 >"$log" 2>&1 ||
  fail "the second launch exited with $?"
grep -q 'FIREBASE TEST --> Starting the kit' "$log" || fail "the kit did not start again"
tail -n "+$((lines + 1))" "$file" >"$work/second.jsonl"
file=$work/second.jsonl
events
grep -q FistLoad "$work/events.txt" && fail "FistLoad on the second launch"
expect metrica Ads action=Menu,message=Played_2
expect app-platform Menu Played_2=-Played_2
echo "launch run: ok"
