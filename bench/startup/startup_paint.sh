#!/usr/bin/env bash
# Start-up to the first paint, like with like: the program (knt-launch, a demo database of the
# embedded backend) against a bare Qt window of the same size (bare_window), each started several
# times on one virtual screen, interleaved; the time from the start of the process to its window
# mapped on the screen and to the window's first paint (bench/first_paint: a pixel of the window
# that differs from what lay under it), as an outside client sees them; medians and their ratio.
# A window is mapped before it is painted: the bare window is mapped at once, the program's only
# when its main window is built and loaded; the first paint is the measure to compare.
# The program is timed through the launcher and by itself (the launcher's values written by then);
# with a second build directory, that build's program by itself too, in the same rounds (a change
# measured against the code before it).
#
#   startup_paint.sh <build dir> [runs] [build dir before]
# With a build before, the paired difference of the program by itself is printed too.
set -u
build=$(cd "$1" && pwd)
runs=${2:-5}
before=${3:+$(cd "$3" && pwd)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/system" "$work/app"
export KNT_SETTINGS="$work/knt.ini" KNT_REGISTRY="$work/HSCONF_VIET.ini" KNT_DATA_DIR="$work/data" KNT_SYSTEM_DIR="$work/system"
printf '[system]\ndirectory=%s\nsuperuser=ADMIN\ninstanceLock=%s/knt.lock\n' "$work/system" "$work" > "$KNT_SETTINGS"
"$build/tools/knt-admin" demo KNTDEMO >/dev/null || exit 1
echo "demo" | "$build/tools/knt-admin" config --server "(embedded)" --login knt --database KNTDEMO >/dev/null
export BUILD="$build" WORK="$work" RUNS="$runs" BEFORE="$before"
xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
    export QT_QPA_PLATFORM=xcb
    # Each start is ended by a signal, which leaves the single-instance lock behind; a program that
    # ends as a user ends it removes its lock, so the lock goes before the next start (else every
    # start but the first takes over a stale lock, 4-10 ms that no ordinary start pays).
    shown() { rm -f "$WORK/knt.lock"; "$BUILD/bench/first_paint" "$@" 2>/dev/null; sleep 0.3; }
    median() { sort -n | awk "{a[NR]=\$1} END {print a[int((NR+1)/2)]}"; }
    : > "$WORK/runs"
    launcher() { echo "launcher $(shown knt "$BUILD/tools/knt-launch" --user ADMIN --name 관리자 --apploc "$WORK/app" --httploc "file://$WORK" --lang 0)" >> "$WORK/runs"; }
    # The program alone, the values the launcher writes already written.
    itself() { echo "itself $(shown knt "$BUILD/tools/knt" /LAUNCHED)" >> "$WORK/runs"; }
    before() { [ -z "$BEFORE" ] || echo "before $(shown knt "$BEFORE/tools/knt" /LAUNCHED)" >> "$WORK/runs"; }
    for i in $(seq "$RUNS"); do
        echo "bare $(shown bare_window "$BUILD/bench/bare_window")" >> "$WORK/runs"
        # Every other round in the other order, so that no program is always the one started
        # just after the bare window (or just after another program).
        if [ $((i % 2)) = 1 ]; then launcher; itself; before; else before; itself; launcher; fi
    done
    of() { awk -v k=$1 -v f=$2 "\$1 == k {print \$f}" "$WORK/runs"; }
    kinds="bare launcher itself"; [ -n "$BEFORE" ] && kinds="$kinds before"
    for k in $kinds; do
        printf "%-9s mapped ms: %s (median %s)\n" $k "$(of $k 2 | tr "\n" " ")" "$(of $k 2 | median)"
        printf "%-9s painted ms: %s (median %s)\n" $k "$(of $k 3 | tr "\n" " ")" "$(of $k 3 | median)"
    done
    b=$(of bare 3 | median); p=$(of launcher 3 | median); o=$(of itself 3 | median)
    bm=$(of bare 2 | median); om=$(of itself 2 | median)
    awk -v p="$p" -v o="$o" -v b="$b" -v bm="$bm" -v om="$om" "BEGIN {printf \"first paint: ratio %.2f through the launcher, %.2f by itself (mapped: %.2f by itself)\n\", p / b, o / b, om / bm}"
    if [ -n "$BEFORE" ]; then
        e=$(of before 3 | median)
        awk -v e="$e" -v b="$b" "BEGIN {printf \"before: ratio %.2f by itself\n\", e / b}"
        # Each start of the program next to the start before it in the same round: the paired
        # differences drift less with the machine than two medians do. A round where either
        # start timed nothing (its window never painted) makes no pair.
        paste -d" " <(of itself 3) <(of before 3) | awk "NF == 2 {print \$1 - \$2}" > "$WORK/pairs"
        echo "by itself against before, paired: median difference $(median < "$WORK/pairs") ms over $(wc -l < "$WORK/pairs") pairs"
    fi'
