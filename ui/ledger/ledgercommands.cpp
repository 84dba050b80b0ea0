// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/ledgercommands.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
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

bool runMnemonicOfItsKey(QWidget *window, const QKeyEvent *key)
{
    // ЙЦУКЕН over QWERTY, key by key.
    static const QString cyrillic = QStringLiteral("ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ");
    static const QString latin = QStringLiteral("QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM,.`");
    if (key->modifiers() != Qt::AltModifier || key->key() > 0xff)
        return false;
    const qsizetype at = latin.indexOf(QChar(key->key()).toUpper());
    if (at < 0)
        return false;
    const QKeySequence wanted(Qt::ALT | Qt::Key(cyrillic[at].unicode()));
    const auto reachable = [window](const QWidget *w) { return w->isVisibleTo(window) && w->isEnabled(); };
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (reachable(button) && QKeySequence::mnemonic(button->text()) == wanted) {
            // As Qt's own mnemonic: the focus, then a click.
            button->setFocus(Qt::ShortcutFocusReason);
            button->animateClick();
            return true;
        }
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->buddy() && reachable(label->buddy()) && QKeySequence::mnemonic(label->text()) == wanted) {
            label->buddy()->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    return false;
}

namespace {

class MnemonicKeys : public QObject {
public:
    explicit MnemonicKeys(QWidget *window) : QObject(window), m_window(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress || !watched->isWidgetType() ||
            static_cast<QWidget *>(watched)->window() != m_window)
            return false;
        return runMnemonicOfItsKey(m_window, static_cast<QKeyEvent *>(e));
    }

private:
    QWidget *m_window;
};

}  // namespace

void watchMnemonicKeys(QWidget *window) { new MnemonicKeys(window); }
