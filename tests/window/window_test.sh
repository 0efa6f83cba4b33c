#!/usr/bin/env bash
# Drives the real program on its own X server (Xvfb + openbox), as a user would, with xdotool.
#   window_test.sh SCENARIO TESSAREL FILES_TOOL [LEGACY_FIXTURES (their writer, or a folder)]
# Every wait is bounded: a stuck window or dialog fails the scenario instead of hanging.
set -uo pipefail

scenario=$1
program=$(realpath "$2")
files_tool=$3
fixture_source=${4:-}

screen_w=1600
screen_h=1000
skip=77

work=$(mktemp -d "${TMPDIR:-/tmp}/tessarel-window.XXXXXX")
xvfb_pid=""
wm_pid=""
app_pid=""

cleanup() {
  for pid in "$app_pid" "$wm_pid" "$xvfb_pid"; do
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null; fi
  done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL [$scenario]: $*" >&2
  if [ -n "$xvfb_pid" ]; then
    timeout 10 import -display "$DISPLAY" -window root "$work/failure.png" 2>/dev/null &&
      cp "$work/failure.png" "${TMPDIR:-/tmp}/tessarel-window-$scenario-failure.png" &&
      echo "screen at failure: ${TMPDIR:-/tmp}/tessarel-window-$scenario-failure.png" >&2
  fi
  exit 1
}

# wait_until SECONDS COMMAND...: true once COMMAND succeeds, false when time runs out.
wait_until() {
  local tenths=$(($1 * 10))
  shift
  for ((i = 0; i < tenths; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

x() { timeout 10 "$@"; }

# shot NAME: with TESSAREL_SHOTS set to a folder, the whole screen is kept there as NAME.png.
shot() {
  [ -n "${TESSAREL_SHOTS:-}" ] || return 0
  mkdir -p "$TESSAREL_SHOTS" && x import -window root "$TESSAREL_SHOTS/$1.png"
}

start_display() {
  # Xvfb picks a free display number itself and reports it on the descriptor.
  exec 3> "$work/display"
  Xvfb -displayfd 3 -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  wait_until 20 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$work/display")"
  wait_until 20 display_ready || fail "display $DISPLAY does not answer"
  openbox >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  wait_until 20 wm_ready || fail "openbox did not start"
}

wm_ready() { x xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

display_ready() { x xwininfo -root >/dev/null 2>&1; }

main_window() { x xdotool search --onlyvisible --name '^Tessarel$' 2>/dev/null | head -n 1; }
has_main_window() { [ -n "$(main_window)" ]; }

# start_program [ENV=VALUE...]: the program in the work folder, with extra environment. There is
# no desktop session here: the dialogs it starts use GSettings' memory backend and no
# accessibility bus, else they flood stderr with warnings and wait for the bus.
start_program() {
  (cd "$work" && exec env GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1 "$@" "$program" >"$work/out.log" 2>"$work/err.log") &
  app_pid=$!
  wait_until 30 has_main_window || fail "no window titled Tessarel"
  win=$(main_window)
}

inner_size() { x xwininfo -id "$win" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'; }
size_is() { [ "$(inner_size)" = "$1" ]; }

activate() {
  x xdotool windowactivate --sync "$1" >/dev/null 2>&1 || x xdotool windowfocus --sync "$1" >/dev/null 2>&1
}

key() { x xdotool key --clearmodifiers "$@"; }

# Moves the pointer to a point of the main window (pixels from its inner top-left corner). xdotool
# moves the pointer with a warp, which SDL's record of the pointer (kept from device motion)
# misses; a small device motion afterwards brings it up to date.
point_at() {
  activate "$win"
  local origin
  origin=$(x xwininfo -id "$win" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}')
  x xdotool mousemove $((${origin% *} + $1 - 1)) $((${origin#* } + $2))
  sleep 0.05
  x xdotool mousemove_relative 1 0
  sleep 0.15
}

click() {
  point_at "$@"
  x xdotool click 1
  sleep 0.3
}

# Presses at a point of the main window, moves the pointer by DX pixels in small steps, releases.
drag_x() {
  activate "$win"
  local origin step=2
  origin=$(x xwininfo -id "$win" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}')
  x xdotool mousemove $((${origin% *} + $1 - 1)) $((${origin#* } + $2))
  sleep 0.05
  x xdotool mousemove_relative 1 0
  sleep 0.15
  x xdotool mousedown 1
  sleep 0.2
  [ "$3" -lt 0 ] && step=-2
  for ((i = 0; i < ${3#-}; i += 2)); do
    x xdotool mousemove_relative -- "$step" 0
    sleep 0.03
  done
  sleep 0.2
  x xdotool mouseup 1
  sleep 0.3
}

# Where the interface puts what the tests click, in window pixels at the zoom of 1.2.
file_menu=(24 49)
file_open=(40 95)
file_save=(40 160)
file_make_snapshot=(40 118)
file_snapshots=(40 140)
view_menu=(70 49)
view_preview=(65 79)
view_left=(65 104)
view_right=(124 104)
theme_switch=(1262 18)
snapshot_delete=(368 140)
guide_tab=(31 19)

# The message boxes are zenity windows too: a file dialog is a zenity window with another title.
message_box_titles='^(Parser Error|Save Error|No File Dialog)$'
file_dialog() {
  local id
  for id in $(x xdotool search --onlyvisible --class '^zenity$' 2>/dev/null); do
    x xdotool getwindowname "$id" 2>/dev/null | grep -qE "$message_box_titles" || { echo "$id"; return; }
  done
}
has_file_dialog() { [ -n "$(file_dialog)" ]; }
no_file_dialog() { [ -z "$(file_dialog)" ]; }

# Confirms the open dialog with a typed path: the location field takes it after ctrl+L.
answer_open_dialog() {
  wait_until 20 has_file_dialog || fail "the open dialog did not appear"
  local dialog
  dialog=$(file_dialog)
  activate "$dialog"
  sleep 0.5
  key ctrl+l
  sleep 0.4
  key ctrl+a
  x xdotool type --delay 30 "$1"
  sleep 0.4
  confirm_dialog
}

# Confirms the save dialog, with a typed path or (no argument) its suggested name.
answer_save_dialog() {
  wait_until 20 has_file_dialog || fail "the save dialog did not appear"
  local dialog
  dialog=$(file_dialog)
  activate "$dialog"
  sleep 0.5
  if [ $# -gt 0 ]; then
    key ctrl+a
    x xdotool type --delay 30 "$1"
    sleep 0.4
  fi
  confirm_dialog
}

# The location field may take the first Return for its completion: press again if needed.
confirm_dialog() {
  for _ in 1 2 3; do
    key Return
    wait_until 3 no_file_dialog && return 0
  done
  fail "the file dialog did not close"
}

open_file() {
  click "${file_menu[@]}"
  click "${file_open[@]}"
  answer_open_dialog "$1"
}

save_file() {
  click "${file_menu[@]}"
  click "${file_save[@]}"
  answer_save_dialog "$@"
  local target=${1:-}
  if [ -n "$target" ]; then wait_until 10 test -s "$target" || fail "nothing was written to $target"; fi
}

same_bytes() {
  cmp -s "$1" "$2" || fail "$3: $(stat -c %s "$1") bytes written, $(stat -c %s "$2") expected ($(cmp "$1" "$2" 2>&1))"
}

close_program() {
  activate "$win"
  key alt+F4
  wait_until 15 eval '! kill -0 "$app_pid" 2>/dev/null' || fail "the program did not end after its window was closed"
  wait "$app_pid"
  local rc=$?
  app_pid=""
  [ "$rc" -eq 0 ] || fail "exit code $rc after closing the window; stderr: $(head -c 4000 "$work/err.log")"
  [ ! -s "$work/err.log" ] || echo "stderr of the program: $(head -c 2000 "$work/err.log")" >&2
}

still_running() { kill -0 "$app_pid" 2>/dev/null || fail "the program ended"; }

error_box() { x xwininfo -name "$1" 2>/dev/null | awk '/Window id:/ {print $4}'; }
has_error_box() { [ -n "$(error_box "$1")" ]; }
no_error_box() { [ -z "$(error_box "$1")" ]; }

# Waits for the box titled $1, presses its OK and waits until it is gone.
answer_error_box() {
  wait_until 15 has_error_box "$1" || fail "no box titled $1"
  activate "$(error_box "$1")"
  key Return
  wait_until 10 no_error_box "$1" || fail "the box $1 did not close"
}

scenario_window() {
  start_program
  size_is 1280x768 || fail "inner size $(inner_size), expected 1280x768"
  sleep 0.5
  x import -window "$win" "$work/shot.png" || fail "no screenshot"
  local colours
  colours=$(x /usr/bin/convert "$work/shot.png" -format '%k' info:)
  [ "${colours:-0}" -ge 8 ] || fail "the window looks blank ($colours colours)"

  activate "$win"
  # Held as a person holds it: Ctrl down before F11 and up after it. A chord typed at once can reach
  # the window before its Ctrl does.
  x xdotool keydown --clearmodifiers ctrl
  sleep 0.3
  x xdotool key F11
  sleep 0.3
  x xdotool keyup ctrl
  sleep 1
  size_is 1280x768 || fail "ctrl+F11 changed the window to $(inner_size)"
  key F11
  wait_until 10 size_is "${screen_w}x${screen_h}" || fail "F11 did not go fullscreen: $(inner_size)"
  key F11
  wait_until 10 size_is 1280x768 || fail "second F11 did not leave fullscreen: $(inner_size)"
  close_program
}

scenario_save_fresh() {
  "$files_tool" fresh "$work/expected.q" || fail "cannot make the expected bytes"
  start_program
  save_file "$work/fresh.q"
  [ "$(stat -c %s "$work/fresh.q")" -eq 3513 ] || fail "a fresh project saved $(stat -c %s "$work/fresh.q") bytes"
  [ "$(head -c 13 "$work/fresh.q" | od -An -tx1 | tr -d ' \n')" = "05000000000000004230303034" ] ||
    fail "the file does not begin with the B0004 tag"
  same_bytes "$work/fresh.q" "$work/expected.q" "fresh project"
  close_program
}

scenario_open_save() {
  mkdir -p "$work/in"
  "$files_tool" sample "$work/in/sample.q" || fail "cannot make the sample project"
  start_program
  open_file "$work/in/sample.q"
  # The save dialog suggests the opened project's working name in the working folder.
  save_file
  wait_until 10 test -s "$work/Alpha.q" || fail "the suggested name Alpha.q was not written"
  same_bytes "$work/Alpha.q" "$work/in/sample.q" "opened then saved"
  # The same file opened a second time loads again.
  open_file "$work/in/sample.q"
  save_file "$work/second.q"
  same_bytes "$work/second.q" "$work/in/sample.q" "opened twice then saved"
  close_program
}

scenario_legacy() {
  # The fixtures come from their writer when it is built, else from the committed copies.
  local fixtures=$work/fixtures
  mkdir -p "$fixtures"
  if [ -f "$fixture_source" ] && [ -x "$fixture_source" ]; then
    "$fixture_source" "$fixtures" >/dev/null || fail "the fixture writer failed"
  elif [ -d "$fixture_source" ]; then
    cp "$fixture_source"/* "$fixtures"/
  else
    echo "no legacy fixtures: skipped"
    exit $skip
  fi
  start_program
  for version in B0002 B0003; do
    local file=$fixtures/legacy_$version.q expected=$fixtures/legacy_$version.saved
    [ -s "$file" ] || fail "no $version fixture in $(ls "$fixtures")"
    [ -s "$expected" ] || "$files_tool" converted "$file" "$expected" || fail "the core refuses $file"
    open_file "$file"
    save_file "$work/saved-$version.q"
    same_bytes "$work/saved-$version.q" "$expected" "$version fixture opened then saved"
  done
  close_program
}

scenario_parser_error() {
  "$files_tool" fresh "$work/expected.q" || fail "cannot make the expected bytes"
  printf 'These are notes, not a project.\n' > "$work/notes.txt"
  start_program
  open_file "$work/notes.txt"
  wait_until 15 has_error_box "Parser Error" || fail "no box titled Parser Error"
  if command -v zenity >/dev/null; then
    # The desktop's box, not SDL's bare one: a zenity window, its text wrapped to a modest width.
    local box box_width
    box=$(error_box "Parser Error")
    x xprop -id "$box" WM_CLASS | grep -q '"zenity"' || fail "the Parser Error box is not the desktop's dialog"
    box_width=$(x xwininfo -id "$box" | awk '/Width:/ {print $2}')
    [ "${box_width:-0}" -le 700 ] || fail "the Parser Error box is $box_width px wide: not wrapped"
    shot parser_error_box
  fi
  answer_error_box "Parser Error"
  still_running
  # Nothing changed: the project saved now is still the fresh one.
  save_file "$work/after.q"
  same_bytes "$work/after.q" "$work/expected.q" "after the refused file"
  close_program
}

scenario_no_dialog_program() {
  # Without zenity and kdialog the first dialog tells which package to install, once.
  start_program PATH="$work/empty-path"
  click "${file_menu[@]}"
  click "${file_open[@]}"
  answer_error_box "No File Dialog"
  click "${file_menu[@]}"
  click "${file_save[@]}"
  sleep 2
  no_error_box "No File Dialog" || fail "the box came a second time"
  still_running
  close_program
}

scenario_close_with_dialog() {
  # Closing the window ends the program at once, and takes an open dialog with it.
  start_program
  click "${file_menu[@]}"
  click "${file_save[@]}"
  wait_until 20 has_file_dialog || fail "the save dialog did not appear"
  close_program
  wait_until 10 no_file_dialog || fail "the dialog stayed on screen after the program ended"
}

# menu_crop NAME: the part of the window where the open "View" menu shows its lower rows.
menu_crop() {
  x import -window "$win" -crop 150x45+50+125 +repage "$work/menu-$1.png" || fail "no screenshot"
}
# same_picture A B: the two crops differ in no more than a few pixels.
same_picture() {
  local differ
  differ=$(x compare -metric AE -fuzz 8% "$work/menu-$1.png" "$work/menu-$2.png" null: 2>&1)
  [ "${differ%%.*}" -le 40 ] 2>/dev/null
}

scenario_view_menu() {
  start_program
  # The preview shown; its tick closes the menu.
  click "${view_menu[@]}"
  click "${view_preview[@]}"
  sleep 0.5
  click "${view_menu[@]}"
  menu_crop open
  # Changing sides moves the preview to the other side; the menu stays open.
  click "${view_right[@]}"
  sleep 0.5
  menu_crop right
  same_picture open right || fail "the View menu closed when Right was clicked with the preview shown"
  click "${view_left[@]}"
  sleep 0.5
  menu_crop left
  same_picture open left || fail "the View menu closed when Left was clicked with the preview shown"
  shot dark_view_menu
  activate "$win"
  key Escape
  sleep 0.5
  menu_crop escape
  ! same_picture open escape || fail "Escape left the View menu open"

  # The light theme's menus, for a look (TESSAREL_SHOTS).
  click "${theme_switch[@]}"
  click "${view_menu[@]}"
  shot light_view_menu
  activate "$win"
  key Escape
  click "${file_menu[@]}"
  click "${file_make_snapshot[@]}"
  click "${file_make_snapshot[@]}"
  click "${file_snapshots[@]}"
  sleep 0.3
  shot light_snapshots_menu
  point_at "${snapshot_delete[@]}"
  sleep 0.3
  shot light_snapshot_delete_hovered
  activate "$win"
  key Escape
  click "${guide_tab[@]}"
  sleep 0.3
  shot light_guide
  close_program
}

scenario_typed_idea() {
  # A working name and an idea note typed into the window reach the preview and, byte for byte, the file.
  # Window pixels of the fresh project's editor at level 1 (the preview closed):
  local name_field=(589 124) add_introduction_note=(73 278) new_note_field=(606 301)
  local name_tick=(43 79) idea_tick=(43 221) preview_toggle=(1011 49)
  # The preview panel at its default width, below the menu row.
  local preview_area=240x690+0+69
  local name='Zaunkönig Study' note='Wrens sing in winter 🐦 too'
  start_program
  click "${name_field[@]}"
  x xdotool type --delay 60 "$name"
  click "${add_introduction_note[@]}"
  click "${new_note_field[@]}"
  x xdotool type --delay 60 "$note"
  click "${name_tick[@]}"
  click "${idea_tick[@]}"
  click "${preview_toggle[@]}"
  # The heading and the note draw text in the panel; the emoji is its only colour. Its glyph joins
  # the font atlas a frame or more after it is first drawn, later on a loaded machine.
  colours=0 vivid=0
  preview_shows_emoji() {
    x import -window "$win" -crop "$preview_area" "$work/preview.png" || return 1
    colours=$(x /usr/bin/convert "$work/preview.png" -format '%k' info:)
    vivid=$(x /usr/bin/convert "$work/preview.png" -fx 'max(r, max(g, b)) - min(r, min(g, b))' -threshold 25% \
      -format '%[fx:round(mean * w * h)]' info:)
    [ "${colours:-0}" -ge 16 ] && [ "${vivid:-0}" -ge 20 ]
  }
  wait_until 15 preview_shows_emoji ||
    fail "the preview lacks its text or the emoji ($colours colours, $vivid coloured pixels)"
  save_file "$work/typed.q"
  printf 'working name 1 %s\nidea 1 Idea\nintroduction 1 %s\n' "$name" "$note" > "$work/expected.txt"
  "$files_tool" texts "$work/typed.q" > "$work/texts.txt" || fail "the program's reader refuses the saved file"
  cmp -s "$work/texts.txt" "$work/expected.txt" ||
    fail "the saved texts differ: $(od -c "$work/texts.txt" | head -n 20)"
  close_program
}

if [ "$scenario" = no_display ]; then
  # No X server to open a window on: one line on stderr, exit code 1.
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$program" >"$work/out.log" 2>"$work/err.log"
  rc=$?
  [ "$rc" -eq 1 ] || fail "exit code $rc without a display"
  [ "$(wc -l < "$work/err.log")" -eq 1 ] && grep -q '^Error: .' "$work/err.log" ||
    fail "stderr without a display: $(cat "$work/err.log")"
  echo "ok [$scenario]: $(cat "$work/err.log")"
  exit 0
fi

start_display
# A programme, a participant and a duration entered as a user does, saved, opened again and saved
# again: the same names, dates and duration come back. Positions are those of a fresh project in the
# 1280x768 window.
scenario_sections() {
  start_program
  size_is 1280x768 || fail "inner size $(inner_size), expected 1280x768"
  local today day_now
  today=$(date +%Y-%m-%d)
  day_now=$((10#$(date +%d)))
  # Timeline (level 1): a click on the duration opens it for typing; tick the section.
  click 310 622
  key ctrl+a
  x xdotool type --delay 30 "3"
  key Return
  click 43 540
  # Funding: "+" in the header, the name, the programme's tick, the section's tick.
  click 232 460
  click 207 535
  x xdotool type --delay 30 "Horizon Pilot"
  key Return
  click 68 535
  click 43 460
  # The deadline's day, dragged away from today's (about four days).
  local dx=20
  [ "$day_now" -gt 15 ] && dx=-20
  drag_x 410 698 $dx
  # Level 3 on the details slider, then fold the blocks above the team.
  click 1206 50
  sleep 0.3
  for y in 78 120 162 204 246 288; do click 20 "$y"; done
  # Team: "Add a member", the name, the participant's tick, the section's tick.
  click 492 605
  click 207 642
  x xdotool type --delay 30 "Ada Lovelace"
  key Return
  click 68 642
  click 43 330
  # The preview shows them.
  click 1010 49
  sleep 1
  x import -window "$win" "$work/preview.png" || fail "no screenshot"
  cp "$work/preview.png" "${TMPDIR:-/tmp}/tessarel-window-sections-preview.png" 2>/dev/null

  save_file "$work/road.q"
  "$files_tool" describe "$work/road.q" >"$work/road.txt" || fail "the saved file does not read"
  grep -qx "funding 1" "$work/road.txt" || fail "funding not ticked: $(cat "$work/road.txt")"
  grep -qx "team 1" "$work/road.txt" || fail "team not ticked: $(cat "$work/road.txt")"
  grep -qx "participant 1 Ada Lovelace" "$work/road.txt" || fail "no participant: $(cat "$work/road.txt")"
  grep -qx "timeline 1 $today 3" "$work/road.txt" || fail "timeline: $(cat "$work/road.txt")"
  local programme deadline day
  programme=$(grep '^programme ' "$work/road.txt")
  [ "$(echo "$programme" | wc -l)" = 1 ] && [ "${programme##* 20[0-9][0-9]-[0-9][0-9]-[0-9][0-9] }" = "Horizon Pilot" ] ||
    fail "programme: $programme"
  deadline=$(echo "$programme" | awk '{print $3}')
  day=$((10#${deadline##*-}))
  if [ "$dx" -gt 0 ]; then [ "$day" -gt "$day_now" ] || fail "the day was not dragged up: $deadline"; fi
  if [ "$dx" -lt 0 ]; then [ "$day" -lt "$day_now" ] || fail "the day was not dragged down: $deadline"; fi

  open_file "$work/road.q"
  save_file "$work/again.q"
  same_bytes "$work/again.q" "$work/road.q" "opened again then saved"
  "$files_tool" describe "$work/again.q" >"$work/again.txt" || fail "the second file does not read"
  cmp -s "$work/road.txt" "$work/again.txt" || fail "reopened: $(cat "$work/again.txt")"
  close_program
}

case "$scenario" in
  sections) scenario_sections ;;
  no_dialog_program) scenario_no_dialog_program ;;
  close_with_dialog) scenario_close_with_dialog ;;
  window) scenario_window ;;
  save_fresh) scenario_save_fresh ;;
  open_save) scenario_open_save ;;
  legacy) scenario_legacy ;;
  parser_error) scenario_parser_error ;;
  view_menu) scenario_view_menu ;;
  typed_idea) scenario_typed_idea ;;
  *) fail "unknown scenario" ;;
esac
echo "ok [$scenario]"
