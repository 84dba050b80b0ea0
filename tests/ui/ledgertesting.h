// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the ledger's tests share: the core's lines, the readers of what the window writes, a plugin
// linked in, and a file system to fill.

#include "controls/application.h"
#include "estimate/insurancetexts.h"
#include "estimate/ledger.h"
#include "testmain.h"
#include "ui/Vklad_Main.h"
#include "ui/ledger/comparisonpanel.h"
#include "ui/ledger/documentparts.h"
#include "ui/ledger/focusmark.h"
#include "ui/ledger/insurancepanel.h"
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


namespace ledgertest {

constexpr bool kMan = true, kWoman = false;
const QChar kGroup(0x202F);
using estimate::LedgerColumn;

// Keeps `kept` calculations like `shown`, each with a point more yield, and
// shows `shown` again: scenarios whose names differ only at their end.
inline bool keepSimilar(LedgerWindow &window, const estimate::EstimateInputs &shown, int kept)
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
inline std::vector<QStringList> coreLines(const estimate::EstimateInputs &in, char32_t separator)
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

inline QString coreAmount(const estimate::Extended &v, char32_t separator)
{
    return QString::fromStdString(estimate::FormatAmount(v, separator));
}

// A shown amount with kopecks, in ten-thousandths of a rouble (so that a hand
// calculator's four decimals fit too); nothing for the long form.
__extension__ typedef __int128 Wide;
inline std::optional<Wide> tenThousandths(QString text, QChar separator)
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
inline Wide roundedToKopeck(Wide v) { return (v >= 0 ? (v + 50) / 100 : (v - 50) / 100) * 100; }

// A man above the insurance pension's minimums and a woman under them, as
// estimate/insurance.h works them by hand (the calculation year 2027, the
// inflation the money bar starts with), each with the points and record of
// a statement.
struct Statement {
    estimate::EstimateInputs inputs;
    QString points;  // as typed; "" not given
    int record;
};
inline const Statement kAboveMinimums{{1970, kMan, 15, 100, 8, 7, 2027}, QStringLiteral("60"), 20};
inline const Statement kUnderMinimums{{1980, kWoman, 15, 30, 8, 7, 2027}, QStringLiteral("20"), 1};

inline void showStatement(LedgerWindow &window, const Statement &s)
{
    window.showCalculation(s.inputs, estimate::DecimalSeparator::Comma);
    window.insurance()->pointsBox()->setText(s.points);
    window.insurance()->recordBox()->setValue(s.record);
}

// The core's whole answer for the calculation shown, from the statement as the core takes it.
inline estimate::WholeAnswer coreWhole(const LedgerWindow &window, const Statement &s)
{
    estimate::InsuranceInputs statement;
    if (!s.points.isEmpty())
        statement.PointsThousandths = s.points.toLongLong() * 1000;
    statement.RecordYears = s.record;
    const estimate::EstimateInputs &in = window.presentation().inputs();
    return estimate::ComputeWholeAnswer(in, statement, estimate::RulesFor(in.CurrentYear));
}

// An amount as the core writes it for people, "24 614,48 ₽", its spaces plain.
inline QString spaced(QString text)
{
    return text.replace(kGroup, QLatin1Char(' ')).replace(QChar(0xA0), QLatin1Char(' '));
}
inline QString coreMoney(const estimate::Extended &v)
{
    return spaced(QString::fromStdString(estimate::MoneyText(estimate::Shown(v), estimate::DecimalSeparator::Comma)));
}

inline QString plainOf(QString html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toRawText();
}

// An RFC 4180 file read back by libcsv, strictly.
inline std::vector<QStringList> readCsv(QByteArray bytes, char delimiter, QString *problem)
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

inline QString run(const QString &program, const QStringList &args, int *status = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    if (status)
        *status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QByteArray readAll(const QString &path)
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

inline QMenu *openContextMenu(QLineEdit *field)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &event);
    QMenu *menu = nullptr;
    [&] { QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))); }();
    return menu;
}

inline QAction *ledgerEntry(QMenu *menu)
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

inline void fill(const QString &folder)
{
    QFile f(QDir(folder).filePath(QStringLiteral("filler")));
    if (!f.open(QIODevice::WriteOnly))
        return;
    const QByteArray block(4096, 'x');
    while (f.write(block) == block.size() && f.flush()) {
    }
}

// The words of a PDF with where they stand, in points from the page's top
// left, page by page, as poppler reads them.
struct PdfWord {
    QString text;
    QRectF box;
};
struct PdfPage {
    std::vector<PdfWord> words;
    // Where the words of `phrase` stand in a row; -1 when nowhere.
    qsizetype find(const QString &phrase) const
    {
        const QStringList want = phrase.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (std::size_t i = 0; i + std::size_t(want.size()) <= words.size(); ++i) {
            qsizetype k = 0;
            while (k < want.size() && words[i + std::size_t(k)].text == want[k])
                ++k;
            if (k == want.size())
                return qsizetype(i);
        }
        return -1;
    }
};
inline std::vector<PdfPage> pdfWords(const QString &path)
{
    QTextDocument unescape;
    std::vector<PdfPage> pages;
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), path, QStringLiteral("-")});
    static const QRegularExpression item(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (const QRegularExpressionMatch &m : item.globalMatch(html)) {
        if (m.captured(0) == QStringLiteral("<page ")) {
            pages.emplace_back();
            continue;
        }
        unescape.setHtml(m.captured(5));
        const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
        pages.back().words.push_back({unescape.toPlainText(), QRectF(from, to)});
    }
    return pages;
}

// Qt's own texts in Russian, as the program loads them.
inline void loadQtTexts(QObject *owner)
{
    auto *qtTexts = new QTranslator(owner);
    if (qtTexts->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
}

}  // namespace ledgertest

Q_DECLARE_METATYPE(estimate::EstimateInputs)
