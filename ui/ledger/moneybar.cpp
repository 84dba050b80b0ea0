// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/moneybar.h"

#include "estimate/texts.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include <functional>
#include <string>

namespace {

// The core's caption of a money with its mnemonic on the word after "в":
// "в &рублях того года", "в &ценах 2027 года".
QString choice(estimate::Money money, int year)
{
    QString caption = QString::fromStdString(estimate::MoneyCaption(money, year));
    return caption.insert(caption.indexOf(QLatin1Char(' ')) + 1, QLatin1Char('&'));
}

// Per cent a year in the input's range. A keystroke the box refuses (a digit
// too many, a letter) is not lost in silence: `why` hears the reason, as the
// ПДС fields tell theirs, and an empty text once the box takes what is typed.
class PercentBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;
    std::function<void(const QString &)> why;

protected:
    QValidator::State validate(QString &text, int &pos) const override
    {
        const QValidator::State state = QSpinBox::validate(text, pos);
        if (why)
            why(state == QValidator::Invalid ? reasonFor(text) : QString());
        return state;
    }

private:
    QString reasonFor(QString text) const
    {
        text.remove(suffix()).remove(QLatin1Char(' ')).remove(QChar(0xA0));
        bool number = false;
        text.toLongLong(&number);
        if (!number)
            return QString::fromUtf8(estimate::RefusalText(estimate::Refusal::DigitsOnly));
        return QString::fromStdString(
            estimate::RangeRefusal(false, std::to_string(minimum()), std::to_string(maximum()) + "\u00A0%"));
    }
};

}  // namespace

MoneyBar::MoneyBar(QWidget *parent)
    : QWidget(parent), m_nominalButton(new QRadioButton(choice(estimate::Money::Nominal, 0), this)),
      m_todayButton(new QRadioButton(QStringLiteral("в &ценах года расчёта"), this)), m_inflation(new PercentBox(this)),
      m_inflationNote(new QLabel(this))
{
    const std::string_view inflation = estimate::Describe(estimate::Input::Inflation).caption;
    const QString inflationCaption = QString::fromUtf8(inflation.data(), static_cast<qsizetype>(inflation.size()));
    auto *inflationLabel = new QLabel(QLatin1Char('&') + inflationCaption + QLatin1Char(':'), this);
    m_inflation->setRange(estimate::range::Inflation.min, estimate::range::Inflation.max);
    m_inflation->setValue(estimate::range::Inflation.initial);
    m_inflation->setSuffix(QStringLiteral("\u00A0% в год"));
    m_inflation->setToolTip(QStringLiteral("Для сумм в ценах года расчёта; по умолчанию %1\u00A0% — цель Банка России")
                                .arg(estimate::range::Inflation.initial));
    m_inflation->setAccessibleName(inflationCaption + QStringLiteral(", % в год"));
    inflationLabel->setBuddy(m_inflation);
    m_nominalButton->setChecked(true);
    auto *group = new QButtonGroup(this);
    group->addButton(m_nominalButton);
    group->addButton(m_todayButton);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Суммы:"), this));
    layout->addWidget(m_nominalButton);
    layout->addWidget(m_todayButton);
    layout->addSpacing(16);
    layout->addWidget(inflationLabel);
    layout->addWidget(m_inflation);
    layout->addWidget(m_inflationNote);
    layout->addStretch(1);
    m_inflationNote->hide();
    static_cast<PercentBox *>(m_inflation)->why = [this](const QString &why) {
        m_inflationNote->setText(why);
        m_inflationNote->setVisible(!why.isEmpty());
    };

    connect(m_inflation, &QSpinBox::valueChanged, this, &MoneyBar::changed);
    connect(m_nominalButton, &QRadioButton::toggled, this, &MoneyBar::changed);
}

LedgerPresentation::Money MoneyBar::shownMoney() const
{
    return m_todayButton->isChecked() ? LedgerPresentation::Money::Today : LedgerPresentation::Money::Nominal;
}

int MoneyBar::inflation() const { return m_inflation->value(); }

void MoneyBar::setCalculationYear(int year) { m_todayButton->setText(choice(estimate::Money::Today, year)); }

QString MoneyBar::inflationNote() const { return m_inflationNote->isHidden() ? QString() : m_inflationNote->text(); }
