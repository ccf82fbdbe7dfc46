#!/usr/bin/env bash
# knt-admin init, upgrade, sql, check-stock, check, import-rolls, import-truck-lists, import-shifts, partner-demo, deliver, scm-demo and config (by URI, by fields, --scm-login), as an operator uses them: a new database, a batch in the screens'
# dialect, result sets printed as tab-separated lines, and a failure reported on standard error
# with status 1. With a second argument (the file holding the test cluster's URI) the database is
# a new one on that PostgreSQL cluster, named by its URI.
set -u
. "$(dirname "$0")/../kill_child.sh"
admin="$1"
cluster_file="${2:-}"
work=$(mktemp -d)
db="$work/test.db"
if [ -n "$cluster_file" ]; then
  cluster=$(cat "$cluster_file")
  name="knt_admin_test_$$"
  psql -q "$cluster" -c "CREATE DATABASE $name" >/dev/null || { echo "FAIL: cannot create $name"; exit 1; }
  db=$(echo "$cluster" | sed "s#/postgres?#/$name?#")
  trap 'rm -rf "$work"; for d in $name ${name}_empty ${name}_foreign; do psql -q "$cluster" -c "DROP DATABASE IF EXISTS $d WITH (FORCE)" >/dev/null; done' EXIT
else
  trap 'rm -rf "$work"' EXIT
fi
fail() { echo "FAIL: $*"; exit 1; }
# Settings of its own, never the user's.
export KNT_SETTINGS="$work/knt.ini"
# `check DB AREA` with a receiving database out of reach, into $err and $status: on a server its
# schema SCHEMA renamed for the while, on SQLite its FILE moved away (none: it is not attached);
# the arguments after AREA on SQLite only.
check_out_of_reach() {
  local schema="$1" file="$2" area="$3"
  shift 3
  if [ -n "$cluster_file" ]; then
    psql -q "$db" -c "ALTER SCHEMA $schema RENAME TO ${schema}_away" >/dev/null || fail "the schema $schema renamed"
    err=$("$admin" check "$db" "$area" 2>&1 >/dev/null)
    status=$?
    psql -q "$db" -c "ALTER SCHEMA ${schema}_away RENAME TO $schema" >/dev/null || fail "the schema $schema named back"
  else
    [ -z "$file" ] || mv "$file" "$file.away"
    err=$("$admin" check "$db" "$area" "$@" 2>&1 >/dev/null)
    status=$?
    [ -z "$file" ] || mv "$file.away" "$file"
  fi
}

"$admin" init "$db" || fail "init"
"$admin" init "$db" || fail "init on an existing database"

out=$("$admin" sql "$db" <<'SQL'
SET NOCOUNT ON
INSERT INTO TCF01 (UPMUGU_CODE, BULRU_CODE, BULRU_NAME) VALUES ('30', '04', N'결재방법')
INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '04', '01', 'O''Brien')
SELECT BULRU_CODE, BULRU_NAME FROM TCF01
SELECT TOP 1 CLASS_CODE + '-' + CLASS_NAME AS CODE_NAME, CLASS_NAME1 FROM dbo.TCF011 WHERE CLASS_CODE = '01  '
SQL
) || fail "sql batch"
expected=$(printf 'BULRU_CODE\tBULRU_NAME\n04\t결재방법\n\nCODE_NAME\tCLASS_NAME1\n01-O'"'"'Brien\tNULL')
[ "$out" = "$expected" ] || fail "unexpected output:
$out
expected:
$expected"

err=$("$admin" sql "$db" <<< "SELECT * FROM NO_SUCH_TABLE" 2>&1 >/dev/null)
status=$?
[ $status -eq 1 ] || fail "a failed batch must exit 1, got $status"
echo "$err" | grep -qi "NO_SUCH_TABLE" || fail "the error names the table: $err"

"$admin" upgrade "$db" || fail "upgrade of a current database"
"$admin" sql "$db" <<< "DROP INDEX IX_TPD16_HUIL" >/dev/null || fail "dropping an index"
"$admin" upgrade "$db" || fail "upgrade of a database that lacks an index"
"$admin" sql "$db" <<< "SELECT COUNT(*) AS N FROM TCF011" | grep -qx 1 || fail "the upgrade kept the rows"

"$admin" check-stock "$db" >/dev/null 2>&1 || fail "check-stock of a store without faults"
"$admin" sql "$db" <<< "INSERT INTO MK_BLOCKSTATUS (BARCODE, CG_CODE, BL_CODE) VALUES ('20261201001-0001', '01', 'A-01')" \
  >/dev/null || fail "planting a stock row"
out=$("$admin" check-stock "$db" 2>/dev/null)
status=$?
[ $status -eq 1 ] || fail "check-stock must exit 1 on a stock row no log explains, got $status"
echo "$out" | grep -q "20261201001-0001" || fail "the finding names the box: $out"

out=$("$admin" check "$db" 2>/dev/null)
[ $? -eq 1 ] || fail "check must exit 1 on the same stock row"
echo "$out" | grep -q "^yarn	box-stock	.*20261201001-0001" || fail "check names the area, the check and the box: $out"
"$admin" check "$db" production >/dev/null 2>&1 || fail "check of one area without faults"
err=$("$admin" check "$db" nowhere 2>&1 >/dev/null)
[ $? -eq 2 ] || fail "check of an unknown area must exit 2"
echo "$err" | grep -q "no such area: nowhere" || fail "the refusal names the area: $err"
# One check after another or several at once: the same lines; --times says each check's time.
one=$("$admin" check "$db" --jobs 1 2>/dev/null)
[ "$one" = "$out" ] || fail "check one after another must find what it finds at once: $one"
err=$("$admin" check "$db" yarn --times --jobs 3 2>&1 >/dev/null)
echo "$err" | grep -q "^knt-admin: yarn box-stock [0-9]* ms, [0-9]* finding(s)" || fail "--times gives the check's time: $err"
"$admin" check "$db" --jobs 0 >/dev/null 2>&1 && fail "check --jobs 0 must be refused"

# A box an earlier layout left in stock without logs: the upgrade writes its opening receipt row, so
# the stock check finds nothing to explain any more.
"$admin" sql "$db" <<< "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) SELECT '01', 'A-01', 'A-01' WHERE NOT EXISTS (SELECT 1 FROM MK_BLOCK WHERE CG_CODE = '01' AND BL_CODE = 'A-01')" \
  >/dev/null || fail "the block of the planted box"
"$admin" upgrade "$db" || fail "upgrade of a database with a box without logs"
out=$("$admin" check-stock "$db" 2>&1)
[ $? -eq 0 ] || fail "check-stock after the upgrade must find nothing: $out"
"$admin" sql "$db" <<< "SELECT GUBUN FROM MK_IPGO_LOG WHERE BARCODE = '20261201001-0001'" | grep -qx 1 \
  || fail "the upgrade wrote the box's opening receipt row"

"$admin" sql "$db" <<'SQL' >/dev/null || fail "an order line to import rolls onto"
INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, USE_YN) VALUES ('0001', 'K001', 'Y')
INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL) VALUES ('2026/12/14', '0001', 'D', 1)
SQL
printf 'R\t0001261214D01\t2026/12/14\t0001\tD\t1\tL-1\t22.5\nR\t0001261214D02\t2026/12/14\t0001\tD\t9\tL-1\t21\n' > "$work/bad.tsv"
err=$("$admin" import-rolls "$db" "$work/bad.tsv" 2>&1)
[ $? -eq 1 ] || fail "a file with a bad line must exit 1"
echo "$err" | grep -q "line 2: no order line" || fail "the refusal names the line: $err"
"$admin" sql "$db" <<< "SELECT COUNT(*) AS N FROM MK_DAYMAKE" | grep -qx 0 || fail "nothing of a refused file is stored"
printf 'R\t0001261214D01\t2026/12/14\t0001\tD\t1\tL-1\t22.5\nB\t0001261214D01\t0.5\n' > "$work/good.tsv"
"$admin" import-rolls "$db" "$work/good.tsv" 2>/dev/null || fail "import of a good file"
"$admin" sql "$db" <<< "SELECT ROLL_CNT, BAD_KG FROM MK_DAYMAKE_MAIN" | tail -1 | grep -qx "1	0.5" || fail "the rolls and their production row"
# Truck lists: an unknown roll refuses the whole file; a good one is stored free.
printf '2026/12/15, T-01, 0001261214D01\n2026/12/15, T-01, 0001261214D77\n' > "$work/truck-bad.txt"
err=$("$admin" import-truck-lists "$db" "$work/truck-bad.txt" 2>&1)
[ $? -eq 1 ] || fail "a truck list with an unknown roll must exit 1"
echo "$err" | grep -q "line 2: .*no label roll" || fail "the refusal names the line: $err"
"$admin" sql "$db" <<< "SELECT COUNT(*) AS N FROM MK_CHK_ROLLNUM" | grep -qx 0 || fail "nothing of a refused truck list is stored"
printf '2026/12/15, T-01, 0001261214D01\n' > "$work/truck.txt"
"$admin" import-truck-lists "$db" "$work/truck.txt" 2>/dev/null || fail "import of a good truck list"
"$admin" sql "$db" <<< "SELECT CHULHA_CHK FROM MK_CHK_ROLLNUM WHERE TRUCK_NO = 'T-01'" | tail -1 | grep -qx N || fail "the truck row stored free"
# A truck line again, in the file (in another case) or stored already: the line and why.
printf '2026/12/16, T-02, 0001261214D01\n2026/12/16, t-02, 0001261214d01\n2026/12/15, T-01, 0001261214D01\n' > "$work/truck-twice.txt"
err=$("$admin" import-truck-lists "$db" "$work/truck-twice.txt" 2>&1) && fail "a truck list with a line twice"
echo "$err" | grep -qF "line 2: 2026/12/16, t-02, 0001261214d01 (the same as line 1)" || fail "the line given twice named: $err"
echo "$err" | grep -qF "line 3: 2026/12/15, T-01, 0001261214D01 (stored already)" || fail "the stored line named: $err"
echo "$err" | grep -q "UNIQUE" && fail "the raw constraint shown: $err"
# Text that is no UTF-8 (a file saved in CP949, or UTF-16) is refused naming the line; nothing is
# stored, and a batch on standard input is not run.
printf 'R\t0001261214D03\t2026/12/14\t0001\tD\t1\t\xb7\xce\xc6\xae\xb0\xa1\t22.5\n' > "$work/cp949.tsv"
err=$("$admin" import-rolls "$db" "$work/cp949.tsv" 2>&1) && fail "a CP949 roll file stored"
echo "$err" | grep -q "line 1: not UTF-8 text (the byte 0xB7 at column 37)" || fail "the CP949 refusal names the line: $err"
"$admin" sql "$db" <<< "SELECT COUNT(*) AS N FROM MK_DAYMAKE" | grep -qx 1 || fail "nothing of the CP949 file is stored"
printf '2026/12/16, T\xff\xfe, 0001261214D01\n' > "$work/truck-utf16.txt"
err=$("$admin" import-truck-lists "$db" "$work/truck-utf16.txt" 2>&1) && fail "a truck list with bytes of no text stored"
echo "$err" | grep -q "line 1: not UTF-8 text (the byte 0xFF at column 14)" || fail "the truck list's refusal names the line: $err"
err=$(printf "INSERT INTO TCF01 (UPMUGU_CODE, BULRU_CODE, BULRU_NAME) VALUES ('30', '05', '\xb0\xa1')\n" | "$admin" sql "$db" 2>&1) \
  && fail "a batch of bytes of no text run"
echo "$err" | grep -q "standard input, line 1: not UTF-8 text.*nothing was run" || fail "the batch's refusal says why: $err"
"$admin" sql "$db" <<< "SELECT COUNT(*) AS N FROM TCF01 WHERE BULRU_CODE = '05'" | grep -qx 0 || fail "the refused batch ran"
# Shifts: every bad line is named and nothing is stored; a good file is stored.
"$admin" sql "$db" <<< "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX) VALUES ('E01', 'Checker', '0')" >/dev/null || fail "a checker"
printf 'E01, 2026/12/01, D\nE99, 2026/12/01, N\nE01, 2026/12/08, X\n' > "$work/shifts-bad.txt"
err=$("$admin" import-shifts "$db" "$work/shifts-bad.txt" 2>&1)
[ $? -eq 1 ] || fail "a shift file with bad lines must exit 1"
echo "$err" | grep -q "line 2: .*no such employee" || fail "the refusal names line 2: $err"
echo "$err" | grep -q "line 3: .*no shift" || fail "the refusal names line 3: $err"
"$admin" sql "$db" <<< "SELECT COUNT(*) AS N FROM MK_WORK_HIST" | grep -qx 0 || fail "nothing of a refused shift file is stored"
printf 'E01, 2026/12/01, D\nE01, 2026/12/08, N\n' > "$work/shifts.txt"
# A refusal quotes a bad line short and readable: not a line of megabytes whole, no raw NUL byte.
{ head -c 2000000 /dev/zero | tr '\0' 'x'; printf 'a\0b,2027/01/01,D\n'; } > "$work/shifts-long.txt"
err=$("$admin" import-shifts "$db" "$work/shifts-long.txt" 2>&1 | tr '\0' '@')
[ "${#err}" -lt 2000 ] || fail "the refusal quotes the long line whole (${#err} characters)"
case "$err" in *@*) fail "the refusal echoes a raw NUL byte";; esac
echo "$err" | grep -q 'xxx…' || fail "the refusal quotes the start of the line: ${err:0:300}"
"$admin" import-shifts "$db" "$work/shifts.txt" 2>/dev/null || fail "import of a good shift file"
"$admin" sql "$db" <<< "SELECT COUNT(*) AS N FROM MK_WORK_HIST" | grep -qx 2 || fail "the shift rows stored"
# One employee however the file spells the code: twice on a date refuses the file, naming both lines.
printf 'e01, 2026/12/15, D\nE01, 2026/12/15, N\n' > "$work/shifts-case.txt"
err=$("$admin" import-shifts "$db" "$work/shifts-case.txt" 2>&1) && fail "a shift file with an employee twice on a date"
echo "$err" | grep -qF "line 2: E01, 2026/12/15, N (the employee and date stand on line 1 already)" || fail "the second line named: $err"
"$admin" sql "$db" <<< "SELECT COUNT(*) AS N FROM MK_WORK_HIST" | grep -qx 2 || fail "nothing of the refused shift file stored"
# The transfer outbox: a shipment of the partner firm queued by its procedure, waiting while the
# partner's database cannot be reached, delivered once it is (attached, or its schema there).
"$admin" sql "$db" <<'SQL' >/dev/null || fail "a shipment of the partner firm queued"
SET NOCOUNT ON
INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0002', 'P1', 'ST-1', 'N')
INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE, GOT_NAME) VALUES ('2026/12', 'S1', '000001', '2026/12/15', 'QV')
INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, CHULHA_DATE, TOT_ROLLS, TOT_KG) VALUES ('2026/12', 'S1', '000001', 0, 'P1', '0002', 1, 1, 1, '2026/12/15', 1, 22.5)
INSERT INTO MK_CHULHA_SUB (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, Y_NO, ROLL_NUM, CHULHA_KG, CHIMJUL) VALUES ('2026/12', 'S1', '000001', 0, 1, '0001', 22.5, 0)
EXEC QV_CHUL_INSERT '2026/12', 'S1', '000001'
SQL
err=$("$admin" deliver "$db" NOSUCHTARGET 2>&1) && fail "deliver to an unknown target"
echo "$err" | grep -q "unknown target NOSUCHTARGET (the targets: .*QV" || fail "the refusal names the targets: $err"
err=$("$admin" deliver "$db" 2>&1) || fail "deliver with nothing reachable: $err"
echo "$err" | grep -q "0 copy(ies) delivered, 0 failed (kept pending), 1 waiting" || fail "the copy waits: $err"
echo "$err" | grep -qx "knt-admin: 1 copy(ies) wait for QV, its receiving database not reachable (CHULHA 1)" \
  || fail "the delivery says who the copy waits for: $err"
# A demo stopped halfway leaves no database under its name (it is made aside and named once
# whole), and one the disk stops removes what it made, its log files too.
if [ -z "$cluster_file" ]; then
  "$admin" demo "$work/killed.db" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 1 600); do
    [ "$(stat -c %s "$work/killed.db.part" 2>/dev/null || echo 0)" -gt 2000000 ] && break
    sleep 0.05
  done
  kill_child -KILL $pid; wait $pid 2>/dev/null
  [ -e "$work/killed.db" ] && fail "a demo killed halfway left a database under its name"
  err=$("$admin" check "$work/killed.db" 2>&1) && fail "check of the demo killed halfway"
  err=$( (trap '' XFSZ; ulimit -f 8000; "$admin" demo "$work/full.db") 2>&1) && fail "a demo on a full disk"
  ls "$work" | grep -q "^full.db" && fail "a demo on a full disk left files: $(ls "$work" | grep "^full.db" | tr '\n' ' ')"
fi
# A count of days that is no positive whole number is refused before anything is made.
for days in abc -5 0 1.5; do
  err=$("$admin" bench-volume "$work/volume-$days.db" "$days" 2>&1) && fail "bench-volume with $days days"
  echo "$err" | grep -q "the days must be a whole number of at least 1" || fail "the refusal of $days says why: $err"
  [ -e "$work/volume-$days.db" ] && fail "bench-volume with $days days made a database"
done
# Nothing delivered anywhere: the outbox's comparison had nothing to compare, and says so.
err=$("$admin" check "$db" data 2>&1 >/dev/null) || fail "check data with nothing handed over: $err"
echo "$err" | grep -qx "knt-admin: data outbox: nothing handed over to QV, nothing to compare" || fail "the check says what it did not compare: $err"
qv="$work/qv.db"
if [ -n "$cluster_file" ]; then qv="$db"; fi
"$admin" partner-demo "$qv" 2>/dev/null || fail "partner-demo"
err=$("$admin" deliver "$db" QV --attach "QV_DATA=$work/qv.db" 2>&1) || fail "deliver: $err"
echo "$err" | grep -q "1 copy(ies) delivered" || fail "the copy delivered: $err"
err=$("$admin" deliver "$db" QV --attach "QV_DATA=$work/qv.db" 2>&1) || fail "deliver again: $err"
echo "$err" | grep -q "0 copy(ies) delivered" || fail "a rerun changes nothing: $err"
"$admin" check "$db" data --attach "QV_DATA=$work/qv.db" >/dev/null 2>&1 || fail "the outbox agrees with the partner's side"
# The partner out of reach once a copy went there (not attached; on a server its schema renamed):
# the outbox's comparison could not run, the line names the receiver, and the status is 2.
check_out_of_reach qv_data "" data
[ $status -eq 2 ] || fail "check data without the partner's database must exit 2, got $status: $err"
echo "$err" | grep -q "^knt-admin: data outbox: could not run: the receiving database cannot be reached: QV CHULHA (1 copy(ies) delivered there)" \
  || fail "the line names the receiver the copies went to: $err"
"$admin" sql "$db" <<< "SELECT STATE FROM MK_OUTBOX WHERE TARGET = 'QV'" | tail -1 | grep -qx S || fail "the copy marked sent"
"$admin" sql "$db" <<< "DELETE FROM MK_CHULHA_SUB WHERE PAPER_NO = '000001'
DELETE FROM MK_CHULHA_LOT WHERE PAPER_NO = '000001'
DELETE FROM MK_CHULHA_MAIN WHERE PAPER_NO = '000001'" >/dev/null || fail "the invoice deleted at the database"
out=$("$admin" check "$db" fabric 2>/dev/null)
[ $? -eq 1 ] || fail "check must report the sent copy of a deleted invoice"
echo "$out" | grep -q "transferred-invoices	sent copy of an invoice no longer stored	QV 9316O202612S1000001" || fail "the finding names the copy: $out"
# The subsidiary's stand-in (a file attached as LINKSCM, on a server the schema linkscm): scm-demo
# makes it, maps the subsidiary's styles and delivers an invoice's own copy, which the day's run
# then replaces alike; both sides agree.
scm="$work/linkscm.db"
"$admin" sql "$db" <<'SQL' >/dev/null || fail "an invoice to the subsidiary queued"
SET NOCOUNT ON
INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0003', 'P3', 'ST-3', 'N')
INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('P3', '0003', 1, 'Jersey')
INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO) VALUES ('P3', '0003', 1, 1)
INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE, GOT_NAME) VALUES ('2026/12', 'S1', '000003', '2026/12/15', 'HS')
INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, CHULHA_COM, CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG) VALUES ('2026/12', 'S1', '000003', 0, 'P3', '0003', 1, 1, 1, '0003', '2026/12/15', 'L1', 1, 22.5)
EXEC HS_CHUL_INSERT '2026/12', 'S1', '000003'
SQL
# Nothing handed to the subsidiary yet (its copy only queued): the checks that would read it say
# they had nothing to compare, rather than a bare count like a clean run's.
err=$("$admin" check "$db" scm 2>&1 >/dev/null) || fail "check scm before anything went over: $err"
echo "$err" | grep -qx "knt-admin: scm stray-documents, documents-gone, lines-twice, run-totals, pending: nothing handed over, nothing to compare" \
  || fail "check scm says it had nothing to compare: $err"
"$admin" scm-demo "$db" "$scm" >"$work/scm.log" 2>&1 || fail "scm-demo: $(cat "$work/scm.log")"
grep -q "1 invoice copy(ies) delivered, 0 failed" "$work/scm.log" || fail "the invoice's copy delivered: $(cat "$work/scm.log")"
out=$("$admin" sql "$db" --attach "LINKSCM=$scm" <<< "SELECT OUTNO, SERL, WGT FROM HSVINA.LINKSCM.dbo.PDOUT") || fail "the stand-in read"
[ "$out" = "$(printf 'OUTNO\tSERL\tWGT\n9316O202612S1000003\t1\t22.5')" ] || fail "one document for the invoice: $out"
# The stand-in file attached by scm-demo beside the database it was made for, never in the user's
# settings: the next check of that database reaches it unaided, another database never meets it.
if [ -z "$cluster_file" ]; then
  grep -qx "knt-admin: the stand-in is $scm, attached as LINKSCM for $db alone by $db.attach.ini" "$work/scm.log" \
    || fail "scm-demo says where it attached the stand-in: $(cat "$work/scm.log")"
  grep -qxF "attach\LINKSCM=$scm" "$db.attach.ini" || fail "the stand-in's attachment written: $(cat "$db.attach.ini")"
  grep -q "LINKSCM" "$KNT_SETTINGS" 2>/dev/null && fail "the stand-in's attachment went into the user's settings"
  "$admin" init "$work/second.db" || fail "a second database"
  err=$("$admin" check "$work/second.db" scm 2>&1 >/dev/null) || fail "check scm of a second database: $err"
  echo "$err" | grep -q "nothing handed over, nothing to compare" || fail "the second database met the first's stand-in: $err"
  # A database deleted and made again under its name starts without the old one's stand-in.
  printf '[database]\nattach\\LINKSCM=%s\n' "$scm" > "$work/second.db.attach.ini"
  rm -f "$work/second.db" "$work/second.db-wal" "$work/second.db-shm"
  "$admin" init "$work/second.db" || fail "the second database made again"
  [ -e "$work/second.db.attach.ini" ] && fail "the database made again kept the old one's attachments"
  err=$("$admin" check "$work/second.db" scm 2>&1 >/dev/null) || fail "check scm of the database made again: $err"
  echo "$err" | grep -q "nothing handed over, nothing to compare" || fail "the database made again met the old stand-in: $err"
fi
err=$("$admin" check "$db" scm 2>&1 >/dev/null) || fail "check scm on the stand-in: $err"
echo "$err" | grep -q "nothing to compare" && fail "check scm on the stand-in compared everything: $err"
"$admin" check "$db" data --attach "QV_DATA=$work/qv.db" >/dev/null 2>&1 || fail "the outbox agrees with the subsidiary's side"
# The subsidiary out of reach (the stand-in's file moved away; on a server its schema renamed): the
# scm checks that read it could not run, the line says which, and the status is 2.
check_out_of_reach linkscm "$scm" scm --attach "LINKSCM=$scm"
[ $status -eq 2 ] || fail "check scm without the subsidiary must exit 2, got $status: $err"
echo "$err" | grep -q "^knt-admin: scm stray-documents: could not run: " || fail "the line names the check that could not run: $err"
"$admin" check "$db" scm --attach "LINKSCM=$scm" >/dev/null 2>&1 || fail "check scm on the stand-in back in place"
if [ -z "$cluster_file" ]; then
  "$admin" scm-demo "$db" "$scm" >/dev/null 2>&1 && fail "scm-demo over an existing stand-in"
fi
# The SCM login is kept scrambled; its password never appears in the file or the output.
out=$(KNT_SYSTEM_DIR="$work/system" "$admin" config --scm-login scmuser --password 'Pw-9z!secret' 2>&1) || fail "config --scm-login: $out"
[ -f "$work/system/HSCONF_SCM.DAT" ] || fail "the SCM login file written"
grep -q 'Pw-9z!secret' "$work/system/HSCONF_SCM.DAT" && fail "the SCM password stored in the clear"
echo "$out" | grep -q 'Pw-9z!secret' && fail "the SCM password shown"
out=$(KNT_SYSTEM_DIR="$work/system" "$admin" config --scm-direct-login scmread --password 'Dx-4q!secret' 2>&1) || fail "config --scm-direct-login: $out"
[ -f "$work/system/HSCONF_SCMDB.DAT" ] || fail "the direct SCM login file written"
grep -q 'Dx-4q!secret' "$work/system/HSCONF_SCMDB.DAT" && fail "the direct SCM password stored in the clear"
echo "$out" | grep -q 'Dx-4q!secret' && fail "the direct SCM password shown"
# A user who is not root configures a workstation without a setting for the folder: the file goes
# into the folder of that user's own settings, and config names it (not /etc, which only root may
# write and which serves every user of the machine).
if [ "$(id -u)" -eq 0 ] && id nobody >/dev/null 2>&1 && [ ! -e /etc/HSCONF_VIET.DAT ]; then
  own="$work/nobody"
  mkdir -p "$own" && chmod 711 "$work" && chown nobody "$own"
  out=$(cd "$own" && runuser -u nobody -- env -u KNT_SYSTEM_DIR KNT_SETTINGS="$own/knt.ini" "$admin" config postgresql://knt@dbhost/kntdb \
    --password 'Nr-3x!secret' 2>&1) || fail "config as a user who is not root: $out"
  [ -f "$own/HSCONF_VIET.DAT" ] || fail "the configuration in the user's own folder: $out"
  echo "$out" | grep -qF "$own/HSCONF_VIET.DAT" || fail "config names the file it wrote: $out"
  [ -e /etc/HSCONF_VIET.DAT ] && fail "config as a user who is not root wrote into /etc"
fi
# A URI writes the same configuration as its fields given one by one: a socket folder keeps the
# port its query names, a host the port after it. Only the owner may read the file.
while read -r uri server; do
  rm -rf "$work/by-uri" "$work/by-fields"
  KNT_SYSTEM_DIR="$work/by-uri" "$admin" config "$uri" --password 'Cf-7k!secret' >/dev/null 2>&1 || fail "config $uri"
  KNT_SYSTEM_DIR="$work/by-fields" "$admin" config --server "$server" --login knt --database kntdb --password 'Cf-7k!secret' \
    >/dev/null 2>&1 || fail "config --server $server"
  cmp -s "$work/by-uri/HSCONF_VIET.DAT" "$work/by-fields/HSCONF_VIET.DAT" || fail "config $uri: not the server $server"
  [ "$(stat -c %a "$work/by-uri/HSCONF_VIET.DAT")" = 600 ] || fail "config $uri: the file's mode is $(stat -c %a "$work/by-uri/HSCONF_VIET.DAT")"
done <<'URIS'
postgresql://knt@/kntdb?host=/tmp/sock&port=5433 /tmp/sock:5433
postgresql://knt@/kntdb?host=/tmp/sock /tmp/sock
postgresql://knt@db.example:5433/kntdb db.example:5433
postgresql://knt@db.example/kntdb db.example
URIS
# The folder of the settings with a comment after it, as an example once showed it: config makes no
# folder of that name and says why.
printf '[system]\ndirectory=%s     # where config writes\n' "$work/commented" > "$work/commented.ini"
out=$(cd "$work" && env -u KNT_SYSTEM_DIR KNT_SETTINGS="$work/commented.ini" "$admin" config postgresql://knt@db.example/kntdb \
  --password 'Cf-7k!secret' 2>&1) && fail "config under a folder with a comment after it"
echo "$out" | grep -q "comment after a value" || fail "config names the comment after the folder: $out"
ls "$work" | grep -q "commented " && fail "config made a folder of the comment's name"
"$admin" sql "$db" <<< "DELETE FROM MK_OUTBOX_ROW
DELETE FROM MK_OUTBOX" >/dev/null || fail "the outbox emptied"
# The volume is made only in a new database: a file there already, or a server database holding
# rows, is refused and left as it was.
before=$("$admin" sql "$db" <<< "SELECT COUNT(*) FROM TCFUSER" | tail -1)
err=$("$admin" bench-volume "$db" 1 2>&1) && fail "bench-volume over a database with data"
echo "$err" | grep -q -E "already (exists|holds data)" || fail "the bench-volume refusal says why: $err"
[ "$("$admin" sql "$db" <<< "SELECT COUNT(*) FROM TCFUSER" | tail -1)" = "$before" ] || fail "the refused bench-volume wrote"
if [ -z "$cluster_file" ]; then
  # An attachment whose file was moved away stops only what reads it: the database opens, the yarn
  # checks run, and a statement naming the attachment says which and why.
  printf '[database]\nattach\\QV_DATA=%s\n' "$work/moved-away.db" > "$work/away.ini"
  KNT_SETTINGS="$work/away.ini" "$admin" sql "$db" <<< "SELECT 1 AS X" >/dev/null || fail "sql with an attachment out of reach"
  KNT_SETTINGS="$work/away.ini" "$admin" check "$db" yarn >/dev/null 2>&1 || fail "check yarn with an attachment out of reach"
  err=$(KNT_SETTINGS="$work/away.ini" "$admin" sql "$db" <<< "SELECT COUNT(*) FROM QV_DATA.dbo.MILL_MK_CHULHA" 2>&1 >/dev/null) \
    && fail "a statement on an attachment out of reach"
  echo "$err" | grep -q "attachment QV_DATA left out: no file $work/moved-away.db" || fail "the refusal names the attachment and why: $err"
  [ -e "$work/moved-away.db" ] && fail "the missing attachment was made"
fi
# A database of a later version of the program: sql and check-stock refuse it, as the client does.
"$admin" sql "$db" <<< "UPDATE KNT_SCHEMA_VERSION SET VERSION = VERSION + 100" >/dev/null || fail "making the database newer"
err=$("$admin" sql "$db" <<< "SELECT 1" 2>&1) && fail "sql on a newer database"
echo "$err" | grep -q "newer" || fail "the refusal of a newer database says why: $err"
"$admin" check-stock "$db" >/dev/null 2>&1
[ $? -eq 2 ] || fail "check-stock must refuse a newer database with 2"
"$admin" check "$db" >/dev/null 2>&1
[ $? -eq 2 ] || fail "check must refuse a newer database with 2"

if [ -z "$cluster_file" ]; then
  : > "$work/empty.db"
  err=$("$admin" upgrade "$work/empty.db" 2>&1) && fail "upgrade of a zero-byte file"
  echo "$err" | grep -q "no schema" || fail "the refusal says why: $err"
  [ -s "$work/empty.db" ] && fail "the refused zero-byte file was written"
  for f in "$work"/empty.db-*; do [ -e "$f" ] && [ -s "$f" ] && fail "the refused file left $f"; done

  "$admin" sql "$work/missing.db" <<< "SELECT 1" >/dev/null 2>&1 && fail "a missing database is not created by sql"
  [ -e "$work/missing.db" ] && fail "sql created a database file"

  # Another program's file: every command refuses it and leaves it byte for byte as it was.
  python3 -c 'import sqlite3, sys; c = sqlite3.connect(sys.argv[1]); c.execute("CREATE TABLE T(a)"); c.commit()' "$work/foreign.db" \
    || fail "a foreign file made"
  cp "$work/foreign.db" "$work/foreign.orig"
  for cmd in upgrade init sql check check-stock deliver scm-demo; do
    err=$("$admin" $cmd "$work/foreign.db" <<< "SELECT 1 AS X" 2>&1 >/dev/null) && fail "$cmd took a foreign file"
    echo "$err" | grep -q "not a KNT database" || fail "the refusal of $cmd says why: $err"
    cmp -s "$work/foreign.db" "$work/foreign.orig" || fail "$cmd changed the foreign file"
    [ -e "$work/foreign.db-wal" ] && fail "$cmd began a log beside the foreign file"
  done
  [ -e "$work/foreign_linkscm.db" ] && fail "scm-demo refused and left a stand-in beside the foreign file"
  # No stand-in is derived beside a device.
  err=$("$admin" scm-demo /dev/null 2>&1) && fail "scm-demo on /dev/null"
  echo "$err" | grep -q "not a database file" || fail "the refusal of scm-demo on /dev/null says why: $err"
  [ -e /dev/null_linkscm.db ] && { rm -f /dev/null_linkscm.db; fail "scm-demo made a file in /dev"; }
else
  psql -q "$cluster" -c "CREATE DATABASE ${name}_empty" >/dev/null || fail "cannot create ${name}_empty"
  empty=$(echo "$db" | sed "s#/$name?#/${name}_empty?#")
  err=$("$admin" upgrade "$empty" 2>&1) && fail "upgrade of an empty server database"
  echo "$err" | grep -q "no schema" || fail "the refusal says why: $err"

  # Reading commands on a database without a schema say so and leave nothing behind; another
  # program's database is refused by every command and keeps only its own table.
  objects() { psql -Atq "$1" -c "SELECT (SELECT count(*) FROM pg_proc WHERE pronamespace = 'public'::regnamespace) + (SELECT count(*) FROM pg_collation WHERE collnamespace = 'public'::regnamespace) + (SELECT count(*) FROM pg_class WHERE relnamespace = 'public'::regnamespace)"; }
  for cmd in sql check; do
    err=$("$admin" $cmd "$empty" <<< "SELECT 1 AS X" 2>&1 >/dev/null) && fail "$cmd on a database without a schema"
    echo "$err" | grep -q "no schema" || fail "the refusal of $cmd says why: $err"
  done
  [ "$(objects "$empty")" = 0 ] || fail "a reading command left objects in the empty database"
  psql -q "$cluster" -c "CREATE DATABASE ${name}_foreign" >/dev/null || fail "cannot create ${name}_foreign"
  foreign=$(echo "$db" | sed "s#/$name?#/${name}_foreign?#")
  psql -q "$foreign" -c "CREATE TABLE t (a integer)" >/dev/null || fail "a foreign table"
  for cmd in upgrade init sql check deliver; do
    err=$("$admin" $cmd "$foreign" <<< "SELECT 1 AS X" 2>&1 >/dev/null) && fail "$cmd took a foreign database"
    echo "$err" | grep -q "not a KNT database" || fail "the refusal of $cmd says why: $err"
  done
  [ "$(objects "$foreign")" = 1 ] || fail "a refused command left objects in the foreign database"

  # A login that must give its password: every command that opens the server takes it the same
  # ways, from PGPASSWORD or from standard input (its first line; for sql the batch follows).
  login="knt_pw_$$"
  psql -q "$cluster" -c "CREATE ROLE $login LOGIN PASSWORD 'pw-Of.9' CREATEDB IN ROLE knt_pw" >/dev/null || fail "the password login"
  psql -q "$cluster" -c "CREATE DATABASE ${name}_pw OWNER $login" >/dev/null || fail "cannot create ${name}_pw"
  trap 'rm -rf "$work"; for d in $name ${name}_empty ${name}_foreign ${name}_pw; do psql -q "$cluster" -c "DROP DATABASE IF EXISTS $d WITH (FORCE)" >/dev/null; done; psql -q "$cluster" -c "DROP ROLE IF EXISTS $login" >/dev/null' EXIT
  pwdb=$(echo "$db" | sed "s#knt@#$login@#; s#/$name?#/${name}_pw?#")
  err=$(echo "pw-Of.9" | "$admin" init "$pwdb" 2>&1) || fail "init with the password on standard input: $err"
  out=$(printf 'pw-Of.9\nSELECT COUNT(*) AS N FROM TCFUSER\n' | "$admin" sql "$pwdb" 2>&1) || fail "sql with the password first: $out"
  [ "$(echo "$out" | head -n 1)" = N ] && [ "$(echo "$out" | tail -n 1)" -ge 0 ] 2>/dev/null || fail "sql runs the batch after the password line: $out"
  out=$(PGPASSWORD=pw-Of.9 "$admin" check "$pwdb" yarn </dev/null 2>&1) || fail "check with PGPASSWORD (its checks open connections of their own): $out"
  err=$(echo "wrong" | "$admin" sql "$pwdb" 2>&1 >/dev/null) && fail "a wrong password is refused"
  echo "$err" | grep -q "password authentication failed" || fail "the refusal says why: $err"
  echo "$err" | grep -q "wrong" && fail "the refusal shows the password: $err"
  err=$("$admin" upgrade "$pwdb" </dev/null 2>&1) && fail "no password at all is refused"
  echo "$err" | grep -q "no password" || fail "the refusal says a password is wanted: $err"

  # A server year bench-volume stopped halfway (it commits as it goes) is named incomplete by check;
  # one that finished checks as any other.
  psql -q "$cluster" -c "CREATE DATABASE ${name}_bv" >/dev/null || fail "cannot create ${name}_bv"
  trap 'rm -rf "$work"; for d in $name ${name}_empty ${name}_foreign ${name}_pw ${name}_bv; do psql -q "$cluster" -c "DROP DATABASE IF EXISTS $d WITH (FORCE)" >/dev/null; done; psql -q "$cluster" -c "DROP ROLE IF EXISTS $login" >/dev/null' EXIT
  bv=$(echo "$db" | sed "s#/$name?#/${name}_bv?#")
  "$admin" bench-volume "$bv" 20 >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 1 600); do
    [ "$(psql -Atq "$bv" -c "SELECT COUNT(*) FROM tcfuser" 2>/dev/null || echo 0)" -gt 0 ] && break
    sleep 0.05
  done
  sleep 1
  kill_child -KILL $pid; wait $pid 2>/dev/null
  err=$("$admin" check "$bv" 2>&1 >/dev/null) && fail "check of a year stopped halfway"
  echo "$err" | grep -q "the database is incomplete: bench-volume did not finish" || fail "check says the year is incomplete: $err"

  missing=$(echo "$db" | sed "s#/$name?#/${name}_missing?#")
  "$admin" sql "$missing" <<< "SELECT 1" >/dev/null 2>&1 && fail "a missing server database is reported"
fi
echo "ok"
