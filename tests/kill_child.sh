# Sourced by the test scripts that start a process in the background and stop it later.
#
#   kill_child [-SIGNAL] PID...
#
# Signals each PID only while it is still a child of this shell. A background child that ends is
# reaped by the shell at once and its number freed; on a machine where many tests start processes
# side by side the numbers wrap within minutes (32768 of them), and a plain `kill $pid` after the
# child ended may stop another test's process instead (its virtual screen, its server). True when
# at least one PID was signalled.
kill_child() {
  local sig=-TERM sent=1 pid parent
  case "${1:-}" in -*) sig=$1; shift ;; esac
  for pid in "$@"; do
    [ -n "$pid" ] || continue
    # /proc/PID/stat: "pid (name) state ppid ..."; the name may hold spaces, so cut after its ")".
    parent=$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -d' ' -f2)
    [ "$parent" = "$BASHPID" ] || continue
    kill "$sig" "$pid" 2>/dev/null && sent=0
  done
  return $sent
}
