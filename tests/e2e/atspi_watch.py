#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Listens on the AT-SPI bus as a screen reader would: prints every text or value
# change as "EVENT<TAB>NAME<TAB>TEXT", and at the end the program's accessible
# tree as "ROLE<TAB>NAME" lines.   atspi_watch.py SECONDS APPLICATION_NAME
import sys
import threading

import pyatspi

seconds, app_name = float(sys.argv[1]), sys.argv[2]


def on_event(event):
    try:
        name = event.source.name
    except Exception:
        name = "?"
    print(f"{event.type}\t{name}\t{event.any_data}", flush=True)


def dump(node, depth=0):
    if depth > 12:
        return
    try:
        print(f"tree\t{node.getRoleName()}\t{node.name}", flush=True)
        for child in node:
            dump(child, depth + 1)
    except Exception:
        pass


def finish():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == app_name:
            dump(app)
    pyatspi.Registry.stop()


for kind in ("object:text-changed", "object:property-change:accessible-value", "object:value-changed"):
    pyatspi.Registry.registerEventListener(on_event, kind)
threading.Timer(seconds, finish).start()
pyatspi.Registry.start()
