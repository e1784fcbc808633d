#!/usr/bin/env bash
# The game on a desktop with a window manager (openbox on a virtual X
# display), as players run it: the maximised picture from the first frame
# without any input, the restored bounds, the icon, minimising, a storm of
# unmaps and resizes, a window destroyed by another client, a font gone
# while the game runs, no fonts, no GL driver, desktops scaled to 192 and
# 144 dpi (the restored window grown with them, the help panel above the
# status line), no display, and the X server gone while the game runs.
#   desktop_e2e.sh QUORVIL_EXECUTABLE WM_STATE_TOOL WORK_DIR [STARTS]
# The screenshots stay in WORK_DIR for a look.
set -euo pipefail

game=$1
wm_state=$2
work=$3
starts=${4:-20}
mkdir -p "$work"
rm -f "$work"/*.png

source "$(dirname "$(realpath "$0")")/desktop_session.sh"

# --- Starts: the maximised picture with no input at all ---------------------
for start in $(seq "$starts"); do
  start_game
  window=$(find_window)
  expect_whole_picture "$window" "start_$start"
  eval "$("$wm_state" client "$window")"
  [ "$WIDTH" -eq "$screen_w" ] && [ "$HEIGHT" -gt $((screen_h - 60)) ] ||
    fail "start $start: not maximised: ${WIDTH}x${HEIGHT}"
  [ "$start" -lt "$starts" ] && stop_game
done
echo "ok: $starts starts, each maximised and drawn over the whole client area without input"

# --- The window's icon ----------------------------------------------------------
icons=$("$wm_state" icon "$window" || true)
grep -qx '64x64' <<<"$icons" || fail "the window has no 64 x 64 icon: '$icons'"
echo "ok: the window carries the game's icon"

# --- Restore and maximise --------------------------------------------------------
# Restores WINDOW and waits (10 s at most) for its outer bounds to be WANT,
# "left top width height".
expect_restored_bounds() {
  local window=$1 want=$2 frame=""
  "$wm_state" restore "$window"
  for _ in $(seq 100); do
    frame=$("$wm_state" frame "$window")
    [ "$frame" = "$want" ] && return 0
    sleep 0.1
  done
  fail "restored, the window's outer bounds are '$frame', not '$want'"
}

expect_restored_bounds "$window" "367 241 870 640"
expect_whole_picture "$window" restored
"$wm_state" maximise "$window"
expect_whole_picture "$window" maximised_again
echo "ok: restored, the window is 870 x 640 at (367, 241) outside; maximised again, drawn whole"

# --- Minimised and shown again -----------------------------------------------------
xdotool key --window "$window" space
xdotool windowminimize --sync "$window"
sleep 1
alive "while minimised"
xdotool windowmap --sync "$window"
xdotool windowactivate "$window" 2>/dev/null || true
expect_whole_picture "$window" shown_again
echo "ok: minimised while the balls roll and shown again, the game draws on"

# --- Unmaps, resizes and maps, a few hundred rounds -----------------------------
sizes=("1 1" "${screen_w} ${screen_h}" "4000 4000" "300 200" "870 640" "2 900" "1279 3")
chain=()
for round in $(seq 300); do
  chain+=(windowunmap "$window" windowsize "$window" ${sizes[$((round % ${#sizes[@]}))]} windowmap "$window")
  if [ $((round % 50)) -eq 0 ]; then
    xdotool "${chain[@]}" >/dev/null 2>&1 || true
    chain=()
    alive "after $round rounds of unmap, resize and map"
  fi
done
xdotool windowmap --sync "$window" windowsize --sync "$window" 870 640 >/dev/null 2>&1 || true
"$wm_state" maximise "$window"
expect_whole_picture "$window" after_storm
echo "ok: 300 rounds of unmap, resize (1 x 1 to 4000 x 4000) and map leave the game running and drawing"

# --- Destroyed by another client ------------------------------------------------------
xdotool windowclose "$window"
expect_ended "after another client destroyed the window"
echo "ok: a window destroyed from outside ends the game with status 0"

# --- The help panel's font removed while the game runs, then F1 ------------------
fonts="$work/fonts"
rm -rf "$fonts"
mkdir -p "$fonts/faces"
# The faces' files as fontconfig finds them, wherever the package put them.
face_file() {
  local file
  file=$(fc-list -f '%{file}\n' "$1:style=Regular" | sort | head -n1)
  [ -n "$file" ] || fail "no font '$1' found: install fonts-liberation2"
  echo "$file"
}
serif=$(face_file 'Liberation Serif')
sans=$(face_file 'Liberation Sans')
cp "$serif" "$fonts/faces/LiberationSerif-Regular.ttf"
cp "$sans" "$fonts/faces/LiberationSans-Regular.ttf"
cat >"$fonts/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$fonts/faces</dir>
  <cachedir>$fonts/cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
EOF
start_game FONTCONFIG_FILE="$fonts/fonts.conf"
window=$(find_window)
expect_whole_picture "$window" fonts_start
[ -z "$(boxes "$window")" ] || fail "a box at start with both faces there"
rm "$fonts/faces/LiberationSans-Regular.ttf"
xdotool key --window "$window" F1
box=""
for _ in $(seq 200); do
  box=$(boxes "$window")
  [ -n "$box" ] && break
  sleep 0.1
done
[ -n "$box" ] || fail "no error box when the panel's font is gone"
[ "$(wc -l <<<"$box")" -eq 1 ] || fail "more than one box: $box"
import -window root "$work/font_gone_box.png"
xdotool windowactivate "$box" 2>/dev/null || true
xdotool key --window "$box" Return
for _ in $(seq 100); do [ -z "$(boxes "$window")" ] && break; sleep 0.1; done
[ -z "$(boxes "$window")" ] || fail "the box stayed after Return"
# The ticks go on asking for frames, the panel is shown and hidden: no new box.
xdotool key --window "$window" space
sleep 1
xdotool key --window "$window" F1
sleep 0.5
xdotool key --window "$window" F1
sleep 1
[ -z "$(boxes "$window")" ] || fail "the box came back"
expect_whole_picture "$window" font_gone_after
echo "ok: the panel's font gone, F1 shows one box and the game goes on drawing"

# --- No fonts at all: one box at start; SIGTERM ends the game while it is open
stop_game
rm "$fonts/faces/LiberationSerif-Regular.ttf"
wait_for_box() {
  box=""
  for _ in $(seq 300); do box=$(boxes "$1"); [ -n "$box" ] && return 0; alive "waiting for a box"; sleep 0.1; done
  fail "no box without fonts"
}
start_game FONTCONFIG_FILE="$fonts/fonts.conf"
window=$(find_window)
wait_for_box "$window"
stop_game
for _ in $(seq 50); do [ -z "$(boxes)" ] && break; sleep 0.1; done
[ -z "$(boxes)" ] || fail "the box outlived the game"
echo "ok: SIGTERM with a box open ends the game with status 0, box and all"

start_game FONTCONFIG_FILE="$fonts/fonts.conf"
window=$(find_window)
wait_for_box "$window"
xdotool windowactivate "$box" 2>/dev/null || true
xdotool key --window "$box" Return
for _ in $(seq 100); do [ -z "$(boxes "$window")" ] && break; sleep 0.1; done
[ -z "$(boxes "$window")" ] || fail "the box stayed after Return"
expect_whole_picture "$window" no_fonts
xdotool key --window "$window" space
sleep 1
import -window root "$work/no_fonts_after_shot.png"
[ "$(compare -metric AE "$work/no_fonts.png" "$work/no_fonts_after_shot.png" null: 2>&1 || true)" -gt 500 ] ||
  fail "without fonts, Space did not shoot"
xdotool key --window "$window" F1
sleep 1
[ -z "$(boxes "$window")" ] || fail "a second box without fonts"
stop_game
echo "ok: without any font the game starts with one box and plays"

# --- No GL driver: the pixel format box, then the game ends -------------------
# Mesa finds no driver where it looks for one (Debian 12) or cannot start the
# one it asked for (Debian 13, whose drivers sit in one library): either way
# the server refuses the GL context.
start_game LIBGL_DRIVERS_PATH=/nonexistent GALLIUM_DRIVER=nonexistent
box=""
for _ in $(seq 300); do
  box=$(boxes)
  [ -n "$box" ] && break
  alive "without a GL driver, before its box"
  sleep 0.1
done
[ -n "$box" ] || fail "without a GL driver: no box"
[ "$(xdotool getwindowname "$box")" = "Error" ] || fail "without a GL driver the box is '$(xdotool getwindowname "$box")'"
import -window root "$work/no_gl_driver_box.png"
xdotool windowactivate "$box" 2>/dev/null || true
xdotool key --window "$box" Return
expect_ended "without a GL driver, after its box"
echo "ok: without a GL driver the box says why and the game ends with status 0"

# --- Desktops scaled to 192 and 144 dpi ---------------------------------------------------
# Shows the help panel of WINDOW and waits (20 s at most) for it to lie
# whole at its scaled place, LEFT TOP RIGHT BOTTOM (its first and last
# pixels in the client area), above a status line BAR pixels high.
expect_panel_above_status_line() {
  local window=$1 name=$2 left=$3 top=$4 right=$5 bottom=$6 bar=$7 shot="$work/$2.png" got
  local want=$'0,0,128\n0,0,128\n240,240,240\n240,240,240'
  xdotool key --window "$window" F1
  for _ in $(seq 100); do
    eval "$("$wm_state" client "$window")"
    import -window root "$shot"
    got=$(pixels "$shot" "$((X + left)) $((Y + top))" "$((X + right)) $((Y + bottom))" \
                         "$((X + 2)) $((Y + HEIGHT - bar))" "$((X + WIDTH - 3)) $((Y + HEIGHT - bar))")
    [ "$got" = "$want" ] && break
    alive "$name"
    sleep 0.2
  done
  [ "$got" = "$want" ] || fail "$name: no panel at ($left, $top)-($right, $bottom) above the status line: $(echo $got)"
  [ "$bottom" -lt $((HEIGHT - bar)) ] && [ "$right" -lt "$WIDTH" ] ||
    fail "$name: the panel's corner ($right, $bottom) is outside the client area ${WIDTH}x${HEIGHT} above the status line"
}

"$wm_state" resources "Xft.dpi: 192"
start_game
window=$(find_window)
expect_whole_picture "$window" scaled
eval "$("$wm_state" client "$window")"
# The status line is 74 pixels high instead of 37.
got=$(pixels "$work/scaled.png" "$((X + 2)) $((Y + HEIGHT - 70))")
[ "$got" = "240,240,240" ] || fail "at 192 dpi the status line is not twice as high: $got"
# Restored, 870 x 640 doubled is more than the screen: the whole work area.
# The doubled panel, 578 x 370 at (416, 304), has room above the bar.
expect_restored_bounds "$window" "0 0 ${screen_w} ${screen_h}"
expect_whole_picture "$window" scaled_restored
expect_panel_above_status_line "$window" scaled_restored_help 416 304 993 673 74
stop_game
echo "ok: at 192 dpi the status line is twice as high; restored, the window fills the work area and the doubled panel lies above the status line"

"$wm_state" resources "Xft.dpi: 144"
start_game
window=$(find_window)
expect_whole_picture "$window" scaled_144
# 1305 x 960 at (551, 362), moved up and left into the screen.
expect_restored_bounds "$window" "0 $((screen_h - 960)) ${screen_w} 960"
expect_whole_picture "$window" scaled_144_restored
expect_panel_above_status_line "$window" scaled_144_restored_help 312 228 745 505 56
stop_game
"$wm_state" resources ""
echo "ok: at 144 dpi the restored window is 870 x 640 grown by half, within the screen, the panel above the status line"

# --- No display ----------------------------------------------------------------------------
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER LD_PRELOAD="$preload" timeout 20 "$game" \
  >"$work/no_display.out" 2>"$work/no_display.err" || status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "without a display: exit status $status"
[ "$(wc -l <"$work/no_display.err")" -eq 1 ] || fail "without a display: $(cat "$work/no_display.err")"
grep -q 'grafischen Desktop' "$work/no_display.err" || fail "without a display: $(cat "$work/no_display.err")"
echo "ok: without a display one line on stderr and status $status"

# --- The X server gone while the balls roll ---------------------------------------------
# A display of its own, without a window manager: it is killed under the game.
Xvfb -displayfd 4 -screen 0 800x600x24 -nolisten tcp -noreset 4>"$work/lost_display" >"$work/lost_xvfb.log" 2>&1 &
lost_xvfb=$!
for _ in $(seq 100); do [ -s "$work/lost_display" ] && break; sleep 0.1; done
[ -s "$work/lost_display" ] || fail "the second Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/lost_display")"
start_game
window=$(find_window)
xdotool key --window "$window" space
# Once the server is gone, a thread that writes to it before any reads
# from it must get an error, not SIGPIPE (bit 12 of the ignored signals):
# which comes first is chance, so it is checked here and not left to it.
ignored=$(awk '/^SigIgn:/ {print $2}' "/proc/$game_pid/status")
(( (0x$ignored >> 12) & 1 )) || fail "SIGPIPE is not ignored: a write to the gone server would end the game by it"
sleep 0.5
kill -KILL "$lost_xvfb"
expect_ended "after the X server went away" 1
[ "$(cat "$work/game.log")" = "quorvil: the connection to the X server was lost" ] ||
  fail "after the X server went away, stderr was: $(cat "$work/game.log")"
echo "ok: the X server gone, the game ends with status 1 and one line of its own"
