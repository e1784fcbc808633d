#!/usr/bin/env bash
# A storm of what a desktop does to a window, in seeded random rounds, under
# openbox on a virtual X display: minimise, unmap, cover, restore, resize to
# 1 x 1, 2 x 900 and 4000 x 4000, move, change the screen's size, open the
# window manager's menu, and a minimise, map and resize followed by two
# screen changes, which once left a stale picture. After each round the
# window is shown, activated and maximised again, and it must be drawn over
# its whole client area, and F1 must show the help panel within 2 s. While
# the window is unmapped or minimised the game must use next to no CPU.
#   desktop_storm_e2e.sh QUORVIL_EXECUTABLE WM_STATE_TOOL WORK_DIR ROUNDS
# The seed is the clock's, or QUORVIL_STORM_SEED when set.
# A failing round prints its seed, its number and its actions.
set -euo pipefail

game=$1
wm_state=$2
work=$3
rounds=$4
seed=${QUORVIL_STORM_SEED:-$(date +%s)}
mkdir -p "$work"
rm -f "$work"/*.png "$work"/*.ppm

source "$(dirname "$(realpath "$0")")/desktop_session.sh"
# A round takes several screenshots: uncompressed ones are quicker to take
# and read; a failure leaves the last ones as PNG for a look.
shot_format=ppm
command -v xrandr >/dev/null || { echo "missing xrandr (scripts/install-deps.sh test installs it)"; exit 1; }

RANDOM=$seed
round=0
actions=()
# Every failure names the seed, the round and its actions.
fail() {
  echo "FAIL: seed $seed, round $round of $rounds, actions: ${actions[*]}: $*" >&2
  local shot
  for shot in "$work"/*.ppm; do [ -e "$shot" ] && convert "$shot" "${shot%.ppm}.png"; done
  [ -s "$work/game.log" ] && sed 's/^/game: /' "$work/game.log" >&2
  exit 1
}

# The game's CPU time in clock ticks (user and system), and its resident size.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
rss_kib() { awk '/^VmRSS/ {print $2}' "/proc/$game_pid/status"; }
hz=$(getconf CLK_TCK)

# The share of one core the game used over half a second, in percent.
cpu_percent() {
  local before after
  before=$(cpu_ticks)
  sleep 0.5
  after=$(cpu_ticks)
  echo $(((after - before) * 200 / hz))
}

hidden_cpu=()
# Measured once the window manager has let the window go; a game that still
# draws uses most of a core here.
expect_idle_while_hidden() {
  sleep 0.2
  local percent
  percent=$(cpu_percent)
  hidden_cpu+=("$1:$percent%")
  [ "$percent" -le 20 ] || fail "$percent % of a core while $1"
}

cover_pid=""
act() {
  local action=$1
  actions+=("$action")
  case $action in
    minimise) xdotool windowminimize "$window" ;;
    minimised_idle) xdotool windowminimize --sync "$window"; expect_idle_while_hidden minimised ;;
    unmap) xdotool windowunmap "$window" ;;
    unmapped_idle) xdotool windowunmap --sync "$window"; expect_idle_while_hidden unmapped ;;
    cover)
      "$wm_state" cover >"$work/cover.log" 2>&1 &
      cover_pid=$!
      for _ in $(seq 50); do grep -q covered "$work/cover.log" 2>/dev/null && break; sleep 0.05; done
      sleep 0.2
      kill "$cover_pid"; wait "$cover_pid" 2>/dev/null || true; cover_pid="" ;;
    restore) "$wm_state" restore "$window" ;;
    size_1x1) xdotool windowsize "$window" 1 1 ;;
    size_2x900) xdotool windowsize "$window" 2 900 ;;
    size_4000) xdotool windowsize "$window" 4000 4000 ;;
    move) xdotool windowmove "$window" $((RANDOM % 900)) $((RANDOM % 700)) ;;
    screen_small) xrandr --fb 1024x768 >/dev/null 2>&1 || true ;;
    screen_back) xrandr --fb ${screen_w}x${screen_h} >/dev/null 2>&1 || true ;;
    menu) xdotool windowactivate "$window" 2>/dev/null || true; xdotool key alt+space; sleep 0.2; xdotool key Escape ;;
    stale_recipe)
      xdotool windowminimize "$window"; sleep 0.2
      xdotool windowactivate "$window" 2>/dev/null || true
      xdotool windowmap "$window"
      xdotool windowsize "$window" 2 900
      xrandr --fb 1024x768 >/dev/null 2>&1 || true
      xrandr --fb ${screen_w}x${screen_h} >/dev/null 2>&1 || true ;;
  esac
  sleep 0.0$((RANDOM % 10))
}

kinds=(minimise minimised_idle unmap unmapped_idle cover restore size_1x1 size_2x900 size_4000 move
       screen_small screen_back menu stale_recipe)

# The help panel's inside (289 x 185 at 208, 152 of the client area) is navy.
expect_help_panel() {
  local shot="$work/help.$shot_format" got
  for _ in $(seq 10); do
    eval "$("$wm_state" client "$window")"
    import -window root "$shot"
    got=$(pixels "$shot" "$((X + 208 + 200)) $((Y + 152 + 150))")
    [ "$got" = "0,0,128" ] && return 0
    sleep 0.2
  done
  fail "F1 showed no help panel within 2 s: $got"
}

start_game
window=$(find_window)
expect_whole_picture "$window" storm_start
rss_start=$(rss_kib)

for round in $(seq "$rounds"); do
  actions=()
  for _ in $(seq $((1 + RANDOM % 3))); do act "${kinds[$((RANDOM % ${#kinds[@]}))]}"; done
  # Shown, activated and maximised again, on the full screen.
  xrandr --fb ${screen_w}x${screen_h} >/dev/null 2>&1 || true
  xdotool windowmap "$window" 2>/dev/null || true
  xdotool windowactivate "$window" 2>/dev/null || true
  "$wm_state" maximise "$window"
  alive "after the round"
  expect_whole_picture "$window" storm_round
  xdotool key --window "$window" F1
  expect_help_panel
  xdotool key --window "$window" F1
done

rss_end=$(rss_kib)
echo "ok: $rounds rounds (seed $seed) drawn whole with the help panel on F1; RSS ${rss_start} KiB at the start, ${rss_end} KiB at the end; CPU while hidden: ${hidden_cpu[*]}"
stop_game
