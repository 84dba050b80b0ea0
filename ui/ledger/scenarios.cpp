// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/scenarios.h"

#include "estimate/amount.h"
#include "estimate/csv.h"
#include "estimate/texts.h"
#include "ui/ledger/ledgertext.h"

using Money = LedgerPresentation::Money;

namespace {

const QString kNbsp = QStringLiteral("\u00A0");
// Thousands of roubles as the inputs line and the document write them
// ("тыс. ₽"), not as the main window's captions ("т. р.").
const QString kThousands =
    QString::fromUtf8(estimate::ScaleWordOf(3).data(), qsizetype(estimate::ScaleWordOf(3).size())) +
    QString::fromUtf8(estimate::kRoubleSign.data(), qsizetype(estimate::kRoubleSign.size()));

QString captionOf(estimate::Input input)
{
    const estimate::InputDescription &d = estimate::Describe(input);
    QString caption = QString::fromUtf8(d.caption.data(), static_cast<qsizetype>(d.caption.size()));
    if (d.unit == "т. р.")
        caption += QStringLiteral(", ") + kThousands;
    else if (!d.unit.empty())
        caption += QStringLiteral(", ") + QString::fromUtf8(d.unit.data(), static_cast<qsizetype>(d.unit.size()));
    return caption;
}

QString resultCaption(estimate::Result result)
{
    const std::string_view caption = estimate::Describe(result).caption;
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

// "правила 2002 года", or those in force: "правила N года".
QString rulesCaption(const LedgerPresentation &p, bool inForce)
{
    const std::optional<estimate::RulesChoice> choice =
        estimate::FindRules(inForce ? estimate::kInForceRulesKey : estimate::kOwnRulesKey, p.inputs().CurrentYear);
    return QString::fromStdString(choice->caption);
}

// One column: the inputs, then the results in both moneys, then the pension
// under the rules in force.
std::vector<ComparisonCell> column(const LedgerPresentation &p, bool inForce)
{
    const estimate::EstimateInputs &in = p.inputs();
    std::vector<ComparisonCell> cells;
    for (const estimate::InputDescription &d : estimate::kInputs) {
        if (d.input == estimate::Input::Sex)
            cells.push_back({in.IsMale ? QStringLiteral("м") : QStringLiteral("ж"), {}});
        else
            cells.push_back({QString::number(in.*d.member), {}});
    }
    cells.push_back({rulesCaption(p, inForce), {}});
    for (const Money money : {Money::Nominal, Money::Today}) {
        const LedgerPresentation::Results &r = inForce ? p.resultsInForce(money) : p.results(money);
        cells.push_back({{}, r.sumPayment});
        cells.push_back({{}, r.liability});
        cells.push_back({{}, r.pension});
    }
    // The payout in force of this scenario, whichever rules its column shows.
    for (const Money money : {Money::Nominal, Money::Today})
        cells.push_back({{}, p.resultsInForce(money).liability});
    for (const Money money : {Money::Nominal, Money::Today})
        cells.push_back({{}, p.resultsInForce(money).pension});
    cells.push_back({p.payoutFormInForce(), {}});
    // The insurance pension under the same rules in every column, and the whole pension with it.
    const estimate::InsuranceInputs &statement = p.insuranceInputs();
    const estimate::WholeAnswer &a = p.wholeAnswer();
    cells.push_back({statement.PointsThousandths ? pointsText(*statement.PointsThousandths, p.separator())
                                                 : QStringLiteral("не указаны"),
                     {}});
    cells.push_back({QString::number(statement.RecordYears), {}});
    cells.push_back({QString::number(a.Insurance.Year), {}});
    const bool assigned = a.Insurance.Status == estimate::InsuranceStatus::Assigned;
    const bool computed = assigned || a.Insurance.Status == estimate::InsuranceStatus::NotAssigned;
    const QString missing = computed ? notAssignedText() : QStringLiteral("нужны баллы");
    for (const Money money : {Money::Nominal, Money::Today}) {
        if (assigned)
            cells.push_back(
                {{}, LedgerPresentation::shown(money == Money::Today ? a.Insurance.Real : a.Insurance.Nominal)});
        else
            cells.push_back({missing, {}});
    }
    for (const Money money : {Money::Nominal, Money::Today}) {
        if (computed)
            cells.push_back({{}, LedgerPresentation::shown(money == Money::Today ? a.Whole.Real : a.Whole.Nominal)});
        else
            cells.push_back({missing, {}});
    }
    return cells;
}

}  // namespace

QString defaultScenarioName(const estimate::EstimateInputs &in, const estimate::InsuranceInputs &insurance,
                            const QString &separator)
{
    QString name = QStringLiteral("%1 %2").arg(in.IsMale ? QStringLiteral("М") : QStringLiteral("Ж")).arg(in.BirthYear);
    if (estimate::SalaryCounts(in.BirthYear))
        name += QStringLiteral(", %1").arg(in.Salary) + kNbsp + kThousands;
    // A rate in tenths of a per cent, its decimal only when it has one.
    const auto rate = [&separator](std::int64_t tenths) {
        QString text = QString::number(tenths / estimate::kTenthsPerPercent);
        if (tenths % estimate::kTenthsPerPercent)
            text += separator + QString::number(tenths % estimate::kTenthsPerPercent);
        return text + kNbsp + QLatin1Char('%');
    };
    // The fund's yield, not an income (the ПДС's «Средний доход» is one).
    name += QStringLiteral(", доходность ") + rate(estimate::YieldTenths(in));
    const std::int64_t inflation = estimate::InflationTenths(in);
    if (inflation != estimate::range::Inflation.initial * estimate::kTenthsPerPercent)
        name += QStringLiteral(", инфл. ") + rate(inflation);
    if (insurance.PointsThousandths)
        name += QStringLiteral(", баллы %1, стаж %2")
                    .arg(pointsText(*insurance.PointsThousandths, separator))
                    .arg(insurance.RecordYears);
    return name;
}

Comparison compare(const std::vector<Scenario> &scenarios, const LedgerPresentation &shown)
{
    Comparison c;
    for (const estimate::InputDescription &d : estimate::kInputs)
        c.rows << captionOf(d.input);
    c.rows << QStringLiteral("Правила");
    for (const Money money : {Money::Nominal, Money::Today}) {
        const QString in = QStringLiteral(", ") + shown.moneyCaption(money);
        c.rows << resultCaption(estimate::Result::SumPayment) + in << resultCaption(estimate::Result::Liability) + in
               << QStringLiteral("Пенсия в месяц") + in;
    }
    const estimate::RulesInForce &inForce = shown.shownCalculation().inForce();
    const auto captionInForce = [&inForce](estimate::ResultInForce r) {
        return QString::fromStdString(estimate::RulesInForceCaption(r, inForce));
    };
    for (const auto result : {estimate::ResultInForce::Savings, estimate::ResultInForce::Pension})
        for (const Money money : {Money::Nominal, Money::Today})
            c.rows << captionInForce(result) + QStringLiteral(", ") + shown.moneyCaption(money);
    c.rows << captionInForce(estimate::ResultInForce::Payout);
    for (const estimate::InputDescription &d : estimate::kInsuranceInputs)
        c.rows << captionOf(d.input);
    c.rows << QStringLiteral("Год страховой пенсии");
    for (const QString &what : {QStringLiteral("Страховая пенсия в месяц"), QStringLiteral("Вся пенсия в месяц")})
        for (const Money money : {Money::Nominal, Money::Today})
            c.rows << what + QStringLiteral(", ") + shown.moneyCaption(money);
    c.cells.assign(static_cast<std::size_t>(c.rows.size()), {});
    auto add = [&c](const QString &name, const std::vector<ComparisonCell> &cells) {
        c.columns << name;
        for (std::size_t r = 0; r < cells.size(); ++r)
            c.cells[r].push_back(cells[r]);
    };
    for (const Scenario &s : scenarios)
        add(s.name, column(*s.presentation, false));
    QString title = rulesCaption(shown, true);
    title[0] = title[0].toUpper();
    add(title, column(shown, true));
    return c;
}

QString cellText(const LedgerPresentation &p, const ComparisonCell &cell, LedgerPresentation::Style style)
{
    return cell.amount ? p.text(*cell.amount, style) : cell.text;
}

QString comparisonTsv(const Comparison &c, const LedgerPresentation &p)
{
    QString out = QString() + QLatin1Char('\t') + c.columns.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (qsizetype r = 0; r < c.rows.size(); ++r) {
        QStringList line{c.rows[r]};
        for (const ComparisonCell &cell : c.cells[static_cast<std::size_t>(r)])
            line << cellText(p, cell, LedgerPresentation::Style::Plain);
        out += line.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return out;
}

std::string comparisonCsv(const Comparison &c, estimate::DecimalSeparator separator)
{
    std::string out;
    estimate::CsvWriter csv(estimate::CsvDialect::Spreadsheet(separator), out);
    csv.begin();
    csv.empty();
    for (const QString &name : c.columns)
        csv.field(name.toStdString());
    csv.endRow();
    for (qsizetype r = 0; r < c.rows.size(); ++r) {
        csv.field(c.rows[r].toStdString());
        for (const ComparisonCell &cell : c.cells[static_cast<std::size_t>(r)]) {
            if (cell.amount)
                csv.figure(*cell.amount);
            else
                csv.field(cell.text.toStdString());
        }
        csv.endRow();
    }
    return out;
}
