// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/moneybar.h"

#include "estimate/texts.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// The core's caption of a money with its mnemonic on the word after "в":
// "в &рублях того года", "в &ценах 2026 года".
QString choice(estimate::Money money, int year)
{
    QString caption = QString::fromStdString(estimate::MoneyCaption(money, year));
    return caption.insert(caption.indexOf(QLatin1Char(' ')) + 1, QLatin1Char('&'));
}

}  // namespace

MoneyBar::MoneyBar(QWidget *parent)
    : QWidget(parent), m_nominalButton(new QRadioButton(choice(estimate::Money::Nominal, 0), this)),
      m_todayButton(new QRadioButton(QStringLiteral("в &ценах года расчёта"), this)), m_inflation(new QSpinBox(this))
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
    layout->addStretch(1);

    connect(m_inflation, &QSpinBox::valueChanged, this, &MoneyBar::changed);
    connect(m_nominalButton, &QRadioButton::toggled, this, &MoneyBar::changed);
}

LedgerPresentation::Money MoneyBar::shownMoney() const
{
    return m_todayButton->isChecked() ? LedgerPresentation::Money::Today : LedgerPresentation::Money::Nominal;
}

int MoneyBar::inflation() const { return m_inflation->value(); }

void MoneyBar::setCalculationYear(int year) { m_todayButton->setText(choice(estimate::Money::Today, year)); }
