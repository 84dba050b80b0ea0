// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledgerlink.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPluginLoader>
#include <QShortcut>
#include <QToolTip>

namespace {

const QString kLedgerEntry = QStringLiteral("Расчёт по годам…");
const QString kNothingToExplain =
    QStringLiteral("Расчёт по годам объясняет последний расчёт: сначала нажмите «Рассчитать».");
constexpr int kNoticeMs = 4000;

}  // namespace

LedgerLink::LedgerLink(QWidget *owner, const std::array<QLineEdit *, 3> &results) : QObject(owner), m_owner(owner)
{
    // Before the first calculation F2 says why it opens nothing.
    m_openLedger = new QShortcut(QKeySequence(Qt::Key_F2), owner);
    connect(m_openLedger, &QShortcut::activated, this, &LedgerLink::openLedger);
    auto *note = new QShortcut(QKeySequence(Qt::Key_F1), owner);
    connect(note, &QShortcut::activated, this, &LedgerLink::openNote);

    for (QLineEdit *field : results) {
        field->setToolTip(QStringLiteral("Как получена эта сумма: F2 или «%1» в меню правой кнопки").arg(kLedgerEntry));
        field->installEventFilter(this);
    }
}

LedgerPluginInterface *LedgerLink::loadInstalledPlugin(QString *error)
{
    // Beside the program in the build tree; in the library folder once installed.
    const QDir here(QCoreApplication::applicationDirPath());
    QStringList reasons;
    for (const QString &dir : {here.path(), here.filePath(QStringLiteral(PENSION_MODULE_DIR_FROM_BIN))}) {
        const QString path = QDir(dir).filePath(QStringLiteral("pension-estimate-ledger.so"));
        if (!QFile::exists(path))
            continue;
        QPluginLoader loader(path);
        if (auto *plugin = qobject_cast<LedgerPluginInterface *>(loader.instance()))
            return plugin;
        reasons << loader.errorString();
    }
    *error = reasons.isEmpty() ? QStringLiteral("pension-estimate-ledger.so не найден") : reasons.join(QLatin1Char('\n'));
    return nullptr;
}

LedgerPluginInterface *LedgerLink::plugin()
{
    if (!m_plugin) {
        QString error;
        m_plugin = m_source(&error);
        if (!m_plugin)
            QMessageBox::warning(m_owner, QStringLiteral("Расчёт по годам"),
                                 QStringLiteral("Не удалось загрузить модуль расчёта по годам: %1").arg(error));
    }
    return m_plugin;
}

void LedgerLink::calculated(const estimate::EstimateInputs &inputs, estimate::DecimalSeparator separator)
{
    m_inputs = inputs;
    m_separator = separator;
    if (m_noteWidget)
        m_note->setDecimalSeparator(separator);
    if (m_ledger && m_ledger->widget()->isVisible())
        m_ledger->showCalculation(inputs, separator);
}

void LedgerLink::openLedger()
{
    if (!m_inputs) {
        // A tooltip over the window: the main window itself stays as it is.
        const QPoint at = m_owner->mapToGlobal(QPoint(m_owner->width() / 4, m_owner->height() / 2));
        QToolTip::showText(at, kNothingToExplain, m_owner, QRect(), kNoticeMs);
        return;
    }
    if (!plugin())
        return;
    if (!m_ledger) {
        m_ledger = m_plugin->createLedgerWindow(m_owner);
        m_ledger->setNoteOpener([this] { openNote(); });
        m_ledger->widget()->installEventFilter(this);
    }
    m_ledger->showCalculation(*m_inputs, m_separator);
    raise(m_ledger->widget());
}

void LedgerLink::openNote()
{
    if (!plugin())
        return;
    if (!m_noteWidget) {
        m_note = m_plugin->createNoteWindow(m_owner, m_separator);
        m_noteWidget = m_note->widget();
    }
    raise(m_noteWidget);
}

void LedgerLink::raise(QWidget *window)
{
    // None of show(), raise() and activateWindow() restores a minimised window on X11.
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

bool LedgerLink::eventFilter(QObject *watched, QEvent *event)
{
    // The ledger closed from the keyboard or its button: the focus goes back
    // to the main window. A window manager would do it; without one the focus
    // would stay with the hidden window, and F2 would not reach the main one.
    if (m_ledger && watched == m_ledger->widget() && event->type() == QEvent::Hide && !event->spontaneous()) {
        // Unless another window has it (by then the hidden one may have lost it already).
        const QWidget *active = QApplication::activeWindow();
        if ((!active || active == m_ledger->widget()) && m_owner->isVisible())
            m_owner->activateWindow();
        return false;
    }
    auto *field = qobject_cast<QLineEdit *>(watched);
    if (!field || event->type() != QEvent::ContextMenu)
        return false;
    // The field's own menu, with the ledger added at its end.
    QMenu *menu = field->createStandardContextMenu();
    menu->addSeparator();
    QAction *open = menu->addAction(kLedgerEntry, this, &LedgerLink::openLedger);
    open->setShortcut(QKeySequence(Qt::Key_F2));
    open->setEnabled(hasCalculation());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
    return true;
}
