// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The ledger window and how the main window opens it: every view agrees with
// the core and with the rounding rule it states (table, working, chart,
// clipboard, CSV read back by libcsv, PDF read back by poppler), saves that
// fail keep the old file and say why, the keys, the place the window opens,
// the chart's width, key and axes, the focus kept in sight, and F1, F2 and
// the context menu from the main window.

#include "controls/application.h"
#include "estimate/ledger.h"
#include "testmain.h"
#include "ui/Vklad_Main.h"
#include "ui/ledger/comparisonpanel.h"
#include "ui/ledger/documentparts.h"
#include "ui/ledger/ledgerdocument.h"
#include "ui/ledger/ledgerexport.h"
#include "ui/ledger/ledgermodel.h"
#include "ui/ledger/ledgeroutputs.h"
#include "ui/ledger/ledgertext.h"
#include "ui/ledger/ledgerviews.h"
#include "ui/ledger/ledgerwindow.h"
#include "ui/ledger/moneybar.h"
#include "ui/ledger/pdschart.h"
#include "ui/ledger/pdspanel.h"
#include "ui/ledger/notewindow.h"
#include "ui/ledger/resultsbox.h"
#include "ui/ledger/savedialogs.h"
#include "ui/ledger/scenarios.h"
#include "ui/ledgerlink.h"

#include <csv.h>

#include <QCategoryAxis>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QLineSeries>
#include <QMenu>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QGraphicsLayout>
#include <QTextLayout>
#include <QTextBlock>
#include <QScrollBar>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>

#include <csignal>
#include <optional>
#include <set>
#include <sys/resource.h>
#include <unistd.h>

Q_DECLARE_METATYPE(estimate::EstimateInputs)

namespace {

// The rules in force in 2026, from the rules table.
const estimate::EstimateRules kRules2026 = estimate::RulesFor(2026).Estimate();

constexpr bool kMan = true, kWoman = false;
const QChar kGroup(0x202F);
using estimate::LedgerColumn;

// Keeps `kept` calculations like `shown`, each with a point more yield, and
// shows `shown` again: scenarios whose names differ only at their end.
bool keepSimilar(LedgerWindow &window, const estimate::EstimateInputs &shown, int kept)
{
    for (int k = 0; k < kept; ++k) {
        estimate::EstimateInputs in = shown;
        in.Yield += k;
        window.showCalculation(in, estimate::DecimalSeparator::Comma);
        if (!window.keepScenario())
            return false;
    }
    window.showCalculation(shown, estimate::DecimalSeparator::Comma);
    return true;
}

// The ledger's text as the core gives it, with the core's headings on top:
// what the clipboard and the CSV must hold.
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

QString coreAmount(const estimate::Extended &v, char32_t separator)
{
    return QString::fromStdString(estimate::FormatAmount(v, separator));
}

// A shown amount with kopecks, in ten-thousandths of a rouble (so that a hand
// calculator's four decimals fit too); nothing for the long form.
__extension__ typedef __int128 Wide;
std::optional<Wide> tenThousandths(QString text, QChar separator)
{
    text.remove(kGroup);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^(-?)(\\d+)") + QRegularExpression::escape(separator) +
                           QStringLiteral("(\\d{2,4})$"))
            .match(text);
    if (!m.hasMatch())
        return std::nullopt;
    Wide v = 0;
    for (QChar c : m.captured(2) + m.captured(3).leftJustified(4, QLatin1Char('0')))
        v = v * 10 + c.digitValue();
    return m.captured(1).isEmpty() ? v : -v;
}

// Half a kopeck away from zero, as a person rounds.
Wide roundedToKopeck(Wide v) { return (v >= 0 ? (v + 50) / 100 : (v - 50) / 100) * 100; }

QString plainOf(QString html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toRawText();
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

QString run(const QString &program, const QStringList &args, int *status = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    if (status)
        *status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Makes the ledger module's windows straight from the linked library.
class LinkedPlugin : public LedgerPluginInterface {
public:
    LedgerWindowInterface *createLedgerWindow(QWidget *owner) override { return new LedgerWindow(owner); }
    NoteWindowInterface *createNoteWindow(QWidget *owner, estimate::DecimalSeparator separator) override
    {
        return new NoteWindow(owner, separator);
    }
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

// The text of the next message box, which is then closed.
class MessageCatcher {
public:
    MessageCatcher()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                text = box->text();
                box->accept();
                m_timer.stop();
            }
        });
        m_timer.start(10);
    }
    QString text;

private:
    QTimer m_timer;
};

// A small file system of our own, or nothing when this process may not mount.
class Mount {
public:
    Mount(const QString &where, const QString &options)
    {
        if (geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("mount")).isEmpty())
            return;
        int status = 0;
        run(QStringLiteral("mount"),
            {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), options, QStringLiteral("tmpfs"),
             where},
            &status);
        m_where = status == 0 ? where : QString();
    }
    ~Mount()
    {
        if (!m_where.isEmpty())
            run(QStringLiteral("umount"), {m_where});
    }
    bool mounted() const { return !m_where.isEmpty(); }
    bool remount(const QString &options)
    {
        int status = 0;
        run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,") + options, m_where}, &status);
        return status == 0;
    }

private:
    QString m_where;
};

void fill(const QString &folder)
{
    QFile f(QDir(folder).filePath(QStringLiteral("filler")));
    if (!f.open(QIODevice::WriteOnly))
        return;
    const QByteArray block(4096, 'x');
    while (f.write(block) == block.size() && f.flush()) {
    }
}

}  // namespace

class TestLedger : public QObject {
    Q_OBJECT

    LinkedPlugin m_plugin;

private slots:
    // Qt's own texts in Russian, as the program loads them.
    void initTestCase()
    {
        auto *qtTexts = new QTranslator(this);
        if (qtTexts->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qtTexts);
    }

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
        // The issue's case: the working once quoted an unrounded product.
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

    // What the window shows in place of the table when nothing is projected.
    void alreadyRetiredGetsOneSentence()
    {
        LedgerWindow window;
        window.showCalculation({1960, kMan, 50, 15, 8, 8, 2026}, estimate::DecimalSeparator::Comma);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.table()->isVisible());
        QVERIFY(!window.chartView()->isVisible());
        const QLabel *sentence = nullptr;
        for (const QLabel *label : window.findChildren<QLabel *>())
            if (label->isVisible() &&
                label->text().startsWith(QStringLiteral("Пенсионный возраст наступил в 2020 году")))
                sentence = label;
        QVERIFY(sentence);
        QVERIFY(sentence->text().contains(QStringLiteral("50\u202F000,00\u00A0₽")));
    }

    // Tab and Ctrl+Tab leave the table, arrows move in it; each button has a
    // mnemonic; the window's keys do what the buttons do.
    void keyboard()
    {
        QWidget owner;
        owner.resize(400, 300);
        owner.show();
        auto *window = new LedgerWindow(&owner);
        window->showCalculation({1967, kMan, 15, 15, 8, 8, 2005}, estimate::DecimalSeparator::Comma);
        QStringList asked;
        window->saveDialogs()->setFileChooser([&asked](const QString &title, const QString &suggested, const QString &) {
            asked << title + QLatin1Char('|') + QFileInfo(suggested).fileName();
            return QString();
        });
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        LedgerTable *table = window->table();
        table->setFocus();
        QTRY_VERIFY(table->hasFocus());

        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->currentIndex().row(), 1);
        for (auto [key, modifiers] :
             {std::pair{Qt::Key_Tab, Qt::NoModifier}, std::pair{Qt::Key_Backtab, Qt::ShiftModifier},
              std::pair{Qt::Key_Tab, Qt::ControlModifier}}) {
            table->setFocus();
            QTest::keyClick(table, key, modifiers);
            QVERIFY2(!table->hasFocus(), qPrintable(QKeySequence(key | modifiers).toString()));
            // Forwards to the table's own commands, back to keeping it for comparison.
            auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
            QVERIFY(button);
            QCOMPARE(button->text(), key == Qt::Key_Backtab ? QStringLiteral("Зап&омнить для сравнения")
                                                            : QStringLiteral("&Копировать"));
        }

        for (QPushButton *b : window->findChildren<QPushButton *>())
            QVERIFY2(!QKeySequence::mnemonic(b->text()).isEmpty(), qPrintable(b->text()));

        QApplication::clipboard()->clear();
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key(0x041A), QStringLiteral("к"), Qt::AltModifier);  // Alt+К
        // A mnemonic clicks its button after a short animation.
        QTRY_VERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("Год\tВозраст")));
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(window, Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(asked, (QStringList{QStringLiteral("Сохранить таблицу в CSV|расчёт-1967-м.csv"),
                                         QStringLiteral("Сохранить расчёт в PDF|расчёт-1967-м.pdf"),
                                         QStringLiteral("Сохранить таблицу в CSV|расчёт-1967-м.csv")}));
        bool printKey = false;
        for (QAction *a : window->actions())
            printKey = printKey || a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_P);
        QVERIFY(printKey);

        // F1 asks the program for its note (noteHasOneOwner).
        int notesAsked = 0;
        window->setNoteOpener([&notesAsked] { ++notesAsked; });
        QTest::keyClick(window, Qt::Key_F1);
        QCOMPARE(notesAsked, 1);

        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    // With the Russian layout on, X11 offers Alt+С also as Alt+C (the same
    // key); two mnemonics on one key only move the focus between them. So no
    // two mnemonics of the window may share a key in either layout.
    void mnemonicsHaveAKeyEachInBothLayouts()
    {
        // ЙЦУКЕН over QWERTY.
        const QString cyrillic = QStringLiteral("ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ");
        const QString latin = QStringLiteral("QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM,.");
        QCOMPARE(cyrillic.size(), latin.size());
        LedgerWindow window;
        window.showCalculation({1970, kMan, 15, 37, 8, 7, 2026, 4}, estimate::DecimalSeparator::Comma);
        window.keepScenario();
        QStringList captions;
        for (const QAbstractButton *b : window.findChildren<QAbstractButton *>())
            captions << b->text();
        for (const QLabel *l : window.findChildren<QLabel *>())
            if (l->buddy())
                captions << l->text();
        QHash<QChar, QString> owner;
        for (const QString &caption : captions) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
            if (mnemonic.isEmpty())
                continue;
            const QChar letter = QChar(mnemonic[0].key()).toUpper();
            const qsizetype at = cyrillic.indexOf(letter);
            const QChar key = at >= 0 ? latin[at] : letter;
            QVERIFY2(!owner.contains(key), qPrintable(caption + QStringLiteral(" / ") + owner.value(key)));
            owner.insert(key, caption);
        }
        QVERIFY(owner.size() >= 10);
    }

    // Inside the free area of the screen, centred over the owner, columns
    // whole: on the offscreen screen (800 x 600) the window gets less than it
    // asks for.
    void opensInsideTheScreenOverItsOwner()
    {
        QWidget owner;
        owner.setGeometry(60, 50, 300, 200);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        auto *window = new LedgerWindow(&owner);
        window->showCalculation({1970, kMan, 15, 37, 8, 7, 2026}, estimate::DecimalSeparator::Comma);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect free = window->screen()->availableGeometry();
        QVERIFY2(free.contains(window->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                        .arg(window->frameGeometry().x())
                                                                        .arg(window->frameGeometry().y())
                                                                        .arg(window->width())
                                                                        .arg(window->height())));
        // Centred over the owner as far as the screen allows.
        const QRect frame = window->frameGeometry();
        const QPoint wanted = owner.frameGeometry().center();
        QVERIFY(std::abs(frame.center().x() - std::clamp(wanted.x(), free.left() + frame.width() / 2,
                                                         free.right() - frame.width() / 2)) <= 1);

        // Every column at least as wide as its widest text, and the columns
        // filling the table's width; also after a new calculation with wider
        // amounts arrives in the open window.
        window->showCalculation({2005, kMan, 99, 99, 8, 60, 2026}, estimate::DecimalSeparator::Comma);
        QCoreApplication::processEvents();
        LedgerTable *table = window->table();
        const QFontMetrics metrics(table->font());
        int total = 0;
        for (int c = 0; c < window->model()->columnCount(); ++c) {
            const int width = table->columnWidth(c);
            total += width;
            for (int r = 0; r < window->model()->rowCount(); ++r)
                QVERIFY(width >= metrics.horizontalAdvance(window->model()->index(r, c).data().toString()));
        }
        QVERIFY(total >= table->viewport()->width() - 1);
    }

    // Ctrl+A, Ctrl+C on the table, as a person does; and a block of it.
    void copiesPlainNumbersWithTheHeading()
    {
        const estimate::EstimateInputs in{1967, kMan, 15, 15, 8, 8, 2005};
        LedgerWindow window;
        window.showCalculation(in, estimate::DecimalSeparator::Comma);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.table()->setFocus();
        QTest::keyClick(window.table(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window.table(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), ledgerTsv(coreLines(in, U',')));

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
        const estimate::EstimateInputs in{1967, kWoman, 15, 15, 8, 8, 2007};
        const estimate::DecimalSeparator decimal = *estimate::DecimalSeparator::FromCodePoint(char32_t(separator));
        LedgerWindow window;
        window.showCalculation(in, decimal);
        window.pds()->monthlyBox()->setValue(2500);
        window.pds()->moveBox()->setChecked(true);
        const QString path = dir.filePath(QStringLiteral("ledger.csv"));
        QString error;
        QVERIFY2(window.outputs()->saveCsv(path, &error), qPrintable(error));
        const QByteArray bytes = readAll(path);
        QVERIFY(bytes.contains("\r\n"));
        QString problem;
        const auto lines = readCsv(bytes, delimiter, &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const std::vector<QStringList> table = coreLines(in, char32_t(separator));
        QVERIFY(lines.size() > table.size());
        QCOMPARE(std::vector<QStringList>(lines.begin(), lines.begin() + qsizetype(table.size())), table);

        // Then the ПДС comparison for the panel's inputs, as the core has it,
        // plain numbers in both moneys: the rows by their captions.
        const estimate::PdsInputs pds = window.pds()->pdsInputs();
        const estimate::PdsComparison c = estimate::ComparePds(window.presentation().inputs(), pds);
        std::vector<QStringList> rest(lines.begin() + qsizetype(table.size()), lines.end());
        rest.erase(std::remove_if(rest.begin(), rest.end(),
                                  [](const QStringList &l) { return l.isEmpty() || l == QStringList{QString()}; }),
                   rest.end());
        const auto rowsNamed = [&rest](const QString &caption) {
            std::vector<QStringList> found;
            for (const QStringList &l : rest)
                if (l.value(0) == caption)
                    found.push_back(l.mid(1));
            return found;
        };
        const estimate::InputDescription &monthly = estimate::Describe(estimate::Input::PdsMonthly);
        QCOMPARE(rowsNamed(QString::fromStdString(std::string(monthly.caption) + ", " + std::string(monthly.unit))),
                 std::vector<QStringList>{{QStringLiteral("2500")}});
        for (const estimate::PdsAmountDescription &row : estimate::kPdsAmounts) {
            std::vector<QStringList> want;
            for (const bool today : {false, true}) {
                QStringList cells;
                for (const estimate::PdsColumn &column : c.Columns)
                    cells << QString::fromStdString(
                        estimate::FormatFigure(estimate::Shown((today ? column.Real : column.Nominal).*row.amount), decimal));
                want.push_back(cells);
            }
            QCOMPARE(rowsNamed(QString::fromUtf8(row.caption.data(), qsizetype(row.caption.size()))), want);
        }
        QVERIFY(estimate::Extended(0) < c.Columns[2].Nominal.Cofinancing);
        QCOMPARE(rest.back(), (QStringList{QStringLiteral("Год, с которого возможны выплаты из ПДС"),
                                           QString::number(c.FirstPayoutYear)}));
    }

    // Saves that can't be finished, through the window as a person saves:
    // the old file stays byte for byte, nothing else is left in the folder,
    // and a message names the file and the reason.
    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("reason");  // a part of the message
        for (const QString &format : {QStringLiteral("csv"), QStringLiteral("pdf")}) {
            const QByteArray f = format.toLatin1();
            QTest::newRow("disk full (tmpfs), " + f) << QStringLiteral("full") << format << QStringLiteral("мест");
            QTest::newRow("write refused (file size limit), " + f)
                << QStringLiteral("limit") << format << QStringLiteral("велик");
            // As root, a read-only file system (a tmpfs remounted); otherwise a folder without write rights.
            QTest::newRow("read-only folder, " + f)
                << QStringLiteral("readonly") << format << QStringLiteral("только для чтения|нет прав");
            QTest::newRow("missing folder, " + f) << QStringLiteral("missing") << format << QStringLiteral("папки");
            QTest::newRow("name is a folder, " + f) << QStringLiteral("folder") << format << QStringLiteral("папка");
        }
    }
    void failedSaveKeepsTheOldFile()
    {
        QFETCH(QString, fault);
        QFETCH(QString, format);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        std::optional<Mount> mount;
        if (fault == QLatin1String("full") || (fault == QLatin1String("readonly") && geteuid() == 0)) {
            mount.emplace(dir.path(), QStringLiteral("size=256k,mode=0777"));
            if (!mount->mounted())
                QSKIP("a tmpfs can't be mounted here (needs root)");
        }
        QString folder = dir.path();
        if (fault == QLatin1String("missing"))
            folder = dir.filePath(QStringLiteral("not-there"));
        const QString path = QDir(folder).filePath(fault == QLatin1String("folder") ? QStringLiteral("taken")
                                                                                    : QStringLiteral("kept.") + format);
        const QByteArray old = QByteArray("old contents, a ledger saved earlier\n").repeated(40);
        if (fault == QLatin1String("folder")) {
            QVERIFY(QDir(folder).mkdir(QStringLiteral("taken")));
        } else if (fault != QLatin1String("missing")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(old), old.size());
        }
        if (fault == QLatin1String("full"))
            fill(folder);
        if (fault == QLatin1String("readonly")) {
            if (mount)
                QVERIFY(mount->remount(QStringLiteral("ro")));
            else
                QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        LedgerWindow window;
        window.showCalculation({1967, kMan, 15, 15, 8, 8, 2005}, estimate::DecimalSeparator::Comma);
        window.saveDialogs()->setFileChooser([&path](const QString &, const QString &, const QString &) { return path; });
        MessageCatcher message;
        struct rlimit saved {};
        if (fault == QLatin1String("limit")) {
            // Past this size the system refuses every write (EFBIG).
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &saved);
            struct rlimit small = saved;
            small.rlim_cur = 600;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        if (format == QLatin1String("csv"))
            window.outputs()->saveCsvAs();
        else
            window.outputs()->savePdfAs();
        if (fault == QLatin1String("limit"))
            setrlimit(RLIMIT_FSIZE, &saved);
        if (fault == QLatin1String("readonly") && !mount)
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QVERIFY2(message.text.contains(QDir::toNativeSeparators(path)), qPrintable(message.text));
        QVERIFY2(message.text.contains(QRegularExpression(reason, QRegularExpression::CaseInsensitiveOption)),
                 qPrintable(message.text));
        // The cause, not Qt's guess that an existing file is write-protected.
        QVERIFY2(!message.text.contains(QStringLiteral("защищён")), qPrintable(message.text));
        if (fault == QLatin1String("folder"))
            QVERIFY(QFileInfo(path).isDir());
        else if (fault == QLatin1String("missing"))
            QVERIFY(!QFileInfo::exists(path));
        else
            QCOMPARE(readAll(path), old);
        if (fault != QLatin1String("missing"))
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    }

    // The PDF read back by poppler: every amount of the table whole, the
    // heading row on every page the table reaches, rows never split, page
    // numbers, the results box, and the chart as vectors, not a picture.
    void pdfReadsBack()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        const estimate::EstimateInputs in{2005, kWoman, 40, 60, 10, 9, 1950};  // 110 rows
        LedgerWindow window;
        window.showCalculation(in, estimate::DecimalSeparator::Comma);
        const QString path = dir.filePath(QStringLiteral("ledger.pdf"));
        QString error;
        QVERIFY2(window.outputs()->savePdf(path, &error), qPrintable(error));

        const QString info = run(QStringLiteral("pdfinfo"), {path});
        const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
        QVERIFY2(pages >= 3, qPrintable(info));
        QVERIFY(info.contains(QStringLiteral("A4")));
        if (!QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
            QCOMPARE(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).count(QLatin1Char('\n')), 2);

        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QStringList pageTexts = text.split(QLatin1Char('\f'));
        if (pageTexts.size() > pages)
            pageTexts.removeLast();
        QCOMPARE(pageTexts.size(), pages);
        for (int i = 0; i < pages; ++i)
            QVERIFY2(pageTexts[i].contains(QStringLiteral("стр. %1 из %2").arg(i + 1).arg(pages)),
                     qPrintable(pageTexts[i]));

        // Every row on one line with all its amounts whole.
        const LedgerModel &model = *window.model();
        QSet<int> tablePages;
        for (int r = 0; r < model.rowCount(); ++r) {
            const QString year = model.index(r, 0).data().toString();
            bool found = false;
            for (int i = 0; i < pages && !found; ++i)
                for (QString line : pageTexts[i].split(QLatin1Char('\n'))) {
                    if (!line.trimmed().startsWith(year + QLatin1Char(' ')))
                        continue;
                    line.replace(kGroup, QLatin1Char(' '));
                    bool all = true;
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
        QVERIFY(tablePages.size() >= 2);
        for (int i : tablePages)
            for (const QString &heading : {QStringLiteral("Год"), QStringLiteral("Возраст"),
                                           QStringLiteral("Обязательства"), QStringLiteral("Доход фонда")})
                QVERIFY2(pageTexts[i].contains(heading),
                         qPrintable(QStringLiteral("page %1 lacks %2").arg(i + 1).arg(heading)));

        // The results box: the main window's three amounts and the 2026 pension.
        const QString first = QString(pageTexts[0]).replace(kGroup, QLatin1Char(' '));
        const estimate::EstimateResult r = estimate::ComputeEstimate(in);
        const estimate::EstimateResult r2026 = estimate::ComputeEstimate(in, estimate::RulesFor(in.CurrentYear).Estimate());
        for (const QString &want :
             {QStringLiteral("Итоги"), QStringLiteral("Сумма взносов"), QStringLiteral("Величина обязательств"),
              QStringLiteral("Ожидаемый размер пенсии"),
              QString::fromStdString(estimate::RulesInForceTitle(estimate::RulesFor(in.CurrentYear)))})
            QVERIFY2(first.contains(want), qPrintable(want));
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
        QTest::newRow("nothing kept") << 0;
        QTest::newRow("four kept") << 4;
    }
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
        for (int n = 1; n <= pages && page.isEmpty(); ++n) {
            const QString text =
                run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(n),
                                                  QStringLiteral("-l"), QString::number(n), path, QStringLiteral("-")});
            if (text.contains(QStringLiteral("График, в рублях того года")))
                page = text;
        }
        QVERIFY(!page.isEmpty());
        QString legend = QStringLiteral("Сумма взносов\\s+Обязательства");
        for (int k = 1; k <= kept; ++k)
            legend += QStringLiteral("\\s+%1").arg(k);
        QVERIFY2(page.contains(QRegularExpression(legend)), qPrintable(page));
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
        const int total = doc->pageCount();
        QVERIFY(total >= 3);
        const QPageRanges ranges = QPageRanges::fromString(range);
        if (dialog) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setPageLayout(LedgerDocument::a4Portrait());
            if (!range.isEmpty()) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setPageRanges(ranges);
            }
            window.outputs()->printOn(printer);
        } else {
            QPdfWriter pdf(path);
            pdf.setResolution(LedgerDocument::kDotsPerInch);
            QVERIFY(doc->paint(&pdf, ranges));
        }
        if (pages.isEmpty())
            for (int p = 1; p <= total; ++p)
                pages << p;
        QStringList pageTexts =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}).split(QLatin1Char('\f'));
        if (pageTexts.size() > pages.size())
            pageTexts.removeLast();
        QCOMPARE(pageTexts.size(), pages.size());
        for (int i = 0; i < pages.size(); ++i)
            QVERIFY2(pageTexts[i].contains(QStringLiteral("стр. %1 из %2").arg(pages[i]).arg(total)),
                     qPrintable(pageTexts[i]));
    }

    // The switch between the roubles of each year and the prices of the
    // calculation year changes every view; the inflation is the window's own
    // and stays for the next calculation.
    void todaysMoneyInEveryView()
    {
        const estimate::EstimateInputs in{1970, kMan, 15, 37, 8, 7, 2026};
        LedgerWindow window;
        QCOMPARE(window.moneyBar()->inflationBox()->value(), estimate::range::Inflation.initial);
        QCOMPARE(window.moneyBar()->inflationBox()->minimum(), estimate::range::Inflation.min);
        QCOMPARE(window.moneyBar()->inflationBox()->maximum(), estimate::range::Inflation.max);
        window.showCalculation(in, estimate::DecimalSeparator::Comma);
        window.moneyBar()->inflationBox()->setValue(6);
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
            window.moneyBar()->inflationBox()->setValue(in.Inflation);
            window.showCalculation(in, estimate::DecimalSeparator::Comma);
            window.keepButton()->click();
        }
        QCOMPARE(window.comparison()->scenarios().size(), std::size_t(3));
        QCOMPARE(window.comparison()->scenarios()[0].name, QStringLiteral("М 1970, 37\u00A0т. р., доход 7\u00A0%"));
        QCOMPARE(window.comparison()->scenarios()[2].name, QStringLiteral("Ж 1985, 60\u00A0т. р., доход 9\u00A0%, инфл. 8\u00A0%"));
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
                     coreAmount(estimate::ComputeEstimate(kept[c], kRules2026).Pension, U','));
        }
        // The 2026 column is the calculation shown under the 2026 rules.
        QCOMPARE(cell(liabilityNominal, 3),
                 coreAmount(estimate::ComputeEstimate(kept[2], kRules2026).Liability, U','));
        QCOMPARE(cell(pensionToday, 3),
                 coreAmount(estimate::ComputeEstimateInTodaysMoney(kept[2], kRules2026).Pension, U','));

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
        window.moneyBar()->todayButton()->click();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("both.pdf"));
        QString error;
        QVERIFY2(window.outputs()->savePdf(path, &error), qPrintable(error));
        QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        text.replace(kGroup, QLatin1Char(' '));
        const LedgerPresentation &p = window.presentation();
        for (const LedgerPresentation::Money money :
             {LedgerPresentation::Money::Nominal, LedgerPresentation::Money::Today})
            for (const estimate::ShownFigure &f :
                 {p.results(money).sumPayment, p.results(money).liability, p.results(money).pension,
                  p.resultsInForce(money).pension}) {
                const QString amount = p.text(f, LedgerPresentation::Style::Grouped).replace(kGroup, QLatin1Char(' '));
                QVERIFY2(text.contains(amount), qPrintable(amount));
            }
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

    // The ПДС section shows the core's comparison for the calculation and its
    // own inputs, in the money the bar shows, and follows every change.
    void pdsComparisonIsTheCores_data()
    {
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
        for (int c = 0; c < 4; ++c)
            QVERIFY(panel.headingText(c).endsWith(
                QString::fromUtf8(estimate::kPdsChoices[std::size_t(c)].caption.data(),
                                  qsizetype(estimate::kPdsChoices[std::size_t(c)].caption.size()))));

        panel.monthlyBox()->setValue(monthly);
        panel.incomeBox()->setValue(income);
        panel.taxRateBox()->setCurrentIndex(panel.taxRateBox()->findData(taxRate));
        panel.moveBox()->setChecked(move);
        estimate::PdsInputs pds;
        pds.MonthlyContribution = monthly;
        pds.Income = income;
        pds.TaxRate = taxRate;
        pds.Move = move;

        const auto amount = [](const estimate::Extended &x) {
            return QString::fromStdString(estimate::FormatFigure(estimate::Shown(x), estimate::DecimalSeparator::Comma,
                                                                 "\u202F")) +
                   QStringLiteral("\u00A0₽");
        };
        using Row = PdsPanel::Row;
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
        const auto agrees = [&](bool today) {
            const estimate::PdsComparison core = estimate::ComparePds(window.presentation().inputs(), pds);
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
                QCOMPARE(kept[qsizetype(i)], QPointF(double(y.Year), chart.plotted(today ? y.RealKept : y.Kept)));
                QCOMPARE(account[qsizetype(i)],
                         QPointF(double(y.Year), chart.plotted(today ? y.RealAccount : y.Account)));
            }
            QCOMPARE(years.back().Year, core.RetirementYear - 1);
            const auto &chosen = core.Chosen(pds);
            QVERIFY(estimate::Decompose(today ? years.back().RealAccount : years.back().Account) ==
                    estimate::Decompose(today ? chosen.Real.Account : chosen.Nominal.Account));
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
        if (QTest::currentTestFailed())
            return;
        if (panel.tableShown()) {
            // Money made by contributing differs from keeping alone.
            QVERIFY(panel.cellText(Row::Total, 1) != panel.cellText(Row::Total, 0));
            QVERIFY(panel.cellText(Row::Refunds, 1) != panel.cellText(Row::Refunds, 0));
        }

        // Every input recalculates.
        pds.MonthlyContribution = monthly * 3;
        panel.monthlyBox()->setValue(monthly * 3);
        agrees(false);
        const QString refunds = panel.cellText(Row::Refunds, 1);
        pds.TaxRate = 15;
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
        window.moneyBar()->inflationBox()->setValue(12);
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
        QTest::newRow("a digit more than the contribution takes")
            << false << QStringLiteral("99999999") << QStringLiteral("Допустимо от 0 до 9\u00A0999\u00A0999\u00A0₽.")
            << 9999999;
        QTest::newRow("a negative contribution") << false << QStringLiteral("-") << QStringLiteral("не может быть отрицательной")
                                                 << 0;
        QTest::newRow("an income with kopecks") << true << QStringLiteral("85000,") << QStringLiteral("без копеек") << 85000;
        QTest::newRow("an income in letters") << true << QStringLiteral("abc") << QStringLiteral("Только цифры") << 100000;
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
        QVERIFY(QTest::qWaitForWindowActive(&window));
        PdsPanel &panel = *window.pds();
        QSpinBox *box = income ? panel.incomeBox() : panel.monthlyBox();
        const auto note = [&] { return income ? panel.incomeNote() : panel.monthlyNote(); };
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QVERIFY(note().isEmpty());
        QTest::keyClicks(box, typed);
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
        window.moneyBar()->todayButton()->click();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pds.pdf"));
        QString error;
        QVERIFY2(window.outputs()->savePdf(path, &error), qPrintable(error));
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                                 .replace(kGroup, QLatin1Char(' '))
                                 .replace(QChar(0xA0), QLatin1Char(' '));
        const qsizetype start = text.indexOf(QStringLiteral("Оставить или перевести в ПДС"));
        QVERIFY(start > 0);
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
            const qsizetype from = lines.indexOf(QRegularExpression(QStringLiteral("^\\s*") + QRegularExpression::escape(heading)));
            QVERIFY2(from >= 0, qPrintable(heading));
            for (const estimate::PdsAmountDescription &row : estimate::kPdsAmounts) {
                QStringList amounts;
                for (const estimate::PdsColumn &column : c.Columns)
                    amounts << p.roubles(LedgerPresentation::shown((today ? column.Real : column.Nominal).*row.amount))
                                   .replace(kGroup, QLatin1Char(' '))
                                   .replace(QChar(0xA0), QLatin1Char(' '));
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
        if (!QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
            QCOMPARE(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).count(QLatin1Char('\n')), 2);
    }

    // One note window, the link's, whether F1 is pressed in the main window or
    // in the ledger; it opens over the window it was asked from and writes its
    // amounts with the calculation's separator.
    void noteHasOneOwner()
    {
        TfmVklad form;
        form.setDecimalSeparatorSource([] { return estimate::DecimalSeparator::Point; });
        LedgerLink *link = form.ledgerLink();
        link->setPluginSource([this](QString *) { return &m_plugin; });
        form.setClock([] { return 2005; });
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::mouseClick(form.BitBtn_Yes, Qt::LeftButton);
        QTest::keyClick(&form, Qt::Key_F2);
        QWidget *ledger = link->ledgerWindow();
        QVERIFY(ledger && ledger->isVisible());
        ledger->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ledger));

        QTest::keyClick(ledger, Qt::Key_F1);
        QWidget *note = link->noteWindow();
        QVERIFY(note && note->isVisible());
        QVERIFY2((note->frameGeometry().center() - ledger->frameGeometry().center()).manhattanLength() < 40,
                 "the note opens over the ledger");
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_F1);
        QCOMPARE(link->noteWindow(), note);
        int open = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            open += w->isVisible() && w->windowTitle() == NoteWindow::kTitle;
        QCOMPARE(open, 1);
        const QString text = plainOf(note->findChild<QLabel *>()->text());
        QVERIFY2(text.contains(QStringLiteral("1\u202F628.80\u00A0₽")), qPrintable(text.left(400)));
        QVERIFY(!text.contains(QStringLiteral("628,80")));
        note->close();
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
        QCOMPARE(ledgerLines(ledger->presentation()), coreLines({1967, kMan, 15, 15, 8, 8, 2005}, U','));
        QCOMPARE(ledgerLines(ledger->presentation()).back().back(), form.Edit_Liability->text());

        // A new calculation updates the open window; the menu opens the same one.
        form.RxSpinEdit_Yield->setValue(15);
        QTest::mouseClick(form.BitBtn_Yes, Qt::LeftButton);
        QCOMPARE(ledgerLines(ledger->presentation()).back().back(), form.Edit_Liability->text());
        menu = openContextMenu(form.Edit_SumPayment);
        QVERIFY(menu && ledgerEntry(menu) && ledgerEntry(menu)->isEnabled());
        ledgerEntry(menu)->trigger();
        QCOMPARE(link->ledgerWindow(), ledger);
        QCOMPARE(form.findChildren<LedgerWindow *>().size(), 1);
    }
    // Four scenarios that differ only in their yield, on a long table: the
    // chart keeps most of the page's width, the legend numbers the dashed
    // lines and the key under the chart gives each number its whole name;
    // and the page fits the window, the ПДС section with it, down to 640 px
    // (a 1280 px screen at twice the scale).
    void chartAndPageKeepTheirWidth_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("kept");
        for (const QSize size : {QSize(1180, 900), QSize(984, 700), QSize(800, 600), QSize(640, 480)})
            for (const int kept : {0, 4})
                QTest::addRow("%dx%d, %d kept", size.width(), size.height(), kept) << size << kept;
    }
    void chartAndPageKeepTheirWidth()
    {
        QFETCH(QSize, size);
        QFETCH(int, kept);
        const estimate::EstimateInputs shown{1995, kWoman, 80, 80, 8, 5, 2026};  // 24 rows
        LedgerWindow window;
        QVERIFY(keepSimilar(window, shown, kept));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(size);
        QTRY_COMPARE(window.size(), size);
        auto *page = window.findChild<QScrollArea *>();
        QVERIFY(page);
        // The page folds over several passes of the event loop (wrapped
        // labels ask for their height again); a slow build takes longer.
        QTRY_VERIFY2(page->widget()->width() <= page->viewport()->width(),
                     qPrintable(QStringLiteral("content %1 px in %2 px")
                                    .arg(page->widget()->width())
                                    .arg(page->viewport()->width())));
        const int room = page->viewport()->width();

        const LedgerChart &chart = *window.chartView()->ledgerChart();
        QCOMPARE(chart.scenarioLines().size(), std::size_t(kept));
        QCOMPARE(window.chartKey()->isVisible(), kept > 0);
        if (kept == 0)
            return;
        QVERIFY2(window.chartView()->width() >= room * 9 / 10,
                 qPrintable(QStringLiteral("chart %1 px of %2").arg(window.chartView()->width()).arg(room)));
        auto spaced = [](QString text) {
            for (QChar &c : text)
                if (c.isSpace())
                    c = QLatin1Char(' ');
            return text.simplified();
        };
        const QString key = spaced(plainOf(window.chartKey()->text()));
        for (int k = 0; k < kept; ++k) {
            const QString name = window.comparison()->scenarios()[std::size_t(k)].name;
            QCOMPARE(chart.legendLabel(chart.scenarioLines()[std::size_t(k)]), QString::number(k + 1));
            QVERIFY2(key.contains(QStringLiteral("%1 %2").arg(k + 1).arg(spaced(name))), qPrintable(key));
        }
        // Each line of the key fits beside the chart: no name is cut.
        QVERIFY(window.chartKey()->width() <= window.chartView()->width());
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

    // After whole Tab cycles the focus is always in sight: the control, or
    // for a table its current cell, lies inside the page's visible part.
    void focusStaysInSight()
    {
        LedgerWindow window;
        for (const int yield : {5, 6})
            window.showCalculation({1995, kWoman, 80, 80, 8, yield, 2026}, estimate::DecimalSeparator::Comma),
                window.keepScenario();
        window.showCalculation({1995, kWoman, 80, 80, 8, 7, 2026}, estimate::DecimalSeparator::Comma);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.resize(900, 560);
        QTRY_COMPARE(window.size(), QSize(900, 560));
        auto *page = window.findChild<QScrollArea *>();
        QWidget *content = page->widget();
        auto inSight = [&](QWidget *focused, QString *what) {
            *what = QString::fromLatin1(focused->metaObject()->className()) + QLatin1Char(' ') +
                    focused->accessibleName() +
                    (qobject_cast<QAbstractButton *>(focused) ? qobject_cast<QAbstractButton *>(focused)->text()
                                                              : QString());
            if (!content->isAncestorOf(focused))
                return true;
            QRect target(QPoint(0, 0), focused->size());
            if (auto *view = qobject_cast<QAbstractItemView *>(focused); view && view->currentIndex().isValid()) {
                const QRect cell = view->visualRect(view->currentIndex());
                if (!view->viewport()->rect().contains(cell))
                    return false;
                target = QRect(view->viewport()->mapTo(view, cell.topLeft()), cell.size());
            }
            target = QRect(focused->mapTo(page->viewport(), target.topLeft()), target.size());
            return page->viewport()->rect().contains(target);
        };
        // The page scrolled away from the table, as after reading the note.
        page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum());
        window.keepButton()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(window.keepButton()));
        int tableVisits = 0;
        for (int press = 0; press < 60; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            QString what;
            QVERIFY2(inSight(focused, &what), qPrintable(QStringLiteral("Tab %1: %2").arg(press + 1).arg(what)));
            tableVisits += focused == window.table();
            if (focused == window.table()) {
                // Down the table: the current cell stays in sight too.
                for (int down = 0; down < 30; ++down)
                    QTest::keyClick(focused, Qt::Key_Down);
                QVERIFY2(inSight(focused, &what), "after going down the table");
                QTest::keyClick(focused, Qt::Key_Home, Qt::ControlModifier);
            }
        }
        QVERIFY2(tableVisits >= 2, "two whole Tab cycles");
    }

    // Each table copies itself, plain numbers, by Ctrl+C and Ctrl+Insert
    // alike; in today's money the headings of the amounts name the money.
    void eachTableCopiesItself_data()
    {
        QTest::addColumn<bool>("comparison");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("today");
        for (const bool comparison : {false, true})
            for (const auto &[keyName, key] :
                 {std::pair{"Ctrl+C", int(Qt::Key_C)}, std::pair{"Ctrl+Insert", int(Qt::Key_Insert)}})
                for (const bool today : {false, true})
                    QTest::addRow("%s, %s, %s", comparison ? "comparison" : "year by year", keyName,
                                  today ? "today's money" : "nominal")
                        << comparison << key << today;
    }
    void eachTableCopiesItself()
    {
        QFETCH(bool, comparison);
        QFETCH(int, key);
        QFETCH(bool, today);
        LedgerWindow window;
        window.showCalculation({1970, kMan, 15, 37, 8, 5, 2026}, estimate::DecimalSeparator::Comma);
        window.keepScenario();
        window.showCalculation({1970, kMan, 15, 37, 8, 7, 2026}, estimate::DecimalSeparator::Comma);
        if (today)
            window.moneyBar()->todayButton()->click();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QAbstractItemView *table = comparison ? static_cast<QAbstractItemView *>(window.comparison()->table())
                                              : static_cast<QAbstractItemView *>(window.table());
        table->setFocus();
        QTRY_VERIFY(table->hasFocus());
        table->setCurrentIndex(table->model()->index(3, 1));
        QApplication::clipboard()->clear();
        QTest::keyClick(table, Qt::Key(key), Qt::ControlModifier);
        const QString copied = QApplication::clipboard()->text();
        const LedgerPresentation &p = window.presentation();
        const QString want =
            comparison ? comparisonTsv(compare(window.comparison()->scenarios(), p), p) : ledgerTsv(ledgerLines(p));
        QCOMPARE(copied, want);
        QVERIFY(!copied.contains(kGroup));
        if (today && !comparison) {
            const QStringList headings = copied.section(QLatin1Char('\n'), 0, 0).split(QLatin1Char('\t'));
            QCOMPARE(headings.size(), p.columnCount());
            for (int c = 0; c < headings.size(); ++c) {
                const bool amount = p.column(c) != LedgerColumn::Year && p.column(c) != LedgerColumn::Age;
                QCOMPARE(headings[c].endsWith(QStringLiteral(", в ценах 2026 года")), amount);
            }
        }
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

    // A file's size in the save dialog, in Russian words and their plural.
    void fileSizesInRussian_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("shown");
        const QChar nbsp(0x00A0);
        const std::vector<std::pair<qint64, QString>> cases{
            {0, QStringLiteral("0 байт")},        {1, QStringLiteral("1 байт")},
            {2, QStringLiteral("2 байта")},       {4, QStringLiteral("4 байта")},
            {5, QStringLiteral("5 байт")},        {11, QStringLiteral("11 байт")},
            {12, QStringLiteral("12 байт")},      {14, QStringLiteral("14 байт")},
            {21, QStringLiteral("21 байт")},      {22, QStringLiteral("22 байта")},
            {112, QStringLiteral("112 байт")},    {833, QStringLiteral("833 байта")},
            {1023, QStringLiteral("1023 байта")}, {1024, QStringLiteral("1,0 КБ")},
            {3000, QStringLiteral("2,9 КБ")},     {1048535, QStringLiteral("1,0 МБ")},
            {1048576, QStringLiteral("1,0 МБ")},  {5LL << 30, QStringLiteral("5,0 ГБ")},
        };
        for (const auto &[bytes, shown] : cases)
            QTest::addRow("%lld", static_cast<long long>(bytes))
                << bytes << QString(shown).replace(QLatin1Char(' '), nbsp);
    }
    void fileSizesInRussian()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, shown);
        QCOMPARE(russianFileSize(bytes), shown);
    }

    // Wherever a page ends inside the text, no paragraph has one line
    // alone at the foot of a page or the head of the next.
    void pagesNeverLeaveOneLineAlone_data()
    {
        QTest::addColumn<QString>("html");
        const QString words = QStringLiteral("Слова абзаца, которые занимают строку за строкой на странице. ");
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
        const std::vector<double> breaks = documentparts::lineBottoms(*doc);
        // Every line's bottom, with its paragraph and its place in it.
        struct Line {
            double bottom;
            int index, count;
        };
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
            const auto line = std::find_if(lines.begin(), lines.end(), [at](const Line &l) { return l.bottom == at; });
            QVERIFY(line != lines.end());
            const int above = line->index + 1, below = line->count - above;
            QVERIFY2(below == 0 || (above >= 2 && below >= 2),
                     qPrintable(QStringLiteral("%1 line(s) above, %2 below").arg(above).arg(below)));
            inside += below > 0;
        }
        QVERIFY(inside > 0);  // a long paragraph can still break inside
    }

};

PENSION_TEST_MAIN(TestLedger)
#include "tst_ledger.moc"
