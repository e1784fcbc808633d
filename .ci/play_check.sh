#!/usr/bin/env bash
# Runs the README's play command on a desktop as a player would, in the
# checkout after the test command (which installed Xvfb, openbox, xdotool,
# ImageMagick and built wm_state): the command installs, builds and starts
# the game; the game must show the table drawn over its whole window without
# any input, and end with status 0 when the window manager closes it.
#   play_check.sh "PLAY COMMAND"
set -euo pipefail
play_command=$1
wm_state=$PWD/build-test/tests/e2e/wm_state
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  sed 's/^/play command: /' "$work/play.log" >&2
  exit 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
openbox --startup "touch $work/wm_ready" >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -e "$work/wm_ready" ] && break; sleep 0.1; done
[ -e "$work/wm_ready" ] || { echo "FAIL: openbox did not start" >&2; exit 1; }

export SDL_AUDIODRIVER=dummy
bash -c "$play_command" >"$work/play.log" 2>&1 &
play_pid=$!
pids+=("$play_pid")

# The build comes first: up to 15 minutes for the window.
window=""
for _ in $(seq 9000); do
  window=$(xdotool search --onlyvisible --name '^Quorvil' 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && break
  kill -0 "$play_pid" 2>/dev/null || fail "the play command ended before a window showed"
  sleep 0.1
done
[ -n "$window" ] || fail "no game window"

# The colours of screen pixels, "r,g,b" each on a line.
pixels() {
  local shot=$1 fx="" x y
  shift
  while [ $# -gt 0 ]; do
    x=$1 y=$2
    shift 2
    fx+="%[fx:int(255*p{$x,$y}.r+0.5)],%[fx:int(255*p{$x,$y}.g+0.5)],%[fx:int(255*p{$x,$y}.b+0.5)]\n"
  done
  convert "$shot" -format "$fx" info:
}

# Drawn whole: the scene's background in the top-right corner, the status
# line at both bottom corners, and the table's green cloth in the middle.
shot=$work/table.png
drawn=""
for _ in $(seq 150); do
  eval "$("$wm_state" client "$window")"
  import -window root "$shot"
  got=$(pixels "$shot" $((X + WIDTH - 3)) $((Y + 2)) $((X + WIDTH - 3)) $((Y + HEIGHT - 2)) \
                       $((X + 2)) $((Y + HEIGHT - 2)) $((X + WIDTH / 2)) $((Y + HEIGHT / 2)))
  mapfile -t colour <<<"$got"
  IFS=, read -r r g b <<<"${colour[3]}"
  if [ "${colour[0]}" = "0,0,51" ] && [ "${colour[1]}" = "240,240,240" ] &&
     [ "${colour[2]}" = "240,240,240" ] && [ "$g" -gt $((r + 40)) ] && [ "$g" -gt $((b + 40)) ]; then
    drawn=yes
    break
  fi
  kill -0 "$play_pid" 2>/dev/null || fail "the game ended before it drew the table"
  sleep 0.2
done
[ -n "$drawn" ] || fail "the table is not drawn over the window ${WIDTH}x${HEIGHT}: $(echo $got)"
echo "ok: the game drew the table over its ${WIDTH}x${HEIGHT} window without input"

"$wm_state" close "$window"
for _ in $(seq 300); do kill -0 "$play_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$play_pid" 2>/dev/null && fail "the game still runs 30 s after its window was closed"
status=0
wait "$play_pid" || status=$?
[ "$status" -eq 0 ] || fail "closed, the game ended with status $status"
echo "ok: closed by the window manager, the game ended with status 0"
