// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The ledger window and how the main window opens it: the model against the
// core's ledger, copy through the keys, the CSV read back by libcsv, the PDF
// read back by poppler, all-or-nothing saves, and F1, F2 and the context menu.

#include "controls/application.h"
#include "estimate/ledger.h"
#include "testmain.h"
#include "ui/Vklad_Main.h"
#include "ui/ledger/ledgerexport.h"
#include "ui/ledger/ledgerwindow.h"
#include "ui/ledgerlink.h"

#include <csv.h>

#include <QChartView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(estimate::EstimateInputs)

namespace {

constexpr bool kMan = true, kWoman = false;

// The ledger's text as the core gives it, with the core's headings on top.
std::vector<QStringList> coreLines(const estimate::EstimateInputs &in, char32_t separator)
{
    std::vector<QStringList> lines(1);
    for (const auto &column : estimate::kLedgerColumns)
        lines[0] << QString::fromUtf8(column.heading);
    for (const auto &row : estimate::FormatLedger(estimate::ComputeLedger(in), separator)) {
        QStringList cells;
        for (const auto &cell : row)
            cells << QString::fromStdString(cell);
        lines.push_back(cells);
    }
    return lines;
}

// An RFC 4180 file read back by libcsv, strictly.
std::vector<QStringList> readCsv(QByteArray bytes, char delimiter, QString *problem)
{
    const QByteArray bom("\xEF\xBB\xBF");
    if (!bytes.startsWith(bom))
        *problem = QStringLiteral("no byte-order mark");
    bytes.remove(0, bom.size());
    struct Reader {
        std::vector<QStringList> lines{QStringList()};
    } reader;
    csv_parser parser;
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL);
    csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
    auto field = [](void *s, size_t n, void *data) {
        static_cast<Reader *>(data)->lines.back() << QString::fromUtf8(static_cast<const char *>(s), qsizetype(n));
    };
    auto line = [](int, void *data) { static_cast<Reader *>(data)->lines.emplace_back(); };
    if (csv_parse(&parser, bytes.constData(), size_t(bytes.size()), field, line, &reader) != size_t(bytes.size()) ||
        csv_fini(&parser, field, line, &reader) != 0)
        *problem = QString::fromLatin1(csv_strerror(csv_error(&parser)));
    csv_free(&parser);
    reader.lines.pop_back();
    return reader.lines;
}

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Makes the ledger module's windows straight from the linked library.
class LinkedPlugin : public LedgerPluginInterface {
public:
    LedgerWindowInterface *createLedgerWindow(QWidget *owner) override { return new LedgerWindow(owner); }
    QWidget *createNoteWindow(QWidget *owner) override { return new NoteWindow(owner); }
};

QMenu *openContextMenu(QLineEdit *field)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &event);
    QMenu *menu = nullptr;
    [&] { QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))); }();
    return menu;
}

QAction *ledgerEntry(QMenu *menu)
{
    for (QAction *a : menu->actions())
        if (a->text() == QStringLiteral("Расчёт по годам…"))
            return a;
    return nullptr;
}

}  // namespace

class TestLedger : public QObject {
    Q_OBJECT

    LinkedPlugin m_plugin;

private slots:
    void modelShowsTheCoresLedger_data()
    {
        QTest::addColumn<estimate::EstimateInputs>("inputs");
        QTest::addColumn<uint>("separator");
        QTest::newRow("defaults, comma") << estimate::EstimateInputs{1967, kMan, 15, 15, 8, 8, 2005} << uint(U',');
        QTest::newRow("growth only") << estimate::EstimateInputs{1960, kMan, 50, 15, 8, 8, 2005} << uint(U'.');
        QTest::newRow("retirement year reached") << estimate::EstimateInputs{1967, kMan, 15, 15, 8, 8, 2027} << uint(U',');
        QTest::newRow("clock at the year 1") << estimate::EstimateInputs{2005, kWoman, 99, 99, 99, 99, 1} << uint(U',');
    }
    void modelShowsTheCoresLedger()
    {
        QFETCH(estimate::EstimateInputs, inputs);
        QFETCH(uint, separator);
        LedgerWindow window;
        window.showCalculation(inputs, *estimate::DecimalSeparator::FromCodePoint(separator));
        const auto want = coreLines(inputs, char32_t(separator));
        QCOMPARE(window.model()->all(), want);
        QCOMPARE(window.model()->rowCount(), int(want.size()) - 1);
        const QString description = window.chartView()->accessibleDescription();
        QVERIFY2(description.contains(QString::fromStdString(
                     estimate::FormatAmount(estimate::ComputeEstimate(inputs).Liability, char32_t(separator)))),
                 qPrintable(description));
    }

    // Ctrl+A, Ctrl+C on the table, as a person does; and a block of it.
    void copiesTheTableWithItsHeader()
    {
        const estimate::EstimateInputs in{1967, kMan, 15, 15, 8, 8, 2005};
        LedgerWindow window;
        window.showCalculation(in, estimate::DecimalSeparator::Comma);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(window.table()->hasFocus());
        QTest::keyClick(window.table(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window.table(), Qt::Key_C, Qt::ControlModifier);
        QString want;
        for (const QStringList &line : coreLines(in, U','))
            want += line.join(QLatin1Char('\t')) + QLatin1Char('\n');
        QCOMPARE(QApplication::clipboard()->text(), want);

        // Rows 2006-2007, columns salary..contribution.
        auto *table = window.table();
        table->selectionModel()->select(QItemSelection(window.model()->index(1, 2), window.model()->index(2, 4)),
                                        QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("Зарплата за год\tСтавка, %\tВзнос"));
        QCOMPARE(lines[1].split(QLatin1Char('\t')), coreLines(in, U',')[2].mid(2, 3));
    }

    void csvReadsBackAsTheTable_data()
    {
        QTest::addColumn<uint>("separator");
        QTest::addColumn<char>("delimiter");
        QTest::newRow("decimal point, comma-separated") << uint(U'.') << ',';
        QTest::newRow("decimal comma, semicolon-separated") << uint(U',') << ';';
    }
    void csvReadsBackAsTheTable()
    {
        QFETCH(uint, separator);
        QFETCH(char, delimiter);
        QTemporaryDir dir;
        LedgerWindow window;
        window.showCalculation({1967, kWoman, 15, 15, 8, 8, 2007}, *estimate::DecimalSeparator::FromCodePoint(separator));
        const QString path = dir.filePath(QStringLiteral("ledger.csv"));
        QString error;
        QVERIFY2(window.saveCsv(path, &error), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.contains("\r\n"));
        QString problem;
        const auto lines = readCsv(bytes, delimiter, &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(lines, window.model()->all());
    }

    void pdfHasPagesAndReadableText()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        LedgerWindow window;
        window.showCalculation({1967, kMan, 15, 15, 8, 8, 2005}, estimate::DecimalSeparator::Comma);
        window.show();
        const QString path = dir.filePath(QStringLiteral("ledger.pdf"));
        QString error;
        QVERIFY2(window.savePdf(path, &error), qPrintable(error));
        const QString info = run(QStringLiteral("pdfinfo"), {path});
        const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        QVERIFY2(pages.hasMatch() && pages.captured(1).toInt() >= 1, qPrintable(info));
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        for (const QString &want : {QStringLiteral("Расчёт по годам"), QStringLiteral("1223221,59"),
                                    QStringLiteral("5365,01"), QStringLiteral("Декабрь 2026"),
                                    QStringLiteral("по правилам 2026 года"), QStringLiteral("Как это рассчитано"),
                                    QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))})
            QVERIFY2(text.contains(want), qPrintable(want));
    }

    // A save that can't be finished says why and leaves the chosen name as it was.
    void failedSaveLeavesNothingHalfWritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.csv"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old contents");
        old.close();

        QString error;
        const bool saved = writeAtomically(
            path,
            [](QIODevice &out) {
                out.write("half of the new");
                return false;  // as when the disk fills up
            },
            &error);
        QVERIFY(!saved);
        QVERIFY(QFile::exists(path));
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old contents"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.csv")});

        // A folder that isn't there.
        LedgerWindow window;
        window.showCalculation({1967, kMan, 15, 15, 8, 8, 2005}, estimate::DecimalSeparator::Point);
        error.clear();
        QVERIFY(!window.saveCsv(dir.filePath(QStringLiteral("kept.csv/inside.csv")), &error));
        QVERIFY(!error.isEmpty());
    }

    // F2 and the menu entry only once there is a calculation to explain; F1
    // at any time; one ledger window, kept up to date while open.
    void mainWindowOpensTheLedger()
    {
        TfmVklad form;
        form.setDecimalSeparatorSource([] { return estimate::DecimalSeparator::Comma; });
        LedgerLink *link = form.ledgerLink();
        link->setPluginSource([this](QString *) { return &m_plugin; });
        form.setClock([] { return 2005; });
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        QTest::keyClick(&form, Qt::Key_F2);
        QVERIFY(!link->ledgerWindow());
        QMenu *menu = openContextMenu(form.Edit_Pension);
        QVERIFY(menu && ledgerEntry(menu));
        QVERIFY(!ledgerEntry(menu)->isEnabled());
        menu->close();

        QTest::keyClick(&form, Qt::Key_F1);
        QVERIFY(link->noteWindow() && link->noteWindow()->isVisible());
        link->noteWindow()->close();

        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::mouseClick(form.BitBtn_Yes, Qt::LeftButton);
        QTest::keyClick(&form, Qt::Key_F2);
        auto *ledger = qobject_cast<LedgerWindow *>(link->ledgerWindow());
        QVERIFY(ledger && ledger->isVisible());
        QCOMPARE(ledger->windowTitle(), QStringLiteral("Расчёт по годам"));
        QCOMPARE(ledger->parentWidget(), &form);
        QCOMPARE(ledger->model()->all(), coreLines({1967, kMan, 15, 15, 8, 8, 2005}, U','));
        QCOMPARE(ledger->model()->all().back().back(), form.Edit_Liability->text());

        // A new calculation updates the open window; the menu opens the same one.
        form.RxSpinEdit_Yield->setValue(15);
        QTest::mouseClick(form.BitBtn_Yes, Qt::LeftButton);
        QCOMPARE(ledger->model()->all().back().back(), form.Edit_Liability->text());
        menu = openContextMenu(form.Edit_SumPayment);
        QVERIFY(menu && ledgerEntry(menu) && ledgerEntry(menu)->isEnabled());
        ledgerEntry(menu)->trigger();
        QCOMPARE(link->ledgerWindow(), ledger);
        QCOMPARE(form.findChildren<LedgerWindow *>().size(), 1);
    }
};

PENSION_TEST_MAIN(TestLedger)
#include "tst_ledger.moc"
