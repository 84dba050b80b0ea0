// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Сравнение": the scenarios kept in this session (at most kMostScenarios;
// nothing of them is written anywhere unless the comparison is saved), shown
// side by side with the calculation under the rules in force, and the
// commands on them.

#include "ui/ledger/scenarios.h"

#include <QGroupBox>

#include <memory>
#include <optional>
#include <vector>

class QBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class SaveDialogs;

class ComparisonPanel : public QGroupBox {
    Q_OBJECT
public:
    ComparisonPanel(SaveDialogs *dialogs, QWidget *parent = nullptr);

    const std::vector<Scenario> &scenarios() const { return m_scenarios; }
    bool full() const { return static_cast<int>(m_scenarios.size()) >= kMostScenarios; }
    // Keeps the calculation shown; false when there is no room or it is kept
    // already, and then the notice says so.
    bool keep();
    QLabel *notice() const { return m_notice; }
    // What the panel says while nothing is kept, in place of the table.
    QLabel *nothingKept() const { return m_nothingKept; }
    // Removes at once; the notice then offers to bring it back.
    void remove(int index);
    void undoRemove();
    QPushButton *undoButton() const { return m_undo; }
    void rename(int index, const QString &name);

    // The comparison for the calculation shown (its rules-in-force column).
    void showFor(std::shared_ptr<const LedgerPresentation> shown);

    void copy();
    bool saveCsv(const QString &path, QString *error) const;
    void saveCsvAs();

    QTableWidget *table() const { return m_table; }
    QList<QPushButton *> buttons() const { return m_buttons; }
    // The row of buttons, which the window folds when it is short of width.
    QBoxLayout *buttonRow() const { return m_buttonRow; }

signals:
    // The kept scenarios changed.
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void fitHeight();
    int selected() const;
    void renameSelected();
    void enableScenarioButtons();
    void say(const QString &text, bool canUndo = false);
    QString removedText() const;

    SaveDialogs *m_dialogs;
    std::shared_ptr<const LedgerPresentation> m_shown = std::make_shared<LedgerPresentation>();
    std::vector<Scenario> m_scenarios;
    QTableWidget *m_table;
    QLabel *m_notice;
    QLabel *m_nothingKept;
    QPushButton *m_undo;
    int m_removedAt = -1;
    std::optional<Scenario> m_removed;
    QList<QPushButton *> m_buttons;
    QList<QPushButton *> m_scenarioButtons;
    QBoxLayout *m_buttonRow;
};
