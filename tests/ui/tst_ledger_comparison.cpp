// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The kept scenarios: the comparison beside the rules in force, its commands, refusals said aloud.

#include "ledgertesting.h"

using namespace ledgertest;

class TestLedgerComparison : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { loadQtTexts(this); }

    // Keeping, removing and renaming scenarios; the comparison against the
    // core, its copy and its CSV; the chart's line for each.
    void scenariosCompare()
    {
        const std::vector<estimate::EstimateInputs> kept{
            {1970, kMan, 15, 37, 8, 7, 2026, 4},
            {1970, kMan, 15, 37, 8, 5, 2026, 4},
            {1985, kWoman, 40, 60, 10, 9, 2026, 8},
        };
        LedgerWindow window;
        QVERIFY(!window.keepScenario());  // nothing calculated yet
        for (const estimate::EstimateInputs &in : kept) {
            window.moneyBar()->inflationBox()->setValue(in.Inflation * estimate::kTenthsPerPercent);
            window.showCalculation(in, estimate::DecimalSeparator::Comma);
            window.keepButton()->click();
        }
        QCOMPARE(window.comparison()->scenarios().size(), std::size_t(3));
        QCOMPARE(window.comparison()->scenarios()[0].name, QStringLiteral("М 1970, 37\u00A0тыс.\u00A0₽, доходность 7\u00A0%"));
        QCOMPARE(window.comparison()->scenarios()[2].name, QStringLiteral("Ж 1985, 60\u00A0тыс.\u00A0₽, доходность 9\u00A0%, инфл. 8\u00A0%"));
        QVERIFY(window.comparison()->scenarios()[0].name != window.comparison()->scenarios()[1].name);

        // One column per scenario and the 2026 rules, each row from the core.
        const QTableWidget &table = *window.comparison()->table();
        QCOMPARE(table.columnCount(), 4);
        QCOMPARE(table.horizontalHeaderItem(3)->text(), QStringLiteral("Правила 2026 года"));
        auto rowOf = [&table](const QString &caption) {
            for (int r = 0; r < table.rowCount(); ++r)
                if (table.verticalHeaderItem(r)->text() == caption)
                    return r;
            return -1;
        };
        const int liabilityNominal = rowOf(QStringLiteral("Величина обязательств, в рублях того года"));
        const int pensionToday = rowOf(QStringLiteral("Пенсия в месяц, в ценах 2026 года"));
        const int pension2026 = rowOf(QStringLiteral("Пенсия по правилам 2026 года, в рублях того года"));
        const int yield = rowOf(QStringLiteral("Доходность фонда, %"));
        QVERIFY(liabilityNominal >= 0 && pensionToday >= 0 && pension2026 >= 0 && yield >= 0);
        auto cell = [&table](int r, int c) { return table.item(r, c)->text().remove(kGroup); };
        for (std::size_t c = 0; c < kept.size(); ++c) {
            const int col = int(c);
            QCOMPARE(cell(yield, col), QString::number(kept[c].Yield));
            QCOMPARE(cell(liabilityNominal, col), coreAmount(estimate::ComputeEstimate(kept[c]).Liability, U','));
            QCOMPARE(cell(pensionToday, col),
                     coreAmount(estimate::ComputeEstimateInTodaysMoney(kept[c]).Pension, U','));
            QCOMPARE(cell(pension2026, col),
                     coreAmount(estimate::ComputeEstimate(kept[c], estimate::RulesFor(2026).Estimate()).Pension, U','));
        }
        // The 2026 column is the calculation shown under the 2026 rules.
        QCOMPARE(cell(liabilityNominal, 3),
                 coreAmount(estimate::ComputeEstimate(kept[2], estimate::RulesFor(2026).Estimate()).Liability, U','));
        QCOMPARE(cell(pensionToday, 3),
                 coreAmount(estimate::ComputeEstimateInTodaysMoney(kept[2], estimate::RulesFor(2026).Estimate()).Pension, U','));

        // The chart draws each scenario's liabilities, named in the legend.
        const LedgerChart &chart = *window.chartView()->ledgerChart();
        QCOMPARE(chart.scenarioLines().size(), std::size_t(3));
        QCOMPARE(chart.scenarioLines()[1]->name(), window.comparison()->scenarios()[1].name);
        QCOMPARE(chart.scenarioLines()[2]->points().size(), int(estimate::ComputeLedger(kept[2]).Rows.size()));

        // Rename; an empty name is refused.
        window.comparison()->rename(1, QStringLiteral("  Доходность 5 %  "));
        QCOMPARE(window.comparison()->scenarios()[1].name, QStringLiteral("Доходность 5 %"));
        window.comparison()->rename(1, QStringLiteral("   "));
        QCOMPARE(window.comparison()->scenarios()[1].name, QStringLiteral("Доходность 5 %"));
        QCOMPARE(table.horizontalHeaderItem(1)->text(), QStringLiteral("Доходность 5 %"));
        QCOMPARE(chart.scenarioLines()[1]->name(), QStringLiteral("Доходность 5 %"));

        // At most four.
        window.showCalculation({1985, kWoman, 40, 60, 10, 6, 2026, 8}, estimate::DecimalSeparator::Comma);
        window.keepScenario();
        QVERIFY(!window.keepButton()->isEnabled());
        QVERIFY(!window.keepScenario());
        QCOMPARE(window.comparison()->scenarios().size(), std::size_t(4));
        window.comparison()->remove(3);

        // Copy: plain numbers, tab-separated, the heading row first.
        window.comparison()->copy();
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), table.rowCount() + 1);
        QCOMPARE(lines[0].split(QLatin1Char('\t')).mid(1),
                 (QStringList{window.comparison()->scenarios()[0].name, QStringLiteral("Доходность 5 %"), window.comparison()->scenarios()[2].name,
                              QStringLiteral("Правила 2026 года")}));
        QVERIFY(!QApplication::clipboard()->text().contains(kGroup));
        QCOMPARE(lines[1 + liabilityNominal].split(QLatin1Char('\t'))[1],
                 coreAmount(estimate::ComputeEstimate(kept[0]).Liability, U','));

        // CSV through the core's writer, read back by libcsv.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("comparison.csv"));
        QString error;
        QVERIFY2(window.comparison()->saveCsv(path, &error), qPrintable(error));
        QString problem;
        const auto csv = readCsv(readAll(path), ';', &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(int(csv.size()), lines.size());
        for (int r = 0; r < lines.size(); ++r)
            QCOMPARE(csv[std::size_t(r)], lines[r].split(QLatin1Char('\t')));

        // Remove: the others move up, in the table and in the chart.
        window.comparison()->remove(0);
        QCOMPARE(window.comparison()->scenarios().size(), std::size_t(2));
        QCOMPARE(window.comparison()->scenarios()[0].name, QStringLiteral("Доходность 5 %"));
        QCOMPARE(table.columnCount(), 3);
        QCOMPARE(chart.scenarioLines().size(), std::size_t(2));
        window.comparison()->remove(5);  // out of range: nothing
        QCOMPARE(window.comparison()->scenarios().size(), std::size_t(2));
        QVERIFY(window.keepButton()->isEnabled());
    }

    // Commands on the kept scenarios leave the focus where the person is; a
    // removal can be taken back and leaves nothing selected for a second
    // click; the same calculation is kept once, and the notice says so.
    void scenarioCommandsKeepThePlace()
    {
        LedgerWindow window;
        window.showCalculation({1970, kMan, 15, 37, 8, 7, 2026, 4}, estimate::DecimalSeparator::Comma);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ComparisonPanel &panel = *window.comparison();
        QVERIFY(window.keepScenario());
        QVERIFY(!window.keepScenario());
        QCOMPARE(panel.scenarios().size(), std::size_t(1));
        QVERIFY2(panel.notice()->isVisible() && panel.notice()->text().contains(QStringLiteral("уже запомнен")),
                 qPrintable(panel.notice()->text()));
        window.showCalculation({1970, kMan, 15, 37, 8, 5, 2026, 4}, estimate::DecimalSeparator::Comma);
        QVERIFY(window.keepScenario());
        QVERIFY(!panel.notice()->isVisible());
        QCOMPARE(panel.scenarios().size(), std::size_t(2));

        auto button = [&panel](const QString &caption) {
            for (QPushButton *b : panel.buttons())
                if (b->text() == caption)
                    return b;
            return static_cast<QPushButton *>(nullptr);
        };
        QPushButton *renameButton = button(QStringLiteral("Переименова&ть…"));
        QPushButton *removeButton = button(QStringLiteral("&Удалить"));
        QVERIFY(renameButton && removeButton);

        panel.table()->selectColumn(1);
        renameButton->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), renameButton);
        panel.rename(1, QStringLiteral("Доходность 5 %"));
        QCOMPARE(QApplication::focusWidget(), renameButton);
        // The rename dialog shows its whole title beside the window buttons
        // and the whole name.
        QSize dialogSize;
        int titleWidth = 0, nameWidth = 0, editWidth = 0;
        QTimer::singleShot(0, &window, [&] {
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialogSize = dialog->size();
            titleWidth = dialog->fontMetrics().horizontalAdvance(dialog->windowTitle());
            auto *edit = dialog->findChild<QLineEdit *>();
            nameWidth = edit->fontMetrics().horizontalAdvance(edit->text());
            editWidth = edit->contentsRect().width();
            dialog->reject();
        });
        renameButton->click();
        QVERIFY(dialogSize.isValid());
        QVERIFY2(dialogSize.width() >= 2 * titleWidth, qPrintable(QStringLiteral("%1 px for a title of %2 px")
                                                                      .arg(dialogSize.width())
                                                                      .arg(titleWidth)));
        QVERIFY(editWidth > nameWidth);
        QCOMPARE(panel.scenarios()[1].name, QStringLiteral("Доходность 5 %"));
        // The offscreen platform doesn't give the window back by itself.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_COMPARE(QApplication::focusWidget(), renameButton);

        const QString first = panel.scenarios()[0].name;
        panel.table()->selectColumn(0);
        removeButton->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), removeButton);
        removeButton->click();
        QCOMPARE(panel.scenarios().size(), std::size_t(1));
        QVERIFY(panel.notice()->text().contains(first));
        QCOMPARE(QApplication::focusWidget(), panel.undoButton());
        QVERIFY(!removeButton->isEnabled());
        removeButton->click();
        QCOMPARE(panel.scenarios().size(), std::size_t(1));

        panel.undoButton()->click();
        QCOMPARE(panel.scenarios().size(), std::size_t(2));
        QCOMPARE(panel.scenarios()[0].name, first);
        QCOMPARE(panel.scenarios()[1].name, QStringLiteral("Доходность 5 %"));
        QVERIFY(!panel.undoButton()->isVisible());
    }

    // The answer under the rules of 2026 beside the estimate's own, in both
    // moneys, on both sides of the threshold: the results box, the PDF and the
    // comparison all carry the core's payout and how it is paid.
    void payout2026BesideOwnRules_data()
    {
        QTest::addColumn<estimate::EstimateInputs>("inputs");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("small savings, paid at once") << estimate::EstimateInputs{1975, false, 40, 30, 8, 9, 2026} << true;
        QTest::newRow("large savings, monthly for life")
            << estimate::EstimateInputs{1990, false, 99, 60, 8, 15, 2026} << false;
    }

    void payout2026BesideOwnRules()
    {
        QFETCH(estimate::EstimateInputs, inputs);
        QFETCH(bool, atOnce);
        const estimate::Payout payout = estimate::ComputePayout(inputs);
        QCOMPARE(payout.PaidAtOnce, atOnce);
        const QString how = QString::fromUtf8(estimate::PayoutFormCaption(atOnce));
        LedgerWindow window;
        window.showCalculation(inputs, estimate::DecimalSeparator::Comma);
        window.keepScenario();
        const LedgerPresentation &p = window.presentation();
        const QStringList expected{p.roubles(LedgerPresentation::shown(payout.Savings)),
                                   p.roubles(LedgerPresentation::shown(payout.RealSavings)),
                                   p.roubles(LedgerPresentation::shown(payout.Pension)),
                                   p.roubles(LedgerPresentation::shown(payout.RealPension))};

        // The box: the own rules' three lines, then the 2026 answer.
        const ResultsBox *box = window.results();
        QStringList shown;
        int howRow = -1;
        for (int r = 1; r < box->rowCount(); ++r) {
            if (box->cellText(r, 0).startsWith(QStringLiteral("По правилам 2026 года")))
                shown << box->cellText(r, 1) << box->cellText(r, 2);
            if (box->cellText(r, 0) == QStringLiteral("По правилам 2026 года: выплата"))
                howRow = r;
        }
        QVERIFY(howRow > 3);
        QCOMPARE(box->cellText(howRow, 1), how);
        QCOMPARE(box->cellText(howRow, 2), how);
        QCOMPARE(shown.mid(0, 4), expected);

        // The comparison: the kept scenario's column and the 2026 column.
        const QTableWidget *table = window.comparison()->table();
        int last = -1;
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->verticalHeaderItem(r)->text() == QStringLiteral("Выплата по правилам 2026 года"))
                last = r;
        QVERIFY(last >= 4);
        for (int c = 0; c < table->columnCount(); ++c) {
            QCOMPARE(table->item(last, c)->text(), how);
            QStringList column;
            for (int r = last - 4; r < last; ++r)
                column << table->item(r, c)->text() + LedgerPresentation::kCurrency;
            QCOMPARE(column, expected);
        }

        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("payout.pdf"));
        QString error;
        QVERIFY2(window.outputs()->savePdf(path, &error), qPrintable(error));
        QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
        auto spaced = [](QString t) { return t.replace(kGroup, QLatin1Char(' ')).replace(QChar(0xA0), QLatin1Char(' ')); };
        text = spaced(text);
        QVERIFY2(text.contains(QStringLiteral("По правилам 2026 года: выплата ") + how + QLatin1Char(' ') + how),
                 qPrintable(text.left(1500)));
        for (const QString &amount : expected)
            QVERIFY2(text.contains(spaced(amount)), qPrintable(amount));
    }

    // Keeping one more than there is room for says why instead of doing
    // nothing; removing one makes room and the notice goes.
    void fifthScenarioIsRefusedAloud()
    {
        LedgerWindow window;
        window.showCalculation({1970, kMan, 15, 37, 8, 7, 2026}, estimate::DecimalSeparator::Comma);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        for (int i = 0; i < kMostScenarios; ++i) {
            window.showCalculation({1970, kMan, 15, 37, 8, 3 + i, 2026}, estimate::DecimalSeparator::Comma);
            QVERIFY(window.keepScenario());
        }
        QVERIFY(!window.comparison()->notice()->isVisible());
        QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(window.comparison()->scenarios().size(), std::size_t(kMostScenarios));
        QVERIFY(window.comparison()->notice()->isVisible());
        QVERIFY(window.comparison()->notice()->text().contains(QStringLiteral("Удалите один")));
        window.comparison()->remove(0);
        QVERIFY(!window.comparison()->notice()->text().contains(QStringLiteral("Удалите один")));
        window.showCalculation({1970, kMan, 15, 37, 8, 3, 2026}, estimate::DecimalSeparator::Comma);
        QVERIFY(window.keepScenario());
    }

    // A refused Ctrl+D says why without taking away the undo of a removal:
    // both lines stand, and «Вернуть» still brings the removed one back.
    void refusalKeepsTheUndo()
    {
        LedgerWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(keepSimilar(window, {1970, kMan, 15, 37, 8, 5, 2026}, 3));
        window.comparison()->remove(0);
        QVERIFY(window.comparison()->undoButton()->isVisible());
        // The calculation shown (yield 5) was the first kept, now removed; the second is still kept.
        window.showCalculation({1970, kMan, 15, 37, 8, 6, 2026}, estimate::DecimalSeparator::Comma);
        QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
        const QString notice = window.comparison()->notice()->text();
        QVERIFY2(notice.contains(QStringLiteral("уже запомнен")), qPrintable(notice));
        QVERIFY2(notice.contains(QStringLiteral("удалён из сравнения")), qPrintable(notice));
        QVERIFY(window.comparison()->undoButton()->isVisible());
        window.comparison()->undoButton()->click();
        QCOMPARE(window.comparison()->scenarios().size(), std::size_t(3));
        QVERIFY(!window.comparison()->undoButton()->isVisible());
    }

    // A scenario is named after what tells it apart: the fund's yield is
    // «доходность» (the ПДС's «Средний доход» is an income), its rate and the
    // inflation's with one decimal where they have one, in the separator shown.
    void scenarioNamesSayWhatTheRateIs_data()
    {
        QTest::addColumn<int>("yieldTenths");
        QTest::addColumn<int>("inflationTenths");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("name");
        const QString nbsp(QChar(0xA0));
        const QString start = QStringLiteral("М 1968, 60") + nbsp + QStringLiteral("тыс.") + nbsp + QStringLiteral("₽");
        QTest::newRow("whole") << 80 << 40 << QStringLiteral(",") << QString()
                               << start + QStringLiteral(", доходность 8") + nbsp + QStringLiteral("%");
        QTest::newRow("tenths, comma") << 75 << 45 << QStringLiteral(",") << QString()
                                       << start + QStringLiteral(", доходность 7,5") + nbsp +
                                              QStringLiteral("%, инфл. 4,5") + nbsp + QStringLiteral("%");
        QTest::newRow("tenths, point") << 75 << 40 << QStringLiteral(".") << QStringLiteral("112.5")
                                       << start + QStringLiteral(", доходность 7.5") + nbsp +
                                              QStringLiteral("%, баллы 112.5, стаж 33");
    }

    void scenarioNamesSayWhatTheRateIs()
    {
        QFETCH(int, yieldTenths);
        QFETCH(int, inflationTenths);
        QFETCH(QString, separator);
        QFETCH(QString, points);
        QFETCH(QString, name);
        estimate::EstimateInputs in{1968, kMan, 99, 60, 8, yieldTenths / 10, 2027};
        in.YieldTenths = yieldTenths;
        in.InflationTenths = inflationTenths;
        in.Inflation = inflationTenths / 10;
        estimate::InsuranceInputs insurance;
        if (!points.isEmpty()) {
            insurance.PointsThousandths = 112500;
            insurance.RecordYears = 33;
        }
        QCOMPARE(defaultScenarioName(in, insurance, separator), name);
    }

    // Until something is kept the comparison says so in words rather than
    // show one column; its table is as tall as its rows, with room for a
    // scroll bar only when its columns need one.
    void comparisonShowsOnlyWhatThereIs()
    {
        LedgerWindow window;
        window.showCalculation({1970, kMan, 15, 37, 8, 7, 2026}, estimate::DecimalSeparator::Comma);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(1180, 900);
        QTRY_COMPARE(window.size(), QSize(1180, 900));
        ComparisonPanel &panel = *window.comparison();
        QVERIFY(!panel.table()->isVisible());
        QVERIFY(panel.nothingKept()->isVisible());
        for (QPushButton *b : panel.buttons())
            QVERIFY2(!b->isVisible(), qPrintable(b->text()));

        auto band = [&panel] {
            QTableWidget &t = *panel.table();
            return t.height() - (t.horizontalHeader()->height() + t.verticalHeader()->length() + 2 * t.frameWidth());
        };
        QVERIFY(window.keepScenario());
        QTRY_VERIFY(panel.table()->isVisible());
        QVERIFY(!panel.nothingKept()->isVisible());
        QVERIFY(!panel.table()->horizontalScrollBar()->isVisible());
        QCOMPARE(band(), 0);
        for (const int yield : {4, 5, 6}) {
            window.showCalculation({1970, kMan, 15, 37, 8, yield, 2026}, estimate::DecimalSeparator::Comma);
            window.keepScenario();
        }
        window.resize(800, 700);
        QTRY_COMPARE(window.size(), QSize(800, 700));
        QTRY_VERIFY(panel.table()->horizontalScrollBar()->isVisible());
        QCOMPARE(band(), panel.table()->horizontalScrollBar()->height());
    }

    // Scenario names are long; their headers wrap between words, so at a
    // 1280 px window two kept scenarios and the rules in force fit side by
    // side, each name whole on its lines.
    void longNamesWrapInTheirHeaders()
    {
        LedgerWindow window;
        Statement his{{1968, kMan, 99, 60, 8, 8, 2027}, QStringLiteral("112,5"), 33};
        showStatement(window, his);
        QVERIFY(window.keepScenario());
        his.inputs.Yield = 6;
        showStatement(window, his);
        QVERIFY(window.keepScenario());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(1280, 1024);
        QTRY_COMPARE(window.size(), QSize(1280, 1024));
        QTableWidget &table = *window.comparison()->table();
        QCOMPARE(table.columnCount(), 3);
        QTRY_VERIFY(table.isVisible());
        QTest::qWait(50);
        QTRY_VERIFY2(!table.horizontalScrollBar()->isVisible(),
                     qPrintable(QStringLiteral("columns %1 px in %2 px")
                                    .arg(table.horizontalHeader()->length())
                                    .arg(table.viewport()->width())));
        QVERIFY(table.verticalHeader()->width() + table.horizontalHeader()->length() <= table.width());
        // Each name on lines of its own width, none cut: the header is as
        // tall as the longest name's lines, in the bold a chosen column takes.
        QFont bold = table.horizontalHeader()->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        for (int c = 0; c < table.columnCount(); ++c) {
            const QString name = table.horizontalHeaderItem(c)->text();
            const int room = table.horizontalHeader()->sectionSize(c) -
                             2 * table.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, table.horizontalHeader());
            const QRect lines = metrics.boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap, name);
            QVERIFY2(lines.width() <= room && lines.height() <= table.horizontalHeader()->height(),
                     qPrintable(QStringLiteral("%1: %2x%3 in %4x%5")
                                    .arg(name)
                                    .arg(lines.width())
                                    .arg(lines.height())
                                    .arg(room)
                                    .arg(table.horizontalHeader()->height())));
        }
        QVERIFY(table.horizontalHeader()->height() >= 2 * metrics.height());
    }

    // The comparison's file is offered under a name that says whose it is,
    // as the ledger's are, yet not the ledger's own.
    void comparisonFileSaysWhose()
    {
        LedgerWindow window;
        QVERIFY(keepSimilar(window, {1970, kMan, 15, 37, 8, 5, 2026}, 1));
        QStringList asked;
        window.saveDialogs()->setFileChooser([&asked](const QString &, const QString &suggested, const QString &) {
            asked << QFileInfo(suggested).fileName();
            return QString();
        });
        window.comparison()->saveCsvAs();
        window.outputs()->saveCsvAs();
        QCOMPARE(asked, (QStringList{QStringLiteral("сравнение-1970-м.csv"), QStringLiteral("расчёт-1970-м.csv")}));
    }
    // Each kept scenario carries its own statement: its points and record,
    // the insurance pension's year, the insurance and the whole pension in
    // both moneys, the core's; with no points, what is needed. The same
    // calculation with other points is a scenario of its own, with the same
    // ones it is kept once.
    void scenariosCarryTheWholePension()
    {
        LedgerWindow window;
        showStatement(window, kAboveMinimums);
        QVERIFY(window.keepScenario());
        const estimate::WholeAnswer his = coreWhole(window, kAboveMinimums);
        Statement none = kUnderMinimums;
        none.points.clear();
        showStatement(window, none);
        QVERIFY(window.keepScenario());
        const estimate::WholeAnswer hers = coreWhole(window, none);
        showStatement(window, kUnderMinimums);
        QVERIFY(window.keepScenario());
        const estimate::WholeAnswer under = coreWhole(window, kUnderMinimums);
        showStatement(window, kAboveMinimums);
        QVERIFY(!window.keepScenario());
        const QTableWidget &table = *window.comparison()->table();
        QCOMPARE(table.columnCount(), 4);
        const auto row = [&table](const QString &caption) {
            for (int r = 0; r < table.rowCount(); ++r)
                if (table.verticalHeaderItem(r)->text() == caption)
                    return r;
            return -1;
        };
        const auto cells = [&](const QString &caption) {
            QStringList out;
            const int r = row(caption);
            for (int c = 0; r >= 0 && c < table.columnCount(); ++c)
                out << spaced(table.item(r, c)->text());
            return out;
        };
        const auto money = [](const estimate::Extended &v) {
            return coreMoney(v).chopped(LedgerPresentation::kCurrency.size());
        };
        const QString nominal = QStringLiteral(", в рублях того года"), today = QStringLiteral(", в ценах 2027 года");
        const QString needed = QStringLiteral("нужны баллы"), no = QStringLiteral("не назначается");
        QCOMPARE(cells(QStringLiteral("Пенсионные баллы")),
                 (QStringList{QStringLiteral("60"), QStringLiteral("не указаны"), QStringLiteral("20"),
                              QStringLiteral("60")}));
        QCOMPARE(cells(QStringLiteral("Страховой стаж, лет")),
                 (QStringList{QStringLiteral("20"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("20")}));
        QCOMPARE(cells(QStringLiteral("Год страховой пенсии")),
                 (QStringList{QStringLiteral("2035"), QStringLiteral("2040"), QStringLiteral("2040"),
                              QStringLiteral("2035")}));
        QCOMPARE(cells(QStringLiteral("Страховая пенсия в месяц") + nominal),
                 (QStringList{money(his.Insurance.Nominal), needed, no, money(his.Insurance.Nominal)}));
        QCOMPARE(cells(QStringLiteral("Страховая пенсия в месяц") + today),
                 (QStringList{money(his.Insurance.Real), needed, no, money(his.Insurance.Real)}));
        QCOMPARE(cells(QStringLiteral("Вся пенсия в месяц") + nominal),
                 (QStringList{money(his.Whole.Nominal), needed, money(under.Whole.Nominal), money(his.Whole.Nominal)}));
        QCOMPARE(cells(QStringLiteral("Вся пенсия в месяц") + today),
                 (QStringList{money(his.Whole.Real), needed, money(under.Whole.Real), money(his.Whole.Real)}));
        QCOMPARE(hers.Insurance.Status, estimate::InsuranceStatus::NotGiven);
        // Their names tell the points apart.
        const std::vector<Scenario> &kept = window.comparison()->scenarios();
        QVERIFY2(kept[0].name.endsWith(QStringLiteral(", баллы 60, стаж 20")), qPrintable(kept[0].name));
        QVERIFY2(!kept[1].name.contains(QStringLiteral("баллы")), qPrintable(kept[1].name));
        QVERIFY2(kept[2].name.endsWith(QStringLiteral(", баллы 20, стаж 1")), qPrintable(kept[2].name));
    }
};

PENSION_TEST_MAIN(TestLedgerComparison)
#include "tst_ledger_comparison.moc"
