// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The ledger module's entry: what the program finds when it loads the module.
#include "ui/ledger/ledgerwindow.h"
#include "ui/ledger/notewindow.h"
#include "ui/ledgerinterface.h"

#include <QObject>

class LedgerPlugin : public QObject, public LedgerPluginInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LedgerPluginInterface_iid)
    Q_INTERFACES(LedgerPluginInterface)
public:
    LedgerWindowInterface *createLedgerWindow(QWidget *owner) override { return new LedgerWindow(owner); }
    NoteWindowInterface *createNoteWindow(QWidget *owner, estimate::DecimalSeparator separator) override
    {
        return new NoteWindow(owner, separator);
    }
};

#include "moduleentry.moc"
