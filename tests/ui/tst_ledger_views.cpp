// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The table, the working and the chart against the core and against the rounding rule they state,
// in both moneys; the chart's axes fit the data.

#include "ledgertesting.h"

using namespace ledgertest;

class TestLedgerViews : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { loadQtTexts(this); }

    // Every view against the core and against the rule the window states:
    // the running totals are the exact values rounded (the last row is the
    // main window's), and each row adds up in the kopecks shown.
    void everyViewAgrees_data()
    {
        QTest::addColumn<estimate::EstimateInputs>("inputs");
        QTest::addColumn<uint>("separator");
        QTest::addColumn<QString>("unit");  // the chart's amount axis
        QTest::newRow("defaults at 2005, comma") << estimate::EstimateInputs{1967, kMan, 15, 15, 8, 8, 2005}
                                                 << uint(U',') << QStringLiteral("тыс.\u00A0₽");
        // The case: the working once quoted an unrounded product.
        QTest::newRow("man 1970, salary 37, yield 7") << estimate::EstimateInputs{1970, kMan, 15, 37, 8, 7, 2026}
                                                      << uint(U',') << QStringLiteral("тыс.\u00A0₽");
        QTest::newRow("woman 1990, long, point") << estimate::EstimateInputs{1990, kWoman, 40, 60, 10, 9, 2026}
                                                 << uint(U'.') << QStringLiteral("млн\u00A0₽");
        QTest::newRow("growth only, born 1960") << estimate::EstimateInputs{1960, kMan, 50, 15, 8, 8, 2005}
                                                << uint(U',') << QStringLiteral("тыс.\u00A0₽");
        QTest::newRow("nothing made, born 1966")
            << estimate::EstimateInputs{1966, kWoman, 0, 15, 8, 8, 2005} << uint(U',') << QStringLiteral("₽");
        QTest::newRow("already retired") << estimate::EstimateInputs{1960, kMan, 50, 15, 8, 8, 2026} << uint(U',')
                                         << QStringLiteral("₽");
        QTest::newRow("amounts past 10^16") << estimate::EstimateInputs{2005, kMan, 99, 1, 1, 55, 2005} << uint(U',')
                                            << QStringLiteral("₽, лог. шкала");
        QTest::newRow("yield 99 %, long form") << estimate::EstimateInputs{2005, kMan, 99, 99, 99, 99, 2005}
                                               << uint(U',') << QStringLiteral("₽, лог. шкала");
        QTest::newRow("clock at the year 1, 2064 rows") << estimate::EstimateInputs{2005, kWoman, 99, 99, 99, 99, 1}
                                                        << uint(U',') << QStringLiteral("₽, лог. шкала");
    }

    void everyViewAgrees()
    {
        QFETCH(estimate::EstimateInputs, inputs);
        QFETCH(uint, separator);
        QFETCH(QString, unit);
        const char32_t sep = char32_t(separator);
        const QChar sepChar(static_cast<char16_t>(sep));
        LedgerWindow window;
        window.showCalculation(inputs, *estimate::DecimalSeparator::FromCodePoint(sep));
        const LedgerModel &model = *window.model();
        const auto core = coreLines(inputs, sep);
        const int rows = int(core.size()) - 1;
        QCOMPARE(model.rowCount(), rows);

        // The table shows the core's figures, grouped by narrow no-break
        // spaces, right-aligned; plain figures go to the clipboard and files.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < model.columnCount(); ++c) {
                const QString shown = model.index(r, c).data().toString();
                QCOMPARE(QString(shown).remove(kGroup), core[r + 1][c]);
                QVERIFY(!shown.contains(QLatin1Char(' ')));
                QVERIFY(model.index(r, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
            }
        QCOMPARE(ledgerLines(window.presentation()), core);

        // The last row is the main window's.
        const estimate::EstimateResult result = estimate::ComputeEstimate(inputs);
        if (rows > 0) {
            QCOMPARE(core.back()[int(LedgerColumn::SumPayment)], coreAmount(result.SumPayment, sep));
            QCOMPARE(core.back()[int(LedgerColumn::Liability)], coreAmount(result.Liability, sep));
        }

        // Each row adds up in what it shows.
        Wide opening = Wide(inputs.SumPrimaryPayment) * 1000 * 10000;
        std::optional<Wide> sumBefore = opening, liabilityBefore = opening;
        int added = 0;
        for (int r = 0; r < rows; ++r) {
            const auto at = [&](LedgerColumn c) {
                return tenThousandths(model.index(r, int(c)).data().toString(), sepChar);
            };
            const auto sum = at(LedgerColumn::SumPayment), liability = at(LedgerColumn::Liability),
                       income = at(LedgerColumn::FundIncome);
            const bool growthOnly = model.index(r, int(LedgerColumn::Contribution)).data().toString().isEmpty();
            const auto paid = growthOnly ? std::optional<Wide>(0) : at(LedgerColumn::Contribution);
            if (sum && liability && income && paid && sumBefore && liabilityBefore) {
                QVERIFY2(*sumBefore + *paid == *sum, qPrintable(QStringLiteral("row %1: sums").arg(r)));
                QVERIFY2(*liabilityBefore + *income + *paid == *liability,
                         qPrintable(QStringLiteral("row %1: liabilities").arg(r)));
                ++added;
            }
            sumBefore = sum;
            liabilityBefore = liability;
        }
        if (rows > 0 && rows <= 100)
            QVERIFY(added > 0);

        // The working quotes the table's own numbers: every amount in it is a
        // cell of the rows it works through, a result, or a hand calculator's
        // product of those cells, worked out here.
        const QString working = plainOf(window.workingLabel()->text());
        // The growth factors (1,08) are the inputs' own.
        std::set<Wide> allowed{opening, Wide(inputs.Salary) * 12000 * 10000, 10000 + Wide(inputs.Yield) * 100,
                               10000 + Wide(inputs.SalaryIndexing) * 100};
        QStringList longForms;
        for (const estimate::Extended &v : {result.SumPayment, result.Liability, result.Pension})
            if (auto t = tenThousandths(coreAmount(v, sep), sepChar))
                allowed.insert(*t);
            else
                longForms << coreAmount(v, sep);
        if (auto s = tenThousandths(coreAmount(result.SumPayment, sep), sepChar))
            allowed.insert(*s - opening);
        for (int r = std::max(0, rows - 2); r < rows; ++r)
            for (int c = 0; c < model.columnCount(); ++c) {
                const QString cell = core[r + 1][c];
                if (auto t = tenThousandths(cell, sepChar))
                    allowed.insert(*t);
                else
                    longForms << cell;
            }
        std::optional<Wide> productMiss;
        if (rows > 0) {
            const auto last = [&](LedgerColumn c) { return tenThousandths(core[rows][int(c)], sepChar); };
            const auto before = rows > 1 ? tenThousandths(core[rows - 1][int(LedgerColumn::Liability)], sepChar)
                                         : std::optional<Wide>(opening);
            const int rate = core[rows][int(LedgerColumn::Rate)].toInt();
            if (auto salary = last(LedgerColumn::Salary)) {
                const Wide product = *salary / 100 * rate;
                allowed.insert({product, roundedToKopeck(product)});
                if (auto paid = last(LedgerColumn::Contribution); paid && roundedToKopeck(product) != *paid)
                    productMiss = roundedToKopeck(product) - *paid;
            }
            if (before) {
                const Wide product = *before / 100 * inputs.Yield;
                allowed.insert({product, roundedToKopeck(product)});
                if (auto income = last(LedgerColumn::FundIncome); income && roundedToKopeck(product) != *income)
                    productMiss = roundedToKopeck(product) - *income;
            }
        }
        const QRegularExpression amountPattern(QStringLiteral("-?\\d{1,3}(?:\\x{202F}\\d{3})*") +
                                               QRegularExpression::escape(sepChar) + QStringLiteral("\\d+(?:E\\d+)?"));
        int quoted = 0;
        for (const QRegularExpressionMatch &m : amountPattern.globalMatch(working)) {
            const QString amount = m.captured(0);
            ++quoted;
            if (amount.contains(QLatin1Char('E')))
                QVERIFY2(longForms.contains(amount), qPrintable(amount + QStringLiteral(" in: ") + working));
            else
                QVERIFY2(allowed.count(*tenThousandths(amount, sepChar)),
                         qPrintable(amount + QStringLiteral(" in: ") + working));
        }
        QVERIFY2(quoted >= 2, qPrintable(working));
        // Where the product misses the table by a kopeck, the working says why.
        if (productMiss)
            QVERIFY2(working.contains(QStringLiteral("из‑за округления")), qPrintable(working));

        // The inputs line leaves out what does not apply.
        const QString inputsText = inputsLine(window.presentation());
        QCOMPARE(inputsText.contains(QStringLiteral("зарплата")), rows > 0 && inputs.BirthYear >= 1967);
        QCOMPARE(inputsText.contains(QStringLiteral("доходность")), rows > 0);

        // The chart: one point per row at the row's year, whole years along the
        // bottom, the unit by magnitude.
        LedgerChart *chart = window.chartView()->ledgerChart();
        QCOMPARE(chart->amountTitle(), unit);
        const QList<QPointF> points = chart->liabilities()->points();
        if (!chart->logarithmic() || inputs.SumPrimaryPayment > 0) {
            QCOMPARE(points.size(), rows);
            for (int r = 0; r < rows; r += std::max(1, rows / 50))
                QCOMPARE(points[r].x(), core[r + 1][0].toDouble());
        }
        chart->resize(700, 420);
        chart->updateTicks();
        for (const QString &label : chart->yearAxis()->categoriesLabels()) {
            bool whole = false;
            label.toInt(&whole);
            QVERIFY2(whole, qPrintable(label));
        }
        QVERIFY(chart->yearAxis()->categoriesLabels().size() <= 14);
        if (rows > 0) {
            const QString hover = chart->valuesText(rows - 1);
            QVERIFY2(hover.contains(model.index(rows - 1, int(LedgerColumn::Liability)).data().toString()),
                     qPrintable(hover));
        }
    }

    // The switch between the roubles of each year and the prices of the
    // calculation year changes every view; the inflation is the window's own
    // and stays for the next calculation.
    void todaysMoneyInEveryView()
    {
        const estimate::EstimateInputs in{1970, kMan, 15, 37, 8, 7, 2026};
        LedgerWindow window;
        // In tenths of a per cent: the box takes one decimal.
        QCOMPARE(window.moneyBar()->inflationBox()->value(), estimate::range::Inflation.initial * 10);
        QCOMPARE(window.moneyBar()->inflationBox()->minimum(), estimate::range::Inflation.min * 10);
        QCOMPARE(window.moneyBar()->inflationBox()->maximum(), estimate::range::Inflation.max * 10);
        window.showCalculation(in, estimate::DecimalSeparator::Comma);
        window.moneyBar()->inflationBox()->setValue(60);
        const QString nominalWorking = window.workingLabel()->text();
        const double nominalTop = window.chartView()->ledgerChart()->liabilities()->points().back().y();
        window.moneyBar()->todayButton()->click();
        QVERIFY(window.presentation().todaysMoney());

        estimate::EstimateInputs real = in;
        real.Inflation = 6;
        const estimate::Ledger ledger = estimate::ComputeLedger(real);
        const estimate::EstimateResult today = estimate::ComputeEstimateInTodaysMoney(real);
        const LedgerModel &model = *window.model();
        QCOMPARE(model.columnCount(), 4);
        QCOMPARE(model.rowCount(), int(ledger.Rows.size()));
        QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Сумма взносов"));
        for (int r = 0; r < model.rowCount(); ++r) {
            QCOMPARE(model.index(r, 2).data().toString().remove(kGroup),
                     coreAmount(ledger.Rows[std::size_t(r)].RealSumPayment, U','));
            QCOMPARE(model.index(r, 3).data().toString().remove(kGroup),
                     coreAmount(ledger.Rows[std::size_t(r)].RealLiability, U','));
        }
        // The last row is the result in today's money.
        QCOMPARE(model.index(model.rowCount() - 1, 3).data().toString().remove(kGroup),
                 coreAmount(today.Liability, U','));
        QVERIFY(window.tableHeading()->text().contains(QStringLiteral("в ценах 2026 года")));
        QVERIFY(window.moneyBar()->todayButton()->text().contains(QStringLiteral("2026")));
        QString working = plainOf(window.workingLabel()->text());
        QVERIFY(working != plainOf(nominalWorking));
        working.remove(kGroup).remove(QLatin1Char(' ')).remove(QChar(0xA0));
        for (const estimate::Extended &v : {today.SumPayment, today.Liability, today.Pension})
            QVERIFY2(working.contains(coreAmount(v, U',')), qPrintable(working));
        const LedgerChart &chart = *window.chartView()->ledgerChart();
        QVERIFY(chart.liabilities()->points().back().y() < nominalTop);
        QCOMPARE(chart.liabilities()->points().size(), int(ledger.Rows.size()));
        bool ruleSaysSo = false;
        for (QLabel *label : window.findChildren<QLabel *>())
            ruleSaysSo = ruleSaysSo || (label->text().startsWith(QStringLiteral("Правило округления")) &&
                                        label->text().contains(QStringLiteral("в ценах 2026 года")));
        QVERIFY(ruleSaysSo);

        // A new calculation keeps the window's inflation and the money shown.
        window.showCalculation(estimate::EstimateInputs{1980, kWoman, 20, 40, 8, 8, 2026},
                               estimate::DecimalSeparator::Comma);
        QCOMPARE(window.presentation().inputs().Inflation, 6);
        QVERIFY(window.presentation().todaysMoney());

        // Back to nominal: the core's ledger as before.
        window.moneyBar()->nominalButton()->click();
        QCOMPARE(window.model()->columnCount(), int(estimate::kLedgerColumnCount));
        QVERIFY(window.tableHeading()->text().contains(QStringLiteral("в рублях того года")));

        // At inflation 0 today's money is the nominal money, to the kopeck.
        window.moneyBar()->inflationBox()->setValue(0);
        const QStringList nominal = ledgerTsv(ledgerLines(window.presentation())).split(QLatin1Char('\n'));
        window.moneyBar()->todayButton()->click();
        const QStringList zero = ledgerTsv(ledgerLines(window.presentation())).split(QLatin1Char('\n'));
        QCOMPARE(zero.size(), nominal.size());
        for (int r = 1; r < zero.size() - 1; ++r) {
            const QStringList n = nominal[r].split(QLatin1Char('\t')), z = zero[r].split(QLatin1Char('\t'));
            QCOMPARE(z, (QStringList{n[0], n[1], n[5], n[7]}));
        }
    }

    // The amount axis ends just above the data whatever room it has for
    // labels (a small chart, as at twice the scale, has room for two or
    // three); the logarithmic axis labels every tick the same way; a ledger
    // of one year draws each amount as a level across its year.
    void chartAxesFitTheData_data()
    {
        QTest::addColumn<estimate::EstimateInputs>("inputs");
        QTest::addColumn<int>("height");
        const std::vector<std::pair<const char *, estimate::EstimateInputs>> cases{
            {"millions", {1995, kWoman, 80, 80, 8, 5, 2026}},
            {"thousands", {1970, kMan, 15, 37, 8, 7, 2026}},
            {"hundreds of millions", {1990, kWoman, 40, 60, 10, 9, 2026}},
            {"logarithmic", {2005, kMan, 99, 1, 1, 55, 2005}},
            {"one year", {1967, kMan, 15, 15, 8, 8, 2026}},
        };
        for (const auto &[name, in] : cases)
            for (const int height : {170, 240, 420, 700})
                QTest::addRow("%s, %d px", name, height) << in << height;
    }

    void chartAxesFitTheData()
    {
        QFETCH(estimate::EstimateInputs, inputs);
        QFETCH(int, height);
        LedgerChart chart;
        auto p = std::make_shared<const LedgerPresentation>(inputs, estimate::DecimalSeparator::Comma);
        chart.setPresentation(p);
        chart.resize(700, height);
        if (chart.layout())
            chart.layout()->activate();
        chart.updateTicks();
        QCategoryAxis &axis = *chart.amountAxis();
        const QStringList labels = axis.categoriesLabels();
        QVERIFY2(labels.size() >= 2, qPrintable(labels.join(QLatin1Char('|'))));
        double top = 0;
        for (const QPointF &point : chart.liabilities()->points())
            top = std::max(top, point.y());
        QVERIFY2(axis.max() >= top, qPrintable(QStringLiteral("axis to %1 for %2").arg(axis.max()).arg(top)));
        for (const QString &label : labels)
            QVERIFY2(axis.endValue(label) <= axis.max() + 1e-9, qPrintable(label));
        if (chart.logarithmic()) {
            const QRegularExpression power(QStringLiteral("^10[⁰¹²³⁴⁵⁶⁷⁸⁹]+$"));
            for (const QString &label : labels)
                QVERIFY2(power.match(label).hasMatch(), qPrintable(labels.join(QLatin1Char('|'))));
        } else {
            QVERIFY2(axis.max() <= top * 1.1, qPrintable(QStringLiteral("axis to %1 for %2: %3")
                                                             .arg(axis.max())
                                                             .arg(top)
                                                             .arg(labels.join(QLatin1Char('|')))));
        }

        const estimate::Ledger &ledger = p->ledger();
        if (ledger.Rows.size() == 1) {
            const double year = static_cast<double>(ledger.Rows.front().Year);
            for (const QLineSeries *line : {chart.sums(), chart.liabilities()}) {
                const QList<QPointF> points = line->points();
                QCOMPARE(points.size(), 2);
                QCOMPARE(points[0].y(), points[1].y());
                QVERIFY(points[0].x() < year && year < points[1].x());
                QVERIFY(points[0].x() >= chart.yearAxis()->min() && points[1].x() <= chart.yearAxis()->max());
            }
            // Hovering anywhere over the level finds the one row.
            QCOMPARE(chart.valuesText(0).contains(QString::number(ledger.Rows.front().Year)), true);
        }
    }

    // «Итоги» close with the insurance pension from its year and the whole
    // pension, in both moneys, the core's to the kopeck: above the minimums
    // the amounts; under them «не назначается», the funded pension alone and
    // the core's reason; with no points no such lines, and the core's
    // sentence on what is needed. The insurance part's working is the core's.
    void wholePensionInTheResults_data()
    {
        QTest::addColumn<bool>("under");
        QTest::addColumn<bool>("given");
        QTest::addColumn<QString>("realInsurance");  // as estimate/insurance.h works it by hand
        QTest::newRow("above the minimums") << false << true << QStringLiteral("24 614,48 ₽");
        QTest::newRow("under the minimums") << true << true << QString();
        QTest::newRow("no points given") << false << false << QString();
    }
    void wholePensionInTheResults()
    {
        QFETCH(bool, under);
        QFETCH(bool, given);
        QFETCH(QString, realInsurance);
        Statement s = under ? kUnderMinimums : kAboveMinimums;
        if (!given)
            s.points.clear();
        LedgerWindow window;
        showStatement(window, s);
        const estimate::WholeAnswer a = coreWhole(window, s);
        const ResultsBox &box = *window.results();
        int insurance = -1, whole = -1;
        for (int r = 1; r < box.rowCount(); ++r) {
            if (box.cellText(r, 0).startsWith(QStringLiteral("Страховая пенсия с %1 года").arg(a.Insurance.Year)))
                insurance = r;
            if (box.cellText(r, 0).startsWith(QStringLiteral("Вся пенсия с %1 года").arg(a.Insurance.Year)))
                whole = r;
        }
        const QString sentence = QString::fromStdString(
            estimate::WholePensionSentence(window.presentation().inputs(), a, estimate::DecimalSeparator::Comma));
        const QString working = plainOf(window.insurance()->workingLabel()->text());
        if (!given) {
            QCOMPARE(a.Insurance.Status, estimate::InsuranceStatus::NotGiven);
            QCOMPARE(insurance, -1);
            QCOMPARE(whole, -1);
            QCOMPARE(box.noteText(), sentence);
            QVERIFY(sentence.contains(QStringLiteral("выписки ИЛС")));
            QVERIFY(working.contains(QStringLiteral("Госуслугах")));
            return;
        }
        // With no insurance pension and the savings paid at once there is no
        // monthly pension at all: no line for the whole of it.
        if (a.Insurance.Status != estimate::InsuranceStatus::Assigned && a.Funded.PaidAtOnce) {
            QVERIFY(insurance > 0);
            QCOMPARE(whole, -1);
        } else {
            QVERIFY(insurance > 0 && whole == insurance + 1);
            QCOMPARE(spaced(box.cellText(whole, 1)), coreMoney(a.Whole.Nominal));
            QCOMPARE(spaced(box.cellText(whole, 2)), coreMoney(a.Whole.Real));
        }
        if (under) {
            QCOMPARE(a.Insurance.Status, estimate::InsuranceStatus::NotAssigned);
            QCOMPARE(box.cellText(insurance, 1), QStringLiteral("не назначается"));
            QCOMPARE(box.cellText(insurance, 2), QStringLiteral("не назначается"));
            QCOMPARE(box.noteText(), sentence);
            QVERIFY(working.contains(QStringLiteral("не назначается")));
        } else {
            QCOMPARE(a.Insurance.Status, estimate::InsuranceStatus::Assigned);
            QCOMPARE(spaced(box.cellText(insurance, 1)), coreMoney(a.Insurance.Nominal));
            QCOMPARE(spaced(box.cellText(insurance, 2)), coreMoney(a.Insurance.Real));
            QCOMPARE(spaced(box.cellText(insurance, 2)), realInsurance);
            QVERIFY(box.noteText().isEmpty());
            QVERIFY(working.contains(QStringLiteral("Баллы к %1 году").arg(a.Insurance.Year)));
        }
        QCOMPARE(working, plainOf(QString::fromStdString(estimate::InsuranceHtml(
                              window.presentation().inputs(), window.presentation().insuranceInputs(), a,
                              estimate::RulesFor(2027), estimate::DecimalSeparator::Comma))));
        // Another inflation is the whole pension's too.
        window.moneyBar()->inflationBox()->setValue(60);
        const estimate::WholeAnswer six = coreWhole(window, s);
        if (whole >= 0)
            QCOMPARE(spaced(window.results()->cellText(whole, 2)), coreMoney(six.Whole.Real));
    }

    // The inflation box says why it refuses a keystroke, as the ПДС fields do.
    void inflationSaysWhy_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("why");
        QTest::addColumn<int>("value");
        QTest::newRow("a digit too many") << QStringLiteral("150") << QStringLiteral("Допустимо от 0 до 99\u00A0%.") << 150;
        QTest::newRow("a letter") << QStringLiteral("7x") << QStringLiteral("Только цифры.") << 70;
        QTest::newRow("taken") << QStringLiteral("12") << QString() << 120;
        QTest::newRow("one decimal, a comma") << QStringLiteral("4,5") << QString() << 45;
        QTest::newRow("one decimal, a point") << QStringLiteral("4.5") << QString() << 45;
        QTest::newRow("a second decimal") << QStringLiteral("4,55") << QStringLiteral("Не больше одного знака после запятой.")
                                          << 45;
    }
    void inflationSaysWhy()
    {
        QFETCH(QString, typed);
        QFETCH(QString, why);
        QFETCH(int, value);
        LedgerWindow window;
        window.showCalculation({1970, kMan, 15, 37, 8, 7, 2026}, estimate::DecimalSeparator::Comma);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSpinBox *box = window.moneyBar()->inflationBox();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, typed);
        QCOMPARE(window.moneyBar()->inflationNote(), why);
        QTest::keyClick(box, Qt::Key_Enter);
        QCOMPARE(box->value(), value);
        // The calculation takes the tenths.
        QTRY_COMPARE(estimate::InflationTenths(window.presentation().inputs()), std::int64_t{value});
        QTest::keyClick(box, Qt::Key_Backspace);
        QVERIFY(window.moneyBar()->inflationNote().isEmpty());
    }
};

PENSION_TEST_MAIN(TestLedgerViews)
#include "tst_ledger_views.moc"
