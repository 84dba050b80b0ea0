// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Vklad_Main.h"

#include "controls/application.h"
#include "estimate/amount.h"
#include "estimate/estimate.h"
#include "ui/ledgerlink.h"
#include "ui/localeseparator.h"

#include <QAccessible>
#include <QDate>

// Runs the main window: builds it from its layout table, turns the entered values into an estimate
// and shows three amounts. The constructor loads the layout, finds the controls by name and only
// then connects the handlers, which work through those pointers. BitBtn_YesClick reads the inputs
// afresh, shows the results and passes the same inputs to the ledger link. The sex and year
// handlers adjust the year's lower bound and the salary fields between calculations.
TfmVklad *fmVklad = nullptr;

namespace {

QString amountText(const estimate::Extended &amount, estimate::DecimalSeparator separator)
{
    return QString::fromStdString(estimate::FormatAmount(amount, separator));
}

void showResult(QLineEdit *field, const QString &text)
{
    field->setText(text);
    field->setCursorPosition(0);  // a long amount shows its first digits
    // A screen reader announces the new amount.
    QAccessibleValueChangeEvent changed(field, text);
    // Sent even when the amount is unchanged. The event can live on the stack, as
    // updateAccessibility does not take ownership of it.
    QAccessible::updateAccessibility(&changed);
}

}  // namespace

TfmVklad::TfmVklad(QWidget *owner) : TForm(owner), m_locale(new LocaleSeparator(this))
{
    // Creates the controls that the lookups below find, so it comes first; each name and type
    // there must match an entry of the table.
    loadLayout(kVkladMainLayout);

    GroupBox1 = control<QGroupBox>("GroupBox1");
    Label1 = control<QLabel>("Label1");
    Label2 = control<QLabel>("Label2");
    Label3 = control<QLabel>("Label3");
    Label4 = control<QLabel>("Label4");
    Label5 = control<QLabel>("Label5");
    RxSpinEdit_Age = control<TRxSpinEdit>("RxSpinEdit_Age");
    RadioButton_Male = control<TRadioButton>("RadioButton_Male");
    RadioButton_Female = control<TRadioButton>("RadioButton_Female");
    RxSpinEdit_Salary = control<TRxSpinEdit>("RxSpinEdit_Salary");
    RxSpinEdit_SalaryIndexing = control<TRxSpinEdit>("RxSpinEdit_SalaryIndexing");
    RxSpinEdit_Yield = control<TRxSpinEdit>("RxSpinEdit_Yield");
    Bevel1 = control<TBevel>("Bevel1");
    BitBtn_Yes = control<TBitBtn>("BitBtn_Yes");
    BitBtn_No = control<TBitBtn>("BitBtn_No");
    GroupBox2 = control<QGroupBox>("GroupBox2");
    Label6 = control<QLabel>("Label6");
    Label7 = control<QLabel>("Label7");
    Label8 = control<QLabel>("Label8");
    Edit_SumPayment = control<QLineEdit>("Edit_SumPayment");
    Edit_Liability = control<QLineEdit>("Edit_Liability");
    Edit_Pension = control<QLineEdit>("Edit_Pension");
    Label9 = control<QLabel>("Label9");
    RxSpinEditSumprimaryPayment = control<TRxSpinEdit>("RxSpinEditSumprimaryPayment");
    RxLabel2 = control<TRxLabel>("RxLabel2");

    // A screen reader announces each field by the caption on its row.
    const std::pair<QLabel *, QWidget *> captions[] = {
        {Label1, RxSpinEdit_Age},           {Label9, RxSpinEditSumprimaryPayment},
        {Label3, RxSpinEdit_Salary},        {Label4, RxSpinEdit_SalaryIndexing},
        {Label5, RxSpinEdit_Yield},         {Label6, Edit_SumPayment},
        {Label7, Edit_Liability},           {Label8, Edit_Pension},
    };
    for (const auto &[label, field] : captions) {
        label->setBuddy(field);
        // simplified() turns a caption's line break into one space: "Величина \nобязательств"
        // becomes "Величина обязательств".
        field->setAccessibleName(label->text().simplified());
    }
    // A label has one buddy, and Label2 covers two buttons, so its text becomes their description
    // and each button keeps its own text.
    RadioButton_Male->setAccessibleDescription(Label2->text());
    RadioButton_Female->setAccessibleDescription(Label2->text());

    RxSpinEdit_Age->setFocus(Qt::TabFocusReason);
    RxSpinEdit_Age->selectAll();

    // Connected this late, the handlers do not run for the values loadLayout sets, so the table's
    // bounds and starting values must already agree.
    bindEvents();
    m_ledgerLink = new LedgerLink(this, {Edit_SumPayment, Edit_Liability, Edit_Pension});
}

void TfmVklad::bindEvents()
{
    connect(BitBtn_Yes, &QAbstractButton::clicked, this, [this] { BitBtn_YesClick(BitBtn_Yes); });
    connect(BitBtn_No, &QAbstractButton::clicked, this, [this] { BitBtn_NoClick(BitBtn_No); });
    connect(RadioButton_Male, &TRadioButton::becameChecked, this, [this] { RadioButton_MaleClick(RadioButton_Male); });
    connect(RadioButton_Female, &TRadioButton::becameChecked, this,
            [this] { RadioButton_FemaleClick(RadioButton_Female); });
    connect(RxSpinEdit_Age, &TRxSpinEdit::changed, this, [this] { RxSpinEdit_AgeChange(RxSpinEdit_Age); });
}

// The default clock, read anew by each calculation, so a window left open over New Year uses the
// new year at the next click.
int TfmVklad::localYear() { return QDate::currentDate().year(); }

void TfmVklad::BitBtn_NoClick(QObject *)
{
    trace("BitBtn_NoClick");
    if (TApplication *application = TApplication::instance())
        application->Terminate();
}

void TfmVklad::BitBtn_YesClick(QObject *)
{
    trace("BitBtn_YesClick");
    estimate::EstimateInputs in;
    in.CurrentYear = m_currentYear();
    // The field holds the year of birth, not an age.
    in.BirthYear = RxSpinEdit_Age->value();
    in.IsMale = RadioButton_Male->isChecked();
    in.SumPrimaryPayment = RxSpinEditSumprimaryPayment->value();
    // Salary and indexing are read even while RxSpinEdit_AgeChange has them disabled, so
    // ComputeEstimate receives whatever they still hold.
    in.Salary = RxSpinEdit_Salary->value();
    in.SalaryIndexing = RxSpinEdit_SalaryIndexing->value();
    in.Yield = RxSpinEdit_Yield->value();

    const estimate::EstimateResult r = estimate::ComputeEstimate(in);
    // Read once per calculation, so the three amounts and the ledger get the same separator.
    const estimate::DecimalSeparator separator = m_decimalSeparator ? m_decimalSeparator() : m_locale->current();
    showResult(Edit_SumPayment, amountText(r.SumPayment, separator));
    showResult(Edit_Liability, amountText(r.Liability, separator));
    showResult(Edit_Pension, amountText(r.Pension, separator));
    m_ledgerLink->calculated(in, separator);
}

// Moves only the lower bound: a year that RadioButton_FemaleClick raised is not put back, since
// the earlier one is not kept.
void TfmVklad::RadioButton_MaleClick(QObject *)
{
    trace("RadioButton_MaleClick");
    RxSpinEdit_Age->setMinValue(estimate::EarliestBirthYear(true));
}

void TfmVklad::RadioButton_FemaleClick(QObject *)
{
    trace("RadioButton_FemaleClick");
    // Read while the men's bound is still in force, so an empty field reads
    // the men's earliest year and becomes the women's; setting it runs the
    // year's rule right here.
    const int earliest = estimate::EarliestBirthYear(false);
    if (RxSpinEdit_Age->value() < earliest)
        RxSpinEdit_Age->setValue(earliest);
    RxSpinEdit_Age->setMinValue(earliest);
}

// Also runs from within RadioButton_FemaleClick when that raises the year. Disabling leaves the
// salary values in place, so enabling the fields again brings back the same numbers.
void TfmVklad::RxSpinEdit_AgeChange(QObject *)
{
    trace("RxSpinEdit_AgeChange");
    const bool salaryCounts = estimate::SalaryCounts(RxSpinEdit_Age->value());
    RxSpinEdit_Salary->setEnabled(salaryCounts);
    RxSpinEdit_SalaryIndexing->setEnabled(salaryCounts);
}
