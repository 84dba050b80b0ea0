// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The seam between the program and its ledger module. The ledger's window,
// chart and printing need Qt Charts and Qt Print Support, whose loading would
// slow every start; the program loads the module the first time it is asked for
// the ledger or the note, through this interface alone.

#include "estimate/estimate.h"
#include "estimate/separator.h"

#include <QtPlugin>

#include <functional>

class QWidget;

class LedgerWindowInterface {
public:
    virtual ~LedgerWindowInterface() = default;
    // Explains this calculation from now on; the amounts are written with the
    // separator the main window used for it.
    virtual void showCalculation(const estimate::EstimateInputs &inputs, estimate::DecimalSeparator separator) = 0;
    // What F1 in the window does: the program's one note window is opened
    // (the window owns no note of its own).
    virtual void setNoteOpener(std::function<void()> open) = 0;
    virtual QWidget *widget() = 0;
};

class NoteWindowInterface {
public:
    virtual ~NoteWindowInterface() = default;
    // The note's amounts are written with this separator from now on.
    virtual void setDecimalSeparator(estimate::DecimalSeparator separator) = 0;
    virtual QWidget *widget() = 0;
};

class LedgerPluginInterface {
public:
    virtual ~LedgerPluginInterface() = default;
    // Both windows are top-level windows owned by `owner` and deleted with it.
    virtual LedgerWindowInterface *createLedgerWindow(QWidget *owner) = 0;
    virtual NoteWindowInterface *createNoteWindow(QWidget *owner, estimate::DecimalSeparator separator) = 0;
};

#define LedgerPluginInterface_iid "io.github.pension_estimate.LedgerPlugin/2"
Q_DECLARE_INTERFACE(LedgerPluginInterface, LedgerPluginInterface_iid)
