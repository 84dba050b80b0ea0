// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The ПДС comparison: the core's figures on screen and on paper, and each field saying why it refused.

#include "ledgertesting.h"

using namespace ledgertest;

// Drives the ПДС section of a LedgerWindow through its own widgets and holds what comes out
// against results asked directly of the core. The main test sets the boxes, keeps the same values
// in a PdsInputs beside them, and after each change compares the table cells and chart points with
// ComparePds and PdsBalances. The others type into the amount fields, save a PDF and read it back
// as text, and check when the account line is drawn. Test functions that need rows take them from
// the matching _data function, and each test builds a fresh window, so no setting carries over
// from one to the next.
class TestLedgerPds : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { loadQtTexts(this); }

    // The ПДС section shows the core's comparison for the calculation and its
    // own inputs, in the money the bar shows, and follows every change.
    void pdsComparisonIsTheCores_data()
    {
        // QFETCH looks these columns up by name and type, so a column renamed or retyped here must
        // change in the test function too.
        QTest::addColumn<estimate::EstimateInputs>("inputs");
        QTest::addColumn<int>("monthly");
        QTest::addColumn<int>("income");
        QTest::addColumn<int>("taxRate");
        QTest::addColumn<bool>("move");
        QTest::newRow("moved, contributing, middle income")
            << estimate::EstimateInputs{1985, kWoman, 600, 60, 8, 9, 2026} << 6000 << 120000 << 22 << true;
        QTest::newRow("kept, low income, co-financing capped")
            << estimate::EstimateInputs{1975, kMan, 250, 40, 8, 7, 2026} << 4000 << 60000 << 13 << false;
        QTest::newRow("retired") << estimate::EstimateInputs{1960, kMan, 50, 15, 8, 8, 2026} << 6000 << 120000 << 13
                                 << true;
        QTest::newRow("amounts past a trillion: a logarithmic scale")
            << estimate::EstimateInputs{2005, kMan, 99, 99, 99, 99, 1950} << 6000 << 60000 << 13 << true;
    }

    void pdsComparisonIsTheCores()
    {
        QFETCH(estimate::EstimateInputs, inputs);
        QFETCH(int, monthly);
        QFETCH(int, income);
        QFETCH(int, taxRate);
        QFETCH(bool, move);
        LedgerWindow window;
        window.showCalculation(inputs, estimate::DecimalSeparator::Comma);
        PdsPanel &panel = *window.pds();

        // The inputs as the core describes them.
        QCOMPARE(panel.monthlyBox()->minimum(), estimate::range::PdsMonthly.min);
        QCOMPARE(panel.monthlyBox()->maximum(), estimate::range::PdsMonthly.max);
        QCOMPARE(panel.incomeBox()->maximum(), estimate::range::Income.max);
        QCOMPARE(panel.incomeBox()->value(), estimate::range::Income.initial);
        QCOMPARE(panel.taxRateBox()->count(), int(estimate::kTaxRates.size()));
        QCOMPARE(panel.taxRateBox()->currentData().toInt(), estimate::range::TaxRate.initial);
        // The caption is handed over as a pointer and a length, so no terminating zero is relied
        // on. endsWith leaves room for text in front of the caption.
        for (int c = 0; c < 4; ++c)
            QVERIFY(panel.headingText(c).endsWith(
                QString::fromUtf8(estimate::kPdsChoices[std::size_t(c)].caption.data(),
                                  qsizetype(estimate::kPdsChoices[std::size_t(c)].caption.size()))));

        panel.monthlyBox()->setValue(monthly);
        panel.incomeBox()->setValue(income);
        // findData gives -1 for a rate that is not in the list, which would leave the box with
        // nothing selected. A data row must therefore use one of the core's rates.
        panel.taxRateBox()->setCurrentIndex(panel.taxRateBox()->findData(taxRate));
        panel.moveBox()->setChecked(move);
        estimate::PdsInputs pds;
        pds.MonthlyContribution = monthly;
        pds.Income = income;
        pds.TaxRate = taxRate;
        pds.Move = move;

        // Builds the exact text expected in a cell: the core's rounding, narrow no-break spaces
        // between groups and a no-break space before the rouble sign. Cells are compared as whole
        // strings, so an ordinary space in either place would fail.
        const auto amount = [](const estimate::Extended &x) {
            return QString::fromStdString(estimate::FormatFigure(estimate::Shown(x), estimate::DecimalSeparator::Comma,
                                                                 "\u202F")) +
                   QStringLiteral("\u00A0₽");
        };
        using Row = PdsPanel::Row;
        // Ties each table row to the core's field through a pointer to member, so the same list
        // reads both the Nominal and the Real amounts. Nine rows by four columns make 36 cells
        // compared in one call of agrees.
        const std::pair<Row, estimate::Extended estimate::PdsAmounts::*> rows[] = {
            {Row::Total, &estimate::PdsAmounts::Total},
            {Row::Kept, &estimate::PdsAmounts::Kept},
            {Row::Account, &estimate::PdsAmounts::Account},
            {Row::Moved, &estimate::PdsAmounts::MovedWithGrowth},
            {Row::Own, &estimate::PdsAmounts::Own},
            {Row::Cofinancing, &estimate::PdsAmounts::Cofinancing},
            {Row::InvestmentIncome, &estimate::PdsAmounts::InvestmentIncome},
            {Row::Refunds, &estimate::PdsAmounts::Refunds},
            {Row::Pension, &estimate::PdsAmounts::Pension},
        };
        // Captures by reference, so each call sees pds and the window as they are at that moment.
        // A failed check returns from the lambda alone, not from the test function around it.
        const auto agrees = [&](bool today) {
            // The inputs come from the window's presentation, not from the data row, because the
            // inflation set in the money bar near the end of the test has to reach the core as
            // well.
            const estimate::PdsComparison core = estimate::ComparePds(window.presentation().inputs(), pds);
            // With no years left until retirement there is nothing to compare: the table must be
            // hidden and a text naming the retirement year must stand in its place. The chart
            // checks below are left out too, so years.back() is not reached here.
            if (core.Years <= 0) {
                QVERIFY(!panel.tableShown());
                QVERIFY(panel.reachedText().contains(QString::number(core.RetirementYear)));
                return;
            }
            QVERIFY(panel.tableShown());
            QVERIFY(panel.reachedText().isEmpty());
            for (int c = 0; c < 4; ++c) {
                const estimate::PdsColumn &column = core.Columns[std::size_t(c)];
                for (const auto &[row, member] : rows)
                    QCOMPARE(panel.cellText(row, c), amount((today ? column.Real : column.Nominal).*member));
            }
            // What the section says in words: keeping and moving alone end alike.
            QCOMPARE(panel.cellText(Row::Total, 0), panel.cellText(Row::Total, 3));

            // The chart: a point for each of the core's years, K and B of the
            // chosen way, in the money shown.
            const PdsChart &chart = *panel.chart();
            const std::vector<estimate::PdsYear> years = estimate::PdsBalances(window.presentation().inputs(), pds);
            const QList<QPointF> kept = chart.kept()->points(), account = chart.account()->points();
            QCOMPARE(kept.size(), qsizetype(years.size()));
            QCOMPARE(account.size(), qsizetype(years.size()));
            for (std::size_t i = 0; i < years.size(); ++i) {
                const estimate::PdsYear &y = years[i];
                // The expected point goes through the chart's own plotted(), so the comparison
                // holds on the logarithmic scale as well as the linear one.
                QCOMPARE(kept[qsizetype(i)], QPointF(double(y.Year), chart.plotted(today ? y.RealKept : y.Kept)));
                QCOMPARE(account[qsizetype(i)],
                         QPointF(double(y.Year), chart.plotted(today ? y.RealAccount : y.Account)));
            }
            // The balances are for the ends of years, so the last one belongs to the year before
            // retirement: for a retirement year of 2040 the last point is at 2039.
            QCOMPARE(years.back().Year, core.RetirementYear - 1);
            // This has to stay a reference into core.Columns: the column's number is worked out
            // below from its address, and a copy would make that subtraction meaningless.
            const auto &chosen = core.Chosen(pds);
            // Compares the decomposed values exactly, not as rounded text, so the chart's last
            // balance and the table's column must come to the very same number.
            QVERIFY(estimate::Decompose(today ? years.back().RealAccount : years.back().Account) ==
                    estimate::Decompose(today ? chosen.Real.Account : chosen.Nominal.Account));
            // The line's name carries the choice's number counted from one: if the third column is
            // chosen, the difference is 2 and the name must contain 3.
            QVERIFY(chart.account()->name().contains(QString::number(&chosen - core.Columns.data() + 1)));
            // Under the chart, both lines named whole, as the page names them.
            for (const QLineSeries *line : {chart.kept(), chart.account()})
                QVERIFY2(panel.chartKey().contains(line->name().toHtmlEscaped()), qPrintable(panel.chartKey()));
            // Past a trillion roubles the scale is logarithmic (the balances never fall).
            QCOMPARE(chart.logarithmic(),
                     std::max(estimate::ApproximateDouble(today ? years.back().RealKept : years.back().Kept),
                              estimate::ApproximateDouble(today ? years.back().RealAccount : years.back().Account)) >=
                         1e12);
            // Every point inside the axes.
            for (const QPointF &point : kept + account) {
                QVERIFY(point.y() <= chart.amountAxis()->max());
                QVERIFY(point.x() >= chart.yearAxis()->min() && point.x() <= chart.yearAxis()->max());
            }
        };
        agrees(false);
        // Stops here if the first comparison failed, since the steps below would only repeat the
        // same mismatch.
        if (QTest::currentTestFailed())
            return;
        // The retired row has no table, so its cells are not compared.
        if (panel.tableShown()) {
            // Money made by contributing differs from keeping alone.
            QVERIFY(panel.cellText(Row::Total, 1) != panel.cellText(Row::Total, 0));
            QVERIFY(panel.cellText(Row::Refunds, 1) != panel.cellText(Row::Refunds, 0));
        }

        // Every input recalculates.
        pds.MonthlyContribution = monthly * 3;
        // The changes add up, one input at a time, with pds and the widget kept in step before
        // each comparison. In the first row the contribution goes from 6000 to 18000, the rate
        // from 22 to 15, the income from 120000 to 200000 and the move from true to false.
        panel.monthlyBox()->setValue(monthly * 3);
        agrees(false);
        const QString refunds = panel.cellText(Row::Refunds, 1);
        pds.TaxRate = 15;
        // None of the data rows starts at 15, so this is a real change in each of them, and the
        // refunds saved above must differ afterwards.
        panel.taxRateBox()->setCurrentIndex(panel.taxRateBox()->findData(15));
        agrees(false);
        if (panel.tableShown())
            QVERIFY(panel.cellText(Row::Refunds, 1) != refunds);
        pds.Income = 200000;
        panel.incomeBox()->setValue(200000);
        agrees(false);
        pds.Move = !move;
        panel.moveBox()->setChecked(!move);
        agrees(false);
        // And the money bar's today's money, with its inflation.
        window.moneyBar()->todayButton()->click();
        agrees(true);
        // The box counts in tenths of a per cent, so 120 is 12 %.
        window.moneyBar()->inflationBox()->setValue(120);
        agrees(true);
    }

    // A keystroke the ПДС section's amounts can't take says why under the
    // field, as typed in the window; the next keystroke taken clears it. (The
    // tax rate and the move are chosen from their lists and can't be wrong.)
    void pdsFieldSaysWhy_data()
    {
        QTest::addColumn<bool>("income");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("why");  // a part of the note
        QTest::addColumn<int>("value");
        // Seven nines are the top of the range; the eighth is refused, so the field keeps 9999999.
        QTest::newRow("a digit more than the contribution takes")
            << false << QStringLiteral("99999999") << QStringLiteral("Допустимо от 0 до 9\u00A0999\u00A0999\u00A0₽.")
            << 9999999;
        QTest::newRow("a negative contribution") << false << QStringLiteral("-") << QStringLiteral("не может быть отрицательной")
                                                 << 0;
        QTest::newRow("an income with kopecks") << true << QStringLiteral("85000,") << QStringLiteral("без копеек") << 85000;
        // None of the letters is taken, so the field is still empty at Enter, and the income is
        // expected to read 100000, not 0.
        QTest::newRow("an income in letters") << true << QStringLiteral("abc") << QStringLiteral("Только цифры") << 100000;
        // The first nine digits fit and the tenth would pass 999 999 999, so 123456789 stays.
        QTest::newRow("an income past the top")
            << true << QStringLiteral("1234567890") << QStringLiteral("Допустимо от 0 до 999\u00A0999\u00A0999\u00A0₽.")
            << 123456789;
    }

    void pdsFieldSaysWhy()
    {
        QFETCH(bool, income);
        QFETCH(QString, typed);
        QFETCH(QString, why);
        QFETCH(int, value);
        LedgerWindow window;
        window.showCalculation({1985, kWoman, 600, 60, 8, 9, 2026}, estimate::DecimalSeparator::Comma);
        window.show();
        // Keyboard focus needs an active window, so the test waits for it before setFocus and the
        // key clicks.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        PdsPanel &panel = *window.pds();
        QSpinBox *box = income ? panel.incomeBox() : panel.monthlyBox();
        // Reads the note afresh at each use, since it changes from keystroke to keystroke.
        const auto note = [&] { return income ? panel.incomeNote() : panel.monthlyNote(); };
        box->setFocus();
        // Empties the box first, so that the typed text is not joined to the initial value.
        // Clearing is itself an accepted edit and must leave no note.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QVERIFY(note().isEmpty());
        QTest::keyClicks(box, typed);
        // The note is read after the last key, and an accepted key clears it, so the text in a
        // data row has to end with a refused character.
        QVERIFY2(note().contains(why), qPrintable(note()));
        QTest::keyClick(box, Qt::Key_Enter);
        QCOMPARE(box->value(), value);
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Left);
        QTest::keyClick(box, Qt::Key_Left);
        QTest::keyClick(box, Qt::Key_Backspace);
        QVERIFY2(note().isEmpty(), qPrintable(note()));
    }

    // The PDF closes with the ПДС comparison on pages of its own: the inputs,
    // the table in both moneys whatever the window shows (each row's four
    // amounts on its line), the chart as vectors and the facts with sources.
    void pdsComparisonOnPaper()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const estimate::EstimateInputs in{1985, kWoman, 600, 60, 8, 9, 2026};
        LedgerWindow window;
        window.showCalculation(in, estimate::DecimalSeparator::Comma);
        PdsPanel &panel = *window.pds();
        panel.monthlyBox()->setValue(6000);
        panel.incomeBox()->setValue(120000);
        panel.taxRateBox()->setCurrentIndex(panel.taxRateBox()->findData(22));
        // Puts the window in today's money, so a PDF that merely copied the view would lack the
        // nominal table looked for below.
        window.moneyBar()->todayButton()->click();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pds.pdf"));
        QString error;
        QVERIFY2(window.outputs()->savePdf(path, &error), qPrintable(error));
        // The -layout option keeps a table row on one line, which the search for four amounts
        // relies on. Both kinds of no-break space become ordinary ones so that the texts below can
        // be written plainly.
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                                 .replace(kGroup, QLatin1Char(' '))
                                 .replace(QChar(0xA0), QLatin1Char(' '));
        const qsizetype start = text.indexOf(QStringLiteral("Оставить или перевести в ПДС"));
        QVERIFY(start > 0);
        // pdftotext ends each page with a form feed, so one found before the heading means that at
        // least one page came earlier.
        QVERIFY2(text.lastIndexOf(QLatin1Char('\f'), start) > 0, "the comparison starts a page");
        const QString pds = text.mid(start);
        QVERIFY(pds.contains(QStringLiteral("Свой взнос в ПДС 6 000 ₽ в месяц; средний доход 120 000 ₽ в месяц")));

        const estimate::PdsComparison c = estimate::ComparePds(window.presentation().inputs(), panel.pdsInputs());
        const LedgerPresentation &p = window.presentation();
        const QStringList lines = pds.split(QLatin1Char('\n'));
        for (const bool today : {false, true}) {
            const QString heading = QStringLiteral("К %1 году (год выхода на пенсию), %2")
                                        .arg(c.RetirementYear)
                                        .arg(p.moneyCaption(today ? LedgerPresentation::Money::Today
                                                                  : LedgerPresentation::Money::Nominal));
            // The heading contains brackets, so it is escaped. QStringList matches the whole line,
            // which is why the indent left by -layout has to be allowed for in the pattern.
            const qsizetype from = lines.indexOf(QRegularExpression(QStringLiteral("^\\s*") + QRegularExpression::escape(heading)));
            QVERIFY2(from >= 0, qPrintable(heading));
            for (const estimate::PdsAmountDescription &row : estimate::kPdsAmounts) {
                QStringList amounts;
                for (const estimate::PdsColumn &column : c.Columns)
                    amounts << p.roubles(LedgerPresentation::shown((today ? column.Real : column.Nominal).*row.amount))
                                   .replace(kGroup, QLatin1Char(' '))
                                   .replace(QChar(0xA0), QLatin1Char(' '));
                // The amounts contain spaces themselves, so they are joined with a control
                // character that escaping turns into a recognisable pair, then replaced by a
                // pattern for white space. For "6 000 ₽" and "0 ₽" any gap between the two
                // matches, while the space inside 6 000 stays literal.
                const QRegularExpression four(QRegularExpression::escape(amounts.join(QChar(0x1))).replace(
                    QStringLiteral("\\\u0001"), QStringLiteral("\\s+")));
                bool found = false;
                for (qsizetype l = from; l < lines.size() && !found; ++l)
                    found = four.match(lines[l]).hasMatch();
                QVERIFY2(found, qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(row.key.data(), qsizetype(row.key.size())), amounts.join(QStringLiteral(" | ")))));
            }
        }
        for (const QString &want :
             {QStringLiteral("Накопления и счёт ПДС на конец каждого года, в ценах 2026 года"),
              QStringLiteral("Счёт ПДС при вашем выборе"), QStringLiteral("rambler.ru (29.08.2025)"),
              QStringLiteral("необратим"), QStringLiteral("возможны с %1 года").arg(c.FirstPayoutYear)})
            QVERIFY2(pds.contains(want), qPrintable(want));
        // pdfimages -list prints two heading lines and then a line for each image, so exactly two
        // line breaks mean the PDF holds no raster image. The tool is optional, and without it
        // this check alone is left out.
        if (!QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
            QCOMPARE(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).count(QLatin1Char('\n')), 2);
    }

    // With no ПДС chosen there is no account: the chart draws no line at
    // nought for it, and neither the key nor the description names it.
    void chartNamesOnlyTheLinesItDraws()
    {
        LedgerWindow window;
        window.showCalculation({1985, kWoman, 600, 60, 8, 9, 2026}, estimate::DecimalSeparator::Comma);
        PdsPanel &panel = *window.pds();
        // Both settings are needed: a contribution or a move would each give the account something
        // to show.
        panel.monthlyBox()->setValue(0);
        panel.moveBox()->setChecked(false);
        QVERIFY(!panel.chart()->account()->isVisible());
        QVERIFY2(!panel.chartKey().contains(QStringLiteral("Счёт ПДС")), qPrintable(panel.chartKey()));
        QVERIFY(!panel.chartView()->accessibleDescription().contains(QStringLiteral("счёт ПДС")));
        // The move stays off, so the contribution alone must bring back the line, its key and its
        // description.
        panel.monthlyBox()->setValue(2000);
        QVERIFY(panel.chart()->account()->isVisible());
        QVERIFY2(panel.chartKey().contains(QStringLiteral("Счёт ПДС")), qPrintable(panel.chartKey()));
        QVERIFY(panel.chartView()->accessibleDescription().contains(QStringLiteral("счёт ПДС")));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated .moc has to be included
// after it; without that the class's meta-object code would be missing at link time.
PENSION_TEST_MAIN(TestLedgerPds)
#include "tst_ledger_pds.moc"
