#!/usr/bin/env bash
# Whole-program figures on a private Xvfb display (reported, never asserted):
#   - time from start to the first frame on screen (the window is shown once its first frame is drawn),
#     against the same for a bare SDL2 + OpenGL window (bench/window/bare_window.cpp), runs interleaved;
#   - resident memory of both 3 s after their first frame (past the program's first burst of frames);
#   - CPU used and wake-ups of the interface thread during 5 s of idle after start-up;
#   - the same while a text field holds the keyboard, untouched: a note field (the idea's
#     introduction gets one) and the single-line working name, each over the first 10 s after the
#     click into it (its caret blinking) and over 5 s from 10.5 s on (the blink stopped).
#   bench/window/startup_idle.sh [TESSAREL] [RUNS] [BARE_WINDOW]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
program=$(realpath "${1:-$root/build/tessarel}")
runs=${2:-5}
bare=$(realpath "${3:-$(dirname "$program")/bare_window}")
work=$(mktemp -d "${TMPDIR:-/tmp}/tessarel-bench.XXXXXX")
xvfb_pid=""
wm_pid=""
app_pid=""
cleanup() {
  for pid in "$app_pid" "$wm_pid" "$xvfb_pid"; do
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"
openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 1

now_ms() { date +%s%3N; }
visible() { timeout 5 xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_kib() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }
wakeups() { awk '/^voluntary_ctxt_switches/ {v = $2} /^nonvoluntary_ctxt_switches/ {n = $2} END {print v + n}' "/proc/$1/task/$1/status"; }

# Sets elapsed to the milliseconds from start until a window of that title is visible; the process
# stays running as app_pid.
time_to_window() {
  local start
  start=$(now_ms)
  (cd "$work" && exec "$1" >/dev/null 2>"$work/err.log") &
  app_pid=$!
  until visible "$2"; do
    kill -0 "$app_pid" 2>/dev/null || { echo "$1 ended early: $(cat "$work/err.log")" >&2; exit 1; }
    [ $(( $(now_ms) - start )) -lt 30000 ] || { echo "no window after 30 s" >&2; exit 1; }
    sleep 0.01
  done
  elapsed=$(( $(now_ms) - start ))
}
stop_app() { kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=""; }

# cpu_over SECONDS: sets cpu (percent of one core) and woke (wake-ups of the interface thread)
# for the running program over the next SECONDS.
cpu_over() {
  local t0 w0 t1 w1
  t0=$(cpu_ticks "$app_pid"); w0=$(wakeups "$app_pid")
  sleep "$1"
  t1=$(cpu_ticks "$app_pid"); w1=$(wakeups "$app_pid")
  cpu=$(awk -v d=$((t1 - t0)) -v hz="$(getconf CLK_TCK)" -v s="$1" 'BEGIN {printf "%.2f", 100 * d / (s * hz)}')
  woke=$((w1 - w0))
}

# click_at X Y: a click at a point of the program's window (pixels from its inner top-left
# corner), the pointer moved there in one jump and still a moment before the click.
click_at() {
  local win origin
  win=$(xdotool search --onlyvisible --name '^Tessarel$' | head -n 1)
  xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
  origin=$(xwininfo -id "$win" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}')
  xdotool mousemove $((${origin% *} + $1)) $((${origin#* } + $2))
  sleep 0.2
  xdotool click 1
}

# focused NAME X Y: clicks into the field at that point and measures: the first 10 s, also split
# into the click's own burst of frames (to 1.5 s) and the blinking alone (1.5 s to 10 s), then
# 5 s from 10.5 s on.
focused() {
  local burst burst_woke blinking blinking_woke
  click_at "$2" "$3"
  cpu_over 1.5
  burst=$cpu burst_woke=$woke
  cpu_over 8.5
  blinking=$cpu blinking_woke=$woke
  local first=$(awk -v a="$burst" -v b="$blinking" 'BEGIN {printf "%.2f", (1.5 * a + 8.5 * b) / 10}')
  sleep 0.5
  cpu_over 5
  echo "$1 holding the keyboard: first 10 s ${first} % of one core (to 1.5 s ${burst} %, woke $burst_woke" \
    "times; 1.5 to 10 s ${blinking} %, woke $blinking_woke times); 5 s from 10.5 s on ${cpu} % (woke $woke times)"
}

first_frame=()
bare_frame=()
app_rss=()
bare_rss=()
for ((run = 1; run <= runs; run++)); do
  time_to_window "$bare" '^Bare window$'
  bare_frame+=("$elapsed")
  sleep 3
  bare_rss+=("$(rss_kib "$app_pid")")
  stop_app
  time_to_window "$program" '^Tessarel$'
  first_frame+=("$elapsed")
  sleep 3  # past the short burst of frames that follows start-up
  app_rss+=("$(rss_kib "$app_pid")")
  if [ "$run" -eq "$runs" ]; then
    cpu_over 5
    idle_cpu=$cpu idle_wakeups=$woke
    # Where a fresh project shows them in the 1280 x 768 window at the zoom of 1.2: the
    # introduction's "Add a note", the note field it adds, the working name.
    click_at 73 278
    sleep 1.5
    note_line=$(focused "note field" 606 301)
    name_line=$(focused "working name field" 589 124)
  fi
  stop_app
done

median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }
app_median=$(median "${first_frame[@]}")
bare_median=$(median "${bare_frame[@]}")
echo "start to first frame (ms, $runs runs): $(IFS=,; echo "${first_frame[*]}")  median $app_median"
echo "bare SDL2 + OpenGL window (ms, $runs runs): $(IFS=,; echo "${bare_frame[*]}")  median $bare_median"
echo "ratio: $(awk -v a="$app_median" -v b="$bare_median" 'BEGIN {printf "%.2f", a / b}')"
mib() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
app_rss_median=$(median "${app_rss[@]}")
bare_rss_median=$(median "${bare_rss[@]}")
echo "resident 3 s after the first frame (MiB, median of $runs): program $(mib "$app_rss_median")," \
  "bare window $(mib "$bare_rss_median"), ratio $(awk -v a="$app_rss_median" -v b="$bare_rss_median" \
  'BEGIN {printf "%.2f", a / b}')"
echo "idle 5 s: CPU ${idle_cpu} % of one core, interface thread woke ${idle_wakeups} times"
echo "$note_line"
echo "$name_line"
