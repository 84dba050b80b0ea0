// SPDX-FileCopyrightText: 2027 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Страховая пенсия": the points and the insurance record of a statement of
// the personal account, which the main window doesn't ask for, and the
// insurance part's working (estimate/insurancetexts.h) for the calculation
// shown. The window folds them into its presentation, so the results, the
// comparison and the PDF carry the whole pension; the inputs stay for the
// session, as the inflation does.

#include "estimate/insurance.h"
#include "ui/ledger/ledgerpresentation.h"

#include <QGroupBox>

class QLabel;
class QLineEdit;
class QSpinBox;
class QValidator;

class InsurancePanel : public QGroupBox {
    Q_OBJECT
public:
    explicit InsurancePanel(QWidget *parent = nullptr);

    // The points as typed (none while the field is empty) and the record.
    estimate::InsuranceInputs insuranceInputs() const;
    // The working for the calculation shown, and the points written with its separator.
    void showFor(const LedgerPresentation &p);

    QLineEdit *pointsBox() const { return m_points; }
    QSpinBox *recordBox() const { return m_record; }
    // Why the last keystroke or value in the field was refused; "" when it was taken.
    QString pointsNote() const;
    QString recordNote() const;
    QLabel *workingLabel() const { return m_working; }

signals:
    // The points or the record taken changed.
    void changed();

private:
    QLineEdit *m_points;
    QValidator *m_pointsValidator;
    QSpinBox *m_record;
    QLabel *m_pointsNote = nullptr;
    QLabel *m_recordNote = nullptr;
    QLabel *m_lead;
    QLabel *m_working;
};
