#!/usr/bin/env bash
# The side-by-side benchmarks' pairs kept agreeing (bench/CMakeLists.txt, tests bench_pairs_*):
# every benchmark whose name holds "SideBySide" or "BesideByHand" runs its two ways once on a few
# days of the mill's volume and their rows are compared (KNT_BENCH_AGREE=1, side_by_side.h); a pair
# that gives different rows, or stops on an error, fails the test naming the benchmark and the
# first row that differs. The days end on a fixed day across a year end (KNT_TODAY), so that the
# figures' own periods cross it as a clerk's do in the first days of January.
#
#   pairs_agree.sh make VOLUME DAYS ADMIN [CLUSTER_FILE]   knt-admin bench-volume into VOLUME
#   pairs_agree.sh run VOLUME PROGRAM [CLUSTER_FILE]       PROGRAM's pairs on a copy of VOLUME
#   pairs_agree.sh drop VOLUME [CLUSTER_FILE]              VOLUME removed
# VOLUME is an SQLite file, or with CLUSTER_FILE (the file holding the test cluster's URI) the name
# of a database on that cluster; each run works on a copy, as a benchmark may write.
set -u
command="$1"
volume="$2"
export KNT_TODAY=2027-01-02
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export KNT_SETTINGS="$work/knt.ini"
uri() { sed "s#/postgres?#/$1?#" "$cluster_file"; }
sql() { psql -q "$(cat "$cluster_file")" -c "$1" >/dev/null; }

case "$command" in
make)
  days="$3" admin="$4" cluster_file="${5:-}"
  if [ -n "$cluster_file" ]; then
    sql "DROP DATABASE IF EXISTS $volume WITH (FORCE)" && sql "CREATE DATABASE $volume" || exit 1
    # the statistics made now, copied with it: the copies' first plans are not those of empty tables
    "$admin" bench-volume "$(uri "$volume")" "$days" && psql -q "$(uri "$volume")" -c "ANALYZE" >/dev/null
  else
    rm -f "$volume"
    "$admin" bench-volume "$volume" "$days"
  fi
  ;;
run)
  program="$3" cluster_file="${4:-}"
  if [ -n "$cluster_file" ]; then
    copy="${volume}_$$"
    sql "CREATE DATABASE $copy TEMPLATE $volume" || { echo "FAIL: cannot copy $volume"; exit 1; }
    trap 'rm -rf "$work"; sql "DROP DATABASE IF EXISTS $copy WITH (FORCE)"' EXIT
    export KNT_BENCH_VOLUME_DB="$(uri "$copy")"
  else
    cp "$volume" "$work/volume.db" || exit 1
    export KNT_BENCH_VOLUME_DB="$work/volume.db"
  fi
  KNT_BENCH_AGREE=1 "$program" --benchmark_filter='SideBySide|BesideByHand' 2>&1
  ;;
drop)
  cluster_file="${3:-}"
  if [ -n "$cluster_file" ]; then sql "DROP DATABASE IF EXISTS $volume WITH (FORCE)"; else rm -f "$volume"; fi
  ;;
*)
  echo "usage: pairs_agree.sh make|run|drop VOLUME ..." >&2
  exit 2
  ;;
esac
