// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/ledgertext.h"

#include "estimate/insurancetexts.h"
#include "estimate/texts.h"

namespace {

QString fromUtf8(const std::string &text) { return QString::fromStdString(text); }

}  // namespace

QString inputsLine(const LedgerPresentation &p) { return fromUtf8(estimate::InputsLine(p.shownCalculation())); }

QString roundingRule() { return fromUtf8(estimate::RoundingRule(estimate::Money::Nominal, 0)); }

QString roundingRule(const LedgerPresentation &p)
{
    return fromUtf8(estimate::RoundingRule(p.shownMoney(), p.inputs().CurrentYear));
}

QString fromCore(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString partHeading(estimate::LedgerPart part, const LedgerPresentation &p)
{
    return fromUtf8(estimate::PartHeading(part, p.shownMoney(), p.inputs().CurrentYear));
}

QString nothingProjectedSentence(const LedgerPresentation &p)
{
    return fromUtf8(estimate::NothingProjectedSentence(p.shownCalculation(), p.decimalSeparator()));
}

QString chartDescription(const LedgerPresentation &p)
{
    return fromUtf8(estimate::ChartDescription(p.shownCalculation(), p.decimalSeparator()));
}

HandCheck handCheck(const LedgerPresentation &p) { return estimate::CheckByHand(p.shownCalculation()); }

QString workingHtml(const LedgerPresentation &p)
{
    return fromUtf8(estimate::WorkingHtml(p.shownCalculation(), p.decimalSeparator()));
}

QString rulesInForceHtml(const LedgerPresentation &p)
{
    return fromUtf8(estimate::RulesInForceHtml(p.shownCalculation(), p.decimalSeparator()));
}

QString noteHtml(estimate::DecimalSeparator separator) { return fromUtf8(estimate::NoteHtml(separator)); }

std::vector<ResultLine> resultLines(const LedgerPresentation &p)
{
    using Money = LedgerPresentation::Money;
    auto line = [&p](const QString &caption, auto figureOf) {
        return ResultLine{caption, p.roubles(figureOf(Money::Nominal)), p.roubles(figureOf(Money::Today))};
    };
    const auto caption = [](estimate::Result r) { return fromCore(estimate::Describe(r).caption); };
    // "По правилам N года: пенсия": the results under the rules in force,
    // each in one line with the title they stand under on the page.
    const estimate::RulesInForce &inForce = p.shownCalculation().inForce();
    const auto captionInForce = [&inForce](estimate::ResultInForce r) {
        QString c = fromCore(estimate::Describe(r).caption);
        c[0] = c[0].toLower();
        return QString::fromStdString(estimate::RulesInForceTitle(inForce)) + QStringLiteral(": ") + c;
    };
    const auto perMonth = [](std::int32_t months) { return QStringLiteral(" в месяц (%1 мес.)").arg(months); };
    std::vector<ResultLine> lines{
        line(caption(estimate::Result::SumPayment), [&p](Money m) { return p.results(m).sumPayment; }),
        line(caption(estimate::Result::Liability), [&p](Money m) { return p.results(m).liability; }),
        line(caption(estimate::Result::Pension) + perMonth(p.ledger().Rules.PayoutMonths),
             [&p](Money m) { return p.results(m).pension; }),
        // The answer under today's rules beside the estimate's own: no new
        // contributions, and how the savings would be paid.
        line(captionInForce(estimate::ResultInForce::Savings) +
                 (inForce.NewContributions.value ? QString() : QStringLiteral(" (без новых взносов)")),
             [&p](Money m) { return p.resultsInForce(m).liability; }),
        line(captionInForce(estimate::ResultInForce::Pension) + perMonth(inForce.PayoutMonths.value),
             [&p](Money m) { return p.resultsInForce(m).pension; }),
        ResultLine{captionInForce(estimate::ResultInForce::Payout), p.payoutFormInForce(), p.payoutFormInForce()},
    };
    const estimate::WholeAnswer &a = p.wholeAnswer();
    using estimate::InsuranceStatus;
    if (a.Insurance.Status != InsuranceStatus::Assigned && a.Insurance.Status != InsuranceStatus::NotAssigned)
        return lines;
    const auto amount = [&p](const estimate::Extended &v) { return p.roubles(LedgerPresentation::shown(v)); };
    const QString monthly = QStringLiteral(" в месяц");
    const QString insurance = fromUtf8(estimate::InsurancePensionLabel(a.Insurance.Year)) + monthly;
    if (a.Insurance.Status == InsuranceStatus::Assigned)
        lines.push_back({insurance, amount(a.Insurance.Nominal), amount(a.Insurance.Real)});
    else
        lines.push_back({insurance, notAssignedText(), notAssignedText()});
    // Without the insurance pension the whole one is the funded one alone;
    // with neither (the savings paid at once), there is no monthly pension to show.
    if (a.Insurance.Status == InsuranceStatus::Assigned || !a.Funded.PaidAtOnce)
        lines.push_back({fromUtf8(estimate::WholePensionLabel(a.Insurance.Year)) + monthly, amount(a.Whole.Nominal),
                         amount(a.Whole.Real)});
    return lines;
}

QString wholePensionNote(const LedgerPresentation &p)
{
    if (p.wholeAnswer().Insurance.Status == estimate::InsuranceStatus::Assigned)
        return QString();
    return fromUtf8(estimate::WholePensionSentence(p.inputs(), p.wholeAnswer(), p.decimalSeparator()));
}

QString insuranceTitle() { return QStringLiteral("Страховая пенсия"); }
QString notAssignedText() { return QStringLiteral("не назначается"); }

QString pointsText(std::int64_t thousandths, const QString &separator)
{
    QString text = QString::number(thousandths / 1000);
    if (const std::int64_t rest = thousandths % 1000) {
        QString digits = QString::number(1000 + rest).mid(1);
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += separator + digits;
    }
    return text;
}

QString insuranceHtml(const LedgerPresentation &p)
{
    return fromUtf8(estimate::InsuranceHtml(p.inputs(), p.insuranceInputs(), p.wholeAnswer(),
                                            estimate::RulesFor(p.inputs().CurrentYear), p.decimalSeparator()));
}

QString suggestedFileName(const estimate::EstimateInputs &inputs, const QString &suffix)
{
    return fromUtf8(estimate::CalculationName(inputs)) + QLatin1Char('.') + suffix;
}

QString comparisonFileName(const estimate::EstimateInputs &inputs)
{
    // The core's name with its first word ("расчёт") for what the file holds.
    const QString name = fromUtf8(estimate::CalculationName(inputs));
    return QStringLiteral("сравнение") + name.mid(name.indexOf(QLatin1Char('-'))) + QStringLiteral(".csv");
}
