#!/usr/bin/env bash
# scripts/demo as the README gives it for a server: KNT_DEMO_SERVER names an empty database on the
# test cluster, owned by a login that must give its password (PGPASSWORD); the first start makes
# the demo year, the partner's stock and the subsidiary's stand-in in it, configures the
# workstation on the server and starts the program (which saves a picture of the partner's stock
# screen and ends); a second start reuses the year. Without a display the script says so and makes
# nothing.
#   demo_server_test.sh BUILD_DIR CLUSTER_URI_FILE
set -u
build="$1"
cluster=$(cat "$2")
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
name="knt_demo_server_$$"
fail() { echo "FAIL: $*"; exit 1; }
login="knt_pw_demo_$$"
trap 'rm -rf "$work"; psql -q "$cluster" -c "DROP DATABASE IF EXISTS $name WITH (FORCE)" -c "DROP ROLE IF EXISTS $login" >/dev/null 2>&1' EXIT
psql -q "$cluster" -c "CREATE ROLE $login LOGIN PASSWORD 'pw-Of.9' CREATEDB IN ROLE knt_pw" \
  -c "CREATE DATABASE $name OWNER $login" >/dev/null || fail "the database and its login"
server=$(echo "$cluster" | sed "s#knt@#$login@#; s#/postgres?#/$name?#")
owner=$(echo "$cluster" | sed "s#/postgres?#/$name?#")

out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM KNT_BUILD_DIR="$build" KNT_DEMO_DIR="$work/nodisplay" \
  bash "$root/scripts/demo" 2>&1) && fail "the demo without a display"
echo "$out" | grep -q "needs a display" || fail "the demo says a display is needed: $out"
[ -e "$work/nodisplay" ] && fail "the demo without a display made its folder"

start() {
  PGPASSWORD=pw-Of.9 KNT_BUILD_DIR="$build" KNT_DEMO_DIR="$work/demo" KNT_DEMO_SERVER="$server" QT_QPA_PLATFORM=offscreen \
    KNT_SCREENSHOT="$work/$1.png" KNT_SCREENSHOT_SCREEN=KNTQ0204 bash "$root/scripts/demo" </dev/null >"$work/$1.log" 2>&1 ||
    fail "scripts/demo on the server ($1): $(tail -n 20 "$work/$1.log")"
  [ -s "$work/$1.png" ] || fail "the program did not start on the server ($1): $(tail -n 20 "$work/$1.log")"
}
start first
count() { psql -Atq "$owner" -c "$1" 2>/dev/null; }
[ "$(count "SELECT COUNT(*) > 0 FROM tcfuser")" = t ] || fail "the demo year on the server"
[ "$(count "SELECT COUNT(*) > 0 FROM qv_data.yarn_inventory")" = t ] || fail "the partner's stock on the server"
[ "$(count "SELECT COUNT(*) > 0 FROM information_schema.tables WHERE table_schema = 'linkscm'")" = t ] || fail "the subsidiary's stand-in on the server"
[ -f "$work/demo/system/HSCONF_VIET.DAT" ] || fail "the workstation's configuration"
grep -q "pw-Of.9" "$work/demo/system/HSCONF_VIET.DAT" && fail "the password stands in the configuration in the clear"
users=$(count "SELECT COUNT(*) FROM tcfuser")
start second
[ "$(count "SELECT COUNT(*) FROM tcfuser")" = "$users" ] || fail "a second start made the year again"
echo "ok"
