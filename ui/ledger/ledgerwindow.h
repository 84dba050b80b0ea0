// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Расчёт по годам": the calculation of the main window explained year by year.
// A line with the inputs, the rounding rule, the table and the chart on top,
// then the working with the table's own numbers and the dated note on today's
// rules, in one page that scrolls as a whole; copy, CSV, PDF and print below.
// Every figure comes from one LedgerPresentation. Opens inside the screen's
// free area, centred over the main window, which owns its one instance.

#include "ui/ledger/ledgerchart.h"
#include "ui/ledger/ledgermodel.h"
#include "ui/ledger/scenarios.h"
#include "ui/ledgerplugin.h"

#include <QChartView>
#include <QPageLayout>
#include <QPointer>
#include <QTableView>
#include <QWidget>

#include <functional>
#include <memory>

class LedgerDocument;
class QBoxLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTableWidget;

// The table: Tab and Ctrl+Tab leave it (the arrow keys move inside), and its
// columns share out the width beyond what their contents need; where the
// width is short the headings break between their words first.
class LedgerTable : public QTableView {
    Q_OBJECT
public:
    explicit LedgerTable(QWidget *parent = nullptr);
    // The width that shows every column whole, and the height that shows
    // every row at a width, frame included.
    int naturalWidth() const;
    int naturalHeight(int width) const;
    void fitColumns();
    void setModel(QAbstractItemModel *model) override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void measure() const;
    int headingMargins() const;
    int headingHeight(int lines) const;

    mutable std::vector<int> m_needed, m_neededWrapped;
};

// Shows the year under the pointer with both amounts, as in the table.
class LedgerChartView : public QChartView {
    Q_OBJECT
public:
    explicit LedgerChartView(LedgerChart *chart, QWidget *parent = nullptr);
    LedgerChart *ledgerChart() const { return m_chart; }
    // What hovering at a point of the view shows ("" off the plot).
    QString hoverText(QPoint position);

protected:
    void mouseMoveEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    LedgerChart *m_chart;
};

class LedgerWindow : public QWidget, public LedgerWindowInterface {
    Q_OBJECT
public:
    explicit LedgerWindow(QWidget *owner = nullptr);
    ~LedgerWindow() override;

    void showCalculation(const estimate::EstimateInputs &inputs, estimate::DecimalSeparator separator) override;
    QWidget *widget() override { return this; }

    const LedgerPresentation &presentation() const { return *m_presentation; }
    std::shared_ptr<const LedgerPresentation> sharedPresentation() const { return m_presentation; }

    // The inflation for today's money (kept across calculations in the
    // session) and which money the table, the chart and the working show.
    QSpinBox *inflationBox() const { return m_inflation; }
    QRadioButton *nominalButton() const { return m_nominalButton; }
    QRadioButton *todayButton() const { return m_todayButton; }
    QLabel *tableHeading() const { return m_tableHeading; }
    void setMoney(LedgerPresentation::Money money);

    // Scenarios kept for comparison, at most kMostScenarios; nothing of them
    // is written anywhere unless the comparison is saved.
    const std::vector<Scenario> &scenarios() const { return m_scenarios; }
    bool keepScenario();
    void removeScenario(int index);
    void renameScenario(int index, const QString &name);
    QTableWidget *comparisonTable() const { return m_comparison; }
    QPushButton *keepButton() const { return m_keepButton; }
    void copyComparison();
    bool saveComparisonCsv(const QString &path, QString *error) const;
    void saveComparisonCsvAs();
    LedgerModel *model() const { return m_model; }
    LedgerTable *table() const { return m_table; }
    LedgerChartView *chartView() const { return m_chartView; }
    QLabel *workingLabel() const { return m_working; }
    QWidget *noteWindow() const { return m_noteWindow; }

    // The selected block (the whole table when at most the current cell is
    // selected) with its heading row, tab-separated, plain numbers, onto the
    // clipboard.
    void copySelection();
    bool saveCsv(const QString &path, QString *error) const;
    bool savePdf(const QString &path, QString *error) const;
    std::unique_ptr<LedgerDocument> document(const QPageLayout &layout) const;

    // The save dialogs; tests answer them with a path ("" cancels).
    using FileChooser =
        std::function<QString(const QString &title, const QString &suggestedPath, const QString &filter)>;
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    // Where the next save dialog opens: Documents at first, then the folder
    // last saved to.
    QString saveFolder() const;

    void saveCsvAs();
    void savePdfAs();
    void print();
    void openNote();

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // `name`: the suggested file name, the calculation's own when empty.
    QString chooseFile(const QString &title, const QString &suffix, const QString &filter, const QString &name = {});
    void saveWithMessage(const QString &path, const std::function<bool(const QString &, QString *)> &save);
    void arrange();
    void placeOverOwner();
    void present();
    void foldRows(int width);
    void showComparison();
    int selectedScenario() const;
    void renameSelected();

    std::shared_ptr<const LedgerPresentation> m_presentation = std::make_shared<LedgerPresentation>();
    bool m_calculated = false;
    estimate::EstimateInputs m_calculation;
    estimate::DecimalSeparator m_separator = estimate::DecimalSeparator::Comma;
    std::vector<Scenario> m_scenarios;
    QSpinBox *m_inflation;
    QRadioButton *m_nominalButton;
    QRadioButton *m_todayButton;
    QPushButton *m_keepButton;
    QLabel *m_tableHeading;
    QGroupBox *m_comparisonBox;
    QTableWidget *m_comparison;
    QList<QPushButton *> m_scenarioCommands;
    QList<QBoxLayout *> m_foldingRows;
    LedgerModel *m_model;
    QLabel *m_inputs;
    QScrollArea *m_page;
    QLabel *m_rule;
    QList<QObject *> m_tableCommands;
    QWidget *m_top;
    QBoxLayout *m_topLayout;
    QBoxLayout *m_bottomLayout;
    LedgerTable *m_table;
    LedgerChart *m_chart;
    LedgerChartView *m_chartView;
    QLabel *m_nothingProjected;
    QLabel *m_working;
    QLabel *m_rules2026;
    QLabel *m_note;
    QPointer<QWidget> m_noteWindow;
    FileChooser m_chooseFile;
    QString m_lastFolder;
    bool m_placed = false;
};

// The note on today's rules on its own (F1): "О правилах расчёта".
class NoteWindow : public QWidget {
    Q_OBJECT
public:
    explicit NoteWindow(QWidget *owner = nullptr,
                        estimate::DecimalSeparator separator = estimate::DecimalSeparator::Comma);

protected:
    void showEvent(QShowEvent *e) override;

private:
    bool m_placed = false;
};

// A window's first place: its size bounded by the screen's free area (the
// frame the window manager draws round the owner counted too), centred over
// its owner and moved inside that area.
void placeWindowOver(QWidget *window, QSize preferred);
