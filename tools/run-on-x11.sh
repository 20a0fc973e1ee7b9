#!/usr/bin/env bash
# Runs a program on a virtual X server of its own (xvfb-run -a). Exits 77,
# which the test suite counts as skipped, when no X server can start here.
# With --window-manager first (or --window-manager=openbox), openbox runs on
# that server beside the program; with --window-manager=xfwm4, xfwm4 does,
# its compositor off, in a D-Bus session of its own, without which it exits
# at once. JD_WINDOW_MANAGER=1 tells the program to wait for it. Skipped
# where the window manager (or the D-Bus session runner) is not installed.
set -u
if ! command -v xvfb-run >/dev/null || ! xvfb-run -a true >/dev/null 2>&1; then
  echo "No X server can start here: skipped." >&2
  exit 77
fi
case "${1:-}" in
  --window-manager | --window-manager=openbox) wm='openbox --sm-disable' needs=(openbox) ;;
  --window-manager=xfwm4)
    wm='dbus-run-session -- xfwm4 --compositor=off --sm-client-disable' needs=(xfwm4 dbus-run-session) ;;
  --window-manager=*) echo "Unknown window manager: ${1#*=}" >&2; exit 2 ;;
  *) exec xvfb-run -a "$@" ;;
esac
shift
for p in "${needs[@]}"; do
  if ! command -v "$p" >/dev/null; then
    echo "No window manager ($p) here: skipped." >&2
    exit 77
  fi
done
export JD_WINDOW_MANAGER=1
# The window manager runs as a process group of its own, which goes whole
# (the D-Bus session's bus with it) once the program has ended.
exec xvfb-run -a bash -c 'setsid '"$wm"' >/dev/null 2>&1 & wm=$!; "$@"; rc=$?; kill -- -$wm; exit $rc' bash "$@"
