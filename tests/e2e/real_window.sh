#!/usr/bin/env bash
# The built program in a real window under a virtual display and a window manager, against the
# sample server, driven with the keyboard only as a person would: sign in, open a page from the
# drawer, close the window. Here the host, the engine, window activation and focus are all real,
# which the offscreen tests never see.
#   real_window.sh BIN_DIR     (BIN_DIR holds VelorDervo, velor-sample-server and data/app.so)
# Exit 0 passed, 1 failed, 77 skipped because a program it needs is not installed.
# A path through another area: a file in paths/ (sourced in name order once the home shell is
# up, see paths/README), a few step / keys / wait_request lines.
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
BIN=$(cd "${1:?usage: real_window.sh BIN_DIR}" && pwd)
source "$HERE/driver.sh"

missing=()
for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
[ ${#missing[@]} -eq 0 ] || skip "not installed: ${missing[*]} (scripts/setup installs them)"
for f in VelorDervo velor-sample-server data/app.so; do
  [ -e "$BIN/$f" ] || fail "$BIN/$f is not built"
done

E2E_WORK=$(mktemp -d)
trap cleanup EXIT
export HOME="$E2E_WORK/home" XDG_CONFIG_HOME="$E2E_WORK/config" XDG_RUNTIME_DIR="$E2E_WORK/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/VelorDervo" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
touch "$E2E_WORK/requests.log" "$E2E_WORK/focus.log"
export VELOR_ODAK_GUNLUGU="$E2E_WORK/focus.log"

step "virtual display and window manager"
start_display
start_window_manager

step "sample server"
start_bg "$BIN/velor-sample-server" --port-file "$E2E_WORK/port" \
  --settings "$XDG_CONFIG_HOME/VelorDervo/VelorDervo.ini" --request-log "$E2E_WORK/requests.log" \
  --delay "${VELOR_E2E_GECIKME:-0}" >/dev/null
until_true test -s "$E2E_WORK/port" || fail "the sample server did not start"

step "program window"
"$BIN/VelorDervo" >"$E2E_WORK/program.log" 2>&1 &
E2E_PROGRAM_PID=$!
E2E_PIDS+=($E2E_PROGRAM_PID)
find_window() {
  E2E_WINDOW=$(xdotool search --onlyvisible --pid "$E2E_PROGRAM_PID" --name '^Velor Dervo$' 2>/dev/null | head -n 1)
  [ -n "$E2E_WINDOW" ]
}
# The sanitizer build on a loaded machine can take most of a minute to show its first window.
E2E_TIMEOUT=$((E2E_TIMEOUT * 4)) until_true find_window || fail "no window appeared"
E2E_WINDOW=$(xdotool search --onlyvisible --pid "$E2E_PROGRAM_PID" --name '^Velor Dervo$' | head -n 1)

# Typed at once, as a person does when the window appears: the first empty field must have the
# keyboard already.
step "sign in with the keyboard"
type_text admin
keys Tab
type_text admin123
keys Return
wait_request /api/noauth/girisyap
wait_request /api/Ayar/AyarlariGetir
wait_request /api/Dashboard/Ozet
wait_title "Velor Dervo"

# The drawer is a column at this width; Tab walks the shell into it, Space opens what has focus.
step "open Aktif Oturumlar from the drawer"
tab_to Ayarlar
keys space
tab_to "Aktif Oturumlar"
keys space
wait_request /api/Oturum/Listele

# VELOR_E2E_YOLLAR=GLOB runs only the paths whose file names match (10-* for the accounts).
for path in "$HERE"/paths/${VELOR_E2E_YOLLAR:-*}.sh; do
  [ -e "$path" ] || continue
  source "$path"
done

step "close the window"
keys alt+F4
end=$((SECONDS + E2E_TIMEOUT))
while program_alive && [ $SECONDS -lt $end ]; do sleep 0.05; done
program_alive && fail "the program did not end after the window closed"
wait "$E2E_PROGRAM_PID"
rc=$?
[ $rc -eq 0 ] || fail "the program ended with exit code $rc"
echo "real-window test: passed"
