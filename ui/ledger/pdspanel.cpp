// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/pdspanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using estimate::Input;
using estimate::PdsAmounts;

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QString caption(Input input)
{
    const estimate::InputDescription &d = estimate::Describe(input);
    return d.unit.empty() ? qs(d.caption) : qs(d.caption) + QStringLiteral(", ") + qs(d.unit);
}

QSpinBox *amountBox(Input input, QWidget *parent)
{
    const estimate::InputRange &range = estimate::Describe(input).range;
    auto *box = new QSpinBox(parent);
    box->setRange(int(range.min), int(range.max));
    box->setValue(int(range.initial));
    // Grouped as the amounts are, whatever the system's language.
    box->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    box->setGroupSeparatorShown(true);
    box->setSuffix(QStringLiteral("\u00A0₽"));
    box->setAccessibleName(qs(estimate::Describe(input).caption));
    return box;
}

struct RowDescription {
    PdsPanel::Row row;
    const char *caption;
    estimate::Extended PdsAmounts::*amount;
    bool part;  // indented: a part of the total or of the account
};
const RowDescription kRows[] = {
    {PdsPanel::Total, "Всего к выходу на пенсию", &PdsAmounts::Total, false},
    {PdsPanel::Kept, "накопления, оставленные в фонде", &PdsAmounts::Kept, true},
    {PdsPanel::Account, "счёт ПДС", &PdsAmounts::Account, true},
    {PdsPanel::Moved, "в нём переведённые накопления с доходом", &PdsAmounts::MovedWithGrowth, true},
    {PdsPanel::Own, "в нём свои взносы", &PdsAmounts::Own, true},
    {PdsPanel::Cofinancing, "в нём софинансирование государства", &PdsAmounts::Cofinancing, true},
    {PdsPanel::InvestmentIncome, "в нём инвестиционный доход на взносы", &PdsAmounts::InvestmentIncome, true},
    {PdsPanel::Refunds, "Налоговые вычеты за все годы (возвращают вам, не на счёт)", &PdsAmounts::Refunds, false},
    {PdsPanel::Pension, "Пенсия в месяц: итог ÷ 270, для примера", &PdsAmounts::Pension, false},
};
static_assert(std::size(kRows) == PdsPanel::RowCount);

// As of early 2026; each with where it is stated.
const char kFacts[] =
    "<ul style=\"margin-left:0; -qt-list-indent:1\">"
    "<li>Перевод необратим: накопления уплачиваются в ПДС одним взносом участника, и накопительная пенсия из них "
    "больше не формируется. Накопления переходят на следующий год; если они в СФР или другом фонде, их сначала "
    "переводят в НПФ, который ведёт ПДС. Перевод раньше 5 лет в фонде может лишить инвестиционного дохода. "
    "<i>(Федеральный закон от 25.12.2023 № 632-ФЗ; 76.ru, 26.11.2025; vc.ru, 2025)</i></li>"
    "<li>Гарантия: если фонд прекратит работу до начала выплат, переведённые накопления и софинансирование с "
    "доходом гарантированы полностью, свои взносы с доходом — до 2,8\u00A0млн\u00A0₽. "
    "<i>(klimovo-avangard.ru, 29.12.2025; tbank.ru)</i></li>"
    "<li>Выплаты: единовременно, срочные (не меньше 5 лет, ежемесячно) или пожизненные ежемесячные. Размер "
    "пожизненной выплаты устанавливает фонд; пенсия в таблице — только пример. "
    "<i>(vtbnpf.ru; sravni.ru)</i></li>"
    "<li>Начать выплаты можно через 15 лет участия или с 55 лет (женщины) и 60 лет (мужчины), что наступит "
    "раньше; в особых жизненных ситуациях — раньше. <i>(vtbnpf.ru; nekl-mouzvr.ucoz.ru, 08.10.2024)</i></li>"
    "<li>Софинансирование: до 36\u00A0000\u00A0₽ в год в течение 10 лет при своих взносах от 2\u00A0000\u00A0₽ "
    "в год; при среднем доходе до 80\u00A0000\u00A0₽ в месяц — 1\u00A0₽ на 1\u00A0₽ своих взносов, до "
    "150\u00A0000\u00A0₽ — 1\u00A0₽ на 2\u00A0₽, выше — 1\u00A0₽ на 4\u00A0₽. Переведённые накопления своими "
    "взносами не считаются. Приходит на следующий год после взносов. "
    "<i>(vedomosti.ru, 30.12.2025; dp.ru, 04.02.2025; finance.rambler.ru, 29.08.2025)</i></li>"
    "<li>Налоговый вычет — со своих взносов до 400\u00A0000\u00A0₽ в год по вашей ставке НДФЛ. "
    "<i>(vtbnpf.ru; news.ru, 20.02.2026)</i></li>"
    "</ul>";

QLabel *cellLabel(QWidget *parent, Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

}  // namespace

PdsPanel::PdsPanel(QWidget *parent)
    : QGroupBox(QStringLiteral("Оставить или перевести в ПДС"), parent),
      m_monthly(amountBox(Input::PdsMonthly, this)),
      m_income(amountBox(Input::Income, this)),
      m_taxRate(new QComboBox(this)),
      m_move(new QCheckBox(qs(estimate::Describe(Input::Move).caption), this))
{
    for (const std::int32_t rate : estimate::kTaxRates)
        m_taxRate->addItem(QStringLiteral("%1\u00A0%").arg(rate), rate);
    m_taxRate->setCurrentIndex(m_taxRate->findData(int(estimate::range::TaxRate.initial)));
    m_taxRate->setAccessibleName(qs(estimate::Describe(Input::TaxRate).caption));
    m_move->setChecked(estimate::range::Move.initial != 0);

    auto *layout = new QVBoxLayout(this);
    auto *lead = new QLabel(
        QStringLiteral("Программа долгосрочных сбережений (ПДС): накопления можно перевести в негосударственный "
                       "фонд, который ведёт ПДС, и платить туда свои взносы; государство добавляет "
                       "софинансирование. Накопления и доходность фонда — из расчёта выше."),
        this);
    lead->setWordWrap(true);
    layout->addWidget(lead);

    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(caption(Input::PdsMonthly), m_monthly);
    form->addRow(caption(Input::Income), m_income);
    form->addRow(caption(Input::TaxRate), m_taxRate);
    form->addRow(QString(), m_move);
    layout->addLayout(form);

    m_reached = new QLabel(this);
    m_reached->setWordWrap(true);
    m_reached->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_reached);

    m_heading = new QLabel(this);
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    layout->addWidget(m_heading);

    m_table = new QWidget(this);
    m_grid = new QGridLayout(m_table);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(16);
    m_grid->setColumnStretch(0, 3);
    m_grid->addWidget(cellLabel(m_table, Qt::AlignLeft), 0, 0);
    for (int c = 0; c < int(estimate::kPdsChoices.size()); ++c) {
        QLabel *heading = cellLabel(m_table, Qt::AlignRight);
        heading->setWordWrap(true);
        heading->setFont(bold);
        heading->setText(QStringLiteral("%1. %2").arg(c + 1).arg(qs(estimate::kPdsChoices[std::size_t(c)].caption)));
        m_grid->addWidget(heading, 0, c + 1);
        m_grid->setColumnStretch(c + 1, 2);
    }
    for (const RowDescription &r : kRows) {
        QLabel *label = cellLabel(m_table, Qt::AlignLeft);
        label->setText(r.part ? QStringLiteral("    ") + QString::fromUtf8(r.caption) : QString::fromUtf8(r.caption));
        label->setWordWrap(true);
        // Room for a part's caption on one or two lines.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("    в нём инвестиционный доход")));
        if (r.row == Total)
            label->setFont(bold);
        m_grid->addWidget(label, r.row + 1, 0);
        for (int c = 0; c < int(estimate::kPdsChoices.size()); ++c) {
            QLabel *cell = cellLabel(m_table, Qt::AlignRight);
            if (r.row == Total)
                cell->setFont(bold);
            m_grid->addWidget(cell, r.row + 1, c + 1);
        }
    }
    layout->addWidget(m_table);

    m_sameSum = new QLabel(this);
    m_sameSum->setWordWrap(true);
    m_sameSum->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_sameSum);
    m_facts = new QLabel(QString::fromUtf8(kFacts), this);
    m_facts->setWordWrap(true);
    m_facts->setTextFormat(Qt::RichText);
    m_facts->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_facts);

    connect(m_monthly, &QSpinBox::valueChanged, this, &PdsPanel::recalculate);
    connect(m_income, &QSpinBox::valueChanged, this, &PdsPanel::recalculate);
    connect(m_taxRate, &QComboBox::currentIndexChanged, this, &PdsPanel::recalculate);
    connect(m_move, &QCheckBox::toggled, this, &PdsPanel::recalculate);
}

void PdsPanel::showFor(std::shared_ptr<const LedgerPresentation> presentation)
{
    m_presentation = std::move(presentation);
    recalculate();
}

estimate::PdsInputs PdsPanel::pdsInputs() const
{
    estimate::PdsInputs pds;
    pds.MonthlyContribution = m_monthly->value();
    pds.Income = m_income->value();
    pds.TaxRate = m_taxRate->currentData().toInt();
    pds.Move = m_move->isChecked();
    return pds;
}

void PdsPanel::recalculate()
{
    if (!m_presentation)
        return;
    const LedgerPresentation &p = *m_presentation;
    const estimate::PdsInputs pds = pdsInputs();
    m_comparison = estimate::ComparePds(p.inputs(), pds);
    const bool reached = m_comparison.Years <= 0;
    m_reached->setVisible(reached);
    m_reached->setText(reached ? QStringLiteral("Год выхода на пенсию (%1) уже наступил: сравнивать нечего.")
                                     .arg(m_comparison.RetirementYear)
                               : QString());
    m_heading->setVisible(!reached);
    m_table->setVisible(!reached);
    m_sameSum->setVisible(!reached);
    if (reached)
        return;
    m_heading->setText(QStringLiteral("К %1 году (год выхода на пенсию), %2")
                           .arg(m_comparison.RetirementYear)
                           .arg(p.moneyCaption()));
    const estimate::PdsChoice chosen = m_comparison.Chosen(pds).choice.choice;
    for (int c = 0; c < int(m_comparison.Columns.size()); ++c) {
        const estimate::PdsColumn &column = m_comparison.Columns[std::size_t(c)];
        const PdsAmounts &amounts = p.todaysMoney() ? column.Real : column.Nominal;
        auto *heading = qobject_cast<QLabel *>(m_grid->itemAtPosition(0, c + 1)->widget());
        QFont font = heading->font();
        font.setUnderline(column.choice.choice == chosen);
        heading->setFont(font);
        heading->setToolTip(column.choice.choice == chosen ? QStringLiteral("Ваш выбор") : QString());
        for (const RowDescription &r : kRows)
            qobject_cast<QLabel *>(m_grid->itemAtPosition(r.row + 1, c + 1)->widget())
                ->setText(p.roubles(LedgerPresentation::shown(amounts.*r.amount)));
    }
    m_sameSum->setText(
        QStringLiteral("При одной доходности варианты 1 и 4 дают одну и ту же сумму: сам перевод меняет не сумму, "
                       "а форму и сроки выплат, гарантию и наследование. Сумму меняют доходность фонда, свои взносы "
                       "и софинансирование. Софинансирование здесь учтено в том году, когда уплачены взносы; на деле "
                       "оно приходит на следующий год. Выплаты из ПДС возможны с %1 года (подчёркнут ваш выбор).")
            .arg(m_comparison.FirstPayoutYear));
}

QString PdsPanel::cellText(Row row, int column) const
{
    if (!tableShown())
        return QString();
    QLayoutItem *item = m_grid->itemAtPosition(row + 1, column + 1);
    auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
    return label ? label->text() : QString();
}

QString PdsPanel::headingText(int column) const
{
    QLayoutItem *item = m_grid->itemAtPosition(0, column + 1);
    auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
    return label ? label->text() : QString();
}

bool PdsPanel::tableShown() const { return !m_table->isHidden(); }

QString PdsPanel::reachedText() const { return m_reached->isHidden() ? QString() : m_reached->text(); }
