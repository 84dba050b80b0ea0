// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/moneybar.h"

#include "estimate/texts.h"
#include "ui/ledger/explainingspinbox.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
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

// Per cent a year in the input's range, with one decimal as people write it
// ("4,5" or "4.5"); its value in tenths of a per cent. A keystroke the box
// refuses (a digit too many, a second decimal, a letter) is not lost in
// silence: `why` hears the reason, as the ПДС fields tell theirs, and an
// empty text once the box takes what is typed.
class PercentBox : public ExplainingSpinBox {
public:
    using ExplainingSpinBox::ExplainingSpinBox;

protected:
    QString textFromValue(int tenths) const override
    {
        const QString whole = QString::number(tenths / estimate::kTenthsPerPercent);
        return tenths % estimate::kTenthsPerPercent ? whole + QLatin1Char(',') + QString::number(tenths % 10) : whole;
    }
    int valueFromText(const QString &text) const override
    {
        const QString t = bare(text).replace(QLatin1Char('.'), QLatin1Char(','));
        const qsizetype comma = t.indexOf(QLatin1Char(','));
        const int whole = (comma < 0 ? t : t.left(comma)).toInt();
        const int tenth = comma < 0 || comma + 1 >= t.size() ? 0 : t.mid(comma + 1, 1).toInt();
        return whole * estimate::kTenthsPerPercent + tenth;
    }
    QValidator::State validate(QString &text, int &) const override
    {
        const QString t = bare(text);
        QString reason;
        QValidator::State state = QValidator::Acceptable;
        static const QRegularExpression number(QStringLiteral("^\\d*([.,]\\d*)?$"));
        const QRegularExpressionMatch m = number.match(t);
        if (t.isEmpty()) {
            state = QValidator::Intermediate;
        } else if (!m.hasMatch()) {
            state = QValidator::Invalid;
            reason = QString::fromUtf8(estimate::RefusalText(estimate::Refusal::DigitsOnly));
        } else if (m.capturedLength(1) > 2) {
            state = QValidator::Invalid;
            reason = QString::fromUtf8(estimate::RefusalText(estimate::Refusal::OneDecimal));
        } else if (valueFromText(t) > maximum() || (m.capturedLength(1) == 0 && t.size() > 2)) {
            state = QValidator::Invalid;
            reason = QString::fromStdString(estimate::RangeRefusal(
                false, textFromValue(minimum()).toStdString(), textFromValue(maximum()).toStdString() + "\u00A0%"));
        } else if (t.endsWith(QLatin1Char(',')) || t.endsWith(QLatin1Char('.')) || valueFromText(t) < minimum()) {
            state = QValidator::Intermediate;
        }
        tell(reason);
        return state;
    }
    void fixup(QString &) const override {}

private:
    QString bare(QString text) const
    {
        return text.remove(suffix()).remove(QLatin1Char(' ')).remove(QChar(0xA0));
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
    m_inflation->setRange(estimate::range::Inflation.min * estimate::kTenthsPerPercent,
                          estimate::range::Inflation.max * estimate::kTenthsPerPercent);
    m_inflation->setValue(estimate::range::Inflation.initial * estimate::kTenthsPerPercent);
    // A step of a whole per cent, as the arrows go.
    m_inflation->setSingleStep(estimate::kTenthsPerPercent);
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
