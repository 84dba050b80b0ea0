#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# "Расчёт по годам" used as a person would, under Xvfb and openbox: entries
# typed, calculate, F2; the window inside the screen and centred over the main
# window; Tab out of the table; copy against the core's ledger; CSV and PDF
# saved through the file dialogs (Documents first, then the folder last used,
# names that say whose calculation it is); printing to a file, all pages and
# pages 2 to 2; the mnemonics under the Russian layout; F1; F2 bringing
# back a minimised window; maximised. Then the window at 1024x768 and at
# QT_SCALE_FACTOR=2. Screenshots of each, and the PDF's pages, go to
# SCREENSHOT_DIR/ledger.
#   e2e_ledger.sh PROGRAM EXPECTED_TEXTS_TOOL SCREENSHOT_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/harness.sh"
source "$here/../lib/xsession.sh"
source "$here/../lib/drive.sh"
program=$1 expected_tool=$2 shots=$3/ledger
layout_load "$(dirname "$program")/../tools/layout_rects" || exit 1
mkdir -p "$shots"
export LANG=ru_RU.UTF-8 LC_ALL=
harness_begin e2e_ledger

# A home of our own, with a Documents folder for the save dialogs.
work=$(mktemp -d)
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME/Documents/Архив" "$work/other"
head -c 3000 /dev/zero >"$HOME/Documents/прошлый.csv"
# A size under a kilobyte: the dialog writes it in bytes, with the plural.
head -c 833 /dev/zero >"$HOME/Documents/заметка.csv"
year=$(date +%Y)

# replace_field X Y TEXT: the field's whole text replaced by typing.
replace_field() { click_at "$1" "$2"; press ctrl+a; type_text "$3"; }
# wait_file PATH: until the file is there and no longer growing (10 s at most).
wait_file() {
  local size=-1
  for _ in $(seq 100); do
    if [ -s "$1" ] && [ "$(stat -c %s "$1")" = "$size" ]; then return 0; fi
    [ -e "$1" ] && size=$(stat -c %s "$1")
    sleep 0.1
  done
  return 1
}
# inside_screen WID: 1 when the window with its frame lies on the screen.
inside_screen() {
  local screen; screen=$(xdotool getdisplaygeometry)
  set -- $(outer_rect "$1") $screen
  [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(($1 + $3)) -le "$5" ] && [ $(($2 + $4)) -le "$6" ] && echo 1 || echo 0
}
# centred_over WID OWNER: 1 when WID's outer rectangle is centred over the
# owner's, as far as the screen lets it be (within 2 px).
centred_over() {
  local screen; screen=$(xdotool getdisplaygeometry)
  set -- $(outer_rect "$1") $(outer_rect "$2") $screen
  local want_x=$(($5 + $7 / 2 - $3 / 2)) want_y=$(($6 + $8 / 2 - $4 / 2))
  want_x=$((want_x < 0 ? 0 : want_x > $9 - $3 ? $9 - $3 : want_x))
  want_y=$((want_y < 0 ? 0 : want_y > ${10} - $4 ? ${10} - $4 : want_y))
  local dx=$(($1 - want_x)) dy=$(($2 - want_y))
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] && echo 1 || echo 0
}
# grouped AMOUNT: as the PDF's text gives it, a space between each three digits.
grouped() { sed -E ':a;s/([0-9])([0-9]{3})([ ,.]|$)/\1 \2\3/;ta' <<<"$1"; }
# csv_as_tsv FILE: a CSV of this program as its clipboard text.
csv_as_tsv() { sed -e '1s/^\xEF\xBB\xBF//' -e 's/\r$//' -e 's/;/\t/g' "$1"; }
# save_through_dialog TITLE [PATH]: accepts the save dialog, with PATH typed
# over the suggested name when given.
save_through_dialog() {
  step "save through «$1»${2:+ as $2}"
  local dialog; dialog=$(wait_window "$1" 10)
  [ -n "$dialog" ] || { echo "no dialog '$1'" >&2; return 1; }
  timeout 5 xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
  sleep 0.5
  [ -n "${2:-}" ] && { press ctrl+a; type_text "$2"; }
  press Return
}

# russian_layout / latin_layout: the keyboard switched as a person switches
# it, Russian first (the active group) or back to Latin first.
russian_layout() { timeout 10 setxkbmap -layout ru,us >/dev/null 2>&1; sleep 0.2; }
latin_layout() { timeout 10 setxkbmap -layout us,ru >/dev/null 2>&1; sleep 0.2; }

# keep_four LEDGER LABEL: four similar calculations kept for comparison (the
# yield changed in the main window between them): three with Ctrl+D, the
# last with Alt+О under the Russian layout. The window shot in both moneys
# (a click on the switch), and its PDF with the comparison and both moneys.
keep_four() {
  local wid=$1 label=$2 yield
  # Born 1995: a long table, the chart under it.
  timeout 5 xdotool windowactivate --sync "$APP_WID" >/dev/null 2>&1 || true
  sleep 0.3
  replace_field $YEAR_FIELD 1995
  for yield in 7 5 9 6; do
    step "$label: keep a calculation with a yield of $yield"
    timeout 5 xdotool windowactivate --sync "$APP_WID" >/dev/null 2>&1 || true
    sleep 0.3
    replace_field $YIELD_FIELD $yield
    click_at $CALCULATE_BUTTON
    sleep 0.3
    timeout 5 xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
    sleep 0.3
    if [ "$yield" = 6 ]; then
      russian_layout
      press alt+Cyrillic_o
      latin_layout
    else
      press ctrl+d
    fi
    sleep 0.4
  done
  step "$label: both moneys shot, the page scrolled down to the chart, the comparison's PDF"
  import -window "$wid" -frame "$shots/scenarios-$label-nominal.png"
  # The wheel over the chart (under the table, near the window's foot)
  # scrolls the page.
  local size; size=$(xwininfo -id "$wid" | awk '/^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print w, h}')
  set -- $size
  # About the table's height (two thirds of the page), 60 px a step.
  xdotool mousemove --window "$wid" $(($1 / 2)) $(($2 - 90)) click --repeat $((($2 * 2 / 3 - 100) / 60)) --delay 60 5
  sleep 0.6
  xdotool mousemove 0 0
  sleep 0.3
  import -window "$wid" -frame "$shots/chart-four-$label-nominal.png"
  # «в ценах … года», under the inputs line at the window's top left.
  xdotool mousemove --window "$wid" 280 57 click 1
  sleep 0.6
  import -window "$wid" -frame "$shots/chart-four-$label-today.png"
  press ctrl+shift+s
  save_through_dialog 'Сохранить расчёт в PDF' "$work/scenarios-$label.pdf"
  wait_file "$work/scenarios-$label.pdf"
  local text; text=$(pdftotext -layout "$work/scenarios-$label.pdf" - 2>/dev/null)
  # The table's cells in the order they are drawn, a heading broken over lines joined.
  local cells; cells=$(pdftotext -raw "$work/scenarios-$label.pdf" - 2>/dev/null | tr '\n' ' ')
  check_equal "$label: the PDF compares four kept scenarios (the last by Alt+О) with the 2026 rules" \
    "$(grep -o 'доходность [5-9] %' <<<"$cells" | sort -u | wc -l):$(grep -q 'Правила 2026 года' <<<"$cells" && echo 1)" "4:1"
  check_flag "$label: the PDF gives both moneys and the table in today's money" \
    "$(grep -q 'в рублях того года' <<<"$text" && grep -q "По годам, в ценах $year года" <<<"$text" && echo 1 || echo 0)"
  rm -f "$shots"/pdf-scenarios-"$label"-*.png
  pdftoppm -r 80 -f 1 -l 2 -png "$work/scenarios-$label.pdf" "$shots/pdf-scenarios-$label"
  xdotool mousemove --window "$wid" 130 57 click 1
  sleep 0.3
}

# session SIZE: a fresh display of that size (the last one stopped).
session() {
  XSESSION_SIZE=$1 xsession_start || exit 1
  trap 'xsession_stop; rm -rf "$work"' EXIT
}

session 1280x1024
app_start "$program" || exit 1

# Before any calculation F2 opens nothing.
step "F2 before calculating"
press F2
sleep 0.5
check_equal "F2 before calculating opens nothing" "$(LC_ALL=C.UTF-8 xdotool search --onlyvisible --name 'Расчёт по годам' | wc -l)" "0"

# F1 in the main window: the note on its own, over the main window.
step "F1 in the main window"
press F1
mainnote=$(wait_window 'О правилах расчёта')
check_equal "F1 in the main window opens the note" "$([ -n "$mainnote" ] && echo yes)" "yes"
sleep 0.5
[ -n "$mainnote" ] && check_flag "the note opens over the main window" "$(centred_over "$mainnote" "$APP_WID")" \
  "($(outer_rect "$mainnote") over $(outer_rect "$APP_WID"))"
press Escape
sleep 0.3
timeout 5 xdotool windowactivate --sync "$APP_WID" >/dev/null 2>&1 || true

# Held-out entries: a woman born 1975, 40 made, salary 30, yield 7.
step "entries typed, calculate, F2"
replace_field $YEAR_FIELD 1975
click_at $FEMALE_RADIO
replace_field $SUMPRIMARY_FIELD 40
replace_field $SALARY_FIELD 30
replace_field $YIELD_FIELD 7
click_at $CALCULATE_BUTTON
press F2
ledger=$(wait_window 'Расчёт по годам')
check_equal "F2 opens the ledger window" "$([ -n "$ledger" ] && echo yes)" "yes"
timeout 5 xdotool windowactivate --sync "$ledger" >/dev/null 2>&1 || true
sleep 0.8
check_flag "1280x1024: the window lies inside the screen" "$(inside_screen "$ledger")" "($(outer_rect "$ledger"))"
check_flag "1280x1024: centred over the main window" "$(centred_over "$ledger" "$APP_WID")" "($(outer_rect "$ledger") over $(outer_rect "$APP_WID"))"
import -window "$ledger" -frame "$shots/ledger-1280x1024.png"
import -window root "$shots/screen-1280x1024.png"

# Values on hover: the pointer over the chart, under the table.
step "hover over the chart"
set -- $(outer_rect "$ledger")
xdotool mousemove --window "$ledger" $(($3 * 3 / 4)) $(($4 / 2))
sleep 1.2
import -window root "$shots/screen-hover.png"
xdotool mousemove 0 0

step "Ctrl+A, Ctrl+C against the core's ledger"
want=$("$expected_tool" --ledger 1975 0 40 30 8 7 "$year" ,)
press ctrl+a ctrl+c
sleep 0.3
check_equal "Ctrl+A, Ctrl+C: the core's ledger, plain numbers" "$(xclip -o -selection clipboard 2>/dev/null)" "$want"

# Tab walks the page to its end, the note: the table, the chart, the
# results, the points and the record with their working, the ПДС fields, its
# chart and rules, the working, the rules in force
# and the note, each scrolled into sight. One more reaches «Копировать» under
# the page, and Space presses it (copies).
step "Tab through the page, Space"
printf '' | xclip -selection clipboard
# From the inflation box (Alt+И): the keep button, the table, then the page.
russian_layout
press alt+Cyrillic_i
latin_layout
for _ in $(seq 16); do press Tab; done
sleep 0.5
import -window "$ledger" -frame "$shots/ledger-tab-end.png"
press Tab space
sleep 0.5
check_equal "Tab through the page, Space on «Копировать»" "$(xclip -o -selection clipboard 2>/dev/null)" "$want"

# Back to «Ставка НДФЛ», its list opened with Alt+Down: Esc closes the list
# and nothing more.
step "Esc on an open list"
for _ in $(seq 7); do press shift+Tab; done
press alt+Down
sleep 0.5
import -window root "$shots/screen-rate-list.png"
press Escape
sleep 0.5
check_equal "Esc on an open list leaves the window open" "$(LC_ALL=C.UTF-8 xdotool search --onlyvisible --name 'Расчёт по годам' | wc -l)" "1"

# Ctrl+S: the dialog opens in Documents with a name that says whose it is.
step "Ctrl+S"
press ctrl+s
sleep 0.5
dialog=$(wait_window 'Сохранить таблицу в CSV' 10)
[ -n "$dialog" ] && import -window "$dialog" -frame "$shots/dialog-csv.png"
save_through_dialog 'Сохранить таблицу в CSV'
csv="$HOME/Documents/расчёт-1975-ж.csv"
wait_file "$csv"
# The table, then (after it) the ПДС comparison.
check_equal "Ctrl+S saves the CSV in Documents under the suggested name" "$([ -f "$csv" ] && csv_as_tsv "$csv" | head -n "$(printf '%s\n' "$want" | wc -l)")" "$want"
check_flag "the CSV carries the ПДС comparison after the table" "$(grep -c '^Оставить или перевести в ПДС' "$csv" 2>/dev/null | grep -qx 2 && echo 1 || echo 0)"

# Ctrl+Shift+S to a folder of our choosing, then Ctrl+S opens there.
step "Ctrl+Shift+S, then Ctrl+S"
press ctrl+shift+s
save_through_dialog 'Сохранить расчёт в PDF' "$work/other/ledger.pdf"
pdf="$work/other/ledger.pdf"
wait_file "$pdf"
pages=$(pdfinfo "$pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
check_flag "Ctrl+Shift+S saves the PDF where asked" "$([ -n "$pages" ] && [ "$pages" -ge 2 ] && echo 1 || echo 0)" "($pages pages)"
check_equal "the PDF's last page says so" "$(pdftotext -f "$pages" -l "$pages" "$pdf" - 2>/dev/null | grep -o "стр. $pages из $pages")" "стр. $pages из $pages"
rm -f "$shots"/pdf-page-*.png
pdftoppm -r 80 -png "$pdf" "$shots/pdf-page"
press ctrl+s
save_through_dialog 'Сохранить таблицу в CSV'
wait_file "$work/other/расчёт-1975-ж.csv"
check_equal "the next dialog opens in the folder last used" "$(ls "$work/other" | grep -c 'расчёт-1975-ж.csv')" "1"

# Ctrl+P with no printer: printing to a file, there, the same document.
step "Ctrl+P"
press ctrl+p
printdialog=$(wait_window 'Печать' 10)
if [ -n "$printdialog" ]; then
  timeout 5 xdotool windowactivate --sync "$printdialog" >/dev/null 2>&1 || true
  sleep 0.5
  import -window "$printdialog" -frame "$shots/dialog-print.png"
  press Return
fi
printed="$work/other/расчёт-1975-ж.pdf"
wait_file "$printed"
check_equal "Ctrl+P prints the same pages to a file in that folder" \
  "$(pdfinfo "$printed" 2>/dev/null | awk '/^Pages:/ {print $2}')" "$pages"

# Ctrl+P again with «Страницы с 2 по 2»: only that page is printed. The
# range is behind «Параметры >>»; the places are in the dialog's client area.
step "Ctrl+P, pages 2 to 2"
rm -f "$printed"
press ctrl+p
printdialog=$(wait_window 'Печать' 10)
if [ -n "$printdialog" ]; then
  timeout 5 xdotool windowactivate --sync "$printdialog" >/dev/null 2>&1 || true
  sleep 0.5
  step "«Параметры >>», «Страницы с 2 по 2», «Печать»"
  xdotool mousemove --window "$printdialog" 57 158 click 1
  sleep 0.8
  xdotool mousemove --window "$printdialog" 36 226 click 1
  sleep 0.3
  # "по" first: "с" may not pass it.
  for at in "206 226" "146 226"; do
    set -- $at
    xdotool mousemove --window "$printdialog" "$1" "$2" click 1
    sleep 0.2
    press ctrl+a
    type_text 2
  done
  import -window "$printdialog" -frame "$shots/dialog-print-range.png"
  press Return
fi
wait_file "$printed"
check_equal "Ctrl+P, pages 2 to 2: one page, the second of $pages" \
  "$(pdfinfo "$printed" 2>/dev/null | awk '/^Pages:/ {print $2}'):$(pdftotext "$printed" - 2>/dev/null | grep -o 'стр. [0-9]* из [0-9]*')" \
  "1:стр. 2 из $pages"

# The Russian layout on, as a person who writes Russian has it: Alt and the
# Cyrillic letter of each mnemonic acts at once, and the Latin mnemonic on a
# key that also carries a Cyrillic letter (C, С) acts once too.
step "Russian layout: Alt+К, Alt+С, Alt+А"
timeout 5 xdotool windowactivate --sync "$ledger" >/dev/null 2>&1 || true
sleep 0.3
russian_layout
printf '' | xclip -selection clipboard
press alt+Cyrillic_ka
sleep 0.5
check_equal "Russian layout: Alt+К copies the table" "$(xclip -o -selection clipboard 2>/dev/null)" "$want"
press alt+Cyrillic_es
dialog=$(wait_window 'Сохранить таблицу в CSV' 10)
check_equal "Russian layout: Alt+С (the key of C) opens the CSV dialog" "$([ -n "$dialog" ] && echo yes)" "yes"
if [ -n "$dialog" ]; then
  press Escape
  sleep 0.5
fi
timeout 5 xdotool windowactivate --sync "$ledger" >/dev/null 2>&1 || true
sleep 0.3
press alt+Cyrillic_a
note=$(wait_window 'О правилах расчёта' 10)
check_equal "Russian layout: Alt+А opens the note" "$([ -n "$note" ] && echo yes)" "yes"
[ -n "$note" ] && press Escape
sleep 0.3
latin_layout

# F1 in the ledger: the note, over the ledger.
step "F1 in the ledger"
timeout 5 xdotool windowactivate --sync "$ledger" >/dev/null 2>&1 || true
sleep 0.3
press F1
note=$(wait_window 'О правилах расчёта')
check_equal "F1 in the ledger opens the note" "$([ -n "$note" ] && echo yes)" "yes"
sleep 0.5
[ -n "$note" ] && check_flag "the note opens over the ledger" "$(centred_over "$note" "$ledger")" "($(outer_rect "$note") over $(outer_rect "$ledger"))"
[ -n "$note" ] && import -window "$note" -frame "$shots/note.png"
press Escape
sleep 0.3

keep_four "$ledger" 1280x1024

# Minimised, F2 in the main window brings it back.
step "minimise, F2"
xdotool windowminimize --sync "$ledger" 2>/dev/null || xdotool windowminimize "$ledger"
sleep 0.5
timeout 5 xdotool windowactivate --sync "$APP_WID" >/dev/null 2>&1 || true
sleep 0.3
press F2
sleep 1
check_equal "F2 brings back a minimised ledger" \
  "$(xwininfo -id "$ledger" | awk '/Map State/ {print $3}'):$(xprop -id "$ledger" _NET_WM_STATE | grep -c HIDDEN)" "IsViewable:0"

# Maximised (a double click on the title bar, as openbox has it).
step "maximise"
set -- $(outer_rect "$ledger")
xdotool mousemove $(($1 + $3 / 2)) $(($2 + 6)) click --repeat 2 --delay 80 1
sleep 1
check_equal "maximised" "$(xprop -id "$ledger" _NET_WM_STATE | grep -c MAXIMIZED_HORZ)" "1"
import -window "$ledger" -frame "$shots/ledger-maximised.png"

step "Esc, exit button"
timeout 5 xdotool windowactivate --sync "$ledger" >/dev/null 2>&1 || true
press Escape
sleep 0.5
check_equal "Esc closes the ledger" "$(LC_ALL=C.UTF-8 xdotool search --onlyvisible --name '^Расчёт по годам$' | wc -l)" "0"
timeout 5 xdotool windowactivate --sync "$APP_WID" >/dev/null 2>&1 || true
click_at $EXIT_BUTTON
check_equal "exit button after the ledger, exit code" "$(app_wait)" "0"
xsession_stop

# The window on smaller screens and at twice the scale: F2, inside the screen
# and centred over the main window. At 1024x768 the most extreme entries
# (born 2005, 99 everywhere): amounts past 10^16 and a logarithmic chart, and
# their PDF.
small_screen() {
  local label=$1 scale=$2
  step "$label"
  app_start "$program" || { check_fail "$label: main window"; return; }
  if [ "$scale" = 1 ]; then
    replace_field $YEAR_FIELD 2005
    replace_field $SUMPRIMARY_FIELD 99
    replace_field $SALARY_FIELD 99
    replace_field $YIELD_FIELD 99
  fi
  step "$label: calculate, F2"
  set -- $CALCULATE_BUTTON
  click_at $(($1 * scale)) $(($2 * scale))
  press F2
  local wid; wid=$(wait_window 'Расчёт по годам')
  [ -n "$wid" ] || { check_fail "$label: F2 opens the ledger"; return; }
  timeout 5 xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
  sleep 0.8
  check_flag "$label: the window lies inside the screen" "$(inside_screen "$wid")" "($(outer_rect "$wid"))"
  check_flag "$label: centred over the main window" "$(centred_over "$wid" "$APP_WID")"
  import -window "$wid" -frame "$shots/ledger-$label.png"
  if [ "$scale" = 1 ]; then
    press ctrl+shift+s
    save_through_dialog 'Сохранить расчёт в PDF' "$work/extreme.pdf"
    wait_file "$work/extreme.pdf"
    # The last row: each amount whole on its line (the PDF's text has spaces
    # where the page has narrow ones between the digit groups).
    local line whole=1 cell
    line=$(pdftotext -layout "$work/extreme.pdf" - | grep "^ *$((2005 + 60 - 1)) ")
    while IFS= read -r cell; do
      grep -qF -- "$(grouped "$cell")" <<<"$line" || whole=0
    done < <("$expected_tool" --ledger 2005 1 99 99 8 99 "$year" , | tail -1 | cut -f3- | tr '\t' '\n')
    check_flag "$label: extreme entries, the last row's amounts whole in the PDF" "$whole"
    rm -f "$shots"/pdf-extreme-*.png
    pdftoppm -r 80 -f 1 -l 2 -png "$work/extreme.pdf" "$shots/pdf-extreme"
    timeout 5 xdotool windowactivate --sync "$APP_WID" >/dev/null 2>&1 || true
    replace_field $YEAR_FIELD 1975
    replace_field $SUMPRIMARY_FIELD 40
    replace_field $SALARY_FIELD 30
    keep_four "$wid" 1024x768
  fi
  if [ "$scale" = 1 ]; then
    step "$label: Russian layout, Alt+Ы"
    timeout 5 xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
    sleep 0.3
    russian_layout
    press alt+Cyrillic_yeru
    sleep 0.5
    latin_layout
    check_equal "$label: Russian layout, Alt+Ы closes the ledger" \
      "$(LC_ALL=C.UTF-8 xdotool search --onlyvisible --name '^Расчёт по годам$' | wc -l)" "0"
  else
    step "$label: Esc"
    press Escape
  fi
  step "$label: exit button"
  timeout 5 xdotool windowactivate --sync "$APP_WID" >/dev/null 2>&1 || true
  set -- $EXIT_BUTTON
  click_at $(($1 * scale)) $(($2 * scale))
  app_wait >/dev/null
}
# With no window manager, the focus goes back to the main window when the
# ledger closes: F2 there opens it again, with no click in between (the
# pointer away from both windows, so no focus follows it).
no_window_manager() {
  step "no window manager: calculate, F2, Esc, F2"
  xsession_stop_wm
  app_start "$program" || { check_fail "no window manager: main window"; return; }
  click_at $CALCULATE_BUTTON
  press F2
  local wid; wid=$(wait_window '^Расчёт по годам$' 10)
  [ -n "$wid" ] || { check_fail "no window manager: F2 opens the ledger"; return; }
  sleep 0.8
  xdotool mousemove 1279 1023
  press Escape
  sleep 0.5
  check_equal "no window manager: Esc closes the ledger" \
    "$(LC_ALL=C.UTF-8 xdotool search --onlyvisible --name '^Расчёт по годам$' | wc -l)" "0"
  press F2
  sleep 1
  check_equal "no window manager: F2 after Esc opens the ledger again" \
    "$(LC_ALL=C.UTF-8 xdotool search --onlyvisible --name '^Расчёт по годам$' | wc -l)" "1"
  press Escape
  sleep 0.3
  click_at $EXIT_BUTTON
  app_wait >/dev/null
}
session 1280x1024
no_window_manager
xsession_stop

session 1024x768
small_screen 1024x768 1
xsession_stop
session 1280x1024
export QT_SCALE_FACTOR=2
small_screen scale2 2
unset QT_SCALE_FACTOR
xsession_stop

harness_end
