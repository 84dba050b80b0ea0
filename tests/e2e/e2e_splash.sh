#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The splash as a person sees it: painted during its pause (picture and both
# labels), the main window only after five seconds, and never another window
# of the program in between; the splash mapped at its outer size, centred, and
# unchanged through the pause (painted once).
#   e2e_splash.sh PROGRAM SCREENSHOT_DIR [openbox|none]   (the window manager)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/harness.sh"
source "$here/../lib/xsession.sh"
source "$here/../lib/drive.sh"
program=$1 shots=${2:-.} wm=${3:-openbox}
layout_load "$(dirname "$program")/../tools/layout_rects" || exit 1
mkdir -p "$shots"
export LANG=ru_RU.UTF-8 LC_ALL=
harness_begin "e2e_splash ($wm)"
# Share of a region's pixels within 15 % of a colour: region COLOUR FILE
share() { convert "$3" -crop "$1" +repage -fuzz 15% -fill white -opaque "$2" -fill black +opaque white \
            -colorspace Gray -format "%[fx:mean]" info:; }

xsession_start || exit 1
if [ "$wm" = none ]; then xsession_stop_wm; fi
# Watched for up to a minute: the main window is due at five seconds, and on a
# busy machine the looks come further apart. Each look is one X client, and
# the clock is read without starting a process.
step "start the program, watch its windows until its main window shows (60 s at most)"
start=${EPOCHREALTIME//[!0-9]/}
app_launch "$program"
pid=$APP_PID
clock() { ms=$(((${EPOCHREALTIME//[!0-9]/} - start) / 1000)); }

timeline=$(mktemp)
splash_wid="" main_seen="" shot_taken=0 second_shot=0 splash_rect="" ms=0
while [ "$ms" -lt 60000 ] && kill -0 $pid 2>/dev/null; do
  mapfile -t seen < <(LC_ALL=C.UTF-8 xdotool search --all --onlyvisible --pid $pid --name "" getwindowname %@ 2>/dev/null)
  names=""
  for name in "${seen[@]}"; do
    case "|$names|" in *"|$name|"*) ;; *) names=${names:+$names|}$name ;; esac
  done
  clock
  echo "$ms ${names:-none}" >>"$timeline"
  case "$names" in *fmSplash*)
    [ -n "$splash_wid" ] || splash_wid=$(LC_ALL=C.UTF-8 xdotool search --onlyvisible --name '^fmSplash$' 2>/dev/null | head -1) ;;
  esac
  if [ "$shot_taken" = 0 ] && [ "$ms" -ge 2000 ] && [ -n "$splash_wid" ]; then
    import -window "$splash_wid" "$shots/splash-2s.png" 2>/dev/null && { shot_taken=1; step "splash taken at $ms ms"; }
    clock
    # Its frame measured while waiting for the second shot, if there is time;
    # on a busy machine, where every process is slow, after that shot.
    [ "$ms" -ge 3500 ] || { splash_rect=$(outer_rect "$splash_wid"); clock; }
  fi
  if [ "$second_shot" = 0 ] && [ "$ms" -ge 4000 ] && [ "$shot_taken" = 1 ]; then
    if import -window "$splash_wid" "$shots/splash-4s.png" 2>/dev/null; then
      second_shot=1
      step "splash taken again at $ms ms"
      [ -n "$splash_rect" ] || splash_rect=$(outer_rect "$splash_wid")
      import -window root "$shots/splash-4s-screen.png" 2>/dev/null
    else
      second_shot=gone
    fi
    clock
  fi
  case "$names" in *"$MAIN_TITLE"*) main_seen=$ms; break ;; esac
  sleep 0.05
  clock
done

step "watched: $(wc -l <"$timeline") looks, main window at ${main_seen:-never} ms"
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
  check_equal "splash at its outer size, centred" "$splash_rect" "$(centred_rect "$fmSplash_outer")"
fi
if [ "$second_shot" = 1 ]; then
  check_equal "splash unchanged from two to four seconds (pixels differing)" \
    "$(compare -metric AE "$shots/splash-2s.png" "$shots/splash-4s.png" null: 2>&1)" 0
else
  check_fail "splash still on screen at four seconds"
fi
check_flag "main window after five seconds" "$([ -n "$main_seen" ] && [ "$main_seen" -ge 5000 ] && echo 1 || echo 0)" "(at ${main_seen:-never} ms)"
others=$(awk '{ $1=""; sub(/^ /,"") } $0 != "none" && $0 != "fmSplash" && $0 != "'"$MAIN_TITLE"'"' "$timeline" | sort -u)
check_flag "no other window, never both at once" "$([ -z "$others" ] && echo 1 || echo 0)" "${others:+(saw: $others)}"
after_splash=$(awk '{ sub(/^[0-9]+ /, "") } $0 == "fmSplash" { seen = 1 } seen && $0 != "fmSplash" { print; exit }' "$timeline")
check_flag "nothing between the splash and the main window" \
  "$(case "$after_splash" in none|"$MAIN_TITLE"*) echo 1 ;; *) echo 0 ;; esac)" "(next: ${after_splash:-nothing})"
rm -f "$timeline"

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
