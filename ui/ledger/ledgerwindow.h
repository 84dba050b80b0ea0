// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Расчёт по годам": the calculation of the main window explained year by year.
// A table of the ledger, a chart of contributions against liabilities, the
// working with the user's numbers, and a dated note on today's rules; copy,
// CSV, PDF and print. Laid out with Qt layouts in the application's classic
// look. Modeless; the main window owns its one instance.

#include "ui/ledger/ledgermodel.h"
#include "ui/ledgerplugin.h"

#include <QWidget>

#include <functional>

class QChart;
class QChartView;
class QLabel;
class QPagedPaintDevice;
class QPushButton;
class QTableView;
class QTextBrowser;

class LedgerWindow : public QWidget, public LedgerWindowInterface {
    Q_OBJECT
public:
    explicit LedgerWindow(QWidget *owner = nullptr);

    void showCalculation(const estimate::EstimateInputs &inputs, estimate::DecimalSeparator separator) override;
    QWidget *widget() override { return this; }

    LedgerModel *model() const { return m_model; }
    QTableView *table() const { return m_table; }
    QChartView *chartView() const { return m_chartView; }

    // The selected block (every cell when nothing is selected) with its header
    // row, tab-separated, onto the clipboard.
    void copySelection();
    void copyAll();
    bool saveCsv(const QString &path, QString *error) const;
    bool savePdf(const QString &path, QString *error);
    // The report the PDF and the print are made of: inputs, table, chart, the
    // working, the note and the date.
    void printReport(QPagedPaintDevice *device);

private:
    void chooseAndSave(const QString &format, const std::function<bool(const QString &, QString *)> &save);
    void print();
    void updateChart();
    QString reportHtml() const;

    LedgerModel *m_model;
    char32_t m_separator = U'.';
    QLabel *m_inputs;
    QTableView *m_table;
    QChart *m_chart;
    QChartView *m_chartView;
    QLabel *m_working;
    QTextBrowser *m_note;
    QLabel *m_rules2026;
};

// The note on today's rules on its own (F1): "О правилах расчёта".
class NoteWindow : public QWidget {
    Q_OBJECT
public:
    explicit NoteWindow(QWidget *owner = nullptr);
};
