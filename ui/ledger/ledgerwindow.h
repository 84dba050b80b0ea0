// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Расчёт по годам": the calculation of the main window explained year by year.
// A line with the inputs, the rounding rule, the table and the chart on top,
// then the working with the table's own numbers and the dated note on today's
// rules, in one page that scrolls as a whole; copy, CSV, PDF and print below.
//
// How the module's rooms fit. Every figure comes from one LedgerPresentation
// (ledgerpresentation.h), which the window makes anew for each calculation,
// money and inflation and hands to its rooms: the table model and the two
// views (ledgermodel.h, ledgerviews.h, the chart in ledgerchart.h), the money
// bar (moneybar.h), the results box (resultsbox.h), the points and record
// of the insurance pension with its working (insurancepanel.h), whose inputs
// the presentation takes for the whole pension, the comparison panel,
// which owns the kept scenarios (comparisonpanel.h over scenarios.h), the
// ПДС comparison for the person's own contribution (pdspanel.h), and the
// outputs (ledgeroutputs.h: clipboard, CSV, and the paged document of
// ledgerdocument.h as PDF or print), which save through the save dialogs and
// the one PDF writer (savedialogs.h). The words come from ledgertext.h. The
// buttons and keys are made from one command table (ledgercommands.h);
// placement.h places the windows. The note window (notewindow.h) belongs to
// the program's link, which opens it on F1 here as in the main window.
// moduleentry.cpp is what the program loads.

#include "ui/ledger/ledgerpresentation.h"
#include "ui/ledger/scenarios.h"
#include "ui/ledgerinterface.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class ComparisonPanel;
class FocusMark;
class InsurancePanel;
class LedgerChart;
class LedgerChartView;
class LedgerModel;
class LedgerOutputs;
class LedgerTable;
class MoneyBar;
class PdsPanel;
class QBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class ResultsBox;
class SaveDialogs;

class LedgerWindow : public QWidget, public LedgerWindowInterface {
    Q_OBJECT
public:
    explicit LedgerWindow(QWidget *owner = nullptr);
    ~LedgerWindow() override;

    void showCalculation(const estimate::EstimateInputs &inputs, estimate::DecimalSeparator separator) override;
    void setNoteOpener(std::function<void()> open) override { m_openNote = std::move(open); }
    QWidget *widget() override { return this; }

    const LedgerPresentation &presentation() const { return *m_presentation; }
    // Keeps the calculation shown for comparison; false when there is none
    // or no room.
    bool keepScenario();

    // The rooms, for the tests.
    MoneyBar *moneyBar() const { return m_moneyBar; }
    ResultsBox *results() const { return m_results; }
    ComparisonPanel *comparison() const { return m_comparison; }
    PdsPanel *pds() const { return m_pds; }
    InsurancePanel *insurance() const { return m_insurance; }
    LedgerOutputs *outputs() const { return m_outputs.get(); }
    SaveDialogs *saveDialogs() const { return m_dialogs.get(); }
    LedgerModel *model() const { return m_model; }
    LedgerTable *table() const { return m_table; }
    LedgerChartView *chartView() const { return m_chartView; }
    QLabel *chartKey() const { return m_chartKey; }
    QPushButton *keepButton() const { return m_keepButton; }
    QLabel *tableHeading() const { return m_tableHeading; }
    QLabel *workingLabel() const { return m_working; }
    QLabel *rulesLabel() const { return m_rulesInForce; }
    QLabel *noteLabel() const { return m_note; }
    QScrollArea *page() const { return m_page; }
    FocusMark *focusMark() const { return m_focusMark; }

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void addCommands(QBoxLayout *buttons);
    void arrange();
    void placeOverOwner();
    void present();
    void foldRows(int width);
    void showFocus(QWidget *focused);
    void orderStops(const QList<QWidget *> &outputs, const QList<QWidget *> &window);
    bool scrollPage(const QKeyEvent *e);
    // Scrolls the page so that the statement's fields stay where they were in sight.
    void holdInPlace();

    std::shared_ptr<const LedgerPresentation> m_presentation = std::make_shared<LedgerPresentation>();
    bool m_calculated = false;
    // The calculation as the main window gave it; its inflation is the money bar's.
    estimate::EstimateInputs m_calculation;
    estimate::DecimalSeparator m_separator = estimate::DecimalSeparator::Comma;
    std::function<void()> m_openNote;

    std::unique_ptr<SaveDialogs> m_dialogs;
    std::unique_ptr<LedgerOutputs> m_outputs;
    MoneyBar *m_moneyBar;
    ResultsBox *m_results;
    ComparisonPanel *m_comparison;
    PdsPanel *m_pds;
    InsurancePanel *m_insurance;
    QPushButton *m_keepButton = nullptr;
    QList<QBoxLayout *> m_foldingRows;
    QList<QObject *> m_tableCommands;
    LedgerModel *m_model;
    QLabel *m_inputsLine;
    QScrollArea *m_page;
    // Where in sight the statement's fields are held since a keystroke in them.
    std::optional<int> m_fieldsAt;
    QLabel *m_tableHeading;
    QLabel *m_rule;
    QWidget *m_top;
    QBoxLayout *m_topLayout;
    QBoxLayout *m_bottomLayout;
    LedgerTable *m_table;
    LedgerChart *m_chart;
    LedgerChartView *m_chartView;
    QLabel *m_chartKey;
    QLabel *m_nothingProjected;
    QLabel *m_working;
    QLabel *m_rulesInForce;
    QLabel *m_note;
    FocusMark *m_focusMark;
    bool m_placed = false;
};
