#!/usr/bin/env bash
# Drives the real program as a clerk does: a virtual screen, a session bus and the accessibility
# bus, a fresh demo database in a temporary folder, the program started through knt-launch, then
# the driver (Python, through the accessibility bus and xdotool), which checks every save in the
# database. Screenshots go to <build>/gui-shots.
#
#   run.sh <build dir> <driver.py> [args]
#   run.sh <build dir> --demo      only the demo the drives copy (KNT_GUI_SCM=1: the stand-in's too)
#
# Exit 77 (the test is skipped) only when this machine cannot give a virtual screen or an
# accessibility bus at all; every other failure fails. GUI_TIMEOUT bounds the whole run (s).
# KNT_GUI_IME=hangul puts a Korean input method under the program: ibus with its Hangul engine,
# starting in Latin mode (the Hangul key switches it), its settings and address in the temporary
# folder.
set -u
build=$(cd "$1" && pwd)
demo_only=
driver=
if [ "$2" = --demo ]; then
  demo_only=1
else
  driver=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
fi
shift 2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

skip() { echo "SKIP: $*"; exit 77; }
# Every process this script or its inner shell stops is signalled through kill_child: a drive's
# program or bus that ended early has its number freed, and a plain kill of that number later can
# reach another drive's virtual screen (its program then finds no display to connect to).
. "$here/../kill_child.sh"
command -v Xvfb >/dev/null || skip "Xvfb is missing (scripts/setup installs it)"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is missing"
command -v xdotool >/dev/null || skip "xdotool is missing"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "the accessibility bus (at-spi2-core) is missing"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is missing"
# screen_start FOLDER GEOMETRY: a virtual screen on a display number the server takes itself
# (-displayfd: the first free one, claimed by its own lock, and written only once it takes
# connections), so that drives started together never meet on one display, nor start before
# their screen listens. xvfb-run chose the number from the lock files before its server took it,
# and two drives at once could be handed one display, the loser's program finding none
# ("could not connect to display"). -noreset: the screen is not rebuilt each time its last client
# leaves (the driver's xdotool calls come and go before the program connects), so the program
# never connects in the middle of a reset. A screen is taken only once a client has connected to
# it; one that does not answer is stopped and another started (a loaded machine once gave a
# screen alive but refusing the program). Sets screen_pid and DISPLAY; false when none came up.
screen_try() {
  rm -f "$1/display"
  Xvfb -displayfd 3 -screen 0 "$2" -nolisten tcp -noreset 3>"$1/display" >>"$1/xvfb.log" 2>&1 &
  screen_pid=$!
  for _ in $(seq 1200); do
    if [ -s "$1/display" ] && [ "$(tail -c 1 "$1/display" | od -An -c | tr -d ' ')" = '\n' ]; then
      DISPLAY=":$(head -n 1 "$1/display")"
      export DISPLAY
      for _ in $(seq 100); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        kill_child -0 "$screen_pid" || return 1
        sleep 0.1
      done
      echo "the virtual screen $DISPLAY did not answer" >>"$1/xvfb.log"
      break
    fi
    kill_child -0 "$screen_pid" || return 1
    sleep 0.1
  done
  kill_child "$screen_pid"
  wait "$screen_pid" 2>/dev/null
  return 1
}
screen_start() {
  : >"$1/xvfb.log"
  for _ in 1 2 3; do screen_try "$1" "$2" && return 0; done
  return 1
}
screen_stop() { kill_child "$screen_pid"; wait "$screen_pid" 2>/dev/null; }
trial=$(mktemp -d)
screen_start "$trial" 320x200x24 || { cat "$trial/xvfb.log"; rm -rf "$trial"; skip "Xvfb cannot start on this machine"; }
screen_stop
rm -rf "$trial"
if [ "${KNT_GUI_IME:-}" = hangul ]; then
  command -v ibus-daemon >/dev/null || skip "ibus is missing (scripts/setup installs it)"
  [ -x /usr/libexec/ibus-engine-hangul ] || skip "ibus-hangul is missing (scripts/setup installs it)"
fi

# The demo year ends today, so the documents of "today" differ from day to day: every drive runs
# on the day its figures were taken from (KNT_TODAY shifts the program's clock, not the machine's).
export KNT_TODAY="${KNT_TODAY:-2026-12-18}"

work=$(mktemp -d)
screen_pid=
trap '[ -n "$screen_pid" ] && screen_stop; rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/system" "$work/app" "$work/web" "$build/gui-shots"
bin="$build/tools"
# a workbook the program opens for the user is named in this file instead of starting a program
export KNT_OPENED_DOCUMENTS="$work/opened-documents.txt"
export KNT_SETTINGS="$work/knt.ini" KNT_REGISTRY="$work/HSCONF_VIET.ini" KNT_DATA_DIR="$work/data" \
       KNT_SYSTEM_DIR="$work/system"
cat > "$KNT_SETTINGS" <<INI
[system]
directory=$work/system
superuser=ADMIN
instanceLock=$work/knt.lock
[work]
defaultReceivingWorker=ADMIN
INI
# One demo year serves every drive of a build and day: made once into the build folder (again
# whenever knt-admin is newer than it) and copied into each drive's own folder, as a drive changes
# what it saves. The subsidiary's stand-in (KNT_GUI_SCM=1), with the demo's transfers made, is a
# demo of its own: a copy of the plain one with the stand-in made over it (the load is the same but
# for its clock times, and takes some 30 s where the stand-in takes 4).
plain="$build/gui-demo/$KNT_TODAY"
cache="$plain${KNT_GUI_SCM:+-scm}"
mkdir -p "$build/gui-demo"
exec 9>"$build/gui-demo/.lock"
flock 9 # drives run side by side: the first makes the demo, the others wait for it
stale() { [ ! -f "$1/KNTDEMO.db" ] || [ "$bin/knt-admin" -nt "$1/KNTDEMO.db" ]; }
if stale "$plain"; then
  rm -rf "$plain.new" && mkdir -p "$plain.new"
  KNT_DATA_DIR="$plain.new" "$bin/knt-admin" demo KNTDEMO >/dev/null || { echo "FAIL: knt-admin demo"; exit 1; }
  KNT_DATA_DIR="$plain.new" "$bin/knt-admin" partner-demo QV_DATA >/dev/null || { echo "FAIL: knt-admin partner-demo"; exit 1; }
  rm -rf "$plain" && mv "$plain.new" "$plain"
fi
if [ "$cache" != "$plain" ] && { stale "$cache" || [ "$plain/KNTDEMO.db" -nt "$cache/KNTDEMO.db" ]; }; then
  rm -rf "$cache.new" && cp -rp "$plain" "$cache.new"
  # scm-demo attaches the stand-in beside the database it made it for; the copy a drive works on
  # is attached (or, for the direct gateway, left out) by the drive's own settings instead.
  KNT_DATA_DIR="$cache.new" KNT_SETTINGS="$work/scm-demo.ini" "$bin/knt-admin" scm-demo KNTDEMO "$cache.new/LINKSCM.db" >/dev/null 2>&1 \
    || { echo "FAIL: knt-admin scm-demo"; exit 1; }
  rm -f "$cache.new/KNTDEMO.db.attach.ini"
  touch "$cache.new/KNTDEMO.db"
  rm -rf "$cache" && mv "$cache.new" "$cache"
fi
[ -n "$demo_only" ] && exit 0
cp -p "$cache"/* "$work/data/"
flock -u 9
exec 9>&-
printf '[database]\nattach\\QV_DATA=%s\n' "$work/data/QV_DATA.db" >> "$KNT_SETTINGS"
if [ "${KNT_GUI_SCM:-}" = 1 ]; then
  # KNT_GUI_SCM_GATEWAY=direct: a gateway without four-part names (nothing attached), the
  # subsidiary read over the direct connection only.
  if [ "${KNT_GUI_SCM_GATEWAY:-}" != direct ]; then
    printf 'attach\\LINKSCM=%s\n' "$work/data/LINKSCM.db" >> "$KNT_SETTINGS"
  fi
  # The order mapping's direct connection: the stand-in's file.
  printf '[scm]\ndirect\\catalogue=%s\n' "$work/data/LINKSCM.db" >> "$KNT_SETTINGS"
  if [ -n "${KNT_GUI_SCM_GATEWAY:-}" ]; then
    printf 'gateway=%s\n' "$KNT_GUI_SCM_GATEWAY" >> "$KNT_SETTINGS"
  fi
fi
echo "demo" | "$bin/knt-admin" config --server "(embedded)" --login knt --database KNTDEMO >/dev/null
# -sfn: a link already there (a folder used again) is replaced, never followed into the reports
# folder, where a second link would land inside the checkout.
ln -sfn "$root/reports" "$work/web/SORPT_VIET"

export KNT_GUI_DB="$work/data/KNTDEMO.db" KNT_GUI_SHOTS="$build/gui-shots" KNT_GUI_LIB="$here"
export APP_CMD="${KNT_GUI_WRAP:-} \"$bin/knt-launch\" --user ${KNT_GUI_USER:-ADMIN} --name ${KNT_GUI_USER_NAME:-관리자} --apploc \"$work/app\" --httploc \"file://$work/web\" --lang ${KNT_GUI_LANG:-0}"
# Each drive has a screen of its own (screen_start).
# GUI_TIMEOUT (s) bounds the drive on a loaded machine; ctest runs it with the factor its own bound
# has (tests/CMakeLists.txt), as the bound only guards against a hang.
guard=$(( ${GUI_TIMEOUT:-420} * ${KNT_GUI_TIMEOUT_FACTOR:-1} ))
screen_start "$work" 1600x1000x24 || { echo "FAIL: the virtual screen did not start"; cat "$work/xvfb.log"; exit 1; }
timeout -k 5 "$guard" dbus-run-session -- bash -c '
    . "$KNT_GUI_LIB/../kill_child.sh"
    # The virtual screen, whatever the tests around set (they run offscreen).
    export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & bus=$!
    # The program asks the session bus for the accessibility bus as it starts: the launcher has
    # its name by then (a program that found no owner would have the bus start a second launcher).
    for _ in $(seq 100); do
      dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.Bus 2>/dev/null | grep -q "boolean true" && break
      sleep 0.05
    done
    if [ "${KNT_GUI_IME:-}" = hangul ]; then
      # Settings in a key file of the temporary folder, read alike by every process started here.
      export XDG_CONFIG_HOME="'"$work"'/config" XDG_CACHE_HOME="'"$work"'/cache" GSETTINGS_BACKEND=keyfile
      gsettings set org.freedesktop.ibus.engine.hangul initial-input-mode latin
      gsettings set org.freedesktop.ibus.general preload-engines "[\"hangul\"]"
      ibus-daemon --daemonize --replace --xim --panel=disable
      # The daemon answers some time after it forks: the engine is set once it does.
      for _ in $(seq 300); do ibus engine hangul >/dev/null 2>&1 && break; sleep 0.1; done
      [ "$(ibus engine 2>/dev/null)" = hangul ] || echo "ibus: the Hangul engine did not start"
      export IBUS_ADDRESS=$(ibus address) QT_IM_MODULE=ibus
    fi
    bash -c "$APP_CMD" >"'"$work"'/app.log" 2>&1 & app=$!
    PYTHONPATH="$KNT_GUI_LIB" /usr/bin/python3 "$0" "$@"; rc=$?
    [ "${KNT_GUI_IME:-}" = hangul ] && ibus exit >/dev/null 2>&1
    kill_child $app $bus
    wait $app 2>/dev/null
    exit $rc' "$driver" "$@"
rc=$?
if [ $rc -ne 0 ]; then
  echo "--- program output"
  tail -n 40 "$work/app.log" 2>/dev/null
  # A program that found no display: whether the screen was still there tells a screen that died
  # (its own log) from one that never answered.
  kill_child -0 "$screen_pid" || { echo "--- the virtual screen had ended"; tail -n 20 "$work/xvfb.log"; }
fi
[ $rc -eq 124 ] && echo "FAIL: the run took longer than $guard s"
exit $rc
