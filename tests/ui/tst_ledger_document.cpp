// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The paged document, as PDF read back by poppler and as print: its text, chart, both moneys, the
// chosen pages, and no line left alone on a page.

#include "ledgertesting.h"

using namespace ledgertest;

// Writes the paged document to a temporary PDF and compares what poppler reads back (text, word
// positions or rendered pixels) with the window's model, its presentation and the core's own
// results. The usual path is to show a calculation in a LedgerWindow, keep and rename scenarios,
// switch the money, and only then write through outputs(), since the document reflects the
// window's state at that moment. The slots ending in _data feed rows to the test of the same name.
// The line-break test uses neither a window nor a PDF and checks documentparts directly. Windows
// and temporary directories are local to each test, so the tests can run in any order.
class TestLedgerDocument : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { loadQtTexts(this); }

    // The PDF read back by poppler: every amount of the table whole, the
    // heading row on every page the table reaches, rows never split, page
    // numbers, the results box, and the chart as vectors, not a picture.
    void pdfReadsBack()
    {
        // One lookup stands for the tools used without a check of their own: pdfinfo comes in the
        // same poppler-utils package. Without it the test is skipped rather than failed.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        // The early current year is what makes the ledger long enough to run over several pages;
        // the checks below need at least three pages, two of them with table rows.
        const estimate::EstimateInputs in{2005, kWoman, 40, 60, 10, 9, 1950};  // 110 rows
        LedgerWindow window;
        window.showCalculation(in, estimate::DecimalSeparator::Comma);
        const QString path = dir.filePath(QStringLiteral("ledger.pdf"));
        QString error;
        QVERIFY2(window.outputs()->savePdf(path, &error), qPrintable(error));

        const QString info = run(QStringLiteral("pdfinfo"), {path});
        // If pdfinfo prints nothing usable, captured(1) is empty and toInt() gives 0, so the next
        // check fails and shows pdfinfo's output.
        const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
        QVERIFY2(pages >= 3, qPrintable(info));
        QVERIFY(info.contains(QStringLiteral("A4")));
        // pdfimages -list prints two heading lines and then one line per picture, so exactly two
        // line ends mean that the PDF holds no raster image. Where the tool is absent only this
        // check is left out.
        if (!QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
            QCOMPARE(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).count(QLatin1Char('\n')), 2);

        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QStringList pageTexts = text.split(QLatin1Char('\f'));
        // pdftotext ends each page with a form feed, so three pages split into four pieces, the
        // last one empty. It is dropped before the count is compared.
        if (pageTexts.size() > pages)
            pageTexts.removeLast();
        QCOMPARE(pageTexts.size(), pages);
        for (int i = 0; i < pages; ++i)
            QVERIFY2(pageTexts[i].contains(QStringLiteral("стр. %1 из %2").arg(i + 1).arg(pages)),
                     qPrintable(pageTexts[i]));

        // Every row on one line with all its amounts whole.
        const LedgerModel &model = *window.model();
        // Zero-based pages that hold at least one whole row; the heading row is demanded on
        // exactly these.
        QSet<int> tablePages;
        for (int r = 0; r < model.rowCount(); ++r) {
            const QString year = model.index(r, 0).data().toString();
            bool found = false;
            for (int i = 0; i < pages && !found; ++i)
                for (QString line : pageTexts[i].split(QLatin1Char('\n'))) {
                    // The layout option indents lines, hence trimmed(). The space after the year
                    // keeps it from matching the start of a longer number. Another line that
                    // happens to begin with the year does no harm, because its amounts must match
                    // as well.
                    if (!line.trimmed().startsWith(year + QLatin1Char(' ')))
                        continue;
                    // The group separator becomes a plain space here and in the model's text
                    // below, so both sides compare alike.
                    line.replace(kGroup, QLatin1Char(' '));
                    bool all = true;
                    // Column 0 is the year already matched, and column 1 isn't compared. All the
                    // amounts must stand on this one line, so a row split over two lines or two
                    // pages is never found.
                    for (int c = 2; c < model.columnCount(); ++c)
                        all =
                            all && line.contains(model.index(r, c).data().toString().replace(kGroup, QLatin1Char(' ')));
                    if (all) {
                        found = true;
                        tablePages << i;
                        break;
                    }
                }
            QVERIFY2(found, qPrintable(QStringLiteral("row %1 is not whole on any line").arg(year)));
        }
        // With a single table page the heading check below would prove nothing about the heading
        // row being repeated.
        QVERIFY(tablePages.size() >= 2);
        for (int i : tablePages)
            for (const QString &heading : {QStringLiteral("Год"), QStringLiteral("Возраст"),
                                           QStringLiteral("Обязательства"), QStringLiteral("Доход фонда")})
                QVERIFY2(pageTexts[i].contains(heading),
                         qPrintable(QStringLiteral("page %1 lacks %2").arg(i + 1).arg(heading)));

        // The results box: the main window's three amounts and the 2026 pension.
        const QString first = QString(pageTexts[0]).replace(kGroup, QLatin1Char(' '));
        const estimate::EstimateResult r = estimate::ComputeEstimate(in);
        // Both this amount and the title looked for below take their rules from in.CurrentYear, so
        // they have to change together if the inputs do.
        const estimate::EstimateResult r2026 = estimate::ComputeEstimate(in, estimate::RulesFor(in.CurrentYear).Estimate());
        for (const QString &want :
             {QStringLiteral("Итоги"), QStringLiteral("Сумма взносов"), QStringLiteral("Величина обязательств"),
              QStringLiteral("Ожидаемый размер пенсии"),
              QString::fromStdString(estimate::RulesInForceTitle(estimate::RulesFor(in.CurrentYear)))})
            QVERIFY2(first.contains(want), qPrintable(want));
        // The expected text goes through a presentation built here from the inputs, not the
        // window's own, with the same shown() step and grouped style. Only the first page is
        // searched, so the results box has to stay there.
        for (const estimate::Extended &v : {r.SumPayment, r.Liability, r.Pension, r2026.Pension}) {
            const QString grouped = LedgerPresentation(in, estimate::DecimalSeparator::Comma)
                                        .text(LedgerPresentation::shown(v), LedgerPresentation::Style::Grouped);
            QVERIFY2(first.contains(QString(grouped).replace(kGroup, QLatin1Char(' '))), qPrintable(grouped));
        }
        for (const QString &want :
             {QStringLiteral("Расчёт по годам"), QStringLiteral("Правило округления"),
              QStringLiteral("Как это рассчитано"), QStringLiteral("Правила проверены"), QStringLiteral("Источник"),
              QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))})
            QVERIFY2(text.contains(want), qPrintable(want));
    }

    // The PDF's chart stands on one page with its heading, its legend
    // (numbering the kept lines) and the key to the numbers.
    void pdfChartKeepsItsHeadingLegendAndKey_data()
    {
        QTest::addColumn<int>("kept");
        // With nothing kept the legend has just its two own entries. Four is the most the
        // comparison takes, so the other row tests the longest legend and key.
        QTest::newRow("nothing kept") << 0;
        QTest::newRow("four kept") << 4;
    }

    // Looks for the page with the chart's heading, then demands the legend and every scenario name
    // in that same page's text. A heading, legend or key pushed to another page therefore fails.
    void pdfChartKeepsItsHeadingLegendAndKey()
    {
        QFETCH(int, kept);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        // A table that fills the first page to its foot.
        const estimate::EstimateInputs shown{1995, kWoman, 80, 80, 8, 5, 2026};
        LedgerWindow window;
        QVERIFY(keepSimilar(window, shown, kept));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chart.pdf"));
        QString error;
        QVERIFY2(window.outputs()->savePdf(path, &error), qPrintable(error));
        const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                              .match(run(QStringLiteral("pdfinfo"), {path}))
                              .captured(1)
                              .toInt();
        QString page;
        // Pages are extracted one at a time so that the text found is known to belong to a single
        // page. The loop stops at the first page with the heading; if there is none, or no page
        // count was read, page stays empty and the check below fails.
        for (int n = 1; n <= pages && page.isEmpty(); ++n) {
            const QString text =
                run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(n),
                                                  QStringLiteral("-l"), QString::number(n), path, QStringLiteral("-")});
            if (text.contains(QStringLiteral("График, в рублях того года")))
                page = text;
        }
        QVERIFY(!page.isEmpty());
        // Becomes one expression for the whole legend in order: with two kept it would be the two
        // captions followed by 1 and 2, with any run of white space between them.
        QString legend = QStringLiteral("Сумма взносов\\s+Обязательства");
        for (int k = 1; k <= kept; ++k)
            legend += QStringLiteral("\\s+%1").arg(k);
        QVERIFY2(page.contains(QRegularExpression(legend)), qPrintable(page));
        // simplified() turns line ends, gaps and no-break spaces into single spaces, so a name
        // wrapped over two lines still matches once its own no-break spaces are replaced too.
        for (const Scenario &s : window.comparison()->scenarios())
            QVERIFY2(page.simplified().contains(QString(s.name).replace(QChar(0x00A0), QLatin1Char(' '))),
                     qPrintable(s.name + QStringLiteral(" in: ") + page));
    }

    // The print dialog's page range is honoured: by the printer path (a
    // printer set up as the dialog leaves it, here printing to a file) and by
    // the document painted on any paged device. Page numbers stay the
    // document's.
    void printsOnlyTheChosenPages_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QList<int>>("pages");  // empty: every page
        // The same three choices go through both ways out, so a range honoured by one and ignored
        // by the other shows up under its own row name.
        for (bool dialog : {true, false}) {
            const char *via = dialog ? "printer" : "device";
            QTest::addRow("%s, all", via) << dialog << QString() << QList<int>{};
            QTest::addRow("%s, 2 to 2", via) << dialog << QStringLiteral("2-2") << QList<int>{2};
            QTest::addRow("%s, 1 and 3", via) << dialog << QStringLiteral("1,3") << QList<int>{1, 3};
        }
    }

    void printsOnlyTheChosenPages()
    {
        QFETCH(bool, dialog);
        QFETCH(QString, range);
        QFETCH(QList<int>, pages);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("printed.pdf"));
        LedgerWindow window;
        window.showCalculation({2005, kWoman, 40, 60, 10, 9, 1950}, estimate::DecimalSeparator::Comma);
        const std::unique_ptr<LedgerDocument> doc = window.outputs()->document(LedgerDocument::a4Portrait());
        // The page count is taken from the same A4 layout the printer is given below. It is the
        // total expected in the page numbers even when only some pages are printed.
        const int total = doc->pageCount();
        // The rows ask for pages up to 3, so a shorter document would make their expectations
        // meaningless.
        QVERIFY(total >= 3);
        const QPageRanges ranges = QPageRanges::fromString(range);
        if (dialog) {
            // Printing to a PDF file takes the printer path without a real printer, and the result
            // can be read back like any other PDF.
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setPageLayout(LedgerDocument::a4Portrait());
            // For the rows without a range the printer keeps its default of printing everything.
            // Otherwise both the mode and the pages are set, as after a choice in the dialog.
            if (!range.isEmpty()) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setPageRanges(ranges);
            }
            window.outputs()->printOn(printer);
        } else {
            QPdfWriter pdf(path);
            // Set before painting, so that the device's units are the dots the document is laid
            // out in.
            pdf.setResolution(LedgerDocument::kDotsPerInch);
            QVERIFY(doc->paint(&pdf, ranges));
        }
        // The full list is filled in only now, because the page count isn't known when the data
        // rows are made. After this the two checks below serve every row.
        if (pages.isEmpty())
            for (int p = 1; p <= total; ++p)
                pages << p;
        QStringList pageTexts =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}).split(QLatin1Char('\f'));
        if (pageTexts.size() > pages.size())
            pageTexts.removeLast();
        QCOMPARE(pageTexts.size(), pages.size());
        // The number expected is the page's place in the document, not in the printout: for "1,3"
        // the second printed page must say 3, still with the document's full total.
        for (int i = 0; i < pages.size(); ++i)
            QVERIFY2(pageTexts[i].contains(QStringLiteral("стр. %1 из %2").arg(pages[i]).arg(total)),
                     qPrintable(pageTexts[i]));
    }

    // The comparison of four scenarios with long names, on pages of
    // every height: its heading with its heading row and first rows, that
    // row again on top of each page the table runs onto, no row broken, and
    // not a word outside the page's text area (nothing cut off and hidden).
    void comparisonKeepsItsHeadingRow_data()
    {
        QTest::addColumn<QPageLayout>("layout");
        QTest::newRow("A4") << LedgerDocument::a4Portrait();
        QTest::newRow("A4 landscape") << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                                     QMarginsF(18, 15, 15, 12), QPageLayout::Millimeter);
        // Margins go left, top, right, bottom, so A5's 148 mm less 12 and 10 leaves 126 mm for
        // text. The custom pages below have the same width and margins; only their foot moves, by
        // 10 mm at a time.
        QTest::newRow("A5") << QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(12, 10, 10, 10),
                                           QPageLayout::Millimeter);
        // The table cut at different rows.
        for (const int height : {160, 170, 180, 190})
            QTest::addRow("148 x %d mm", height)
                << QPageLayout(QPageSize(QSizeF(148, height), QPageSize::Millimeter), QPageLayout::Portrait,
                               QMarginsF(12, 10, 10, 10), QPageLayout::Millimeter);
    }
    void comparisonKeepsItsHeadingRow()
    {
        QFETCH(QPageLayout, layout);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        LedgerWindow window;
        QVERIFY(keepSimilar(window, {1970, kMan, 15, 37, 8, 4, 2026}, 4));
        // The second name's first word, with its semicolon, is the mark by which rowOn finds the
        // heading row. Changing that name means changing the search there too.
        const QStringList names{QStringLiteral("Умеренный — зарплата растёт быстрее инфляции"),
                                QStringLiteral("Осторожный; 5 % \"в кавычках\", с запятой"),
                                QStringLiteral("Смелый: доходность фонда выше средней по рынку"),
                                QStringLiteral("Как у соседа, но с другой датой рождения")};
        for (int i = 0; i < names.size(); ++i)
            window.comparison()->rename(i, names[i]);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("comparison.pdf"));
        const std::unique_ptr<LedgerDocument> doc = window.outputs()->document(layout);
        {
            // The inner block destroys the writer before the file is read back.
            QPdfWriter pdf(path);
            pdf.setResolution(LedgerDocument::kDotsPerInch);
            QVERIFY(doc->paint(&pdf, {}));
        }
        const std::vector<PdfPage> pages = pdfWords(path);
        // For looking at the pages by eye: the variable's value is a prefix for the row's name, so
        // "out-" gives "out-A5.pdf". QFile::copy doesn't overwrite, so a copy left from an earlier
        // run stays as it was.
        if (qEnvironmentVariableIsSet("KEEP_PDF"))
            QFile::copy(path, qEnvironmentVariable("KEEP_PDF") + QLatin1String(QTest::currentDataTag()) + QStringLiteral(".pdf"));
        QCOMPARE(int(pages.size()), doc->pageCount());
        // The text area in points, widened by one point on each side so that rounding in the word
        // boxes doesn't count as overflow.
        const QRectF text = layout.paintRect(QPageLayout::Point).adjusted(-1, -1, 1, 1);
        for (std::size_t n = 0; n < pages.size(); ++n)
            for (const PdfWord &w : pages[n].words)
                QVERIFY2(text.contains(w.box), qPrintable(QStringLiteral("page %1: «%2» at %3,%4")
                                                              .arg(n + 1)
                                                              .arg(w.text)
                                                              .arg(w.box.x())
                                                              .arg(w.box.y())));
        const Comparison c = compare(window.comparison()->scenarios(), window.presentation());
        // Each row by its caption, on one page only, in the
        // first column (left of the long name) under the heading row on that
        // page (the long name's first word).
        const auto rowOn = [](const PdfPage &page, const QString &caption) {
            // No heading row on the page means no row is accepted from it. This is what forces the
            // heading to be repeated wherever the table goes on.
            const qsizetype header = page.find(QStringLiteral("Осторожный;"));
            if (header < 0)
                return false;
            const QRectF mark = page.words[std::size_t(header)].box;
            // Captions may hold no-break spaces, while the page is compared word by word, so both
            // kinds of space split them.
            const QStringList want =
                caption.split(QRegularExpression(QStringLiteral("[ \\x{00A0}]")), Qt::SkipEmptyParts);
            // In order, the next cell's words (poppler reads a row's cells
            // line by line) between them.
            const auto inColumn = [&](const PdfWord &w) {
                // The mark is the second scenario's name, so a word passes if it lies below the
                // heading word and wholly to the left of that column.
                return w.box.top() > mark.bottom() && w.box.right() < mark.left();
            };
            for (std::size_t i = 0; i < page.words.size(); ++i) {
                qsizetype k = 0;
                // The first word must match at i itself, or this start is given up. Later words
                // may have others between them, but the whole caption must be complete within six
                // words more than its own length: a three-word caption within nine words from i.
                for (std::size_t j = i; j < page.words.size() && j < i + std::size_t(want.size()) + 6 && k < want.size();
                     ++j)
                    if (page.words[j].text == want[k] && inColumn(page.words[j]))
                        ++k;
                    else if (j == i)
                        break;
                if (k == want.size())
                    return true;
            }
            return false;
        };
        std::vector<int> rowPage;
        for (const QString &caption : c.rows) {
            // A caption broken between pages is complete on neither and gives an empty list, and
            // one drawn twice gives two entries. Only exactly one page passes.
            std::vector<int> on;
            for (std::size_t n = 0; n < pages.size(); ++n)
                if (rowOn(pages[n], caption))
                    on.push_back(int(n));
            QVERIFY2(on.size() == 1, qPrintable(QStringLiteral("%1: on %2 pages").arg(caption).arg(on.size())));
            rowPage.push_back(on.front());
        }
        // The first and third rows share a page, so the heading is never followed by just one or
        // two rows at the foot.
        QCOMPARE(rowPage[2], rowPage.front());
    }

    // The comparison's and the ПДС tables' frames are whole: a dark line
    // down their right edge, at the text area's right, as down their left.
    void tablesHaveTheirFrameAllRound()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        LedgerWindow window;
        QVERIFY(keepSimilar(window, {1970, kMan, 15, 37, 8, 4, 2026}, 2));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("frames.pdf"));
        QString error;
        QVERIFY2(window.outputs()->savePdf(path, &error), qPrintable(error));
        const std::vector<PdfPage> pages = pdfWords(path);
        // Counted from 1, as pdftoppm expects, with 0 for not found. The check after the loop
        // therefore rejects both a missing table and one on page 1, which is examined separately.
        int pdsPage = 0;
        for (std::size_t n = 0; n < pages.size(); ++n)
            if (pages[n].find(QStringLiteral("Оставить или перевести в ПДС")) >= 0)
                pdsPage = int(n) + 1;
        QVERIFY(pdsPage > 1);
        constexpr int kDpi = 100;
        const QRectF text = LedgerDocument::a4Portrait().paintRect(QPageLayout::Point);
        for (const int page : {1, pdsPage}) {
            // Rendered to pixels because the frame's lines don't appear in extracted text. With
            // -singlefile the name has no page number, so each pass replaces the same page.png.
            run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(kDpi),
                                              QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                              QString::number(page), QStringLiteral("-singlefile"), path,
                                              dir.filePath(QStringLiteral("page"))});
            const QImage image(dir.filePath(QStringLiteral("page.png")));
            QVERIFY(!image.isNull());
            // The longest dark run down the columns near an edge, in pixels.
            const auto longestRun = [&image](double points) {
                // Points are 1/72 inch, so at 100 dpi a position of 36 points is pixel column 50.
                // Three columns to either side are tried as well, to allow for rounding and the
                // line's thickness.
                const int at = qRound(points * kDpi / 72);
                int longest = 0;
                for (int x = at - 3; x <= at + 3; ++x)
                    for (int y = 0, run = 0; y < image.height(); ++y) {
                        // Any pixel of grey 160 or lighter resets the count, so a broken line
                        // scores only its longest piece, and letters near the edge score little.
                        run = qGray(image.pixel(x, y)) < 160 ? run + 1 : 0;
                        longest = std::max(longest, run);
                    }
                return longest;
            };
            const int left = longestRun(text.left()), right = longestRun(text.right());
            // More than 50 pixels, half an inch, so that the left side is a real frame line before
            // the right is measured against it. The right may be a tenth shorter: 200 on the left
            // needs 180 on the right.
            QVERIFY2(left > kDpi / 2, qPrintable(QStringLiteral("page %1: left %2").arg(page).arg(left)));
            QVERIFY2(right >= left * 9 / 10,
                     qPrintable(QStringLiteral("page %1: left %2, right %3").arg(page).arg(left).arg(right)));
        }
    }

    // The PDF carries both moneys' results and the comparison, whichever
    // money the window shows; its table follows the switch.
    void pdfCarriesBothMoneys()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const estimate::EstimateInputs in{1970, kMan, 15, 37, 8, 7, 2026};
        LedgerWindow window;
        window.showCalculation(in, estimate::DecimalSeparator::Comma);
        window.keepScenario();
        window.comparison()->rename(0, QStringLiteral("Первый вариант"));
        // Switched before saving, so the yearly table must come out in today's money while the
        // results still carry both.
        window.moneyBar()->todayButton()->click();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("both.pdf"));
        QString error;
        QVERIFY2(window.outputs()->savePdf(path, &error), qPrintable(error));
        QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        text.replace(kGroup, QLatin1Char(' '));
        const LedgerPresentation &p = window.presentation();
        // Two moneys with four figures each, eight amounts in all. The money is passed explicitly,
        // so the window's switch doesn't affect what is expected.
        for (const LedgerPresentation::Money money :
             {LedgerPresentation::Money::Nominal, LedgerPresentation::Money::Today})
            for (const estimate::ShownFigure &f :
                 {p.results(money).sumPayment, p.results(money).liability, p.results(money).pension,
                  p.resultsInForce(money).pension}) {
                const QString amount = p.text(f, LedgerPresentation::Style::Grouped).replace(kGroup, QLatin1Char(' '));
                QVERIFY2(text.contains(amount), qPrintable(amount));
            }
        // Guards the loop above: if both moneys gave the same amounts, one set in the PDF would
        // satisfy both searches.
        QVERIFY(p.results(LedgerPresentation::Money::Today).liability.value <
                p.results(LedgerPresentation::Money::Nominal).liability.value);
        for (const QString &want :
             {QStringLiteral("в рублях того года"), QStringLiteral("По годам, в ценах 2026 года"),
              QStringLiteral("Сравнение"), QStringLiteral("Первый вариант"), QStringLiteral("Правила 2026 года"),
              QStringLiteral("цель Банка России")})
            QVERIFY2(text.contains(want), qPrintable(want));
        // The table in today's money: no contribution or income columns.
        QVERIFY(!text.contains(QStringLiteral("Доход фонда")));
    }

    // Wherever a page ends inside the text, no paragraph has one line
    // alone at the foot of a page or the head of the next.
    void pagesNeverLeaveOneLineAlone_data()
    {
        QTest::addColumn<QString>("html");
        const QString words = QStringLiteral("Слова абзаца, которые занимают строку за строкой на странице. ");
        // The lengths run from a fragment of 20 characters to nine repeats, to cover paragraphs
        // too short to be broken inside as well as ones that can be.
        QTest::newRow("paragraphs of 1 to 6 lines")
            << QStringLiteral("<p>%1</p><p>%2</p><p>%3</p><p>%4</p><p>%5</p>")
                   .arg(words.left(20), words.repeated(2), words.repeated(3), words.repeated(5), words.repeated(9));
        QTest::newRow("a list") << QStringLiteral("<ul><li>%1</li><li>%2</li><li>%3</li></ul>")
                                       .arg(words.repeated(4), words, words.repeated(6));
    }

    void pagesNeverLeaveOneLineAlone()
    {
        QFETCH(QString, html);
        const std::shared_ptr<QTextDocument> doc = documentparts::richText(html, documentparts::dots(180));
        // The heights at which a page is allowed to end, as documentparts gives them; the test
        // judges each against the real lines.
        const std::vector<double> breaks = documentparts::lineBottoms(*doc);
        // Every line's bottom, with its paragraph and its place in it.
        struct Line {
            double bottom;
            int index, count;
        };
        // Worked out from the text layout itself, independently of the list of breaks: the block's
        // top, plus the line's place in it, plus the line's height.
        std::vector<Line> lines;
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
            for (int i = 0; i < block.layout()->lineCount(); ++i) {
                const QTextLine line = block.layout()->lineAt(i);
                lines.push_back(
                    {block.layout()->position().y() + line.y() + line.height(), i, block.layout()->lineCount()});
            }
        QVERIFY(lines.size() > 12);
        int inside = 0;
        for (const double at : breaks) {
            // The comparison is exact, so a break must be the very same double as a line's bottom.
            // One that is rounded, or summed another way, counts as no line at all.
            const auto line = std::find_if(lines.begin(), lines.end(), [at](const Line &l) { return l.bottom == at; });
            QVERIFY(line != lines.end());
            // In a paragraph of five lines, a break after the second leaves 2 and 3 and passes;
            // after the first it leaves 1 and 4 and fails; after the last nothing is below, which
            // is always allowed. Three lines can't be broken inside at all.
            const int above = line->index + 1, below = line->count - above;
            QVERIFY2(below == 0 || (above >= 2 && below >= 2),
                     qPrintable(QStringLiteral("%1 line(s) above, %2 below").arg(above).arg(below)));
            inside += below > 0;
        }
        QVERIFY(inside > 0);  // a long paragraph can still break inside
    }
    // The PDF's results box carries the insurance and the whole pension in
    // both moneys, or under the minimums «не назначается» with the core's
    // reason, and the insurance part's working follows the estimate's.
    void pdfCarriesTheWholePension_data()
    {
        QTest::addColumn<bool>("under");
        QTest::newRow("above the minimums") << false;
        QTest::newRow("under the minimums") << true;
    }
    void pdfCarriesTheWholePension()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QFETCH(bool, under);
        const Statement &s = under ? kUnderMinimums : kAboveMinimums;
        LedgerWindow window;
        showStatement(window, s);
        const estimate::WholeAnswer a = coreWhole(window, s);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("whole.pdf"));
        QString error;
        QVERIFY2(window.outputs()->savePdf(path, &error), qPrintable(error));
        const QString text =
            spaced(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}));
        const QStringList lines = text.split(QLatin1Char('\n'));
        // Each line of the box with its two amounts.
        const auto boxLine = [&lines](const QString &caption, const QString &nominal, const QString &today) {
            // Caption, nominal amount, then today's amount at the very end of the line, so swapped
            // columns don't match. The parts are escaped because amounts and captions may hold
            // characters with a meaning in expressions.
            const QRegularExpression want(QRegularExpression::escape(caption) + QStringLiteral(".*\\s") +
                                          QRegularExpression::escape(nominal) + QStringLiteral("\\s+") +
                                          QRegularExpression::escape(today) + QLatin1Char('$'));
            return std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return want.match(l).hasMatch(); });
        };
        const QString from = QStringLiteral(" с %1 года").arg(a.Insurance.Year);
        if (under) {
            QVERIFY(boxLine(QStringLiteral("Страховая пенсия") + from, QStringLiteral("не назначается"),
                            QStringLiteral("не назначается")));
            // The reason is a full sentence that may wrap on the page, so both sides are
            // simplified before the search.
            const QString sentence = spaced(QString::fromStdString(
                estimate::WholePensionSentence(window.presentation().inputs(), a, estimate::DecimalSeparator::Comma)));
            QVERIFY2(text.simplified().contains(sentence.simplified()), qPrintable(sentence));
        } else {
            QVERIFY(boxLine(QStringLiteral("Страховая пенсия") + from, coreMoney(a.Insurance.Nominal),
                            coreMoney(a.Insurance.Real)));
            // The working with its numbers put in: 8 × 3,73 is 29,84, and with the 60 points
            // already there that makes 89,84.
            QVERIFY(text.simplified().contains(
                QStringLiteral("Баллы к %1 году = 60 + 8 × 3,73 ≈ 89,84").arg(a.Insurance.Year)));
        }
        // A monthly whole pension exists if the insurance part is assigned or the funded part is
        // paid monthly. With neither there is nothing to add up, and the line must be absent.
        if (a.Insurance.Status == estimate::InsuranceStatus::Assigned || !a.Funded.PaidAtOnce)
            QVERIFY(boxLine(QStringLiteral("Вся пенсия") + from, coreMoney(a.Whole.Nominal), coreMoney(a.Whole.Real)));
        else
            QVERIFY(!text.contains(QStringLiteral("Вся пенсия") + from));
        // The expression takes the whole line, so it finds the section's heading and not the
        // results box, where the same words are followed by a year. A missing heading gives -1,
        // which the last check rejects for either one.
        const qsizetype working = lines.indexOf(QRegularExpression(QStringLiteral("^\\s*Страховая пенсия\\s*$")));
        const qsizetype estimate = lines.indexOf(QRegularExpression(QStringLiteral("^\\s*Как это рассчитано.*")));
        QVERIFY(estimate > 0 && working > estimate);
    }
};

// The class has Q_OBJECT inside a .cpp file, so its moc output has to be included here, after the
// class is complete.
PENSION_TEST_MAIN(TestLedgerDocument)
#include "tst_ledger_document.moc"
