#!/usr/bin/env bash
# knt-admin deliver killed at random moments, over copies of shipment invoices to the partner firm
# (target QV, its database QV_DATA) and to the subsidiary's stand-in (target HS, LINKSCM): each
# round changes every invoice's lot number and queues both copies again, starts a delivery and
# kills it (SIGKILL) after a random delay within a delivery's time, reads what the kill left, then
# delivers once more, after which `knt-admin check DB data` must find nothing and every receiver
# document must carry the round's lot number. On SQLite the two receivers are files of their own
# (WAL mode, each committing apart from the mill's file); on a server (second argument: the file
# holding the test cluster's URI) they are schemas of the one database.
#
# The last line gives the figures: kills done (the delivery still running when killed), kills that
# landed between two commits (a side committed and the other not: a copy marked sent that its
# receiver lacks, or one its receiver holds still pending, or one booked on our side only), and
# the findings after the deliveries that followed (must be 0). KNT_OUTBOX_KILLS kills (default 8).
set -u
. "$(dirname "$0")/../kill_child.sh"
admin="$1"
cluster_file="${2:-}"
kills="${KNT_OUTBOX_KILLS:-8}"
papers="${KNT_OUTBOX_PAPERS:-12}"
work=$(mktemp -d)
db="$work/mill.db"
qv="$work/qv.db"
scm="$work/linkscm.db"
if [ -n "$cluster_file" ]; then
  cluster=$(cat "$cluster_file")
  name="knt_outbox_kill_$$"
  psql -q "$cluster" -c "CREATE DATABASE $name" >/dev/null || { echo "FAIL: cannot create $name"; exit 1; }
  db=$(echo "$cluster" | sed "s#/postgres?#/$name?#")
  qv="$db"
  trap 'rm -rf "$work"; psql -q "$cluster" -c "DROP DATABASE IF EXISTS $name WITH (FORCE)" >/dev/null' EXIT
else
  trap 'rm -rf "$work"' EXIT
fi
fail() { echo "FAIL: $*"; exit 1; }
# Settings of its own (scm-demo writes its stand-in's attachment there), never the user's.
export KNT_SETTINGS="$work/knt.ini"
attach=(--attach "QV_DATA=$qv" --attach "LINKSCM=$scm")

# The mill: a style of the partner's and a mapped one of the subsidiary's, and the invoices.
"$admin" init "$db" || fail "init"
{
  echo "SET NOCOUNT ON"
  echo "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0002', 'P1', 'ST-1', 'N')"
  echo "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0003', 'P3', 'ST-3', 'N')"
  echo "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('P3', '0003', 1, 'Jersey')"
  echo "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO) VALUES ('P3', '0003', 1, 1)"
  for i in $(seq 1 "$papers"); do
    p=$(printf '%06d' "$i")
    echo "INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE, GOT_NAME) VALUES ('2026/12', 'Q1', '$p', '2026/12/15', 'QV')"
    echo "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG) VALUES ('2026/12', 'Q1', '$p', 0, 'P1', '0002', 1, 1, 1, '2026/12/15', 'R0', 1, 22.5)"
    echo "INSERT INTO MK_CHULHA_SUB (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, Y_NO, ROLL_NUM, CHULHA_KG, CHIMJUL) VALUES ('2026/12', 'Q1', '$p', 0, 1, '$p', 22.5, 0)"
    echo "INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE, GOT_NAME) VALUES ('2026/12', 'H1', '$p', '2026/12/15', 'HS')"
    echo "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, CHULHA_COM, CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG) VALUES ('2026/12', 'H1', '$p', 0, 'P3', '0003', 1, 1, 1, '0003', '2026/12/15', 'R0', 1, 22.5)"
    echo "EXEC QV_CHUL_INSERT '2026/12', 'Q1', '$p'"
    echo "EXEC HS_CHUL_INSERT '2026/12', 'H1', '$p'"
  done
} | "$admin" sql "$db" >/dev/null || fail "the invoices queued"
"$admin" partner-demo "$qv" 2>/dev/null || fail "partner-demo"
"$admin" scm-demo "$db" "$scm" >"$work/scm.log" 2>&1 || fail "scm-demo: $(cat "$work/scm.log")"
"$admin" deliver "$db" "${attach[@]}" 2>/dev/null || fail "the first delivery"

# Every invoice's lot number changed to the round's, both copies queued again.
requeue() {
  {
    echo "SET NOCOUNT ON"
    echo "UPDATE MK_CHULHA_LOT SET LOT_NO = 'R$1' WHERE CHUL_YYMM = '2026/12'"
    for i in $(seq 1 "$papers"); do
      p=$(printf '%06d' "$i")
      echo "EXEC QV_CHUL_INSERT '2026/12', 'Q1', '$p'"
      echo "EXEC HS_CHUL_INSERT '2026/12', 'H1', '$p'"
    done
  } | "$admin" sql "$db" >/dev/null || fail "round $1 queued"
}
# What a kill left, as "lost held-pending ours-only receivers-of-the-round": copies marked sent
# whose receiver lacks the round, copies pending whose receiver holds it, copies pending in the
# form the subsidiary's receiver books (its transaction committed on our side only), and the
# receiver documents that carry the round.
state() {
  "$admin" sql "$db" "${attach[@]}" <<SQL | tail -1
SELECT
 (SELECT COUNT(*) FROM MK_OUTBOX O WHERE O.STATE = 'S' AND ((O.TARGET = 'QV' AND NOT EXISTS (SELECT 1 FROM QV_DATA.DBO.MILL_CHULHA_LOT L
    WHERE L.XFER_KEY = O.XFER_KEY AND L.LOT_NO = 'R$1')) OR (O.TARGET = 'HS' AND NOT EXISTS (SELECT 1 FROM HSVINA.LINKSCM.dbo.PDOUT D
    WHERE D.OUTNO = O.XFER_KEY AND D.LOTNO = 'R$1')))) AS LOST,
 (SELECT COUNT(*) FROM MK_OUTBOX O WHERE O.STATE = 'P' AND ((O.TARGET = 'QV' AND EXISTS (SELECT 1 FROM QV_DATA.DBO.MILL_CHULHA_LOT L
    WHERE L.XFER_KEY = O.XFER_KEY AND L.LOT_NO = 'R$1')) OR (O.TARGET = 'HS' AND EXISTS (SELECT 1 FROM HSVINA.LINKSCM.dbo.PDOUT D
    WHERE D.OUTNO = O.XFER_KEY AND D.LOTNO = 'R$1')))) AS HELD,
 (SELECT COUNT(*) FROM MK_OUTBOX O WHERE O.STATE = 'P' AND O.TARGET = 'HS' AND EXISTS (SELECT 1 FROM MK_OUTBOX_ROW R
    WHERE R.TARGET = O.TARGET AND R.KIND = O.KIND AND R.XFER_KEY = O.XFER_KEY AND R.TABLE_NAME = 'PDOUT') AND NOT EXISTS
    (SELECT 1 FROM HSVINA.LINKSCM.dbo.PDOUT D WHERE D.OUTNO = O.XFER_KEY AND D.LOTNO = 'R$1')) AS OURS,
 (SELECT COUNT(*) FROM QV_DATA.DBO.MILL_CHULHA_LOT L WHERE L.LOT_NO = 'R$1')
   + (SELECT COUNT(*) FROM HSVINA.LINKSCM.dbo.PDOUT D WHERE D.LOTNO = 'R$1') AS THERE
SQL
}

# A delivery's time, and that of one with nothing to deliver (the program's start, its opening of
# the databases): the kills' moments are drawn from between the two, where the delivering is.
requeue 0
start=$(date +%s%N)
"$admin" deliver "$db" "${attach[@]}" 2>/dev/null || fail "a timed delivery"
span=$(( ($(date +%s%N) - start) / 1000 ))
[ "$(state 0 | cut -f4)" = $((2 * papers)) ] || fail "every receiver document of the timed round"
start=$(date +%s%N)
"$admin" deliver "$db" "${attach[@]}" 2>/dev/null || fail "an idle delivery"
idle=$(( ($(date +%s%N) - start) / 1000 * 6 / 10 ))
[ "$idle" -lt "$span" ] || idle=0

done_kills=0 between=0 lost_kills=0 held_kills=0 ours_kills=0 findings=0
round=0
# Until the number of kills is done (a delivery that ended before its kill counts as a round only).
while [ "$done_kills" -lt "$kills" ] && [ "$round" -lt $((3 * kills)) ]; do
  round=$((round + 1))
  requeue "$round"
  "$admin" deliver "$db" "${attach[@]}" >/dev/null 2>&1 &
  pid=$!
  sleep "$(awk -v idle="$idle" -v span="$span" -v r="$RANDOM" 'BEGIN { printf "%.6f", (idle + (span - idle) * r / 32768) / 1000000 }')"
  kill_child -KILL "$pid" && done_kills=$((done_kills + 1))
  wait "$pid" 2>/dev/null
  left=$(state "$round")
  read -r lost held ours there <<<"$left"
  [ $((lost + held + ours)) -gt 0 ] && between=$((between + 1))
  [ "$lost" -gt 0 ] && lost_kills=$((lost_kills + 1))
  [ "$held" -gt 0 ] && held_kills=$((held_kills + 1))
  [ "$ours" -gt 0 ] && ours_kills=$((ours_kills + 1))
  err=$("$admin" deliver "$db" "${attach[@]}" 2>&1) || fail "round $round: the delivery after the kill: $err"
  out=$("$admin" check "$db" data "${attach[@]}" 2>/dev/null)
  status=$?
  if [ "$status" -ne 0 ]; then
    findings=$((findings + $(printf '%s\n' "$out" | grep -c .)))
    echo "round $round (left: lost $lost, held pending $held, ours only $ours): $out"
  fi
  there=$(state "$round" | cut -f4)
  if [ "$there" != $((2 * papers)) ]; then
    findings=$((findings + 2 * papers - there))
    echo "round $round: $((2 * papers - there)) receiver document(s) without the round"
  fi
done
echo "outbox kill loop: $done_kills kill(s) done in $round round(s), $between between two commits (marked sent but lacking: $lost_kills," \
  "held but pending: $held_kills, booked on our side only: $ours_kills), $findings finding(s) after the next delivery" \
  "(kills $idle to $span us after the start)"
[ "$findings" -eq 0 ] || fail "findings after the delivery that followed a kill"
