#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The splash as a person sees it: painted during its pause (picture and both
# labels), the main window only after five seconds, and never another window
# of the program in between; the splash mapped at its outer size, centred, and
# unchanged through the pause (painted once).
#   e2e_splash.sh PROGRAM SCREENSHOT_DIR WINDOW_WATCH [openbox|none]   (the window manager)
# The windows' times and the two pictures come from window_watch, one X client
# that hears the server's events as they happen and captures on time, so a busy
# machine makes the script slower but not its readings. Every wait is bounded.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/harness.sh"
source "$here/../lib/xsession.sh"
source "$here/../lib/drive.sh"
program=$1 shots=${2:-.} watcher=$3 wm=${4:-openbox}
layout_load "$(dirname "$program")/../tools/layout_rects" || exit 1
mkdir -p "$shots"
export LANG=ru_RU.UTF-8 LC_ALL=
harness_begin "e2e_splash ($wm)"
# Share of a region's pixels within 15 % of a colour: region COLOUR FILE
share() { convert "$3" -crop "$1" +repage -fuzz 15% -fill white -opaque "$2" -fill black +opaque white \
            -colorspace Gray -format "%[fx:mean]" info:; }
# now: milliseconds of the boot-time clock, window_watch's own, read without
# starting a process (10 ms grain).
now_ms() { local up; read -r up _ </proc/uptime; now=$((10#${up//./} * 10)); }
# wait_line PATTERN SECONDS: until the watcher has printed a line matching the
# extended regular expression, or the time is up; the line in $line.
wait_line() {
  local deadline
  now_ms; deadline=$((now + $2 * 1000))
  while :; do
    line=$(grep -m1 -E "$1" "$events")
    [ -n "$line" ] && return 0
    now_ms; [ "$now" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

xsession_start || exit 1
if [ "$wm" = none ]; then xsession_stop_wm; fi
screen_centre=$(centred_rect "$fmSplash_outer")

events=$(mktemp)
rm -f "$shots"/splash-*.ppm
step "start window_watch (20 s at most)"
"$watcher" --shot fmSplash 2000 "$shots/splash-2s.ppm" --shot fmSplash 4000 "$shots/splash-4s.ppm" \
  --screen-shot fmSplash 4000 "$shots/splash-4s-screen.ppm" >"$events" 2>&1 &
watch_pid=$!
trap 'kill $watch_pid 2>/dev/null; rm -f "$events"; xsession_stop' EXIT
wait_line '^ready$' 20 || { check_fail "window_watch ready" "$(head -3 "$events")"; harness_end; exit; }

step "start the program, wait for its main window (60 s at most)"
now_ms; launched=$now
app_launch "$program"
pid=$APP_PID
if wait_line ' viewable [^ ]+ [0-9]+ fmSplash$' 60; then
  splash_at=${line%% *}
  step "splash viewable $((splash_at - launched)) ms after the start"
fi
if wait_line " viewable [^ ]+ [0-9]+ $MAIN_TITLE\$" 60; then
  main_seen=$((${line%% *} - ${splash_at:-$launched}))
  step "main window viewable $main_seen ms after the splash"
else
  main_seen=""
  step "no main window within 60 s"
fi
# The pictures are due by four seconds after the splash appeared; a shot the
# watcher could not take says so at once.
wait_line 'shot(-failed)? [^ ]*splash-4s.ppm' 20 || true
step "watched: $(wc -l <"$events") events"
sed 's/^/   /' "$events"
shot_ok() { grep -qE "^[0-9]+ shot $shots/$1.ppm\$" "$events" && convert "$shots/$1.ppm" "$shots/$1.png" && rm -f "$shots/$1.ppm"; }
shot_ok splash-4s-screen || true
shot_taken=0 second_shot=0
shot_ok splash-2s && shot_taken=1
shot_ok splash-4s && second_shot=1
splash_rect=$(awk '$2 == "outer" {print $4, $5, $6, $7; exit}' "$events")

check_flag "splash on screen at two seconds" "$shot_taken" ""
if [ "$shot_taken" = 1 ]; then
  # Regions in client coordinates, from the splash's layout table.
  picture=$(geometry_of "$fmSplash_Image1")
  picture_grey=$(share "$picture" '#d4d0c8' "$shots/splash-2s.png")
  picture_mean=$(convert "$shots/splash-2s.png" -crop "$picture" +repage -colorspace Gray -format "%[fx:mean]" info:)
  slogan_navy=$(share "$(geometry_of "$fmSplash_RxLabel1")" '#000080' "$shots/splash-2s.png")
  credit_black=$(share "$(geometry_of "$fmSplash_RxLabel2")" '#000000' "$shots/splash-2s.png")
  check_flag "picture painted" "$(awk -v g="$picture_grey" -v m="$picture_mean" 'BEGIN{print (g < 0.05 && m > 0.05 && m < 0.6)}')" "(face-grey share $picture_grey, mean $picture_mean)"
  check_flag "slogan painted in navy" "$(awk -v s="$slogan_navy" 'BEGIN{print (s > 0.05)}')" "(navy share $slogan_navy)"
  check_flag "credit painted in black" "$(awk -v s="$credit_black" 'BEGIN{print (s > 0.03)}')" "(black share $credit_black)"
fi
if [ "$shot_taken" = 1 ]; then
  check_equal "splash at its outer size, centred" "$splash_rect" "$screen_centre"
fi
if [ "$second_shot" = 1 ]; then
  check_equal "splash unchanged from two to four seconds (pixels differing)" \
    "$(compare -metric AE "$shots/splash-2s.png" "$shots/splash-4s.png" null: 2>&1)" 0
else
  check_fail "splash still on screen at four seconds"
fi
splash_hidden=$(awk '$2 == "hidden" && $NF == "fmSplash" {print $1; exit}' "$events")
check_flag "splash on screen through its five-second pause" \
  "$([ -n "${splash_at:-}" ] && [ -n "$splash_hidden" ] && [ $((splash_hidden - splash_at)) -ge 5000 ] && echo 1 || echo 0)" \
  "(for $([ -n "$splash_hidden" ] && echo "$((splash_hidden - ${splash_at:-0})) ms" || echo ever))"
check_flag "main window five seconds after the splash appeared" \
  "$([ -n "$main_seen" ] && [ -n "${splash_at:-}" ] && [ "$main_seen" -ge 5000 ] && echo 1 || echo 0)" "(at ${main_seen:-never} ms)"
# The program's windows in the order the server showed and hid them: at most
# one at a time, only the splash and then the main window.
order=$(awk -v pid="$pid" -v main="$MAIN_TITLE" '
  $2 == "viewable" || $2 == "hidden" {
    if ($4 != pid) next
    name = $0; sub(/^[^ ]+ [^ ]+ [^ ]+ [^ ]+ /, "", name)
    if ($2 == "viewable") { shown[name]++; n = 0; for (k in shown) if (shown[k] > 0) n++
                            if (n > 1) print "both:" name; else if (name != "fmSplash" && name != main) print "other:" name
                            print "show:" name }
    else shown[name]--
  }' "$events")
others=$(grep -E '^(both|other):' <<<"$order" | cut -d: -f2- | sort -u | paste -sd, -)
check_flag "no other window, never both at once" "$([ -z "$others" ] && echo 1 || echo 0)" "${others:+(saw: $others)}"
after_splash=$(awk '/^show:fmSplash$/ { seen = 1; next } seen && /^show:/ { sub(/^show:/, ""); print; exit }' <<<"$order")
check_flag "nothing between the splash and the main window" \
  "$(case "$after_splash" in "$MAIN_TITLE") echo 1 ;; *) echo 0 ;; esac)" "(next: ${after_splash:-nothing})"

if [ -n "$main_seen" ]; then
  step "exit button"
  APP_WID=$(LC_ALL=C.UTF-8 xdotool search --onlyvisible --name "$MAIN_TITLE" | head -1)
  timeout 5 xdotool windowactivate --sync "$APP_WID" >/dev/null 2>&1; sleep 0.3
  click_at $EXIT_BUTTON
  rc=$(app_wait)
  check_flag "exit code" "$([ "$rc" = 0 ] && echo 1 || echo 0)" "($rc)"
else
  kill $pid 2>/dev/null
fi
harness_end
