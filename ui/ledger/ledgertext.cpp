// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/ledgertext.h"

namespace {

QString amount(const estimate::Extended &v, char32_t separator)
{
    return QString::fromStdString(estimate::FormatAmount(v, separator));
}

QString separatorText(char32_t separator)
{
    const char32_t s[] = {separator};
    return QString::fromUcs4(s, 1);
}

// (percent / 100) + 1 as the user would write it: 8 -> "1,08".
QString growthText(int percent, char32_t separator)
{
    return QStringLiteral("1%1%2").arg(separatorText(separator)).arg(percent, 2, 10, QLatin1Char('0'));
}

qint64 retirementYear(const estimate::EstimateInputs &in) { return estimate::RetirementYear(in); }

}  // namespace

QString inputsLine(const estimate::EstimateInputs &in)
{
    return QStringLiteral("%1 %2 года рождения; уже внесено %3 т. р.; зарплата %4 т. р. в месяц, индексация %5 % "
                          "в год; доходность фонда %6 % в год. Расчёт от %7 года.")
        .arg(in.IsMale ? QStringLiteral("Мужчина") : QStringLiteral("Женщина"))
        .arg(in.BirthYear)
        .arg(in.SumPrimaryPayment)
        .arg(in.Salary)
        .arg(in.SalaryIndexing)
        .arg(in.Yield)
        .arg(in.CurrentYear);
}

QString workingHtml(const estimate::Ledger &ledger, char32_t sep)
{
    const auto &in = ledger.Inputs;
    const auto &rows = ledger.Rows;
    const QString m = growthText(in.Yield, sep);
    const QString opening = amount(ledger.OpeningBalance, sep);
    QStringList items;

    if (rows.empty()) {
        items << QStringLiteral("Год выхода на пенсию (%1) уже наступил: годы не рассчитываются, сумма взносов и "
                                "обязательства равны уже внесённому: %2.")
                     .arg(retirementYear(in))
                     .arg(opening);
    } else if (rows.front().HasContribution) {
        const auto &last = rows.back();
        const estimate::ShownLedgerRow shownLast = estimate::ShowLedger(ledger).back();
        const estimate::DecimalSeparator decimal =
            estimate::DecimalSeparator::FromCodePoint(sep).value_or(estimate::DecimalSeparator{});
        auto figure = [decimal](const estimate::ShownFigure &f) {
            return QString::fromStdString(estimate::FormatFigure(f, decimal));
        };
        const qint64 higherFrom = estimate::kFirstYearOfHigherRate;
        items << QStringLiteral("<b>Взнос за год</b> = зарплата за год × ставка (%1 % до %2 года, %3 % с %2 "
                                "года).")
                     .arg(estimate::ContributionRatePercent(higherFrom - 1))
                     .arg(higherFrom)
                     .arg(estimate::ContributionRatePercent(higherFrom))
                 + QStringLiteral(" Зарплата первого года: %1 × 1000 × 12 = %2; каждый следующий год она "
                                "умножается на %3. В %4 году: %5 × %6 % = %7. Сумма взносов = %8 уже внесено + "
                                "взносы всех лет = %9.")
                     .arg(in.Salary)
                     .arg(amount(rows.front().Salary, sep))
                     .arg(growthText(in.SalaryIndexing, sep))
                     .arg(last.Year)
                     .arg(amount(last.Salary, sep))
                     .arg(last.RatePercent)
                     .arg(amount(last.Contribution, sep))
                     .arg(opening)
                     .arg(amount(ledger.Result.SumPayment, sep));
        items << QStringLiteral("<b>Обязательства на конец года</b> = обязательства на начало года × %1 + взнос "
                                "года, то есть начало + доход фонда (%2 %) + взнос. В %3 году: %4 + %5 + %6 = %7.")
                     .arg(m)
                     .arg(in.Yield)
                     .arg(last.Year)
                     .arg(rows.size() > 1 ? amount(rows[rows.size() - 2].Liability, sep) : opening)
                     .arg(figure(shownLast.FundIncome))
                     .arg(figure(shownLast.Contribution))
                     .arg(figure(shownLast.Liability));
    } else {
        items << QStringLiteral("<b>Взносы</b> из зарплаты начисляются только родившимся в %1 году и позже; сумма "
                                "взносов остаётся равной уже внесённому: %2.")
                     .arg(estimate::kFirstBirthYearWithSalary)
                     .arg(opening);
        items << QStringLiteral("<b>Обязательства</b> каждый год умножаются на %1 (доходность %2 %), с округлением "
                                "на каждом шаге: %3 × %1<sup>%4</sup> = %5.")
                     .arg(m)
                     .arg(in.Yield)
                     .arg(opening)
                     .arg(rows.size())
                     .arg(amount(ledger.Result.Liability, sep));
    }
    items << QStringLiteral("<b>Пенсия</b> = обязательства ÷ %1 месяцев = %2 ÷ %1 = %3.")
                 .arg(ledger.Rules.PayoutMonths)
                 .arg(amount(ledger.Result.Liability, sep))
                 .arg(amount(ledger.Result.Pension, sep));
    return QStringLiteral("<ol><li>") + items.join(QStringLiteral("</li><li>")) + QStringLiteral("</li></ol>");
}

QString noteHtml()
{
    // Facts as of December 2026; each carries its source.
    return QStringLiteral(
        "<p><b>Декабрь 2026 года.</b> Расчёт следует правилам середины 2000-х годов. Что изменилось с тех пор:</p>"
        "<ul>"
        "<li><b>Новых взносов нет.</b> С 2014 года действует мораторий: 6 % тарифа направляются в страховую "
        "пенсию, накопительная часть не пополняется. Продления моратория подтверждены законами по 2024 год; в "
        "новостях октября 2025 года он описан как действующий. <i>Источники: sfr.gov.ru (18.01.2016); trud.ru "
        "(08.12.2021); 360.ru (03.10.2025); banknn.ru (23.10.2025).</i></li>"
        "<li><b>Ставки 4 % и 6 %</b> совпадают с тарифами 2005–2007 и 2008–2013 годов для родившихся в 1967 году и "
        "позже (закон 2004 года № 70-ФЗ). Мужчины 1953–1966 и женщины 1957–1966 годов рождения получали 2 % в "
        "2002–2004 годах; расчёт этого не учитывает. <i>Источники: eg-online.ru; rep.ru (28.04.2004).</i></li>"
        "<li><b>Период выплаты</b> — 228 месяцев в расчёте; законом он устанавливается каждый год: 228 месяцев "
        "действовали до 2015 года, в 2025 и 2026 годах — 270 месяцев (закон от 23.11.2024 № 398-ФЗ; закон, "
        "подписанный 17.11.2025). Значение на 2027 год не найдено. Пенсия = накопления на день назначения ÷ "
        "период выплаты (закон от 28.12.2013 № 424-ФЗ, ст. 3). <i>Источники: docs.cntd.ru/document/1310239495; "
        "ria.ru (17.11.2025); dumatv.ru (14.11.2023).</i></li>"
        "<li><b>Возраст</b> для накопительной пенсии остался 60 лет для мужчин и 55 для женщин; нужны также "
        "минимальный страховой стаж и пенсионные баллы. <i>Источник: banki.ru (11.2024).</i></li>"
        "<li><b>Небольшие накопления</b> выплачиваются сразу, если пенсия была бы не больше 10 % прожиточного "
        "минимума пенсионера (постановление Правительства от 27.03.2024 № 383). В 2026 году минимум — 16 288 ₽, "
        "порог — 1 628,80 ₽ в месяц, то есть накопления до 439 776 ₽ при 270 месяцах. <i>Источники: "
        "consultant.ru/document/cons_doc_LAW_473336; 1prime.ru (05.10.2025).</i></li>"
        "<li><b>Доходность и индексация</b> — ваши предположения, а не гарантии.</li>"
        "</ul>"
        "<p><b>Где увидеть свои накопления.</b> В выписке из индивидуального лицевого счёта (ИЛС) Социального "
        "фонда России (СФР): на Госуслугах (в течение дня), в клиентской службе СФР или в МФЦ. Накопления в "
        "негосударственном пенсионном фонде — в личном кабинете этого фонда. СФР заменил ПФР с 01.01.2023 (закон "
        "от 14.07.2022 № 236-ФЗ). С 2024 года накопления можно перевести в программу долгосрочных сбережений; "
        "тогда накопительная пенсия больше не формируется (закон от 25.12.2023 № 632-ФЗ). <i>Источник: "
        "sfr.gov.ru/grazhdanam/personificirovannyj_uchet/poluchenie_svedenij_o_pensionnyh_pravah.</i></p>");
}

QString rules2026Html(const estimate::EstimateInputs &in, char32_t sep)
{
    const estimate::EstimateResult r = estimate::ComputeEstimate(in, estimate::kRules2026);
    const bool paidAtOnce = estimate::PaidAtOnceIn2026(r.Liability);
    QString line = QStringLiteral(
                       "<p><b>по правилам 2026 года</b>: накопления к %1 году — %2 руб., пенсия — %2 ÷ %3 = %4 руб. "
                       "в месяц. Допущения: новых взносов нет (мораторий), уже внесённое растёт на %5 % в год; "
                       "%3 месяцев — период выплаты 2026 года, период для года вашего выхода на пенсию ещё не "
                       "известен.")
                       .arg(retirementYear(in))
                       .arg(amount(r.Liability, sep))
                       .arg(estimate::kRules2026.PayoutMonths)
                       .arg(amount(r.Pension, sep))
                       .arg(in.Yield);
    if (paidAtOnce)
        line += QStringLiteral(" Такая пенсия не больше порога 1 628,80 ₽: по правилам 2026 года накопления "
                               "выплатили бы сразу, одной суммой.");
    return line + QStringLiteral("</p>");
}
