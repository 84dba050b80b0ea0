// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/pdspanel.h"

#include "estimate/pdstexts.h"
#include "ui/ledger/explainingspinbox.h"
#include "ui/ledger/pdschart.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QSpinBox>
#include <QVBoxLayout>

#include <functional>
#include <tuple>

namespace {

using estimate::Input;
using estimate::PdsAmounts;

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QString caption(Input input)
{
    const estimate::InputDescription &d = estimate::Describe(input);
    return d.unit.empty() ? qs(d.caption) : qs(d.caption) + QStringLiteral(", ") + qs(d.unit);
}

// Whole roubles in the input's range. A keystroke the box refuses (a digit
// too many, a minus, kopecks, a letter) is not lost in silence: `why` hears
// the reason, and an empty text once the box takes what is typed.
class RoublesBox : public ExplainingSpinBox {
public:
    RoublesBox(Input input, QWidget *parent) : ExplainingSpinBox(parent)
    {
        const estimate::InputRange &range = estimate::Describe(input).range;
        setRange(int(range.min), int(range.max));
        setValue(int(range.initial));
        // Grouped as the amounts are, whatever the system's language.
        setLocale(QLocale(QLocale::Russian, QLocale::Russia));
        setGroupSeparatorShown(true);
        setSuffix(QStringLiteral("\u00A0₽"));
        setAccessibleName(qs(estimate::Describe(input).caption));
    }

protected:
    QString reasonFor(QString text) const override
    {
        text.remove(suffix()).remove(locale().groupSeparator()).remove(QLatin1Char(' ')).remove(QChar(0xA0));
        if (text.contains(QLatin1Char('-')))
            return qs(estimate::RefusalText(estimate::Refusal::Negative));
        if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('.')))
            return qs(estimate::RefusalText(estimate::Refusal::WholeRoubles));
        bool number = false;
        text.toLongLong(&number);
        if (!number)
            return qs(estimate::RefusalText(estimate::Refusal::DigitsOnly));
        return QString::fromStdString(estimate::RangeRefusal(true, locale().toString(minimum()).toStdString(),
                                                             locale().toString(maximum()).toStdString()));
    }
};

static_assert(estimate::kPdsAmounts.size() == PdsPanel::RowCount);

// The core's list, indented as the window's other lists are.
QString factsHtml(const estimate::PdsComparison &c, estimate::DecimalSeparator separator)
{
    return QString::fromStdString(estimate::PdsFactsHtml(c, separator))
        .replace(QStringLiteral("<ul>"), QStringLiteral("<ul style=\"margin-left:0; -qt-list-indent:1\">"));
}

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
      m_monthly(new RoublesBox(Input::PdsMonthly, this)), m_income(new RoublesBox(Input::Income, this)),
      m_taxRate(new QComboBox(this)), m_move(new QCheckBox(qs(estimate::Describe(Input::Move).caption), this))
{
    for (const std::int32_t rate : estimate::kTaxRates)
        m_taxRate->addItem(QStringLiteral("%1\u00A0%").arg(rate), rate);
    m_taxRate->setCurrentIndex(m_taxRate->findData(int(estimate::range::TaxRate.initial)));
    m_taxRate->setAccessibleName(qs(estimate::Describe(Input::TaxRate).caption));
    m_move->setChecked(estimate::range::Move.initial != 0);

    auto *layout = new QVBoxLayout(this);
    auto *lead = new QLabel(qs(estimate::PdsLead()), this);
    lead->setWordWrap(true);
    layout->addWidget(lead);

    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // A caption over its field where the two don't fit side by side.
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    // Under each amount, why a keystroke was refused.
    for (const auto &[input, box, note] : {std::tuple(Input::PdsMonthly, m_monthly, &m_monthlyNote),
                                           std::tuple(Input::Income, m_income, &m_incomeNote)}) {
        form->addRow(caption(input), box);
        // One short line: wrapped, it would take the field's narrow width.
        auto *label = new QLabel(this);
        label->hide();
        form->addRow(QString(), label);
        *note = label;
        static_cast<RoublesBox *>(box)->why = [label](const QString &why) {
            label->setText(why);
            label->setVisible(!why.isEmpty());
        };
    }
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
    m_heading->setWordWrap(true);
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
    for (int row = 0; row < RowCount; ++row) {
        const estimate::PdsAmountDescription &r = estimate::kPdsAmounts[std::size_t(row)];
        QLabel *label = cellLabel(m_table, Qt::AlignLeft);
        const QString text = QString::fromStdString(
            estimate::PdsAmountCaption(r, estimate::RulesFor(estimate::NewestRulesYear()).Pds()));
        label->setText(r.part ? QStringLiteral("    ") + text : text);
        label->setWordWrap(true);
        // Room for a part's longest word: on a narrow page the captions
        // wrap, the amounts never.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("    инвестиционный")));
        if (row == Total)
            label->setFont(bold);
        m_grid->addWidget(label, row + 1, 0);
        for (int c = 0; c < int(estimate::kPdsChoices.size()); ++c) {
            QLabel *cell = cellLabel(m_table, Qt::AlignRight);
            if (row == Total)
                cell->setFont(bold);
            m_grid->addWidget(cell, row + 1, c + 1);
        }
    }
    layout->addWidget(m_table);

    m_chartHeading = new QLabel(this);
    m_chartHeading->setFont(bold);
    m_chartHeading->setWordWrap(true);
    layout->addWidget(m_chartHeading);
    m_chart = new PdsChart;
    m_chartView = new QChartView(m_chart, this);
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumHeight(280);
    m_chartView->setAccessibleName(QStringLiteral("График: накопления и счёт ПДС по годам"));
    layout->addWidget(m_chartView);
    // The lines' names under the chart, one a line: the chart's own legend puts
    // them side by side and cuts both, the ways' numbers first, when narrow.
    m_chart->legend()->hide();
    m_chartKey = new QLabel(this);
    m_chartKey->setWordWrap(true);
    m_chartKey->setTextFormat(Qt::RichText);
    m_chartKey->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_chartKey);

    m_facts = new QLabel(this);
    m_facts->setWordWrap(true);
    m_facts->setTextFormat(Qt::RichText);
    m_facts->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_facts);

    connect(m_monthly, &QSpinBox::valueChanged, this, &PdsPanel::recalculate);
    connect(m_income, &QSpinBox::valueChanged, this, &PdsPanel::recalculate);
    connect(m_taxRate, &QComboBox::currentIndexChanged, this, &PdsPanel::recalculate);
    connect(m_move, &QCheckBox::toggled, this, &PdsPanel::recalculate);
}

QString PdsPanel::chartKey() const { return m_chartKey->text(); }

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
    // The rules' figures in the captions and the hint are those of the calculation year.
    m_income->setToolTip(QString::fromStdString(estimate::PdsIncomeHint(m_comparison.Rules)));
    for (int row = 0; row < RowCount; ++row) {
        const estimate::PdsAmountDescription &r = estimate::kPdsAmounts[std::size_t(row)];
        const QString text = QString::fromStdString(estimate::PdsAmountCaption(r, m_comparison.Rules));
        if (auto *label = qobject_cast<QLabel *>(m_grid->itemAtPosition(row + 1, 0)->widget()))
            label->setText(r.part ? QStringLiteral("    ") + text : text);
    }
    const bool reached = m_comparison.Years <= 0;
    m_reached->setVisible(reached);
    m_reached->setText(reached ? QString::fromStdString(estimate::PdsReachedSentence(m_comparison)) : QString());
    m_heading->setVisible(!reached);
    m_table->setVisible(!reached);
    m_chartView->setVisible(!reached);
    m_chartKey->setVisible(!reached);
    m_chartHeading->setVisible(!reached);
    m_facts->setText(factsHtml(m_comparison, p.decimalSeparator()));
    if (reached)
        return;
    m_chart->setBalances(p, pds);
    const std::vector<estimate::PdsYear> &years = m_chart->balances();
    const auto money = [&p](const estimate::Extended &nominal, const estimate::Extended &real) {
        return p.roubles(LedgerPresentation::shown(p.todaysMoney() ? real : nominal));
    };
    const bool account = m_chart->account()->isVisible();
    m_chartView->setAccessibleDescription(
        QStringLiteral("С %1 по %2 год: накопления, если их оставить, вырастают до %3%4.")
            .arg(years.front().Year)
            .arg(years.back().Year)
            .arg(money(years.back().Kept, years.back().RealKept),
                 account ? QStringLiteral(", счёт ПДС при вашем выборе — до %1")
                               .arg(money(years.back().Account, years.back().RealAccount))
                         : QString()));
    m_chartHeading->setText(QString::fromStdString(estimate::PdsChartHeading(m_comparison, p.shownMoney())));
    QString key;
    for (const QLineSeries *line : {m_chart->kept(), m_chart->account()})
        if (line->isVisible())
            key += QStringLiteral("%1<span style=\"color:%2\"><b>━━</b></span> %3")
                       .arg(key.isEmpty() ? QString() : QStringLiteral("<br>"), line->pen().color().name(),
                            line->name().toHtmlEscaped());
    m_chartKey->setText(key);
    m_heading->setText(QString::fromStdString(estimate::PdsTableHeading(m_comparison, p.shownMoney())) +
                       QStringLiteral("; подчёркнут ваш выбор"));
    const estimate::PdsChoice chosen = m_comparison.Chosen(pds).choice.choice;
    for (int c = 0; c < int(m_comparison.Columns.size()); ++c) {
        const estimate::PdsColumn &column = m_comparison.Columns[std::size_t(c)];
        const PdsAmounts &amounts = p.todaysMoney() ? column.Real : column.Nominal;
        auto *heading = qobject_cast<QLabel *>(m_grid->itemAtPosition(0, c + 1)->widget());
        QFont font = heading->font();
        font.setUnderline(column.choice.choice == chosen);
        heading->setFont(font);
        heading->setToolTip(column.choice.choice == chosen ? QStringLiteral("Ваш выбор") : QString());
        for (int row = 0; row < RowCount; ++row)
            qobject_cast<QLabel *>(m_grid->itemAtPosition(row + 1, c + 1)->widget())
                ->setText(
                    p.roubles(LedgerPresentation::shown(amounts.*estimate::kPdsAmounts[std::size_t(row)].amount)));
    }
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

QString PdsPanel::factsText() const { return m_facts->text(); }

QString PdsPanel::rowCaption(Row row) const
{
    QLayoutItem *item = m_grid->itemAtPosition(row + 1, 0);
    auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
    return label ? label->text().trimmed() : QString();
}

QString PdsPanel::monthlyNote() const { return m_monthlyNote->isHidden() ? QString() : m_monthlyNote->text(); }
QString PdsPanel::incomeNote() const { return m_incomeNote->isHidden() ? QString() : m_incomeNote->text(); }

QString PdsPanel::tableHeading() const { return m_heading->isHidden() ? QString() : m_heading->text(); }
