#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a screen reader hears, over the real AT-SPI bus: the inputs, results and
# buttons by their captions, and the three new amounts announced on calculate.
#   e2e_accessibility.sh PROGRAM
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/harness.sh"
source "$here/../lib/xsession.sh"
program=$1
export LANG=ru_RU.UTF-8 LC_ALL= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
xsession_start || exit 1
out=$(mktemp)
# The session's bus, the watcher (12 s) and the program: 90 s at most.
step "on a private AT-SPI bus: watch for 12 s, start the program, calculate"
timeout 90 dbus-run-session -- bash -c '
  source "'"$here"'/../lib/harness.sh"
  source "'"$here"'/../lib/drive.sh"
  layout_load "'"$(dirname "$program")"'/../tools/layout_rects" || exit 1
  "'"$here"'/atspi_watch.py" 12 pension-estimate >"'"$out"'" 2>/dev/null &
  watcher=$!
  app_start "'"$program"'" || exit 1
  step "calculate, wait for the watcher"
  click_at $CALCULATE_BUTTON
  wait $watcher
  click_at $EXIT_BUTTON
' 2>/dev/null
step "what the watcher heard: $(wc -l <"$out") lines"

harness_begin e2e_accessibility
expect() {  # expect DESCRIPTION PATTERN
  if grep -qP "$2" "$out"; then check_ok "$1"; else check_fail "$1"; fi
}
for pair in "spin button|text:Год рождения" "radio button:Мужчина" "radio button:Женщина" \
            "text:Первоначальная сумма взносов, в т. р." "text:Средний размер зарплаты, в т. р." \
            "text:Индексация зарплаты" "text:Доходность фонда" "text:Сумма взносов" \
            "text:Величина обязательств" "text:Ожидаемый размер пенсии" "push button:Рассчитать" "push button:Выход"; do
  expect "named: ${pair#*:}" "^tree\t(${pair%%:*})\t\Q${pair#*:}\E$"
done
for field in "Сумма взносов" "Величина обязательств" "Ожидаемый размер пенсии"; do
  expect "announced: $field" "^object:(text-changed:insert|property-change:accessible-value|value-changed)\t\Q$field\E\t[0-9]+,[0-9]{2}$"
done
rm -f "$out"
harness_end
