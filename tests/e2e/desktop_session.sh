# Sourced by the desktop runs: a virtual X display with openbox managing it,
# the game started and watched there, and the checks of its picture. The
# sourcing script sets game (the program), wm_state (the window manager
# tool) and work (a folder for logs and screenshots) first; the display
# and the window manager end with the script.

for tool in Xvfb openbox xdotool import convert fc-list; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh test installs it)"; exit 1; }
done

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/game.log" ] && sed 's/^/game: /' "$work/game.log" >&2
  # Where each thread of the game and of its box waits: a game that stands
  # still shows it here.
  [ -n "$game_pid" ] && ps -L -o pid,lwp,stat,wchan:32,args -p "$game_pid" --ppid "$game_pid" >&2 2>/dev/null
  exit 1
}

xvfb_pid="" wm_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

screen_w=1280 screen_h=1024
fd_file="$work/display"
rm -f "$fd_file"
Xvfb -displayfd 3 -screen 0 ${screen_w}x${screen_h}x24 -nolisten tcp -noreset 3>"$fd_file" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$fd_file" ] && break; sleep 0.1; done
[ -s "$fd_file" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$fd_file")"
# openbox runs its startup command once it manages the screen.
openbox --startup "touch $work/wm_ready" >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do [ -e "$work/wm_ready" ] && break; sleep 0.1; done
[ -e "$work/wm_ready" ] || fail "openbox did not start"

source "$(dirname "$(realpath "$0")")/game_preload.sh"
preload=$(game_preload "$game")
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

# Extra environment words, if any, go before the game.
start_game() {
  env LD_PRELOAD="$preload" LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy "$@" "$game" >"$work/game.log" 2>&1 &
  game_pid=$!
}

# Waits (60 s at most) for the game to end; expects STATUS (0 unless given).
expect_ended() {
  for _ in $(seq 600); do
    [[ "$(ps -o stat= -p "$game_pid" 2>/dev/null)" == Z* || -z "$(ps -o stat= -p "$game_pid" 2>/dev/null)" ]] && break
    sleep 0.1
  done
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq "${2:-0}" ] || fail "$1: exit status $status"
}

stop_game() {
  kill -TERM "$game_pid"
  expect_ended "after SIGTERM"
}

alive() { kill -0 "$game_pid" 2>/dev/null || fail "$1: the game ended"; }

find_window() {
  local id=""
  for _ in $(seq 600); do
    id=$(xdotool search --onlyvisible --name '^Quorvil 1\.0032' 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    alive "before its window showed"
    sleep 0.1
  done
  fail "no game window"
}

# The colours of screen pixels, "r,g,b" each on a line, from one screenshot.
pixels() {
  local shot=$1 fx="" point
  shift
  for point in "$@"; do
    set -- $point
    fx+="%[fx:int(255*p{$1,$2}.r+0.5)],%[fx:int(255*p{$1,$2}.g+0.5)],%[fx:int(255*p{$1,$2}.b+0.5)]\n"
  done
  convert "$shot" -format "$fx" info:
}

# The format of the screenshots the checks take: PNG, to look at them
# afterwards; a script that takes hundreds may choose a quicker one.
shot_format=png

# Waits (20 s at most) until the client area of WINDOW shows the scene's
# background in its top-right corner and the status line along the bottom
# at both ends: a frame drawn over the whole client area.
expect_whole_picture() {
  local window=$1 name=$2 shot="$work/$2.$shot_format" X Y WIDTH HEIGHT SCREEN got
  local want=$'0,0,51\n240,240,240\n240,240,240'
  for _ in $(seq 100); do
    eval "$("$wm_state" client "$window")"
    import -window root "$shot"
    got=$(pixels "$shot" "$((X + WIDTH - 3)) $((Y + 2))" "$((X + WIDTH - 3)) $((Y + HEIGHT - 2))" \
                         "$((X + 2)) $((Y + HEIGHT - 2))")
    [ "$got" = "$want" ] && return 0
    alive "$name"
    sleep 0.2
  done
  fail "$name: the client area ${WIDTH}x${HEIGHT}+$X+$Y is not drawn whole: $(echo $got)"
}

# Window ids of the boxes the game shows: the windows the window manager
# manages, the game's own aside.
boxes() {
  "$wm_state" clients | grep -vx "${1:-none}" || true
}

