// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/ledgercommands.h"

#include <QAction>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

QString commandTip(const LedgerCommand &command)
{
    // Portable: the same "Ctrl+P" whatever translation of Qt is loaded.
    const QKeySequence sequence =
        command.standardKey != QKeySequence::UnknownKey ? QKeySequence(command.standardKey) : command.key;
    const QString key = sequence.toString(QKeySequence::PortableText);
    return command.tip.isEmpty() ? key : QStringLiteral("%1 (%2)").arg(command.tip, key);
}

QPushButton *commandButton(const LedgerCommand &command, QWidget *parent)
{
    auto *button = new QPushButton(command.caption, parent);
    button->setAutoDefault(false);
    button->setToolTip(commandTip(command));
    QObject::connect(button, &QPushButton::clicked, parent, [run = command.run] { run(); });
    return button;
}

QAction *commandKey(const LedgerCommand &command, QWidget *window)
{
    auto *action = new QAction(window);
    if (command.standardKey != QKeySequence::UnknownKey)
        action->setShortcuts(command.standardKey);
    else if (command.afterControls)
        action->setData(command.key);
    else
        action->setShortcut(command.key);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, window, [run = command.run] { run(); });
    window->addAction(action);
    return action;
}

bool runUnusedKey(QWidget *window, const QKeyEvent *key)
{
    const QKeySequence pressed(key->keyCombination());
    for (QAction *action : window->actions())
        if (action->isEnabled() && action->data().value<QKeySequence>() == pressed) {
            action->trigger();
            return true;
        }
    return false;
}
