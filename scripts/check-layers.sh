#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The layers' include rules, checked on the sources:
#   estimate/, cli/ and web/ include no Qt;
#   estimate/ includes nothing of the front ends (app/, ui/, controls/, cli/,
#   web/), the words and what a hand calculator gives (handcalc) included;
#   controls/ includes nothing of ui/ or estimate/;
#   cli/ and web/ include nothing of ui/ or controls/;
#   the batch's rooms: the records know only text (nothing of estimate/ or the
#   rest of cli/), the report only where it writes (cli/io.h, cli/cli.h), the
#   columns nothing of reading or writing;
#   the ledger module (ui/ledger/) includes nothing of the main window: of ui/
#   only its own folder and the module's interface, ui/ledgerinterface.h;
#   the rest of ui/ knows the module only through that interface;
#   the module's rooms don't know its window: only the window itself and the
#   module's entry include ui/ledger/ledgerwindow.h;
#   the presentation and its words (ledgerpresentation, ledgertext, scenarios,
#   ledgerexport) include none of the rooms that show them.
#   scripts/check-layers.sh [SOURCE_DIR]
# A place a rule names that no longer exists breaks the rule: a moved file
# must take its rule along, not leave it checking nothing.
set -uo pipefail
cd "${1:-$(dirname "$0")/..}" || exit 2
status=0
# forbid RULE PLACES PATTERN: the sources in PLACES (folders or files, split
# on spaces) must not include what PATTERN matches.
forbid() {
  local hits place
  # shellcheck disable=SC2086  # PLACES is a list
  for place in $2; do
    if [ ! -e "$place" ]; then
      echo "layer rule broken: $1"
      echo "  $place: no such file or folder"
      status=1
    fi
  done
  # shellcheck disable=SC2086  # PLACES is a list
  hits=$(grep -rnE --include='*.h' --include='*.cpp' --include='*.c' "^\s*#\s*include\s*[<\"]($3)" $2 2>/dev/null)
  if [ -n "$hits" ]; then
    echo "layer rule broken: $1"
    echo "$hits" | sed 's/^/  /'
    status=1
  fi
}
qt='Q[A-Za-z]+(>|\.h)|Qt[A-Za-z]+/'
forbid "the core includes no Qt" estimate "$qt"
forbid "the command line includes no Qt" cli "$qt"
forbid "the web page's core includes no Qt" web "$qt"
forbid "the core knows nothing of the front ends" estimate 'app/|ui/|controls/|cli/|web/'
forbid "controls/ knows nothing of ui/ or estimate/" controls 'ui/|estimate/'
forbid "the command line knows nothing of the windows" cli 'ui/|controls/'
forbid "the web page knows nothing of the windows" web 'ui/|controls/'
for f in cli/records.h cli/records.cpp; do
  forbid "the batch's records know only text" "$f" 'estimate/|cli/(batch|columns|report|output|fields|text|message|io|cli)\.h'
done
for f in cli/report.h cli/report.cpp; do
  forbid "the batch's report knows only where it writes" "$f" 'estimate/|cli/(batch|columns|records|output|fields|text|message)\.h'
done
for f in cli/columns.h cli/columns.cpp; do
  forbid "the batch's columns know nothing of reading or writing" "$f" 'cli/(io|records|report|batch|text|output)\.h'
done
forbid "the ledger module knows nothing of the main window's controls" ui/ledger 'controls/'
others=$(grep -rhoE --include='*.h' --include='*.cpp' '^\s*#\s*include\s*"ui/[^"]+"' ui/ledger 2>/dev/null \
  | grep -vE '"ui/ledger/[^"]+"|"ui/ledgerinterface\.h"')
if [ -n "$others" ]; then
  echo "layer rule broken: the ledger module includes of ui/ only its own files and ui/ledgerinterface.h"
  echo "$others" | sed 's/^/  /'
  status=1
fi
ledger_outside=$(find ui -maxdepth 1 -name '*.h' -o -maxdepth 1 -name '*.cpp' | tr '\n' ' ')
forbid "the program knows the ledger module only through ui/ledgerinterface.h" "$ledger_outside" 'ui/ledger/'
rooms=$(find ui/ledger -name '*.h' -o -name '*.cpp' | grep -vE 'ui/ledger/(ledgerwindow\.(h|cpp)|moduleentry\.cpp)$' | tr '\n' ' ')
forbid "the ledger module's rooms know nothing of its window" "$rooms" 'ui/ledger/ledgerwindow\.h'
words=$(echo ui/ledger/{ledgerpresentation,ledgertext,scenarios,ledgerexport}.{h,cpp})
forbid "the ledger's presentation and words know nothing of the rooms that show them" "$words" \
  'ui/ledger/(ledgerwindow|ledgerviews|ledgerchart|ledgermodel|ledgerdocument|ledgeroutputs|ledgercommands|comparisonpanel|moneybar|notewindow|savedialogs|placement)\.h|Q[A-Za-z]*(Widget|Button|Label|Box|View|Chart|Printer|Dialog)'
[ "$status" = 0 ] && echo "layer rules: every include in its place"
exit "$status"
