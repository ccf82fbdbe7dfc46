#!/usr/bin/env bash
# Start-up to the first paint, like with like: the program (knt-launch, a demo database of the
# embedded backend) against a bare Qt window of the same size (bare_window), each started five
# times on one virtual screen; the time from the start of the process to its window showing on the
# screen, as an outside client sees it (polled every few milliseconds), medians and their ratio.
# The program is timed through the launcher and by itself (the launcher's values written by then).
#
#   startup_paint.sh <build dir> [runs]
set -u
build=$(cd "$1" && pwd)
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/system" "$work/app"
export KNT_SETTINGS="$work/knt.ini" KNT_REGISTRY="$work/HSCONF_VIET.ini" KNT_DATA_DIR="$work/data" KNT_SYSTEM_DIR="$work/system"
printf '[system]\ndirectory=%s\nsuperuser=ADMIN\ninstanceLock=%s/knt.lock\n' "$work/system" "$work" > "$KNT_SETTINGS"
"$build/tools/knt-admin" demo KNTDEMO >/dev/null || exit 1
echo "demo" | "$build/tools/knt-admin" config --server "(embedded)" --login knt --database KNTDEMO >/dev/null
export BUILD="$build" WORK="$work" RUNS="$runs"
xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
    export QT_QPA_PLATFORM=xcb
    shown() { # ms from the start of the command to its window mapped on the screen
        local class=$1; shift
        local t0=$(date +%s%N)
        "$@" >/dev/null 2>&1 &
        local pid=$!
        until xdotool search --onlyvisible --class "^$class\$" >/dev/null 2>&1; do sleep 0.003; done
        local t1=$(date +%s%N)
        pkill -P $pid 2>/dev/null; kill $pid 2>/dev/null; wait $pid 2>/dev/null
        sleep 0.3
        echo $(( (t1 - t0) / 1000000 ))
    }
    median() { sort -n | awk "{a[NR]=\$1} END {print a[int((NR+1)/2)]}"; }
    bare=(); prog=(); own=()
    # Each start is ended by a signal, which leaves the single-instance lock behind; a program that
    # ends as a user ends it removes its lock, so the lock goes before the next start (else every
    # start but the first takes over a stale lock, 4-10 ms that no ordinary start pays).
    unlock() { rm -f "$WORK/knt.lock"; }
    for i in $(seq "$RUNS"); do
        bare+=($(shown bare_window "$BUILD/bench/bare_window"))
        unlock
        prog+=($(shown knt "$BUILD/tools/knt-launch" --user ADMIN --name 관리자 --apploc "$WORK/app" --httploc "file://$WORK" --lang 0))
        unlock
        # The program alone, the values the launcher writes already written.
        own+=($(shown knt "$BUILD/tools/knt" /LAUNCHED))
    done
    b=$(printf "%s\n" "${bare[@]}" | median); p=$(printf "%s\n" "${prog[@]}" | median); o=$(printf "%s\n" "${own[@]}" | median)
    echo "bare window ms:          ${bare[*]} (median $b)"
    echo "program ms (launcher):   ${prog[*]} (median $p)"
    echo "program ms (by itself):  ${own[*]} (median $o)"
    awk -v p="$p" -v o="$o" -v b="$b" "BEGIN {printf \"ratio %.2f (by itself %.2f)\n\", p / b, o / b}"'
