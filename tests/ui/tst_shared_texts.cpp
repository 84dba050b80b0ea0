// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The desktop's ledger window and the web page word the working, the note,
// the results' captions and the headings alike: the page's texts as its C
// interface (web/api_*.cpp, built here natively, as it is for the browser) hands
// them out, the desktop's as its window shows them, markup stripped.

#include "estimate/inputs.h"
#include "testmain.h"
#include "ui/ledger/ledgertext.h"
#include "ui/ledger/ledgerviews.h"
#include "ui/ledger/ledgerwindow.h"
#include "ui/ledger/moneybar.h"
#include "ui/ledger/pdspanel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextDocument>

#include <clocale>
#include <cstdint>

extern "C" {
// These prototypes are written out by hand, and C linkage puts no parameter types into the symbol
// name. A signature that drifts from its definition would still link and then pass garbage at run
// time, so change both together.
const char *pe_description();
// The arguments are nearly all plain ints told apart by position alone, so two swapped ones would
// compile. The callers below pass indexation, yield and inflation in tenths of a percent, and the
// separator as a code point.
const char *pe_calculate(int born, int isMale, int made, int salary, int indexation, int yield, int year,
                         int inflation, std::uint32_t separator, double savingsKopecks, double monthlySalary);
const char *pe_note_html(std::uint32_t separator);
// Unlike pe_calculate, this takes no salary or indexation, so yield directly follows made.
const char *pe_pds(int born, int isMale, int made, int yield, int year, int inflation, std::uint32_t separator,
                   double savingsKopecks, double monthlyContribution, double income, int taxRate, int move);
}

// Lets the data tables carry the inputs as a column. The macro specialises a Qt template, so it
// has to stand at global scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(estimate::EstimateInputs)

namespace {

// Run on both sides of a comparison, so the window and the page may differ in markup but not in
// words. toRawText keeps no-break spaces, which toPlainText would turn into ordinary ones; a text
// that differs only in such a space therefore still fails.
QString plainOf(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toRawText();
}

// What the page's script reads at start: the inputs, refusals and results.
QJsonObject pageDescription()
{
    // Text that does not parse gives an empty object, and look-ups in it give empty strings rather
    // than errors. That is why the tests check for an expected word, or for non-empty text, as
    // well as for equality.
    return QJsonDocument::fromJson(QByteArray(pe_description())).object();
}

// The page's words for a refusal, by the key its script asks for.
QString pageRefusal(const char *key)
{
    return pageDescription().value(QStringLiteral("refusals")).toObject().value(QLatin1String(key)).toString();
}

// The separator is fixed to a comma here, so a window compared with this result must be shown with
// DecimalSeparator::Comma too.
QJsonObject pageCalculation(const estimate::EstimateInputs &in)
{
    const char *json = pe_calculate(in.BirthYear, in.IsMale ? estimate::kSexMan : estimate::kSexWoman,
                                    in.SumPrimaryPayment, in.Salary, estimate::IndexationTenths(in),
                                    estimate::YieldTenths(in), in.CurrentYear, estimate::InflationTenths(in), U',', -1,
                                    -1);
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Holds both wordings side by side under "nominal" and "today", with "titles", which does not
// depend on that choice, next to them.
QJsonObject pageTexts(const estimate::EstimateInputs &in)
{
    return pageCalculation(in).value(QStringLiteral("texts")).toObject();
}

// The label of the window's note: the one that starts the note's prose.
QString desktopNote(const QWidget &window)
{
    // The label is found by its opening words, bold tag included, so rewording or restyling that
    // opening means changing this search as well.
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (label->text().contains(QStringLiteral("<b>Правила проверены:")))
            return label->text();
    // With no such label the result is empty, and the caller's check for a word of the note then
    // fails.
    return {};
}

}  // namespace

// Qt Test runs the private slots, and feeds a slot the rows of the slot with the same name plus
// "_data". Each test builds its own LedgerWindow, so no window state passes from one row to the
// next.
class SharedTexts : public QObject {
    Q_OBJECT
private slots:
    // The page's core runs in the C locale; Qt took the environment's, whose
    // decimal comma would reach the chart's numbers in the JSON.
    void initTestCase() { std::setlocale(LC_NUMERIC, "C"); }

    void workingAndNoteAsOnThePage_data()
    {
        // Column names and types must match the QFETCH lines of the test, which look them up by
        // name at run time.
        QTest::addColumn<estimate::EstimateInputs>("inputs");
        QTest::addColumn<bool>("today");
        const estimate::EstimateInputs defaults{1967, true, 15, 15, 8, 8, 2005, 4};
        QTest::newRow("nominal") << defaults << false;
        QTest::newRow("today's money") << defaults << true;
        // The same birth year serves the retired rows below: 45 years separate it from 2005 here,
        // 66 from 2026 there.
        QTest::newRow("born before 1967") << estimate::EstimateInputs{1960, false, 50, 15, 8, 8, 2005, 4} << false;
        QTest::newRow("already retired") << estimate::EstimateInputs{1960, true, 50, 15, 8, 8, 2026, 4} << false;
        QTest::newRow("already retired, today's money")
            << estimate::EstimateInputs{1960, true, 50, 15, 8, 8, 2026, 4} << true;
        // Extreme inputs, with a current year 105 years before the birth year, to bring out the
        // longest wording of amounts. The row after it also raises inflation from 4 to 40.
        QTest::newRow("long-form amounts") << estimate::EstimateInputs{2005, true, 99, 99, 99, 99, 1900, 4} << false;
        QTest::newRow("long-form amounts, today's money")
            << estimate::EstimateInputs{2005, true, 99, 99, 99, 99, 1900, 40} << true;
    }

    void workingAndNoteAsOnThePage()
    {
        QFETCH(estimate::EstimateInputs, inputs);
        QFETCH(bool, today);
        LedgerWindow window;
        // An inflation of 4 is entered as 40, and the 40 of the last row as 400.
        window.moneyBar()->inflationBox()->setValue(inputs.Inflation * estimate::kTenthsPerPercent);  // the window's own input, in tenths
        window.showCalculation(inputs, estimate::DecimalSeparator::Comma);
        // Confirms that the window calculates with the row's inflation. Otherwise the texts below
        // would be compared for two different calculations.
        QCOMPARE(window.presentation().inputs().Inflation, inputs.Inflation);
        // The nominal rows click nothing, so they also rely on a new window starting out in
        // nominal money.
        if (today)
            window.moneyBar()->todayButton()->click();
        const QJsonObject texts = pageTexts(inputs);
        const QJsonObject page = texts.value(today ? QStringLiteral("today") : QStringLiteral("nominal")).toObject();

        const QString working = plainOf(window.workingLabel()->text());
        // Two empty texts would compare equal; requiring a known word first rules that out. The
        // note and the chart's description get the same guard.
        QVERIFY(working.contains(QStringLiteral("Пенсия")));
        QCOMPARE(working, plainOf(page.value(QStringLiteral("working")).toString()));

        const QString note = plainOf(desktopNote(window));
        QVERIFY(note.contains(QStringLiteral("Инфляция")));
        // The page's note depends on the separator alone, not on the inputs or the choice of
        // money, so one text serves all rows.
        QCOMPARE(note, plainOf(QString::fromUtf8(pe_note_html(U','))));

        // The headings over the parts and the titles.
        const QString money = page.value(QStringLiteral("money")).toString();
        // The caption has to read on after a comma, as it does in the chart's title below.
        QVERIFY(money.startsWith(QStringLiteral("в ")));
        QCOMPARE(window.presentation().moneyCaption(), money);
        // The money bar's choices and its inflation are the page's, but for their mnemonics.
        QStringList labels;
        for (const QLabel *label : window.moneyBar()->findChildren<QLabel *>())
            labels << label->text();
        // The page lists its inputs in the order of estimate::Input, so the enum value serves as
        // the array index; reordering one without the other picks the wrong caption. The window
        // adds "&" in front and a colon behind.
        QVERIFY2(labels.contains(QLatin1Char('&') + pageDescription()
                                                                    .value(QStringLiteral("inputs"))
                                                                    .toArray()
                                                                    .at(static_cast<int>(estimate::Input::Inflation))
                                                                    .toObject()
                                                                    .value(QStringLiteral("caption"))
                                                                    .toString() +
                                 QLatin1Char(':')),
                 qPrintable(labels.join(u'|')));
        const QRadioButton *choice = today ? window.moneyBar()->todayButton() : window.moneyBar()->nominalButton();
        QCOMPARE(QString(choice->text()).remove(QLatin1Char('&')), money);
        // With nothing projected, the table's heading is not compared.
        if (!window.presentation().nothingProjected())
            QCOMPARE(window.tableHeading()->text(), page.value(QStringLiteral("table")).toString());
        const QJsonObject titles = texts.value(QStringLiteral("titles")).toObject();
        QCOMPARE(window.windowTitle(), titles.value(QStringLiteral("ledger")).toString());
        QStringList boxes;
        for (const QGroupBox *box : window.findChildren<QGroupBox *>())
            boxes << box->title();
        QVERIFY2(boxes.contains(titles.value(QStringLiteral("note")).toString()), qPrintable(boxes.join(u'|')));
        const QString workingTitle = page.value(QStringLiteral("working_title")).toString();
        // The page's title goes on after ", " while the window's box carries only the part before
        // it. Without a comma indexOf gives -1, and left(-1) returns the whole title.
        QVERIFY2(boxes.contains(workingTitle.left(workingTitle.indexOf(QStringLiteral(", ")))),
                 qPrintable(workingTitle));

        // What a screen reader says of the chart, and the name a saved file is given.
        QCOMPARE(window.chartView()->accessibleName() + QStringLiteral(", ") + money,
                 page.value(QStringLiteral("chart_title")).toString());
        QCOMPARE(window.chartView()->accessibleDescription(),
                 page.value(QStringLiteral("chart_description")).toString());
        QVERIFY(window.chartView()->accessibleDescription().contains(QStringLiteral(" год")));
        // The page gives the name without an extension, and beside "texts" rather than inside it.
        QCOMPARE(pageCalculation(inputs).value(QStringLiteral("file_name")).toString() + QStringLiteral(".csv"),
                 suggestedFileName(inputs, QStringLiteral("csv")));
    }

    // The results box (and the PDF's) words each result as the page's caption
    // does: the estimate's own, then under the 2026 rules' title, in lower
    // case after it.
    void resultCaptionsAsOnThePage()
    {
        const estimate::EstimateInputs in{1975, false, 300, 80, 5, 6, 2026, 4};
        LedgerWindow window;
        window.showCalculation(in, estimate::DecimalSeparator::Comma);
        const QString rules2026 =
            pageTexts(in).value(QStringLiteral("titles")).toObject().value(QStringLiteral("rules_in_force")).toString();
        QCOMPARE(rules2026, QStringLiteral("По правилам 2026 года"));
        const QJsonArray results = pageDescription().value(QStringLiteral("results")).toArray();
        QCOMPARE(results.size(), 6);
        const std::vector<ResultLine> lines = resultLines(window.presentation());
        // A failed QCOMPARE leaves the test, so the loop can index lines by the page's count
        // without running past the end.
        QCOMPARE(static_cast<int>(lines.size()), results.size());
        for (int i = 0; i < results.size(); ++i) {
            QString caption = results.at(i).toObject().value(QStringLiteral("caption")).toString();
            QVERIFY(!caption.isEmpty());
            // The first three results are the estimate's own and the last three fall under the
            // 2026 rules. A page caption "Abc" is then expected as "По правилам 2026 года: abc".
            // front() needs the non-empty caption checked just above.
            if (i >= 3)
                caption = rules2026 + QStringLiteral(": ") + caption.front().toLower() + caption.mid(1);
            const QString &line = lines[static_cast<std::size_t>(i)].caption;
            // The window's caption may say more than the page's, but only after a space, so a
            // caption that merely begins a longer word does not match.
            QVERIFY2(line == caption || line.startsWith(caption + QLatin1Char(' ')),
                     qPrintable(line + QStringLiteral(" ≠ ") + caption));
        }
    }

    // The words beside the ПДС comparison, and its rows' captions, alike in
    // the window's section and on the page, with the calculation's own
    // figures (the year payouts may start) and its decimal separator.
    void pdsFactsAsOnThePage_data()
    {
        QTest::addColumn<estimate::EstimateInputs>("inputs");
        QTest::addColumn<uint>("separator");
        QTest::addColumn<bool>("move");
        QTest::newRow("decimal comma, moved") << estimate::EstimateInputs{1985, false, 600, 60, 8, 9, 2026, 4} << uint(U',')
                                              << true;
        QTest::newRow("decimal point, kept") << estimate::EstimateInputs{1975, true, 250, 40, 8, 7, 2020, 4} << uint(U'.')
                                             << false;
        QTest::newRow("already retired: the rules alone")
            << estimate::EstimateInputs{1960, true, 50, 15, 8, 8, 2026, 4} << uint(U',') << true;
    }
    void pdsFactsAsOnThePage()
    {
        QFETCH(estimate::EstimateInputs, inputs);
        QFETCH(uint, separator);
        QFETCH(bool, move);
        LedgerWindow window;
        // The result is dereferenced unchecked, so a new row must use a code point that
        // FromCodePoint accepts.
        window.showCalculation(inputs, *estimate::DecimalSeparator::FromCodePoint(char32_t(separator)));
        PdsPanel &panel = *window.pds();
        panel.monthlyBox()->setValue(3000);
        panel.moveBox()->setChecked(move);
        // Read after the boxes are set, and passed on to the page below. Both sides thus work from
        // the panel's own income and tax rate, which the rows do not give.
        const estimate::PdsInputs pds = panel.pdsInputs();
        const QJsonObject page =
            QJsonDocument::fromJson(QByteArray(pe_pds(inputs.BirthYear, inputs.IsMale ? estimate::kSexMan : estimate::kSexWoman,
                                                      inputs.SumPrimaryPayment, estimate::YieldTenths(inputs),
                                                      inputs.CurrentYear, estimate::InflationTenths(inputs), separator,
                                                      -1, double(pds.MonthlyContribution),
                                                      double(pds.Income), pds.TaxRate, pds.Move ? 1 : 0)))
                .object();
        const QString facts = plainOf(panel.factsText());
        QVERIFY(facts.contains(QStringLiteral("необратим")));
        QCOMPARE(facts, plainOf(page.value(QStringLiteral("facts")).toString()));
        const estimate::PdsComparison c = estimate::ComparePds(window.presentation().inputs(), pds);
        // The payout year must appear when there are years to compare and must be absent when
        // there are none, so the check works in both directions.
        QCOMPARE(facts.contains(QStringLiteral("возможны с %1 года").arg(c.FirstPayoutYear)), c.Years > 0);
        // Expects "2,8 млн" or "2.8 млн" by the row's separator, with a no-break space that
        // plainOf has kept.
        QVERIFY(facts.contains(QStringLiteral("2") + QChar(char16_t(separator)) + QStringLiteral("8\u00A0млн")));

        QCOMPARE(panel.incomeBox()->toolTip(), page.value(QStringLiteral("income_hint")).toString());
        // Over the table, or in its place.
        QCOMPARE(panel.reachedText(), page.value(QStringLiteral("reached")).toString());
        QCOMPARE(panel.tableHeading().isEmpty(), c.Years <= 0);
        if (c.Years > 0)
            QVERIFY2(panel.tableHeading().startsWith(page.value(QStringLiteral("heading")).toString()),
                     qPrintable(panel.tableHeading()));

        // The rows, top to bottom, with the page's captions.
        const QJsonArray rows = page.value(QStringLiteral("rows")).toArray();
        // The page hands out the full set of rows even when no years are left. The captions are
        // compared only when the window has a table, by position, with the caption second in a
        // page row.
        QCOMPARE(rows.size(), qsizetype(PdsPanel::RowCount));
        if (c.Years > 0)
            for (int r = 0; r < PdsPanel::RowCount; ++r)
                QCOMPARE(panel.rowCaption(PdsPanel::Row(r)), rows[r].toArray()[1].toString());
    }

    // A ПДС amount the window's field refuses is refused in the page's words;
    // a range's words take the bounds as the field groups them.
    void pdsRefusalsAsOnThePage_data()
    {
        QTest::addColumn<bool>("income");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("bounds");  // "{min}|{max}" filled in, for a range
        // A lone minus sign is enough, since the refusal is expected while typing, before a number
        // is complete. Empty bounds mean the refusal has no placeholders to fill.
        QTest::newRow("negative") << false << QStringLiteral("-") << QStringLiteral("negative") << QString();
        QTest::newRow("kopecks") << true << QStringLiteral("85000,") << QStringLiteral("whole_roubles") << QString();
        QTest::newRow("letters") << true << QStringLiteral("abc") << QStringLiteral("digits_only") << QString();
        QTest::newRow("past the contribution's top")
            << false << QStringLiteral("99999999") << QStringLiteral("money_range")
            << QStringLiteral("0|9\u00A0999\u00A0999");
        QTest::newRow("past the income's top") << true << QStringLiteral("1234567890") << QStringLiteral("money_range")
                                               << QStringLiteral("0|999\u00A0999\u00A0999");
    }
    void pdsRefusalsAsOnThePage()
    {
        QFETCH(bool, income);
        QFETCH(QString, typed);
        QFETCH(QString, key);
        QFETCH(QString, bounds);
        LedgerWindow window;
        window.showCalculation({1985, false, 600, 60, 8, 9, 2026}, estimate::DecimalSeparator::Comma);
        window.show();
        // Keyboard focus needs an active window, so this test shows its window and waits, which
        // the others need not do.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        PdsPanel &panel = *window.pds();
        QSpinBox *box = income ? panel.incomeBox() : panel.monthlyBox();
        box->setFocus();
        // Selecting all and deleting clears the value already in the box; the typed text would
        // otherwise join it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, typed);
        QString want = pageRefusal(key.toUtf8().constData());
        // An unknown key gives an empty string, which would equal an empty note and let a missing
        // refusal pass.
        QVERIFY2(!want.isEmpty(), qPrintable(key));
        // For the contribution, "0|9 999 999" splits at the bar into 0 for {min} and 9 999 999 for
        // {max}, and the typed 99999999 lies above that.
        if (!bounds.isEmpty())
            want.replace(QStringLiteral("{min}"), bounds.section(QLatin1Char('|'), 0, 0))
                .replace(QStringLiteral("{max}"), bounds.section(QLatin1Char('|'), 1, 1));
        QCOMPARE(income ? panel.incomeNote() : panel.monthlyNote(), want);
    }
};

// The moc include after this is needed because a class with Q_OBJECT is defined in a source file,
// not in a header.
PENSION_TEST_MAIN(SharedTexts)
#include "tst_shared_texts.moc"
