# Helpers for driving the real program under a virtual display with the keyboard, sourced by
# real_window.sh. Each step names itself first, so a failure says where the path broke.
#   step "text"           names the next step
#   type_text TEXT        types as a person would (XTEST key events to the focused window)
#   keys KEY...           presses keys by X name: Tab Return Escape Down alt+F4 ...
#   wait_request PATH     waits until the sample server has seen a request for PATH
#   request_count PATH    how many requests for PATH the sample server has seen so far
#   wait_requests PATH N  waits until it has seen at least N (an earlier path may have sent some)
#   wait_title TEXT       waits until the program's window is titled TEXT
#   wait_focus PATTERN    waits until the keyboard is on a widget whose focus line matches (grep -E)
#   wait_overlay_gone     waits until the loading overlay is gone (a key other than Tab pressed
#                         while it is up ends on it, as it does for a person)
#   tab_to TEXT           presses Tab until the keyboard is on the button titled TEXT
#   tab_until PATTERN [N] presses Tab (at most N times, 80) until wait_focus's PATTERN matches;
#                         returns 1 instead of failing, for paths that take another way then
#   open_page GROUP ENTRY opens a drawer page: Tab to ENTRY when its group is open already (an
#                         earlier path left it so; Space on the group would close it), else
#                         opens GROUP first; then Space
# The program writes a focus line "Class objectName@parentObjectName [button text]" at every
# focus change (VELOR_ODAK_GUNLUGU).
#   fail "why"            ends the run as failed, with the program's output and the requests seen

E2E_TIMEOUT=${E2E_TIMEOUT:-30}
E2E_STEP="start"
E2E_PIDS=()

skip() {
  echo "real-window test: SKIPPED: $*"
  exit 77
}

step() {
  E2E_STEP=$1
  echo "real-window test: [${SECONDS}s] $E2E_STEP"
}

fail() {
  echo "real-window test: FAILED at \"$E2E_STEP\": $*"
  if [ -n "${VELOR_EKRAN_DIR:-}" ] && command -v import >/dev/null; then
    mkdir -p "$VELOR_EKRAN_DIR" && import -window root "$VELOR_EKRAN_DIR/real_window_failed.png" 2>/dev/null || true
  fi
  echo "--- requests seen by the sample server"; cat "$E2E_WORK/requests.log" 2>/dev/null
  echo "--- keyboard focus, last changes"; tail -n 25 "$E2E_WORK/focus.log" 2>/dev/null
  echo "--- program output"; tail -n 40 "$E2E_WORK/program.log" 2>/dev/null
  exit 1
}

# The helpers that poll use shell builtins only: on a loaded machine every process started costs
# a good part of a second, and a run presses hundreds of keys.
# Sleeps without starting a process: a read that times out on a pipe nobody writes to.
nap() {
  [ -n "${E2E_NAP_FD:-}" ] || exec {E2E_NAP_FD}<> <(:)
  read -r -t "$1" -u "$E2E_NAP_FD" _ || true
}

# Polls "$@" every 50 ms until it succeeds or E2E_TIMEOUT seconds pass.
until_true() {
  local end=$((SECONDS + E2E_TIMEOUT))
  while ! "$@" >/dev/null 2>&1; do
    [ $SECONDS -ge $end ] && return 1
    nap 0.05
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

# Sets E2E_REQUESTS to the number of requests for PATH seen so far.
count_requests() {
  local lines line
  mapfile -t lines <"$E2E_WORK/requests.log"
  E2E_REQUESTS=0
  for line in "${lines[@]}"; do
    # PATH is a shell pattern ("/api/X/[0-9]*" for a path ending in an id); a plain path matches itself.
    [[ $line == *" "$1 ]] && E2E_REQUESTS=$((E2E_REQUESTS + 1))
  done
  return 0
}

request_count() {
  count_requests "$1"
  echo "$E2E_REQUESTS"
}

requests_at_least() {
  count_requests "$1"
  [ "$E2E_REQUESTS" -ge "$2" ]
}

# Every request the sample server has seen has been answered.
requests_answered() {
  local lines answered
  mapfile -t lines <"$E2E_WORK/requests.log"
  read -r answered <"$E2E_WORK/requests.log.answered" 2>/dev/null || answered=0
  [ "${answered:-0}" -ge "${#lines[@]}" ]
}

wait_request() {
  until_true requests_at_least "$1" 1 || fail "no request for $1"
}

wait_requests() {
  until_true requests_at_least "$1" "$2" || fail "fewer than $2 requests for $1"
}

window_titled() {
  [ "$(xdotool getwindowname "$E2E_WINDOW" 2>/dev/null)" = "$1" ]
}

wait_title() {
  until_true window_titled "$1" || fail "the window is not titled \"$1\""
}

# Reads the focus log: E2E_FOCUS_N lines, the last one E2E_FOCUS_LAST.
read_focus() {
  local lines
  mapfile -t lines <"$E2E_WORK/focus.log"
  E2E_FOCUS_N=${#lines[@]}
  E2E_FOCUS_LAST=""
  [ "$E2E_FOCUS_N" -gt 0 ] && E2E_FOCUS_LAST=${lines[E2E_FOCUS_N - 1]}
  return 0
}

# PATTERN is an extended regular expression, as grep -E takes it.
focus_matches() {
  read_focus
  [[ $E2E_FOCUS_LAST =~ $1 ]]
}

wait_focus() {
  until_true focus_matches "$1" || fail "the keyboard is not on \"$1\""
}

# The loading overlay (a route with nothing to focus) has the keyboard: a request runs.
overlay_gone() {
  ! focus_matches '^QWidget dialogRoute@navigator$'
}

wait_overlay_gone() {
  until_true overlay_gone || fail "the loading overlay did not go away"
}

# A Tab pressed from focus line N (text FROM) has moved the keyboard: a later line that is neither
# the loading overlay nor FROM again. A request the page sends while a Tab is on its way brings the
# overlay up and, when it goes, the keyboard back to FROM; the program keeps the Tab meanwhile and
# hands it on once the page is shown, so neither change is the Tab's move. (Taking them for it, a
# second Tab went out while the program still held the first, and both moved the keyboard: the
# account list's search went past the list into the drawer.)
tab_moved() {
  read_focus
  [ "$E2E_FOCUS_N" -gt "$1" ] && ! [[ $E2E_FOCUS_LAST =~ ^QWidget\ dialogRoute@navigator$ ]] && [ "$E2E_FOCUS_LAST" != "$2" ]
}

# One Tab, then a wait for the move it causes, so the next check never reads the line of the
# widget before. At most E2E_TAB_WAIT seconds (default 12: on a loaded machine under the
# sanitizers a Tab can take seconds to move the keyboard, and a second Tab pressed meanwhile goes
# past the target), longer while the server has requests to answer: a Tab can also leave the focus
# where it is, or the program keeps it until what it leads to is shown (a list's rows). Not while
# the loading overlay is up: the program keeps a Tab pressed then for the page below, and a second
# one pressed only because the first had not moved yet would go past the target.
# KEY is Tab unless given (shift+Tab walks back).
tab_once() {
  local before from i busy=0
  wait_overlay_gone
  read_focus
  before=$E2E_FOCUS_N
  from=$E2E_FOCUS_LAST
  keys "${1:-Tab}"
  for ((i = 0; i < ${E2E_TAB_WAIT:-12} * 100; i++)); do
    tab_moved "$before" "$from" && return 0
    requests_answered || busy=1
    nap 0.01
  done
  [ "$busy" = 1 ] || return 0
  # The program may be keeping the Tab for rows still on their way: while the server has not
  # answered every request, and for as long again after the last answer, the Tab may still move.
  for ((i = 0; i < 60 * 20; i++)); do
    tab_moved "$before" "$from" && return 0
    requests_answered && break
    nap 0.05
  done
  for ((i = 0; i < ${E2E_TAB_WAIT:-12} * 100; i++)); do
    tab_moved "$before" "$from" && return 0
    nap 0.01
  done
}

# PATTERN [AT_MOST [KEY]]
tab_until() {
  local i
  for ((i = 0; i < ${2:-80}; i++)); do
    focus_matches "$1" && return 0
    tab_once "${3:-Tab}"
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
