// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window: six inputs on the left, three results on the right.
// Inputs -> BitBtn_YesClick -> estimate::ComputeEstimate -> FormatAmount ->
// the result fields. The entered values live only in the controls; three
// handlers keep them consistent by the rules of estimate/inputs.h (earliest
// year of birth by sex, a woman's year raised to hers, salary inputs only for
// the years of birth that pay contributions).

#include "controls/bevel.h"
#include "controls/bitbtn.h"
#include "controls/form.h"
#include "controls/radiobutton.h"
#include "controls/shadowlabel.h"
#include "controls/spinedit.h"
#include "estimate/separator.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <string_view>

class LedgerLink;
class LocaleSeparator;

extern const layout::Form kVkladMainLayout;

class TfmVklad : public TForm {
    Q_OBJECT
public:
    explicit TfmVklad(QWidget *owner = nullptr);

    QGroupBox *GroupBox1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    TRxSpinEdit *RxSpinEdit_Age;
    TRadioButton *RadioButton_Male;
    TRadioButton *RadioButton_Female;
    TRxSpinEdit *RxSpinEdit_Salary;
    TRxSpinEdit *RxSpinEdit_SalaryIndexing;
    TRxSpinEdit *RxSpinEdit_Yield;
    TBevel *Bevel1;
    TBitBtn *BitBtn_Yes;
    TBitBtn *BitBtn_No;
    QGroupBox *GroupBox2;
    QLabel *Label6;
    QLabel *Label7;
    QLabel *Label8;
    QLineEdit *Edit_SumPayment;
    QLineEdit *Edit_Liability;
    QLineEdit *Edit_Pension;
    QLabel *Label9;
    TRxSpinEdit *RxSpinEditSumprimaryPayment;
    TRxLabel *RxLabel2;

    void BitBtn_NoClick(QObject *Sender);
    void BitBtn_YesClick(QObject *Sender);
    void RadioButton_MaleClick(QObject *Sender);
    void RadioButton_FemaleClick(QObject *Sender);
    void RxSpinEdit_AgeChange(QObject *Sender);

    // The calendar year of the local date; replaceable for tests.
    void setClock(std::function<int()> currentYear) { m_currentYear = std::move(currentYear); }
    static int localYear();
    // The user's locale's decimal separator, re-read on every locale change:
    // the amounts' separator unless a source is given.
    LocaleSeparator *localeSeparator() const { return m_locale; }
    // Where the amounts' decimal separator comes from; empty: the locale's.
    void setDecimalSeparatorSource(std::function<estimate::DecimalSeparator()> source)
    {
        m_decimalSeparator = std::move(source);
    }
    // Called with each handler's name as it starts; for tests.
    void setHandlerTrace(std::function<void(std::string_view)> trace) { m_trace = std::move(trace); }
    // F1, F2 and the result fields' menu entry: the ledger of the last calculation.
    LedgerLink *ledgerLink() const { return m_ledgerLink; }

private:
    void bindEvents();
    void trace(std::string_view handler) const
    {
        if (m_trace)
            m_trace(handler);
    }

    std::function<int()> m_currentYear = localYear;
    LocaleSeparator *m_locale;
    std::function<estimate::DecimalSeparator()> m_decimalSeparator;
    std::function<void(std::string_view)> m_trace;
    LedgerLink *m_ledgerLink = nullptr;
};

extern TfmVklad *fmVklad;
