// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Ties the ledger to the main window without touching its layout: F2 and an
// entry in each result field's context menu open "Расчёт по годам" for the
// last calculation, F1 opens the note on the rules. The ledger module is
// loaded the first time either is asked for, so start-up never pays for it.
// The link owns the one note window: F1 in the ledger window opens it here.

#include "estimate/estimate.h"
#include "estimate/separator.h"
#include "ui/ledgerinterface.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

#include <array>

class QLineEdit;
class QShortcut;

class LedgerLink : public QObject {
    Q_OBJECT
public:
    // Finds the module; nullptr (with a reason) when it can't be loaded.
    using PluginSource = std::function<LedgerPluginInterface *(QString *error)>;

    // F1 and F2 work anywhere in `owner`; the ledger is offered in the
    // results' context menus.
    LedgerLink(QWidget *owner, const std::array<QLineEdit *, 3> &results);
    void setPluginSource(PluginSource source) { m_source = std::move(source); }
    static LedgerPluginInterface *loadInstalledPlugin(QString *error);

    bool hasCalculation() const { return m_inputs.has_value(); }
    QWidget *ledgerWindow() const { return m_ledger ? m_ledger->widget() : nullptr; }
    QWidget *noteWindow() const { return m_noteWidget; }

    void calculated(const estimate::EstimateInputs &inputs, estimate::DecimalSeparator separator);
    void openLedger();
    void openNote();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LedgerPluginInterface *plugin();
    static void raise(QWidget *window);

    QWidget *m_owner;
    PluginSource m_source = loadInstalledPlugin;
    LedgerPluginInterface *m_plugin = nullptr;
    LedgerWindowInterface *m_ledger = nullptr;
    NoteWindowInterface *m_note = nullptr;  // valid while m_noteWidget is
    QPointer<QWidget> m_noteWidget;
    QShortcut *m_openLedger;
    // The last calculation, as it was shown; the note writes its amounts
    // with the same separator (a comma before the first).
    std::optional<estimate::EstimateInputs> m_inputs;
    estimate::DecimalSeparator m_separator = estimate::DecimalSeparator::Comma;
};
