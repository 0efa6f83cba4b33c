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
clip_pid=""

cleanup() {
  for pid in "$clip_pid" "$app_pid" "$wm_pid" "$xvfb_pid"; do
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null; fi
  done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL [$scenario]: $*" >&2
  if [ -n "$app_pid" ]; then
    if kill -0 "$app_pid" 2>/dev/null; then
      echo "the program is running" >&2
    else
      wait "$app_pid"
      echo "the program had ended with exit code $?" >&2
    fi
    [ ! -s "$work/err.log" ] || echo "stderr of the program: $(head -c 2000 "$work/err.log")" >&2
  fi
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
  # Xvfb picks a free display number itself and reports it on the descriptor. Without -noreset
  # the server starts over each time its last client leaves, and refuses a client that comes in
  # meanwhile: on a loaded machine openbox, arriving right after the readiness check has left,
  # was refused now and then ("Failed to open the display"), and the scenario failed on a black
  # screen.
  exec 3> "$work/display"
  Xvfb -displayfd 3 -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  wait_until 20 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$work/display")"
  wait_until 20 display_ready || fail "display $DISPLAY does not answer"
  local wm_started=$SECONDS
  # A window manager that ended before it was ready is started again: on a loaded machine the
  # first one may still lose its connection while the server settles.
  local tries
  for tries in 1 2 3; do
    openbox >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    until wm_ready; do
      kill -0 "$wm_pid" 2>/dev/null || break
      sleep 0.1
      [ "$SECONDS" -lt $((wm_started + 30)) ] || break
    done
    wm_ready && return 0
    kill -0 "$wm_pid" 2>/dev/null && break
  done
  fail "openbox did not start after $tries tries ($(kill -0 "$wm_pid" 2>/dev/null && echo running || echo ended)):" \
    "$(head -c 2000 "$work/openbox.log")"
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

# Moves the pointer to a point of the main window (pixels from its inner top-left corner) in one
# jump, as xdotool, remote desktops and assistive tools move it, and leaves it there a moment.
point_at() {
  activate "$win"
  local origin
  origin=$(x xwininfo -id "$win" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}')
  x xdotool mousemove $((${origin% *} + $1)) $((${origin#* } + $2))
  sleep 0.2
}

click() {
  point_at "$@"
  x xdotool click 1
  sleep 0.3
}

# Presses at a point of the main window, moves the pointer by DX pixels in small steps, releases.
drag_x() {
  local step=2
  point_at "$1" "$2"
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
message_box_titles='^(Parser Error|Save Error|Paste Error|No File Dialog)$'
file_dialog() {
  local id
  for id in $(x xdotool search --onlyvisible --class '^zenity$' 2>/dev/null); do
    x xdotool getwindowname "$id" 2>/dev/null | grep -qE "$message_box_titles" || { echo "$id"; return; }
  done
}
has_file_dialog() { [ -n "$(file_dialog)" ]; }
no_file_dialog() { [ -z "$(file_dialog)" ]; }

# viewable ID: the window is mapped and on screen (a window found by its name may not be yet).
viewable() { x xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# holds_keyboard ID: the window manager has made the window (decimal or 0x id) the active one.
holds_keyboard() { [ "$(x xdotool getactivewindow 2>/dev/null)" = "$(($1))" ]; }
# take_keyboard ID: asks for the window to become the active one; true once it is.
take_keyboard() { viewable "$1" && { holds_keyboard "$1" || { activate "$1"; holds_keyboard "$1"; }; }; }

# Confirms the open dialog with a typed path: the location field takes it after ctrl+L.
answer_open_dialog() {
  wait_until 20 has_file_dialog || fail "the open dialog did not appear"
  local dialog
  dialog=$(file_dialog)
  wait_until 20 take_keyboard "$dialog" || fail "the open dialog never took the keyboard"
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
  wait_until 20 take_keyboard "$dialog" || fail "the save dialog never took the keyboard"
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
no_error_box() { [ -z "$(error_box "$1")" ]; }

# shown_error_box TITLE: the box titled so is on screen; its id in box.
shown_error_box() { box=$(error_box "$1") && [ -n "$box" ] && viewable "$box"; }

# Waits for the box titled $1, presses its OK once the box has the keyboard and waits until it is
# gone.
answer_error_box() {
  local box=""
  wait_until 15 shown_error_box "$1" || fail "no box titled $1"
  wait_until 10 take_keyboard "$box" || fail "the box $1 never took the keyboard"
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
  local box=""
  wait_until 15 shown_error_box "Parser Error" || fail "no box titled Parser Error"
  if command -v zenity >/dev/null; then
    # The desktop's box, not SDL's bare one: a zenity window, its text wrapped to a modest width.
    local box_width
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

# crop NAME GEOMETRY: that part of the window, kept as NAME.
crop() {
  x import -window "$win" -crop "$2" +repage "$work/crop-$1.png" || fail "no screenshot"
}
# same_picture A B: the two crops differ in no more than a few pixels.
same_picture() {
  local differ
  differ=$(x compare -metric AE -fuzz 8% "$work/crop-$1.png" "$work/crop-$2.png" null: 2>&1)
  [ "${differ%%.*}" -le 40 ] 2>/dev/null
}

# menu_crop NAME: the part of the window where the open "View" menu shows its lower rows.
menu_crop() { crop "menu-$1" 150x45+50+125; }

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
  same_picture menu-open menu-right || fail "the View menu closed when Right was clicked with the preview shown"
  click "${view_left[@]}"
  sleep 0.5
  menu_crop left
  same_picture menu-open menu-left || fail "the View menu closed when Left was clicked with the preview shown"
  shot dark_view_menu
  activate "$win"
  key Escape
  sleep 0.5
  menu_crop escape
  ! same_picture menu-open menu-escape || fail "Escape left the View menu open"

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

# hover_crop NAME: the part of the window where the working name's hover text shows.
hover_crop() { crop "hover-$1" 620x170+170+85; }

scenario_hover_leave() {
  # The working name's info button shows its hover text; the pointer then leaves the window in one
  # warp, as xdotool moves it (the window keeps the keyboard): the hover text goes with it.
  local info=(164 79) blank=(640 700)
  start_program
  point_at "${blank[@]}"
  hover_crop before
  point_at "${info[@]}"
  hover_shown() { hover_crop hovered && ! same_picture hover-before hover-hovered; }
  wait_until 10 hover_shown || fail "no hover text beside the working name's info button"
  shot hover_text_shown
  x xdotool mousemove $((screen_w - 10)) $((screen_h - 10))
  hover_gone() { hover_crop left && same_picture hover-before hover-left; }
  wait_until 3 hover_gone || fail "the hover text stayed on screen after the pointer left the window"
  shot hover_text_left
  close_program
}

# still_click X Y: a click after the pointer has come to the point and been still there a while,
# as a person clicks.
still_click() {
  point_at "$@"
  sleep 0.3
  x xdotool click 1
  sleep 0.3
}

# tick_crop NAME: the working name's tick box.
tick_crop() { crop "tick-$1" 30x30+28+64; }

scenario_still_clicks() {
  # The working name's tick box clicked ten times, each time after a click elsewhere and with the
  # pointer still before the click: each click toggles it, and the last state is saved.
  local name_tick=(43 79) blank=(640 700) round
  start_program
  still_click "${blank[@]}"
  tick_crop off
  for round in 1 2 3 4 5 6 7 8 9 10; do
    still_click "${name_tick[@]}"
    still_click "${blank[@]}"
    tick_crop "$round"
    if [ $((round % 2)) -eq 1 ]; then
      ! same_picture tick-off "tick-$round" || fail "click $round on the tick box did not toggle it"
      [ "$round" -gt 1 ] || cp "$work/crop-tick-1.png" "$work/crop-tick-on.png"
      same_picture tick-on "tick-$round" || fail "click $round on the tick box did not tick it"
    else
      same_picture tick-off "tick-$round" || fail "click $round on the tick box did not clear it"
    fi
  done
  still_click "${name_tick[@]}"
  save_file "$work/ticked.q"
  "$files_tool" texts "$work/ticked.q" > "$work/texts.txt" || fail "the program's reader refuses the saved file"
  head -n 1 "$work/texts.txt" | grep -qx 'working name 1 ' ||
    fail "after eleven clicks the working name is not ticked: $(head -n 1 "$work/texts.txt")"
  close_program
}

scenario_still_typing() {
  # A click into the working name after a click elsewhere and a still pointer, then a letter: each
  # of the letters arrives in the field, which still has the keyboard after the last one.
  command -v xclip >/dev/null || { echo "no xclip: skipped"; exit $skip; }
  local name_field=(589 124) blank=(640 700) letter held
  start_program
  for letter in w r e n s; do
    still_click "${blank[@]}"
    still_click "${name_field[@]}"
    x xdotool type "$letter"
    sleep 0.2
  done
  chord ctrl a
  chord ctrl c
  held=$(x xclip -o -selection clipboard 2>/dev/null)
  [ "$held" = wrens ] || fail "the working name gave \"$held\" to the clipboard after w, r, e, n, s were typed into it"
  still_click "${blank[@]}"
  save_file "$work/typed.q"
  "$files_tool" texts "$work/typed.q" > "$work/texts.txt" || fail "the program's reader refuses the saved file"
  head -n 1 "$work/texts.txt" | grep -qx 'working name 0 wrens' ||
    fail "the working name holds other letters than those typed: $(head -n 1 "$work/texts.txt")"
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

scenario_undo_words() {
  # A working name and a sentence in an idea note typed as a user types them: one ctrl+z takes back the
  # last word of each (a word and the blanks after it are one step), and the saved file holds the rest.
  # The single-line field is then looked at in the light theme, chosen whole and scrolled sideways
  # (TESSAREL_SHOTS keeps the pictures).
  local name_field=(589 124) add_introduction_note=(73 278) new_note_field=(606 301)
  local name='Hedgerow wren survey' sentence='Wrens sing in winter along the hedgerow'
  start_program
  click "${name_field[@]}"
  x xdotool type --delay 60 "$name"
  shot undo_words_name_dark
  chord ctrl z
  click "${add_introduction_note[@]}"
  click "${new_note_field[@]}"
  x xdotool type --delay 60 "$sentence"
  chord ctrl z
  key Escape
  save_file "$work/undo.q"
  printf 'working name 0 %s\nidea 0 Idea\nintroduction 1 %s\n' 'Hedgerow wren ' 'Wrens sing in winter along the ' \
    > "$work/expected.txt"
  "$files_tool" texts "$work/undo.q" > "$work/texts.txt" || fail "the program's reader refuses the saved file"
  cmp -s "$work/texts.txt" "$work/expected.txt" ||
    fail "after one ctrl+z in each field the saved texts differ: $(od -c "$work/texts.txt" | head -n 20)"

  click "${theme_switch[@]}"
  click "${name_field[@]}"
  chord ctrl a
  sleep 0.3
  shot undo_words_name_chosen_light
  key End
  x xdotool type --delay 15 \
    "of the field margins along the county roads, counted each morning by volunteers who walked fixed routes through cafe gardens and orchards in winter and again in spring"
  sleep 0.3
  shot undo_words_name_scrolled_light
  close_program
}

# A paragraph of 300 words without line breaks, with accents, an en dash and colour emoji; the same
# on every run, by its own generator (the awks differ in rand).
paragraph() {
  awk 'BEGIN {
    n = split("the of and wrens hedgerow winter survey nests along field margins was counted " \
      "each morning by volunteers who walked fixed routes through café gardens orchards and " \
      "naïve estimates – Zaunkönig numbers rose where brambles stayed uncut while mown verges " \
      "held fewer birds 🐦 our question is whether small changes in mowing can sustain them " \
      "across seasons", words, " ")
    seed = 20261216
    printf "Every"
    for (i = 2; i <= 300; i++) {
      seed = (seed * 16807) % 2147483647
      printf " %s", words[1 + seed % n]
    }
    printf "."
  }'
}

# A note's text field starts right of its tick box, with its left border in this column.
note_border_x=68

# Findings of the note road that do not stop it: each is reported, the road goes on, and the
# scenario fails at its end.
flaws=()
flaw() {
  echo "FAIL [$scenario]: $*" >&2
  flaws+=("$*")
  if [ -n "${last_look:-}" ] && [ -f "$last_look" ]; then
    x /usr/bin/convert "$last_look" "${TMPDIR:-/tmp}/tessarel-window-$scenario-${#flaws[@]}.png" &&
      echo "  window: ${TMPDIR:-/tmp}/tessarel-window-$scenario-${#flaws[@]}.png" >&2
  fi
}

# measure_note IMG: finds the note field in a window picture and what is drawn in it. The field is
# the longest run of one colour other than the background down the border column (the background
# being the commonest colour of the window's left margin); its frame colour
# is read in its top padding. Sets f_left f_top f_right f_bottom, the inner f_width and f_height,
# and of the pixels unlike the frame colour: ink_rows (pixel rows holding any), ink_first and
# ink_last (the first and last of those, counted from the inner top), ink_columns (pixel columns
# holding any), ink_left and ink_right (1 when the two pixel columns next to the left or right
# border hold any, the field's padding).
measure_note() {
  local img=$1 border frame
  # Two pixel columns side by side: the window's left margin, all background but for the bars at
  # the top, and the border column.
  read -r f_top f_bottom border < <(x /usr/bin/convert "$img" \( +clone -crop "1x100000+3+0" +repage \) \
    \( -clone 0 -crop "1x100000+$note_border_x+0" +repage \) -delete 0 +append -depth 8 txt:- |
    awk 'NR > 1 { split($1, p, "[,:]"); if (p[1] == 0) n[$3]++; else { col[p[2]] = $3; last = p[2] } }
      END {
        for (c in n) if (n[c] > most) { most = n[c]; bg = c }
        for (y = 0; y <= last; y++) {
          if (y > 0 && col[y] == col[y - 1]) len++; else { len = 1; start = y }
          if (col[y] != bg && len > best) { best = len; top = start; bottom = y; colour = col[y] }
        }
        print top + 0, bottom + 0, colour
      }')
  f_left=$note_border_x
  read -r frame f_right < <(x /usr/bin/convert "$img" -crop "100000x1+0+$((f_top + 1))" +repage -depth 8 txt:- |
    awk -v left="$f_left" -v border="$border" 'NR > 1 { split($1, p, "[,:]"); x = p[1]
        if (x == left + 2) frame = $3
        if (x > left + 2 && $3 == border && !right) right = x
      }
      END { print frame, right + 0 }')
  f_width=$((f_right - f_left - 1))
  f_height=$((f_bottom - f_top - 1))
  ink_rows=0 ink_first=-1 ink_last=-1 ink_columns=0 ink_left=0 ink_right=0
  [ "$f_width" -gt 4 ] && [ "$f_height" -gt 4 ] || return 0
  # The inside of the field as a mask of ink, squeezed to one pixel row and to one pixel column: a
  # row or column without ink stays black.
  rm -f "$work/ink-columns.txt"
  read -r ink_rows ink_first ink_last < <(x /usr/bin/convert "$img" \
    -crop "${f_width}x${f_height}+$((f_left + 1))+$((f_top + 1))" +repage \
    \( +clone -fill "$frame" -colorize 100 \) -compose difference -composite -colorspace gray -threshold 12% \
    \( +clone -scale "${f_width}x1!" -depth 16 -write "$work/ink-columns.txt" +delete \) \
    -scale "1x${f_height}!" -depth 16 txt:- |
    awk 'NR > 1 && $3 !~ /^#0+$/ { split($1, p, "[,:]"); rows++; if (first == "") first = p[2]; last = p[2] }
      END { print rows + 0, (first == "" ? -1 : first), (last == "" ? -1 : last) }')
  read -r ink_columns ink_left ink_right < <(awk -v w="$f_width" 'NR > 1 && $3 !~ /^#0+$/ { split($1, p, "[,:]")
      columns++
      if (p[1] < 2) left = 1
      if (p[1] >= w - 2) right = 1
    }
    END { print columns + 0, left + 0, right + 0 }' "$work/ink-columns.txt" 2>/dev/null)
}

note_summary() {
  echo "field ${f_width}x${f_height} at ($f_left,$f_top), text on $ink_rows pixel rows ($ink_first..$ink_last)" \
    "and $ink_columns columns"
}

# vivid_in_note IMG: how many pixels inside the field last measured are of a strong colour. The
# frame, text, caret and hint are greys or pale; the colour emoji are not.
vivid_in_note() {
  x /usr/bin/convert "$1" -crop "${f_width}x${f_height}+$((f_left + 1))+$((f_top + 1))" +repage \
    -colorspace HCL -channel G -separate +channel -threshold 25% -format '%[fx:round(mean * w * h)]' info:
}

# emoji_drawn NAME: looks at the field again and sets vivid; true when some colour emoji are drawn.
vivid=0
emoji_drawn() {
  look_at_note "$1"
  vivid=$(vivid_in_note "$last_look")
  [ "${vivid:-0}" -ge 20 ]
}

# until_seconds SECONDS COMMAND...: as wait_until, for checks that take a while themselves.
until_seconds() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.2
  done
}

# shows_text: the field holds more than a hint or a caret: text across a third of its width at least.
shows_text() { [ $((ink_columns * 3)) -ge "$f_width" ]; }

# chord MODIFIERS KEY: held as a person holds them; a chord typed at once can reach the window
# before its modifiers do.
chord() {
  x xdotool keydown --clearmodifiers "$1"
  sleep 0.3
  x xdotool key "$2"
  sleep 0.3
  x xdotool keyup "$1"
}

# look_at_note NAME: a picture of the window once two taken in a row are alike (a blinking caret
# may keep them apart: then the last one), measured. It is kept as NAME.png in TESSAREL_SHOTS when
# that is set.
look_at_note() {
  last_look=$work/$1.ppm
  x import -window "$win" "ppm:$work/before.ppm" || fail "no screenshot"
  for _ in $(seq 20); do
    sleep 0.3
    x import -window "$win" "ppm:$last_look" || fail "no screenshot"
    cmp -s "$last_look" "$work/before.ppm" && break
    mv "$last_look" "$work/before.ppm"
  done
  [ -f "$last_look" ] || mv "$work/before.ppm" "$last_look"
  measure_note "$last_look"
  [ -z "${TESSAREL_SHOTS:-}" ] || { mkdir -p "$TESSAREL_SHOTS" && x /usr/bin/convert "$last_look" "$TESSAREL_SHOTS/$1.png"; }
}

# check_wrapped WHAT: the field shows the whole paragraph in rows as wide as the field, top to bottom;
# false when it did not even grow.
check_wrapped() {
  local what=$1 row=$((empty_height / 4))
  if [ "$f_height" -lt $((empty_height * 5 / 2)) ]; then
    local seen=""
    [ "$ink_left" = 1 ] && seen="$seen; text is drawn into its left padding: it scrolls sideways"
    [ "$ink_right" = 1 ] && seen="$seen; text runs into its right padding: cut off at the field's edge"
    flaw "$what: the note field did not grow with the pasted paragraph: $f_height px high inside," \
      "about its empty height of $empty_height px (four rows): the text is not wrapped at the field$seen"
    return 1
  fi
  [ "$ink_first" -ge 0 ] && [ "$ink_first" -le "$row" ] && [ "$ink_last" -ge $((f_height - row * 3 / 2)) ] ||
    flaw "$what: text only on pixel rows $ink_first..$ink_last of the field's $f_height: the field is taller than its text"
  [ $((ink_rows * 10)) -ge $((f_height * 6)) ] ||
    flaw "$what: only $ink_rows of the field's $f_height pixel rows hold text: rows of the field are left empty"
  [ "$ink_right" = 0 ] || flaw "$what: text drawn into the field's right padding: rows run past the field's inner width"
  [ "$ink_left" = 0 ] || flaw "$what: text drawn into the field's left padding: the field scrolls sideways"
  return 0
}

scenario_wrapped_note() {
  # A paragraph pasted into the idea's introduction is shown wrapped at the field at two window
  # widths, edited in the middle with the arrow keys, kept through Escape, saved and opened again:
  # the note's bytes are the paragraph with the typed words.
  local tool
  for tool in xclip zenity import /usr/bin/convert; do
    command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit $skip; }
  done
  paragraph > "$work/paragraph.txt"
  local add_introduction_note=(73 278) note_point=(606 301) typed='amid bramble thickets ' narrow=900
  start_program
  size_is 1280x768 || fail "inner size $(inner_size), expected 1280x768"
  click "${add_introduction_note[@]}"
  look_at_note note_hint_dark
  empty_height=$f_height
  [ "$empty_height" -ge 40 ] && [ "$f_width" -ge 600 ] || fail "no empty note field under the introduction: $(note_summary)"
  [ "$ink_columns" -gt 0 ] && ! shows_text || flaw "the empty note shows no hint, or more than its hint ($(note_summary))"

  # The clipboard holds the paragraph once xclip gives it back.
  xclip -quiet -selection clipboard -i "$work/paragraph.txt" >/dev/null 2>&1 &
  clip_pid=$!
  clipboard_ready() { x xclip -o -selection clipboard 2>/dev/null | cmp -s - "$work/paragraph.txt"; }
  wait_until 10 clipboard_ready || fail "xclip does not hold the paragraph"
  click "${note_point[@]}"
  chord ctrl v
  pasted() { look_at_note pasted_1280_dark; shows_text; }
  until_seconds 20 pasted || fail "the pasted paragraph does not show in the field: $(note_summary)"
  if check_wrapped "pasted, 1280 px wide"; then
    # The whole paragraph in view, its birds are drawn in colour; a glyph joins the font atlas a
    # frame or more after it is first drawn, later on a loaded machine.
    until_seconds 10 emoji_drawn pasted_1280_dark ||
      flaw "the pasted emoji are not drawn in the field ($vivid coloured pixels): their glyphs are missing"
  fi
  local wide_height=$f_height wide_width=$f_width

  x xdotool windowsize "$win" "$narrow" 768
  wait_until 10 size_is "${narrow}x768" || fail "the window did not take the width $narrow: $(inner_size)"
  narrowed() { look_at_note pasted_${narrow}_dark; [ "$f_width" -lt "$wide_width" ]; }
  until_seconds 20 narrowed || fail "the field stayed $f_width px wide in the window $narrow px wide"
  check_wrapped "$narrow px wide"
  if [ "$f_height" -le "$wide_height" ]; then
    flaw "the field is $f_height px high at $narrow px, $wide_height px at 1280 px: the text did not wrap anew at the narrower width"
  else
    # The same text takes about the same area at either width.
    local area=$((f_height * f_width * 100 / (wide_height * wide_width)))
    [ "$area" -ge 75 ] && [ "$area" -le 133 ] ||
      flaw "the text's area at $narrow px is $area% of that at 1280 px: the rows do not follow the field's width"
  fi
  x xdotool windowsize "$win" 1280 768
  wait_until 10 size_is 1280x768 || fail "the window did not take back the width 1280: $(inner_size)"

  # Four rows up, one down, to the end of that row: the words go at the end of the third row above
  # the last. Where exactly depends on the font; the rest of the note must stay the paragraph's bytes.
  activate "$win"
  for k in Up Up Up Up Down End; do
    key "$k"
    sleep 0.1
  done
  x xdotool type --delay 60 "$typed"
  look_at_note typed_caret_dark
  chord ctrl+shift Left
  look_at_note typed_selection_dark
  key Escape
  look_at_note escaped_dark
  if shows_text; then
    check_wrapped "after Escape"
  else
    flaw "after Escape the field shows no text: Escape threw away the pasted and typed text ($(note_summary))"
  fi
  last_look=""

  save_file "$work/wrapped.q"
  "$files_tool" introduction "$work/wrapped.q" "$work/note.bin" ||
    fail "the program's reader refuses the saved file, or it holds no introduction note"
  local size para_size offsets at=-1
  size=$(stat -c %s "$work/note.bin")
  para_size=$(stat -c %s "$work/paragraph.txt")
  offsets=$(LC_ALL=C grep -obaF -- "$typed" "$work/note.bin" | cut -d: -f1)
  if [ -z "$offsets" ]; then
    if [ "$size" -eq 0 ]; then
      flaw "the saved introduction note is empty: the pasted and typed text was lost"
    elif cmp -s "$work/note.bin" "$work/paragraph.txt"; then
      flaw "the saved note is the pasted paragraph without the typed words"
    else
      flaw "the typed words are not in the saved note of $size bytes ($para_size pasted)"
    fi
  elif [ "$(echo "$offsets" | wc -l)" -ne 1 ]; then
    flaw "the typed words are in the saved note $(echo "$offsets" | wc -l) times"
  else
    at=$offsets
    { head -c "$at" "$work/paragraph.txt"; printf '%s' "$typed"; tail -c +$((at + 1)) "$work/paragraph.txt"; } > "$work/expected.bin"
    cmp -s "$work/note.bin" "$work/expected.bin" ||
      flaw "the saved note is not the paragraph with the typed words at byte $at: $(cmp "$work/note.bin" "$work/expected.bin" 2>&1)"
    # A row of the field at 1280 px holds about 140 bytes of the paragraph.
    [ "$at" -ge 200 ] && [ $((para_size - at)) -ge 200 ] ||
      flaw "the words were typed at byte $at of $para_size, not in the middle: Up and Down did not move the caret across rows"
    # End puts the caret at a row's end: next to the space the row was broken at, or the text's end.
    local around
    around=$(tail -c +"$at" "$work/paragraph.txt" | head -c 2 | od -An -tx1 | tr -d ' \n')
    [ "$at" -eq 0 ] || [ "$at" -eq "$para_size" ] || [ "${around:0:2}" = 20 ] || [ "${around:2:2}" = 20 ] ||
      flaw "the words were typed inside a word, at byte $at (bytes $around around it): End did not go to a row's end"
  fi

  # Opened again after a new start, in the light theme: the note comes back whole and wrapped, and
  # saves to the same bytes.
  close_program
  start_program
  click "${theme_switch[@]}"
  click "${add_introduction_note[@]}"
  look_at_note note_hint_light
  [ "$ink_columns" -gt 0 ] && ! shows_text || flaw "the empty note shows no hint in the light theme ($(note_summary))"
  open_file "$work/wrapped.q"
  reopened() { look_at_note reopened_light; shows_text; }
  if until_seconds 20 reopened; then
    check_wrapped "opened again, light theme" && { until_seconds 10 emoji_drawn reopened_light ||
      flaw "the opened note's emoji are not drawn in the field ($vivid coloured pixels)"; }
  else
    flaw "the opened note's field shows no text ($(note_summary))"
  fi
  click "${note_point[0]}" $((f_top + f_height / 2))
  x xdotool keydown --clearmodifiers shift
  sleep 0.3
  x xdotool key Down Down
  sleep 0.3
  x xdotool keyup shift
  look_at_note reopened_selection_light
  key Escape
  save_file "$work/again.q"
  "$files_tool" introduction "$work/again.q" "$work/again.bin" || fail "the program's reader refuses the second file"
  if [ -f "$work/expected.bin" ]; then
    cmp -s "$work/again.bin" "$work/expected.bin" ||
      flaw "opened again then saved, the note differs from the expected text: $(cmp "$work/again.bin" "$work/expected.bin" 2>&1)"
  fi
  same_bytes "$work/again.q" "$work/wrapped.q" "opened again then saved"
  close_program
  [ "${#flaws[@]}" -eq 0 ] || fail "${#flaws[@]} checks of the note road failed (above)"
}

# long_text BYTES: numbered lines of words with accents, an en dash and an emoji, at least BYTES
# long, without a line break at either end.
long_text() {
  LC_ALL=C awk -v want="$1" 'BEGIN {
    line = "wrens counted along the hedgerow in café gardens – Zaunkönig 🐦 and orchards in winter"
    for (n = 1; size < want; n++) {
      piece = sprintf("%s%07d %s", n > 1 ? "\n" : "", n, line)
      printf "%s", piece
      size += length(piece)
    }
  }'
}

clipboard_holds() { x xclip -o -selection clipboard 2>/dev/null | cmp -s - "$1"; }

# paste_round_trip WHAT TEXT: with TEXT on the clipboard (its owner's pid in clip_pid), pasted into
# a new introduction note; the owner then goes, and the note, chosen whole and copied, puts the same
# bytes back on the clipboard. Pasted again at its end, from the program's own copy, the note holds
# the text twice.
paste_round_trip() {
  local what=$1 text=$2 add_introduction_note=(73 278) note_point=(606 301)
  wait_until 20 clipboard_holds "$text" || fail "$what does not hold the text"
  start_program
  click "${add_introduction_note[@]}"
  click "${note_point[@]}"
  chord ctrl v
  pasted() { look_at_note "pasted_$scenario"; shows_text; }
  until_seconds 30 pasted || fail "the text from $what does not show in the note: $(note_summary)"
  kill "$clip_pid" 2>/dev/null
  wait "$clip_pid" 2>/dev/null
  clip_pid=""
  chord ctrl a
  chord ctrl c
  wait_until 30 clipboard_holds "$text" ||
    fail "the note copied back is not the text from $what: $(x xclip -o -selection clipboard 2>/dev/null | wc -c) bytes on the clipboard, $(stat -c %s "$text") pasted"
  { cat "$text"; cat "$text"; } > "$work/twice.txt"
  chord ctrl End
  chord ctrl v
  chord ctrl a
  chord ctrl c
  wait_until 30 clipboard_holds "$work/twice.txt" ||
    fail "pasted from the program's own copy, the note is not the text twice: $(x xclip -o -selection clipboard 2>/dev/null | wc -c) bytes, $(stat -c %s "$work/twice.txt") expected"
  still_running
  close_program
}

scenario_large_paste() {
  # 3 MB: xclip hands a text this large over in increments.
  command -v xclip >/dev/null || { echo "no xclip: skipped"; exit $skip; }
  long_text 3000000 > "$work/text.txt"
  xclip -quiet -selection clipboard -i "$work/text.txt" >/dev/null 2>&1 &
  clip_pid=$!
  paste_round_trip xclip "$work/text.txt"
}

scenario_gtk_paste() {
  # 300 KB from a GTK 3 program, which hands a text above 256 KB over in increments.
  command -v xclip >/dev/null || { echo "no xclip: skipped"; exit $skip; }
  [ -x "${TESSAREL_GTK_OWNER:-}" ] || { echo "no GTK 3 clipboard owner built: skipped"; exit $skip; }
  long_text 300000 > "$work/text.txt"
  GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1 "$TESSAREL_GTK_OWNER" "$work/text.txt" >"$work/owner.log" 2>&1 &
  clip_pid=$!
  paste_round_trip "a GTK 3 program" "$work/text.txt"
}

scenario_refused_paste() {
  # 17 MiB is more than a paste takes: the box says so, and the note keeps what was typed.
  command -v xclip >/dev/null || { echo "no xclip: skipped"; exit $skip; }
  local add_introduction_note=(73 278) note_point=(606 301)
  long_text $((17 * 1024 * 1024)) > "$work/text.txt"
  printf 'kept' > "$work/kept.txt"
  xclip -quiet -selection clipboard -i "$work/text.txt" >/dev/null 2>&1 &
  clip_pid=$!
  wait_until 30 clipboard_holds "$work/text.txt" || fail "xclip does not hold the text"
  start_program
  click "${add_introduction_note[@]}"
  click "${note_point[@]}"
  x xdotool type --delay 60 kept
  chord ctrl v
  answer_error_box "Paste Error"
  still_running
  chord ctrl a
  chord ctrl c
  wait_until 30 clipboard_holds "$work/kept.txt" ||
    fail "the note is not what was typed: $(x xclip -o -selection clipboard 2>/dev/null | head -c 100)"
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
  hover_leave) scenario_hover_leave ;;
  still_clicks) scenario_still_clicks ;;
  still_typing) scenario_still_typing ;;
  view_menu) scenario_view_menu ;;
  typed_idea) scenario_typed_idea ;;
  wrapped_note) scenario_wrapped_note ;;
  undo_words) scenario_undo_words ;;
  large_paste) scenario_large_paste ;;
  gtk_paste) scenario_gtk_paste ;;
  refused_paste) scenario_refused_paste ;;
  *) fail "unknown scenario" ;;
esac
echo "ok [$scenario]"
