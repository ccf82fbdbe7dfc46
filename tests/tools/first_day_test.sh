#!/usr/bin/env bash
# The administrator's first day on a server database, as the README gives it: a new database made
# with `init` (which says how to get in), this workstation configured with `config`, the program
# started as the superuser of the settings, the README's block of users and rights run through
# `knt-admin sql`, and the clerk it enters started: the screens the block grants open, another
# screen refuses. Each start saves a picture and lists what stands on the screen.
#   first_day_test.sh BUILD_DIR CLUSTER_URI_FILE
set -u
build="$1"
cluster=$(cat "$2")
root=$(cd "$(dirname "$0")/../.." && pwd)
bin="$build/tools"
work=$(mktemp -d)
name="knt_first_day_$$"
login="knt_pw_first_$$"
fail() { echo "FAIL: $*"; exit 1; }
trap 'rm -rf "$work"; psql -q "$cluster" -c "DROP DATABASE IF EXISTS $name WITH (FORCE)" -c "DROP ROLE IF EXISTS $login" >/dev/null 2>&1' EXIT
psql -q "$cluster" -c "CREATE ROLE $login LOGIN PASSWORD 'pw-Of.9' IN ROLE knt_pw" \
  -c "CREATE DATABASE $name OWNER $login" >/dev/null || fail "the database and its login"
server=$(echo "$cluster" | sed "s#knt@#$login@#; s#/postgres?#/$name?#")
owner=$(echo "$cluster" | sed "s#/postgres?#/$name?#")
export PGPASSWORD=pw-Of.9

out=$("$bin/knt-admin" init "$server" 2>&1) || fail "init: $out"
echo "$out" | grep -q "superuser" || fail "init does not say how the first administrator gets in: $out"
echo "$out" | grep -q "knt-admin sql" || fail "init does not say where the users are entered: $out"

export KNT_SETTINGS="$work/knt.ini" KNT_REGISTRY="$work/registry.ini"
mkdir -p "$work/system"
cat > "$KNT_SETTINGS" <<INI
[system]
directory=$work/system
superuser=ADMIN
instanceLock=$work/knt.lock
INI
printf '%s\n' "$PGPASSWORD" | "$bin/knt-admin" config "$server" >/dev/null || fail "config"
[ -f "$work/system/HSCONF_VIET.DAT" ] || fail "config wrote no configuration where the settings say"

# start USER SCREEN: the program started as the README says, that screen opened; what stood on
# the screen goes to $work/USER-SCREEN.txt.
start() {
  local shot="$work/$1-$2"
  QT_QPA_PLATFORM=offscreen KNT_SCREENSHOT="$shot.png" KNT_SCREENSHOT_SCREEN="$2" KNT_SCREENSHOT_WINDOWS="$shot.txt" \
    timeout 120 "$bin/knt-launch" --user "$1" --name "$1" </dev/null >"$shot.log" 2>&1 ||
    fail "the program as $1 ($2): $(tail -n 20 "$shot.log")"
  [ -s "$shot.png" ] || fail "no picture of the program as $1 ($2): $(tail -n 20 "$shot.log")"
}
opened() { grep -q "^screen" "$work/$1-$2.txt" && ! grep -q "^box" "$work/$1-$2.txt"; }
refused() { ! grep -q "^screen" "$work/$1-$2.txt" && grep -q "권한이 없습니다" "$work/$1-$2.txt"; }

start ADMIN KNTI0101
opened ADMIN KNTI0101 || fail "the superuser on a new database: $(cat "$work/ADMIN-KNTI0101.txt")"
start S2001 KNTI0207
refused S2001 KNTI0207 || fail "a user the database does not hold yet: $(cat "$work/S2001-KNTI0207.txt")"

# The README's block, on this database.
block=$(awk '/first_day_test.sh runs this block/ { on = 1; next } on && /^```$/ { if (inside) exit; inside = 1; next } inside' "$root/README.md")
[ -n "$block" ] || fail "the README's block of users and rights"
batch=$(echo "$block" | sed '1d;$d')
echo "$block" | head -n 1 | grep -q "knt-admin sql" || fail "the README's block runs knt-admin sql: $block"
out=$(printf '%s\n' "$batch" | "$bin/knt-admin" sql "$server" 2>&1) || fail "the README's users and rights: $out"
[ "$(psql -Atq "$owner" -c "SELECT COUNT(*) FROM tcfpms WHERE emp_code = 'S2001'")" = 2 ] || fail "the rights the README enters"

start S2001 KNTI0207
opened S2001 KNTI0207 || fail "the clerk on the screen granted: $(cat "$work/S2001-KNTI0207.txt")"
start S2001 KNTQ0213
opened S2001 KNTQ0213 || fail "the clerk on the query granted: $(cat "$work/S2001-KNTQ0213.txt")"
start S2001 KNTI0101
refused S2001 KNTI0101 || fail "the clerk on a screen not granted: $(cat "$work/S2001-KNTI0101.txt")"
echo "ok"
