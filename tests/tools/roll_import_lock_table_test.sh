#!/usr/bin/env bash
# knt-admin import-rolls on a server whose lock table is small (a few hundred locks for every
# session together): a file of more rolls than that stores whole, as it does on SQLite, its kept
# sums right (the cause of a refusal for the server's own resources: roll_import_test.cpp).
# Runs a cluster of its own (scripts/pg-cluster), made with the usual settings and started again
# small once the schema is in.
set -u
admin="$1"
source_dir="$2"
work=$(mktemp -d)
cluster="$source_dir/scripts/pg-cluster"
trap '"$cluster" stop "$work/uri" >/dev/null 2>&1; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export KNT_SETTINGS="$work/knt.ini"

"$cluster" start "$work/uri" || fail "the cluster"
base=$(cat "$work/uri")
psql -q "$base" -c "CREATE DATABASE rolls" >/dev/null || fail "the database"
db=$(echo "$base" | sed "s#/postgres?#/rolls?#")
"$admin" init "$db" || fail "init"
"$admin" sql "$db" <<'SQL' >/dev/null || fail "an order line to import rolls onto"
INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, USE_YN) VALUES ('0001', 'K001', 'Y')
INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL) VALUES ('2026/12/14', '0001', 'D', 1)
SQL
"$cluster" restart "$work/uri" max_locks_per_transaction=10 max_connections=20 || fail "the small server"
psql -Atq "$base" -c "SHOW max_locks_per_transaction" | grep -qx 10 || fail "the small lock table"

# 3,000 rolls: one lock a roll took more than the lock table holds
rolls=3000
awk -v n=$rolls 'BEGIN { for (i = 1; i <= n; i++) printf "R\t00012612%05d\t2026/12/14\t0001\tD\t1\tL-1\t22.5\n", i }' > "$work/rolls.tsv"
out=$("$admin" import-rolls "$db" "$work/rolls.tsv" 2>&1) || fail "a file of $rolls rolls on a small server: $out"
"$admin" sql "$db" <<< "SELECT COUNT(*) AS N FROM MK_DAYMAKE" | grep -qx $rolls || fail "every roll of the file stored"
"$admin" check "$db" fabric >/dev/null 2>&1 || fail "the kept sums after the file"

# The server failing the file for want of itself (its link ended, its lock table full): the cause,
# nothing stored said once, no line of the file blamed.
printf 'R\t0001261214X01\t2026/12/14\t0001\tD\t1\tL-1\t22.5\n' > "$work/one.tsv"
for body in "PERFORM pg_terminate_backend(pg_backend_pid());|the connection to the server was lost" \
            "RAISE EXCEPTION 'out of shared memory' USING ERRCODE = '53200';|the server is out of memory or of room in its lock table (out of shared memory)"; do
  psql -q "$db" -c "CREATE FUNCTION knt_test_want() RETURNS trigger LANGUAGE plpgsql AS \$\$ BEGIN ${body%%|*} RETURN NEW; END \$\$" \
    -c "CREATE TRIGGER knt_test_want BEFORE INSERT ON mk_daymake FOR EACH ROW EXECUTE FUNCTION knt_test_want()" >/dev/null || fail "the failing trigger"
  err=$("$admin" import-rolls "$db" "$work/one.tsv" 2>&1) && fail "a file stored though the server failed it"
  psql -q "$db" -c "DROP TRIGGER knt_test_want ON mk_daymake" -c "DROP FUNCTION knt_test_want()" >/dev/null
  echo "$err" | grep -qF "knt-admin: ${body#*|}" || fail "the refusal names the cause: $err"
  echo "$err" | grep -q "line [0-9]" && fail "a refusal of the server blames a line of the file: $err"
  [ "$(echo "$err" | grep -o "nothing" | wc -l)" -eq 1 ] || fail "nothing stored said once: $err"
done
"$admin" sql "$db" <<< "SELECT COUNT(*) AS N FROM MK_DAYMAKE" | grep -qx $rolls || fail "nothing of a refused file stored"
echo "ok"
