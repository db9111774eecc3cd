# Helpers for driving the real program under a virtual display with the keyboard, sourced by
# real_window.sh. Each step names itself first, so a failure says where the path broke.
#   step "text"           names the next step
#   type_text TEXT        types as a person would (XTEST key events to the focused window)
#   keys KEY...           presses keys by X name: Tab Return Escape Down alt+F4 ...
#   wait_request PATH     waits until the sample server has seen a request for PATH
#   wait_title TEXT       waits until the program's window is titled TEXT
#   wait_focus PATTERN    waits until the keyboard is on a widget whose focus line matches (grep -E)
#   tab_to TEXT           presses Tab until the keyboard is on the button titled TEXT
#   tab_until PATTERN [N] presses Tab (at most N times, 80) until wait_focus's PATTERN matches;
#                         returns 1 instead of failing, for paths that take another way then
#   open_page GROUP ENTRY opens a drawer page: Tab to ENTRY when its group is open already (an
#                         earlier path left it so; Space on the group would close it), else
#                         opens GROUP first; then Space
# The program writes a focus line "Class objectName@parentObjectName [button text]" at every
# focus change (VELOR_ODAK_GUNLUGU).
#   fail "why"            ends the run as failed, with the program's output and the requests seen

E2E_TIMEOUT=${E2E_TIMEOUT:-15}
E2E_STEP="start"
E2E_PIDS=()

skip() {
  echo "real-window test: SKIPPED: $*"
  exit 77
}

step() {
  E2E_STEP=$1
  echo "real-window test: $E2E_STEP"
}

fail() {
  echo "real-window test: FAILED at \"$E2E_STEP\": $*"
  if [ -n "${VELOR_EKRAN_DIR:-}" ] && command -v import >/dev/null; then
    mkdir -p "$VELOR_EKRAN_DIR" && import -window root "$VELOR_EKRAN_DIR/real_window_failed.png" 2>/dev/null || true
  fi
  echo "--- requests seen by the sample server"; cat "$E2E_WORK/requests.log" 2>/dev/null
  echo "--- keyboard focus, last changes"; tail -n 5 "$E2E_WORK/focus.log" 2>/dev/null
  echo "--- program output"; tail -n 40 "$E2E_WORK/program.log" 2>/dev/null
  exit 1
}

# Polls "$@" every 50 ms until it succeeds or E2E_TIMEOUT seconds pass.
until_true() {
  local end=$((SECONDS + E2E_TIMEOUT))
  while ! "$@" >/dev/null 2>&1; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.05
  done
}

program_alive() {
  kill -0 "$E2E_PROGRAM_PID" 2>/dev/null
}

type_text() {
  program_alive || fail "the program has ended"
  xdotool type --delay 25 -- "$1"
}

keys() {
  program_alive || fail "the program has ended"
  local k
  for k in "$@"; do
    xdotool key --delay 12 -- "$k"
  done
}

wait_request() {
  until_true grep -q " $1\$" "$E2E_WORK/requests.log" || fail "no request for $1"
}

window_titled() {
  [ "$(xdotool getwindowname "$E2E_WINDOW" 2>/dev/null)" = "$1" ]
}

wait_title() {
  until_true window_titled "$1" || fail "the window is not titled \"$1\""
}

focus_matches() {
  tail -n 1 "$E2E_WORK/focus.log" | grep -qE -- "$1"
}

wait_focus() {
  until_true focus_matches "$1" || fail "the keyboard is not on \"$1\""
}

focus_changes() {
  wc -l <"$E2E_WORK/focus.log"
}

# One Tab, then a wait for the focus line it causes (at most half a second: a Tab can also leave
# the focus where it is), so the next check never reads the line of the widget before.
tab_once() {
  local before i
  before=$(focus_changes)
  keys Tab
  for i in $(seq 50); do
    [ "$(focus_changes)" -gt "$before" ] && return 0
    sleep 0.01
  done
}

tab_until() {
  local i
  for i in $(seq "${2:-80}"); do
    focus_matches "$1" && return 0
    tab_once
  done
  focus_matches "$1"
}

tab_to() {
  tab_until "^[A-Za-z]+ [^ ]*@[^ ]* $1\$" || fail "Tab never reached \"$1\""
}

open_page() {
  if ! tab_until "^[A-Za-z]+ [^ ]*@[^ ]* $2\$"; then
    tab_to "$1"
    keys space
    tab_to "$2"
  fi
  keys space
}

# Starts a background process and remembers it for the clean-up.
start_bg() {
  "$@" &
  E2E_PIDS+=($!)
}

cleanup() {
  local i
  for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
    kill "${E2E_PIDS[i]}" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$E2E_WORK"
}

# A display of its own: the given number, or a free one picked at random from a high range so
# that parallel runs and people's own displays do not collide.
start_display() {
  local n tries
  for tries in $(seq 20); do
    n=${VELOR_E2E_DISPLAY:-$((300 + RANDOM % 600))}
    [ -e "/tmp/.X$n-lock" ] && { [ -n "${VELOR_E2E_DISPLAY:-}" ] && skip "display :$n is taken"; continue; }
    Xvfb ":$n" -screen 0 1280x720x24 -nolisten tcp -noreset >"$E2E_WORK/xvfb.log" 2>&1 &
    local pid=$!
    export DISPLAY=":$n"
    if until_true xdotool getdisplaygeometry; then
      E2E_PIDS+=($pid)
      return 0
    fi
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
  done
  fail "no virtual display started"
}

start_window_manager() {
  start_bg openbox --sm-disable >"$E2E_WORK/openbox.log" 2>&1
  until_true sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "the window manager did not start"
}
