// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ledger window's commands, each written once: its button's caption, the
// tooltip, the key, and what it does. The window makes the buttons and the
// window-wide keys from this table, so a key and its tooltip cannot differ.

#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QKeyEvent;
class QPushButton;
class QWidget;

struct LedgerCommand {
    // Where its button goes.
    enum class Place {
        Keep,         // the top row, beside the money bar
        Outputs,      // under the page, left
        Window,       // under the page, right: the note and Close
    };
    QString caption;  // with its mnemonic
    QString tip;      // what it does; the key is added to it
    QKeySequence key;  // none where standardKey says it
    Place place;
    // Only with a table: nothing to copy or save when nothing is projected.
    bool needsTable = false;
    std::function<void()> run;
    // The standard key it stands for, where there is one (Copy: Ctrl+C and
    // the platform's other copy keys).
    QKeySequence::StandardKey standardKey = QKeySequence::UnknownKey;
    // Its key only when the control with the focus leaves it unused, as a
    // dialog's Esc: an open list closes first, then the window.
    bool afterControls = false;
};

// "Тот же документ, что и PDF (Ctrl+P)"; just the key where there is no tip.
QString commandTip(const LedgerCommand &command);
// A button for the command, and the window-wide key that runs it.
QPushButton *commandButton(const LedgerCommand &command, QWidget *parent);
// A key after the controls is not a shortcut: the window runs it from its
// keyPressEvent through runUnusedKey.
QAction *commandKey(const LedgerCommand &command, QWidget *window);
// Runs the window's after-controls command on that key; false when none has it.
bool runUnusedKey(QWidget *window, const QKeyEvent *key);
// Alt and a Latin letter whose key carries a Cyrillic mnemonic of the window
// (Alt+R, the key of "К") does what that mnemonic does, as Qt does it under
// the Russian layout: under the Latin one Qt looks only at the Latin letter,
// and a Cyrillic mnemonic would never be reached. Caught before the control
// with the focus, which may keep Alt and a letter (a spin box does).
void watchMnemonicKeys(QWidget *window);
bool runMnemonicOfItsKey(QWidget *window, const QKeyEvent *key);
