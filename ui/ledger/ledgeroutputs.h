// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What leaves the ledger window: the table onto the clipboard and into a CSV
// file, and the whole calculation (with the comparison) as a PDF or printed,
// the same document both ways.

#include "ui/ledger/scenarios.h"

#include <QPageLayout>
#include <QString>

#include <memory>
#include <vector>

class LedgerDocument;
class LedgerTable;
class PdsPanel;
class SaveDialogs;
class QPrinter;
class QWidget;

class LedgerOutputs {
public:
    LedgerOutputs(QWidget *window, const LedgerTable *table, SaveDialogs *dialogs);
    ~LedgerOutputs();

    // What is shown, and the scenarios kept with it.
    void show(std::shared_ptr<const LedgerPresentation> shown, std::vector<Scenario> scenarios);
    // Where the ПДС inputs are read when the CSV or the document is made.
    void setPds(const PdsPanel *pds) { m_pds = pds; }

    // The selected block (the whole table when at most the current cell is
    // selected) with its heading row, tab-separated, plain numbers, onto the
    // clipboard.
    void copySelection() const;
    bool saveCsv(const QString &path, QString *error) const;
    bool savePdf(const QString &path, QString *error) const;
    std::unique_ptr<LedgerDocument> document(const QPageLayout &layout) const;

    void saveCsvAs();
    void savePdfAs();
    void print();
    // Onto a printer the print dialog has set up, only the page range chosen
    // in it; printing to a PDF file saves it as savePdfAs does.
    void printOn(QPrinter &printer);

private:
    QString pdfTitle() const;

    QWidget *m_window;
    const LedgerTable *m_table;
    SaveDialogs *m_dialogs;
    std::shared_ptr<const LedgerPresentation> m_shown = std::make_shared<LedgerPresentation>();
    std::vector<Scenario> m_scenarios;
    const PdsPanel *m_pds = nullptr;
};
