// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/ledgertext.h"

#include "ui/ledger/handcalc.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>

using Style = LedgerPresentation::Style;

namespace {

const QString kNbsp = QStringLiteral("\u00A0");

// A number or an amount that must not break across lines. Qt's HTML parser
// turns U+202F (the digit grouping) into an ordinary space, except where
// white space is kept as written.
QString nobreak(const QString &text)
{
    return QStringLiteral("<span style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</span>");
}

// The 2026 pension paid at once, a month: the share of the subsistence
// minimum, in kopecks (1628,80).
estimate::Kopecks lumpSumThreshold2026()
{
    const long long kopecks =
        static_cast<long long>(estimate::kSubsistenceMinimum2026) * estimate::kLumpSumSharePercent;
    return {kopecks / 100, static_cast<std::int32_t>(kopecks % 100)};
}

QString percent(long long value) { return QString::number(value) + kNbsp + QLatin1Char('%'); }

QString thousands(long long value)
{
    return QString::number(value) + kNbsp + QStringLiteral("тыс.") + LedgerPresentation::kCurrency;
}

// (percent / 100) + 1 as a person writes it: 8 -> "1,08".
QString growthText(int percentValue, const QString &separator)
{
    return QString::number(1 + percentValue / 100) + separator +
           QStringLiteral("%1").arg(percentValue % 100, 2, 10, QLatin1Char('0'));
}

// A product worked on a hand calculator from the shown amount, against the
// figure the table shows for it.
struct Product {
    QString text;        // "559 312,13 × 6 % = 33 558,7278 ≈ 33 558,73"
    bool exact = false;  // the table shows what the calculator rounds to
    long long missKopecks = 0;
    estimate::Kopecks rounded;
};

Product handProduct(const LedgerPresentation &p, estimate::Kopecks amount, int rate, estimate::Kopecks shownResult)
{
    const handcalc::Wide exact = handcalc::timesPercent(amount, rate);
    Product r;
    r.rounded = handcalc::roundToKopecks(exact);
    const QString group = LedgerPresentation::kGroup;
    const QString exactText = handcalc::format(exact, p.separator(), group);
    const QString roundedText = p.text(r.rounded, Style::Grouped);
    r.text = nobreak(p.text(amount, Style::Grouped)) + QStringLiteral(" × ") + percent(rate) + QStringLiteral(" = ") +
             nobreak(exactText);
    if (exactText != roundedText)
        r.text += QStringLiteral(" ≈ ") + nobreak(roundedText);
    r.missKopecks = handcalc::kopecksApart(r.rounded, shownResult);
    r.exact = r.missKopecks == 0;
    return r;
}

// ", как в таблице" or why the table shows another kopeck.
QString comparison(const LedgerPresentation &p, const Product &product, const estimate::ShownFigure &shownFigure,
                   const QString &whatItIs)
{
    if (product.exact)
        return QStringLiteral(", как в таблице");
    const bool more = product.rounded < *shownFigure.kopecks;
    return QStringLiteral("; в таблице %1 — %2, на %3 коп. %4 из‑за округления")
        .arg(nobreak(p.text(shownFigure, Style::Grouped)), whatItIs)
        .arg(product.missKopecks)
        .arg(more ? QStringLiteral("больше") : QStringLiteral("меньше"));
}

QString pensionItem(const LedgerPresentation &p)
{
    const int months = p.ledger().Rules.PayoutMonths;
    QString item =
        QStringLiteral("<b>Пенсия</b> = обязательства ÷ %1 месяцев = %2 ÷ %1 = %3.")
            .arg(months)
            .arg(nobreak(p.text(p.liability(), Style::Grouped)), nobreak(p.text(p.pension(), Style::Grouped)));
    if (p.liability().kopecks && p.pension().kopecks) {
        const estimate::Kopecks byHand = handcalc::dividedBy(*p.liability().kopecks, months);
        if (byHand != *p.pension().kopecks)
            item += QStringLiteral(" По показанным обязательствам вышло бы %1: пенсия делится из точных "
                                   "обязательств, а не из округлённых.")
                        .arg(nobreak(p.text(byHand, Style::Grouped)));
    }
    return item;
}

QString checkParagraph(const HandCheck &c)
{
    if (c.rows == 0)
        return {};
    QString text = QStringLiteral("<b>Проверка на калькуляторе.</b> ");
    const int addable = c.rows - c.longFormRows;
    text += addable == c.rows
                ? QStringLiteral("Во всех %1 строках сложение сходится копейка в копейку.").arg(c.rows)
                : QStringLiteral("В %1 строках из %2 сложение сходится копейка в копейку; в остальных суммы "
                                 "показаны в экспоненциальной форме, без копеек, и сходятся лишь приближённо.")
                      .arg(addable)
                      .arg(c.rows);
    const int products = c.contributionProducts + c.incomeProducts;
    const int misses = c.contributionMisses + c.incomeMisses;
    if (products == 0)
        return text;
    if (misses == 0)
        return text + QStringLiteral(" Произведения по показанным числам совпадают с таблицей во всех строках.");
    QStringList parts;
    if (c.contributionProducts > 0)
        parts << QStringLiteral("зарплата × ставка даёт показанный взнос в %1 строках из %2")
                     .arg(c.contributionProducts - c.contributionMisses)
                     .arg(c.contributionProducts);
    parts << QStringLiteral("обязательства на начало года × доходность дают показанный доход фонда в %1 строках "
                            "из %2")
                 .arg(c.incomeProducts - c.incomeMisses)
                 .arg(c.incomeProducts);
    return text + QStringLiteral(" Произведения по показанным числам: ") + parts.join(QStringLiteral("; ")) +
           QStringLiteral(". В остальных строках они расходятся с таблицей не больше чем на %1 коп. — из‑за "
                          "округления, по правилу, написанному над таблицей.")
               .arg(c.largestMissKopecks);
}

}  // namespace

QString inputsLine(const LedgerPresentation &p)
{
    const estimate::EstimateInputs &in = p.inputs();
    QStringList parts;
    parts << QStringLiteral("%1 %2 года рождения")
                 .arg(in.IsMale ? QStringLiteral("Мужчина") : QStringLiteral("Женщина"))
                 .arg(in.BirthYear);
    parts << QStringLiteral("уже внесено ") + thousands(in.SumPrimaryPayment);
    if (!p.nothingProjected()) {
        if (estimate::SalaryCounts(in.BirthYear))
            parts << QStringLiteral("зарплата %1 в месяц, индексация %2 в год")
                         .arg(thousands(in.Salary), percent(in.SalaryIndexing));
        parts << QStringLiteral("доходность фонда %1 в год").arg(percent(in.Yield));
        parts << QStringLiteral("инфляция %1 в год").arg(percent(in.Inflation));
    }
    const QString period = p.nothingProjected()
                               ? QStringLiteral("Расчёт от %1 года; пенсионный возраст наступил в %2 году.")
                                     .arg(in.CurrentYear)
                                     .arg(p.retirementYear())
                               : QStringLiteral("Расчёт с %1 года до выхода на пенсию в %2 году.")
                                     .arg(in.CurrentYear)
                                     .arg(p.retirementYear());
    return parts.join(QStringLiteral("; ")) + QStringLiteral(". ") + period;
}

QString roundingRule()
{
    return QStringLiteral(
        "Правило округления: зарплата, сумма взносов и обязательства — точные значения расчёта, округлённые до "
        "копейки (итоги последней строки те же, что в главном окне), а взнос и доход фонда — разности этих "
        "округлённых итогов, поэтому каждая строка сходится при сложении копейка в копейку, а произведение "
        "показанной зарплаты на ставку или обязательств на доходность может отличаться от показанного взноса или "
        "дохода на копейку-две (у сумм от 10¹⁶ ₽, показанных 18 значащими цифрами, — и "
        "больше).");
}

QString roundingRule(const LedgerPresentation &p)
{
    if (!p.todaysMoney())
        return roundingRule();
    return QStringLiteral(
        "Правило округления: сумма взносов и обязательства в ценах %1 года — точные значения расчёта, делённые на "
        "уровень цен своего года и округлённые до копейки (итоги последней строки — итоги в ценах %1 года); "
        "взносы и доход фонда в этих ценах не показаны, и разности соседних строк не обязаны складываться в "
        "показанные суммы.")
        .arg(p.inputs().CurrentYear);
}

QString moneyHeading(const QString &what, const LedgerPresentation &p) { return what + QStringLiteral(", ") + p.moneyCaption(); }

QString nothingProjectedSentence(const LedgerPresentation &p)
{
    return QStringLiteral("Пенсионный возраст наступил в %1 году, поэтому по годам рассчитывать нечего: сумма "
                          "взносов и обязательства равны уже внесённому, %2.")
        .arg(p.retirementYear())
        .arg(p.roubles(p.opening()));
}

HandCheck handCheck(const LedgerPresentation &p)
{
    HandCheck c;
    const int yield = p.inputs().Yield;
    std::optional<estimate::Kopecks> sumBefore = p.opening().kopecks, liabilityBefore = sumBefore;
    for (const estimate::ShownLedgerRow &r : p.rows()) {
        ++c.rows;
        const auto &sum = r.SumPayment.kopecks, &liability = r.Liability.kopecks, &income = r.FundIncome.kopecks;
        const std::optional<estimate::Kopecks> paid =
            r.HasContribution ? r.Contribution.kopecks : std::optional(estimate::Kopecks{});
        if (!(sum && liability && income && paid && sumBefore && liabilityBefore)) {
            ++c.longFormRows;
        } else {
            c.sumsAddUp += *sumBefore + *paid == *sum;
            c.liabilitiesAddUp += *liabilityBefore + *income + *paid == *liability;
            if (r.HasContribution && r.Salary.kopecks) {
                ++c.contributionProducts;
                const long long miss = handcalc::kopecksApart(
                    handcalc::roundToKopecks(handcalc::timesPercent(*r.Salary.kopecks, r.RatePercent)), *paid);
                c.contributionMisses += miss != 0;
                c.largestMissKopecks = std::max(c.largestMissKopecks, miss);
            }
            ++c.incomeProducts;
            const long long miss = handcalc::kopecksApart(
                handcalc::roundToKopecks(handcalc::timesPercent(*liabilityBefore, yield)), *income);
            c.incomeMisses += miss != 0;
            c.largestMissKopecks = std::max(c.largestMissKopecks, miss);
        }
        sumBefore = sum;
        liabilityBefore = liability;
    }
    return c;
}

namespace {

// The price level as a person reads it: four decimals, "≈" when that is not exact.
QString priceLevelText(const estimate::Extended &d, const QString &separator)
{
    QString text = QString::number(estimate::ApproximateDouble(d), 'f', 4);
    return text.replace(QLatin1Char('.'), separator);
}

QString realWorkingHtml(const LedgerPresentation &p)
{
    const estimate::EstimateInputs &in = p.inputs();
    const auto g = [&p](const estimate::ShownFigure &f) { return nobreak(p.text(f, Style::Grouped)); };
    QStringList items;
    items << QStringLiteral("<b>Уровень цен</b> d: в %1 году 1, каждый следующий год умножается на %2 (инфляция %3 "
                            "в год).")
                 .arg(in.CurrentYear)
                 .arg(growthText(in.Inflation, p.separator()), percent(in.Inflation));
    if (p.nothingProjected()) {
        items << QStringLiteral("Лет для расчёта не осталось, поэтому делить не на что: суммы те же, что в рублях "
                                "того года.");
        items << pensionItem(p);
        return QStringLiteral("<ol><li>") + items.join(QStringLiteral("</li><li>")) + QStringLiteral("</li></ol>");
    }
    const estimate::LedgerRow &last = p.ledger().Rows.back();
    const auto nominal = [&p](const estimate::Extended &v) {
        return nobreak(p.text(LedgerPresentation::shown(v), Style::Grouped));
    };
    items << QStringLiteral("<b>В ценах %1 года</b> = сумма того года ÷ d того года. В %2 году d ≈ %3: сумма "
                            "взносов %4 ÷ d = %5; обязательства %6 ÷ d = %7.")
                 .arg(in.CurrentYear)
                 .arg(last.Year)
                 .arg(priceLevelText(last.PriceLevel, p.separator()), nominal(last.SumPayment), g(p.sumPayment()),
                      nominal(last.Liability), g(p.liability()));
    items << pensionItem(p);
    return QStringLiteral("<ol><li>") + items.join(QStringLiteral("</li><li>")) + QStringLiteral("</li></ol>");
}

}  // namespace

QString workingHtml(const LedgerPresentation &p)
{
    if (p.todaysMoney())
        return realWorkingHtml(p);
    const estimate::EstimateInputs &in = p.inputs();
    const auto g = [&p](const estimate::ShownFigure &f) { return nobreak(p.text(f, Style::Grouped)); };
    const QString m = growthText(in.Yield, p.separator());
    QStringList items;

    if (p.nothingProjected()) {
        items << QStringLiteral("Пенсионный возраст наступает в %1 году, а расчёт ведётся от %2 года: лет для "
                                "расчёта не осталось, поэтому сумма взносов и обязательства равны уже внесённому: "
                                "%3 × 1000 = %4.")
                     .arg(p.retirementYear())
                     .arg(in.CurrentYear)
                     .arg(in.SumPrimaryPayment)
                     .arg(g(p.opening()));
        items << pensionItem(p);
        return QStringLiteral("<ol><li>") + items.join(QStringLiteral("</li><li>")) + QStringLiteral("</li></ol>");
    }

    const auto &rows = p.rows();
    const estimate::ShownLedgerRow &last = rows.back();
    const estimate::ShownFigure &sumBefore = rows.size() > 1 ? rows[rows.size() - 2].SumPayment : p.opening();
    const estimate::ShownFigure &liabilityBefore = rows.size() > 1 ? rows[rows.size() - 2].Liability : p.opening();
    const estimate::ShownFigure paid =
        last.HasContribution ? last.Contribution : estimate::ShownFigure{estimate::Kopecks{}, {}};
    const bool inKopecks = last.SumPayment.kopecks && last.Liability.kopecks && last.FundIncome.kopecks &&
                           paid.kopecks && sumBefore.kopecks && liabilityBefore.kopecks &&
                           (!last.HasContribution || last.Salary.kopecks);

    // The fund's income of the last year, as a hand calculator gives it.
    QString income;
    if (inKopecks) {
        const Product product = handProduct(p, *liabilityBefore.kopecks, in.Yield, *last.FundIncome.kopecks);
        income = product.text + comparison(p, product, last.FundIncome,
                                           QStringLiteral("разность показанных обязательств за вычетом взноса"));
    } else {
        income = QStringLiteral("%1 × %2 ≈ %3").arg(g(liabilityBefore), percent(in.Yield), g(last.FundIncome));
    }
    const QString equals = inKopecks ? QStringLiteral("=") : QStringLiteral("≈");

    if (last.HasContribution) {
        const estimate::ShownLedgerRow &first = rows.front();
        QString contribution;
        if (inKopecks) {
            const Product product = handProduct(p, *last.Salary.kopecks, last.RatePercent, *last.Contribution.kopecks);
            contribution =
                product.text +
                comparison(
                    p, product, last.Contribution,
                    QStringLiteral("разность показанных сумм взносов %1 − %2").arg(g(last.SumPayment), g(sumBefore)));
        } else {
            contribution =
                QStringLiteral("%1 × %2 ≈ %3").arg(g(last.Salary), percent(last.RatePercent), g(last.Contribution));
        }
        items << QStringLiteral("<b>Взнос за год</b> = зарплата за год × ставка (%1 до %2 года, %3 с %2 года). "
                                "Зарплата первого года: %4 × 1000 × 12 = %5; каждый следующий год она умножается на "
                                "%6. В %7 году: %8.")
                     .arg(percent(estimate::ContributionRatePercent(estimate::kFirstYearOfHigherRate - 1)))
                     .arg(estimate::kFirstYearOfHigherRate)
                     .arg(percent(estimate::ContributionRatePercent(estimate::kFirstYearOfHigherRate)))
                     .arg(in.Salary)
                     .arg(g(first.Salary))
                     .arg(growthText(in.SalaryIndexing, p.separator()))
                     .arg(last.Year)
                     .arg(contribution);
        QString total = QStringLiteral("<b>Сумма взносов</b> = уже внесено + взносы всех лет");
        if (p.opening().kopecks && p.sumPayment().kopecks)
            total += QStringLiteral(": %1 + %2 = %3")
                         .arg(g(p.opening()),
                              nobreak(p.text(*p.sumPayment().kopecks - *p.opening().kopecks, Style::Grouped)),
                              g(p.sumPayment()));
        items << total + QStringLiteral(". За %1 год: %2 + %3 %4 %5.")
                             .arg(last.Year)
                             .arg(g(sumBefore), g(last.Contribution), equals, g(last.SumPayment));
        items << QStringLiteral("<b>Обязательства на конец года</b> = обязательства на начало года × %1 + взнос года, "
                                "то есть начало + доход фонда (%2 от начала) + взнос. В %3 году: доход фонда %4; "
                                "%5 + %6 + %7 %8 %9.")
                     .arg(m, percent(in.Yield))
                     .arg(last.Year)
                     .arg(income, g(liabilityBefore), g(last.FundIncome), g(last.Contribution), equals,
                          g(last.Liability));
    } else {
        items << QStringLiteral("<b>Взносы</b> из зарплаты начисляются только родившимся в %1 году и позже, поэтому "
                                "сумма взносов остаётся равной уже внесённому: %2.")
                     .arg(estimate::kFirstBirthYearWithSalary)
                     .arg(g(p.opening()));
        items << QStringLiteral("<b>Обязательства на конец года</b> = обязательства на начало года × %1, то есть "
                                "начало + доход фонда (%2 от начала). В %3 году: доход фонда %4; %5 + %6 %7 %8.")
                     .arg(m, percent(in.Yield))
                     .arg(last.Year)
                     .arg(income, g(liabilityBefore), g(last.FundIncome), equals, g(last.Liability));
    }
    items << pensionItem(p);
    return QStringLiteral("<ol><li>") + items.join(QStringLiteral("</li><li>")) + QStringLiteral("</li></ol><p>") +
           checkParagraph(handCheck(p)) + QStringLiteral("</p>");
}

QString rules2026Html(const LedgerPresentation &p)
{
    const int months = estimate::kRules2026.PayoutMonths;
    const auto g = [&p](const estimate::ShownFigure &f) { return nobreak(p.text(f, Style::Grouped)); };
    QString text = QStringLiteral("<p><b>По правилам 2026 года</b> ");
    if (p.nothingProjected())
        text += QStringLiteral("накопления — уже внесённые %1").arg(nobreak(p.roubles(p.liability2026())));
    else
        text += QStringLiteral("новых взносов нет, уже внесённое растёт на %1 в год до %2 года: накопления %3")
                    .arg(percent(p.inputs().Yield))
                    .arg(p.retirementYear())
                    .arg(nobreak(p.roubles(p.liability2026())));
    if (p.todaysMoney())
        text += QStringLiteral(" (") + p.moneyCaption() + QLatin1Char(')');
    text += QStringLiteral(", пенсия — %1 ÷ %2 = %3 в месяц. %2 месяцев — период выплаты 2026 года; период для "
                           "года вашего выхода на пенсию ещё не известен.")
                .arg(g(p.liability2026()))
                .arg(months)
                .arg(nobreak(p.roubles(p.pension2026())));
    if (p.paidAtOnce2026())
        text += QStringLiteral(" Такая пенсия не больше порога %1 в месяц: по правилам 2026 года накопления "
                               "выплатили бы сразу, одной суммой.")
                    .arg(nobreak(p.text(lumpSumThreshold2026(), Style::Grouped) + LedgerPresentation::kCurrency));
    return text + QStringLiteral("</p>");
}

QHash<QString, QString> noteFigures(estimate::DecimalSeparator separator)
{
    const auto money = [separator](estimate::Kopecks k, bool kopecks) {
        QString text =
            QString::fromStdString(estimate::FormatKopecks(k, separator, LedgerPresentation::kGroup.toStdString()));
        if (!kopecks && k.Cents == 0)
            text.chop(3);
        return nobreak(text + LedgerPresentation::kCurrency);
    };
    const int lastLowYear = estimate::kFirstYearOfHigherRate - 1;
    return {
        {QStringLiteral("rate_low"), QString::number(estimate::ContributionRatePercent(lastLowYear))},
        {QStringLiteral("rate_high"),
         QString::number(estimate::ContributionRatePercent(estimate::kFirstYearOfHigherRate))},
        {QStringLiteral("last_year_low"), QString::number(lastLowYear)},
        {QStringLiteral("first_year_high"), QString::number(estimate::kFirstYearOfHigherRate)},
        {QStringLiteral("first_birth_year"), QString::number(estimate::kFirstBirthYearWithSalary)},
        {QStringLiteral("last_birth_year_without"), QString::number(estimate::kFirstBirthYearWithSalary - 1)},
        {QStringLiteral("earliest_birth_year_man"), QString::number(estimate::EarliestBirthYear(true))},
        {QStringLiteral("earliest_birth_year_woman"), QString::number(estimate::EarliestBirthYear(false))},
        {QStringLiteral("months"), QString::number(estimate::kPayoutMonths)},
        {QStringLiteral("months_2026"), QString::number(estimate::kRules2026.PayoutMonths)},
        {QStringLiteral("age_man"), QString::number(estimate::RetirementAge(true))},
        {QStringLiteral("age_woman"), QString::number(estimate::RetirementAge(false))},
        {QStringLiteral("lump_sum_share"), QString::number(estimate::kLumpSumSharePercent)},
        {QStringLiteral("subsistence_minimum"), money({estimate::kSubsistenceMinimum2026, 0}, false)},
        {QStringLiteral("threshold"), money(lumpSumThreshold2026(), true)},
        {QStringLiteral("savings_limit"), money({estimate::kLumpSumLimit2026, 0}, false)},
    };
}

QString fillPlaceholders(const QString &text, const QHash<QString, QString> &values, QStringList *unfilled)
{
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{([a-z0-9_]+)\\}\\}"));
    QString out;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text)) {
        out += text.mid(from, match.capturedStart() - from);
        const auto value = values.find(match.captured(1));
        if (value != values.end()) {
            out += *value;
        } else {
            out += match.captured(0);
            if (unfilled)
                *unfilled << match.captured(1);
        }
        from = match.capturedEnd();
    }
    return out + text.mid(from);
}

QString noteHtml(estimate::DecimalSeparator separator)
{
    QFile file(QStringLiteral(":/ledger/note.html"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the ledger's note is not among the module's resources");
    // The inflation's source is the window's own paragraph: the web page,
    // which shares the note, writes its own beside its inflation input.
    return fillPlaceholders(QString::fromUtf8(file.readAll()), noteFigures(separator)) +
           QStringLiteral("<p><b>Инфляция</b> для сумм в ценах года расчёта по умолчанию %1&nbsp;% в год — цель "
                          "Банка России по инфляции, действующая с 2017 года; это цель, а не прогноз. Суммы в ценах "
                          "года расчёта — суммы каждого года, разделённые на рост цен с года расчёта. "
                          "<i>Источник: cbr.ru, раздел «Денежно-кредитная политика» (цель по инфляции).</i></p>")
               .arg(estimate::range::Inflation.initial);
}

std::vector<ResultLine> resultLines(const LedgerPresentation &p)
{
    using Money = LedgerPresentation::Money;
    auto line = [&p](const QString &caption, auto figureOf) {
        return ResultLine{caption, p.roubles(figureOf(Money::Nominal)), p.roubles(figureOf(Money::Today))};
    };
    return {
        line(QStringLiteral("Сумма взносов"), [&p](Money m) { return p.results(m).sumPayment; }),
        line(QStringLiteral("Величина обязательств"), [&p](Money m) { return p.results(m).liability; }),
        line(QStringLiteral("Ожидаемый размер пенсии в месяц (%1 мес.)").arg(p.ledger().Rules.PayoutMonths),
             [&p](Money m) { return p.results(m).pension; }),
        // The answer under today's rules beside the estimate's own: no new
        // contributions, and how the savings would be paid.
        line(QStringLiteral("По правилам 2026 года: накопления к выходу на пенсию (без новых взносов)"),
             [&p](Money m) { return p.results2026(m).liability; }),
        line(QStringLiteral("По правилам 2026 года: пенсия в месяц (%1 мес.)").arg(estimate::kRules2026.PayoutMonths),
             [&p](Money m) { return p.results2026(m).pension; }),
        ResultLine{QStringLiteral("По правилам 2026 года: выплата"), p.payoutForm2026(), p.payoutForm2026()},
    };
}

QString suggestedFileName(const estimate::EstimateInputs &inputs, const QString &suffix)
{
    return QStringLiteral("расчёт-%1-%2.%3")
        .arg(inputs.BirthYear)
        .arg(inputs.IsMale ? QStringLiteral("м") : QStringLiteral("ж"), suffix);
}
