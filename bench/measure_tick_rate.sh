#!/usr/bin/env bash
# The game's real speed over a break at full strength, measured by its own
# progress. The game runs maximised under openbox on a virtual X display
# (Xvfb) with Mesa's software renderer, once per run and screen size, its
# clock fixed so that its break is the one quorvil-sim plays from the same
# seed and keys. quorvil-sim counts the ticks N from Space to the frame that
# judges the shot and draws the cue again; a preloaded watcher
# (swap_counter) logs the time of every buffer swap and whether, and where,
# that frame drew the cue. The first frame after Space comes after the first
# tick, without the cue; the first frame that draws the cue again comes
# after tick N. Both are drawn as soon as the frame before them is done, so
# the N - 1 ticks between them took their time T, give or take part of a
# frame: the game ran (N - 1) / T ticks per second (100 is its nominal
# speed) and drew the swaps between them, over T, frames per second. The cue
# must stand where quorvil-sim leaves the cue ball, or the game played
# another break. Each size runs RUNS times (3 unless set); the last line of
# a size gives the medians.
#   measure_tick_rate.sh BUILD_DIR [WIDTHxHEIGHT...]
# BUILD_DIR is configured with tests, benchmarks and tools and holds the
# targets quorvil, quorvil-sim, quorvil_fixed_clock and quorvil_swap_counter.
set -euo pipefail

[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [WIDTHxHEIGHT...]" >&2; exit 2; }
build=$(realpath "$1")
shift
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(870x640 1920x1080 2560x1440 3840x2160)

game=$build/app/quorvil
sim=$build/tools/quorvil-sim
counter=$build/bench/swap_counter/libquorvil_swap_counter.so
clock=$build/tests/e2e/libquorvil_fixed_clock.so
for file in "$game" "$sim" "$counter" "$clock"; do
  [ -e "$file" ] || { echo "missing $file (build quorvil, quorvil-sim, quorvil_fixed_clock and quorvil_swap_counter)" >&2; exit 2; }
done
for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh test installs it)" >&2; exit 2; }
done
for size in "${sizes[@]}"; do
  [[ "$size" =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || { echo "not a size: $size (WIDTHxHEIGHT)" >&2; exit 2; }
done

seed=20261211
# From the start value 50, 29 presses of Down raise the pull to 108 and the
# 30th to its top, 108.3.
pull_keys=30
longest_break=3000   # ticks quorvil-sim waits for the balls to rest
longest_wait=600     # seconds the game may take for the break

work=$(mktemp -d)
xvfb_pid="" wm_pid="" game_pid=""
stop_all() {
  local pid
  for pid in $game_pid $wm_pid $xvfb_pid; do
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  game_pid="" wm_pid="" xvfb_pid=""
}
cleanup() {
  stop_all
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP PIPE

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/game.log" ] && sed 's/^/game: /' "$work/game.log" >&2
  exit 1
}

# --- The break as quorvil-sim plays it ------------------------------------------
{
  echo "seed $seed"
  echo start
  for _ in $(seq $pull_keys); do echo "key 40"; done
  echo dump
  echo "key 32"
  for _ in $(seq $longest_break); do echo step; echo dump; done
} >"$work/break.sim"
"$sim" <"$work/break.sim" >"$work/break.dump" || fail "quorvil-sim failed on the break"
grep -m1 '^aim ' "$work/break.dump" | grep -q ' pull=108.300003$' ||
  fail "quorvil-sim: the keys do not raise the pull to its top: $(grep -m1 '^aim ' "$work/break.dump")"
# The first dump is before Space; dump k the state after step k.
ticks=$(awk '/^game / { if (k > 0 && $3 == "ballsMoving=0") { print k; exit } k++ }' "$work/break.dump")
[ -n "$ticks" ] || fail "quorvil-sim: the balls do not rest within $longest_break ticks"
[ "$ticks" -gt 1 ] || fail "quorvil-sim: the break moves no ball"
# A break that rests for one tick and rolls on would end one frame early in
# the simulation and later in a game that skips that frame.
awk -v n="$ticks" '/^game / { if (k > n && $3 == "ballsMoving=1") exit 1; k++ }' "$work/break.dump" ||
  fail "quorvil-sim: the break with seed $seed rests after $ticks ticks and rolls on"
# Where the cue ball rests: the game's frame with the cue must show it there.
rest=$(awk -v n="$ticks" '/^game / { k++ } k == n + 1 && /^ball 0 / { print }' "$work/break.dump")
[[ "$rest" == *" pocketed=0 "* ]] || fail "quorvil-sim: the break with seed $seed pockets the cue ball"
rest=$(sed 's/.* pos=\([^ ]*\) .*/\1/' <<<"$rest")

echo "machine: $(nproc) cores, $(grep -m1 '^model name' /proc/cpuinfo | sed 's/^[^:]*: *//')"
echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "the break (seed $seed, pull 108.3): $ticks ticks until the cue is drawn again"

log=$work/swaps
swap_count() { if [ -f "$log" ]; then wc -l <"$log"; else echo 0; fi; }
alive() { kill -0 "$game_pid" 2>/dev/null || fail "$1: the game ended"; }

# Waits until the game has swapped no buffer for a second, its first frame
# drawn: the frames that keys and the window manager asked for are done.
wait_idle() {
  local last=-1 count quiet=0
  for _ in $(seq 600); do
    alive "$1"
    count=$(swap_count)
    if [ "$count" -gt 0 ] && [ "$count" -eq "$last" ]; then
      quiet=$((quiet + 1))
      [ "$quiet" -ge 10 ] && return 0
    else
      quiet=0
    fi
    last=$count
    sleep 0.1
  done
  fail "$1: the game did not stop drawing within a minute"
}

# From the first frame after Space without the cue to the first that draws
# it again: "frames nanoseconds x,y cue_back", the frames after the first
# one, the time between the two and where the cue was drawn; or nothing yet.
cue_frame() {
  awk -v space="$1" '
    $1 > space {
      if (!rolled) { if ($2 == 0) { rolled = 1; start = $1 } ; next }
      frames++
      if ($2 == 1) { print frames, $1 - start, $3 "," $4, $5; exit }
    }
  ' "$log"
}

measure() {
  local size=$1 width=${1%x*} height=${1#*x} window="" result="" space load
  rm -f "$log" "$work/display" "$work/game.log"
  load=$(cut -d' ' -f1 /proc/loadavg)

  Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "$size: Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
  # openbox runs its startup command once it manages the screen.
  rm -f "$work/wm_ready"
  openbox --startup "touch $work/wm_ready" >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do [ -e "$work/wm_ready" ] && break; sleep 0.1; done
  [ -e "$work/wm_ready" ] || fail "$size: openbox did not start"

  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  env LD_PRELOAD="$clock $counter" QUORVIL_FIXED_CLOCK="$seed" QUORVIL_SWAP_LOG="$log" \
    LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy "$game" >"$work/game.log" 2>&1 &
  game_pid=$!
  for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --name '^Quorvil' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    alive "$size, before its window showed"
    sleep 0.1
  done
  [ -n "$window" ] || fail "$size: no game window within a minute"
  wait_idle "$size, at start"
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool key --window "$window" --delay 20 --repeat "$pull_keys" Down
  wait_idle "$size, after the pull keys"
  local WIDTH HEIGHT X Y SCREEN
  eval "$(xdotool getwindowgeometry --shell "$window")"

  space=$(date +%s%N)
  xdotool key --window "$window" space
  # The times come from the log; polling seldom leaves the game the CPU.
  for _ in $(seq $((longest_wait * 2))); do
    result=$(cue_frame "$space")
    [ -n "$result" ] && break
    alive "$size, during the break"
    sleep 0.5
  done
  [ -n "$result" ] || fail "$size: no frame with the cue within $longest_wait s of Space"
  stop_all

  local frames ns place back
  read -r frames ns place back <<<"$result"
  # The cue stands back by the pull and the tip's gap of 36.5.
  [ "$place" = "$rest" ] && awk -v back="$back" 'BEGIN { exit !(back > 144.7999 && back < 144.8001) }' ||
    fail "$size: the game drew the cue at the cue ball $place, $back back; quorvil-sim rests the cue ball at $rest with the pull 108.3 (144.8 back): the game's break is not quorvil-sim's"
  awk -v size="$size" -v client="${WIDTH}x${HEIGHT}" -v n="$((ticks - 1))" -v frames="$frames" -v ns="$ns" \
      -v load="$load" '
    BEGIN {
      s = ns / 1e9
      printf "%s: client %s, %d ticks in %.3f s = %.1f ticks/s, %d frames = %.1f frames/s (load %s)\n",
             size, client, n, s, n / s, frames, frames / s, load
    }' | tee -a "$work/runs"
}

# The median of column COLUMN of the lines of this size's runs.
median() {
  awk -v c="$1" '{ print $c }' "$work/runs" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

runs=${RUNS:-3}
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "RUNS is not a count: $runs" >&2; exit 2; }
for size in "${sizes[@]}"; do
  : >"$work/runs"
  for _ in $(seq "$runs"); do measure "$size"; done
  echo "$size median of $runs: $(median 10) ticks/s, $(median 15) frames/s"
done
