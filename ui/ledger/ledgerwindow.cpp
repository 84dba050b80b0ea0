// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/ledgerwindow.h"

#include "estimate/csv.h"
#include "ui/ledger/ledgerexport.h"
#include "ui/ledger/ledgertext.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDate>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QTextBrowser>
#include <QTextDocument>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kTitle = QStringLiteral("Расчёт по годам");
const QString kNoteTitle = QStringLiteral("О правилах расчёта (декабрь 2026)");

// For drawing only; whichever type Extended is.
double toDouble(const estimate::Extended &v)
{
    const estimate::ExtendedBits b = estimate::Decompose(v);
    if (b.kind != estimate::ExtendedBits::Kind::Finite)
        return 0;
    const double magnitude = std::ldexp(static_cast<double>(b.significand), b.exponent - 63);
    return b.negative ? -magnitude : magnitude;
}

QString defaultPath(const QString &suffix)
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/') + kTitle + suffix;
}

}  // namespace

LedgerWindow::LedgerWindow(QWidget *owner) : QWidget(owner, Qt::Window), m_model(new LedgerModel(this))
{
    setWindowTitle(kTitle);
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_inputs = new QLabel(this);
    m_inputs->setWordWrap(true);
    m_inputs->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_table = new QTableView(this);
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setAccessibleName(kTitle);
    auto *copy = new QShortcut(QKeySequence::Copy, m_table, nullptr, nullptr, Qt::WidgetShortcut);
    connect(copy, &QShortcut::activated, this, &LedgerWindow::copySelection);

    m_chart = new QChart;
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chartView = new QChartView(m_chart, this);
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumSize(320, 240);
    m_chartView->setAccessibleName(QStringLiteral("График взносов и обязательств"));

    m_working = new QLabel(this);
    m_working->setWordWrap(true);
    m_working->setTextFormat(Qt::RichText);
    m_working->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_working->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto *working = new QGroupBox(QStringLiteral("Как это рассчитано"), this);
    (new QVBoxLayout(working))->addWidget(m_working);

    m_note = new QTextBrowser(this);
    m_note->setHtml(noteHtml());
    m_note->setAccessibleName(kNoteTitle);
    m_rules2026 = new QLabel(this);
    m_rules2026->setWordWrap(true);
    m_rules2026->setTextFormat(Qt::RichText);
    m_rules2026->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *note = new QGroupBox(kNoteTitle, this);
    auto *noteLayout = new QVBoxLayout(note);
    noteLayout->addWidget(m_note, 1);
    noteLayout->addWidget(m_rules2026);

    auto *top = new QSplitter(Qt::Horizontal, this);
    top->addWidget(m_table);
    top->addWidget(m_chartView);
    top->setStretchFactor(0, 3);
    top->setStretchFactor(1, 2);
    auto *bottom = new QSplitter(Qt::Horizontal, this);
    bottom->addWidget(working);
    bottom->addWidget(note);
    auto *parts = new QSplitter(Qt::Vertical, this);
    parts->addWidget(top);
    parts->addWidget(bottom);
    parts->setStretchFactor(0, 3);
    parts->setStretchFactor(1, 2);

    auto *buttons = new QHBoxLayout;
    auto addButton = [this, buttons](const QString &caption, auto slot) {
        auto *b = new QPushButton(caption, this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    addButton(QStringLiteral("Копировать"), &LedgerWindow::copyAll);
    addButton(QStringLiteral("Сохранить CSV…"), [this] {
        chooseAndSave(QStringLiteral("CSV"), [this](const QString &path, QString *error) { return saveCsv(path, error); });
    });
    addButton(QStringLiteral("Сохранить PDF…"), [this] {
        chooseAndSave(QStringLiteral("PDF"), [this](const QString &path, QString *error) { return savePdf(path, error); });
    });
    addButton(QStringLiteral("Печать…"), &LedgerWindow::print);
    buttons->addStretch(1);
    addButton(QStringLiteral("Закрыть"), &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_inputs);
    layout->addWidget(parts, 1);
    layout->addLayout(buttons);

    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    resize(1040, 740);
    setTabOrder(m_table, m_chartView);
    m_table->setFocus(Qt::OtherFocusReason);
}

void LedgerWindow::showCalculation(const estimate::EstimateInputs &inputs, estimate::DecimalSeparator decimal)
{
    const char32_t separator = decimal.codePoint();
    m_separator = separator;
    m_model->setLedger(estimate::ComputeLedger(inputs), separator);
    m_inputs->setText(inputsLine(inputs));
    const int rows = m_model->rowCount();
    m_working->setText(workingHtml(m_model->ledger(), separator));
    m_rules2026->setText(rules2026Html(inputs, separator));
    updateChart();
    if (m_model->rowCount() > 0)
        m_table->setCurrentIndex(m_model->index(0, 0));
}

void LedgerWindow::updateChart()
{
    m_chart->removeAllSeries();
    for (QAbstractAxis *axis : m_chart->axes()) {
        m_chart->removeAxis(axis);  // gives the axis back to us
        delete axis;
    }

    const estimate::Ledger &ledger = m_model->ledger();
    // The start of the first year, then each year's end.
    const double first = static_cast<double>(ledger.Inputs.CurrentYear);
    QList<QPointF> sumPoints{{first, toDouble(ledger.OpeningBalance)}};
    QList<QPointF> liabilityPoints = sumPoints;
    for (const auto &row : ledger.Rows) {
        sumPoints.append({static_cast<double>(row.Year + 1), toDouble(row.SumPayment)});
        liabilityPoints.append({static_cast<double>(row.Year + 1), toDouble(row.Liability)});
    }
    double top = 0;
    for (const QPointF &p : sumPoints + liabilityPoints)
        if (std::isfinite(p.y()))
            top = std::max(top, p.y());
    // Centuries of a far-off clock grow past any linear scale, and past what
    // a double holds: then a logarithmic axis, up to that limit.
    const bool logarithmic = top >= 1e9;
    auto *sums = new QLineSeries;
    sums->setName(QStringLiteral("Сумма взносов"));
    auto *liabilities = new QLineSeries;
    liabilities->setName(QStringLiteral("Обязательства"));
    for (auto [series, points] : {std::pair{sums, &sumPoints}, std::pair{liabilities, &liabilityPoints}})
        for (const QPointF &p : *points)
            if (std::isfinite(p.y()) && (!logarithmic || p.y() > 0))
                series->append(p);
    m_chart->addSeries(sums);
    m_chart->addSeries(liabilities);

    auto *years = new QValueAxis;
    years->setLabelFormat(QStringLiteral("%d"));
    const double span = std::max<double>(1, static_cast<double>(ledger.Rows.size()));
    years->setRange(first, first + span);
    // Whole years only, about eight labels at most.
    years->setTickType(QValueAxis::TicksDynamic);
    years->setTickAnchor(first);
    years->setTickInterval(std::ceil(span / 8));
    years->setTitleText(QStringLiteral("год"));
    QAbstractAxis *roubles;
    if (logarithmic) {
        auto *axis = new QLogValueAxis;
        axis->setLabelFormat(QStringLiteral("%.0e"));
        axis->setRange(1, std::min(top * 10, std::numeric_limits<double>::max()));
        roubles = axis;
    } else {
        auto *axis = new QValueAxis;
        axis->setLabelFormat(QStringLiteral("%.0f"));
        axis->setRange(0, top > 0 ? top * 1.05 : 1);
        axis->applyNiceNumbers();
        roubles = axis;
    }
    roubles->setTitleText(QStringLiteral("руб."));
    m_chart->addAxis(years, Qt::AlignBottom);
    m_chart->addAxis(roubles, Qt::AlignLeft);
    for (QLineSeries *s : {sums, liabilities}) {
        s->attachAxis(years);
        s->attachAxis(roubles);
    }

    const auto amount = [this](const estimate::Extended &v) {
        return QString::fromStdString(estimate::FormatAmount(v, m_separator));
    };
    const QString description =
        ledger.Rows.empty()
            ? QStringLiteral("Лет для расчёта не осталось: взносы и обязательства равны %1 руб.")
                  .arg(amount(ledger.OpeningBalance))
            : QStringLiteral("С %1 по %2 год сумма взносов растёт с %3 до %4 руб., обязательства — с %3 до %5 руб.")
                  .arg(ledger.Rows.front().Year)
                  .arg(ledger.Rows.back().Year)
                  .arg(amount(ledger.OpeningBalance), amount(ledger.Result.SumPayment),
                       amount(ledger.Result.Liability));
    m_chartView->setAccessibleDescription(description);
}

void LedgerWindow::copySelection()
{
    const QModelIndexList selected = m_table->selectionModel()->selectedIndexes();
    if (selected.isEmpty() || m_model->rowCount() == 0) {
        copyAll();
        return;
    }
    int top = selected.front().row(), bottom = top, left = selected.front().column(), right = left;
    for (const QModelIndex &i : selected) {
        top = std::min(top, i.row());
        bottom = std::max(bottom, i.row());
        left = std::min(left, i.column());
        right = std::max(right, i.column());
    }
    QApplication::clipboard()->setText(ledgerTsv(m_model->block(top, bottom, left, right)));
}

void LedgerWindow::copyAll() { QApplication::clipboard()->setText(ledgerTsv(m_model->all())); }

bool LedgerWindow::saveCsv(const QString &path, QString *error) const
{
    const std::string text = estimate::LedgerCsv(
        m_model->ledger(),
        estimate::CsvDialect::Spreadsheet(estimate::DecimalSeparator::FromCodePoint(m_separator).value_or(
            estimate::DecimalSeparator{})),
        estimate::LedgerCsvHeading::Russian);
    const QByteArray csv(text.data(), static_cast<qsizetype>(text.size()));
    return writeAtomically(path, [&csv](QIODevice &out) { return out.write(csv) == csv.size(); }, error);
}

bool LedgerWindow::savePdf(const QString &path, QString *error)
{
    return writeAtomically(
        path,
        [this](QIODevice &out) {
            QPdfWriter pdf(&out);
            pdf.setTitle(kTitle);
            pdf.setCreator(QStringLiteral("pension-estimate"));
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
            printReport(&pdf);
            return true;
        },
        error);
}

QString LedgerWindow::reportHtml() const
{
    QString table = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">");
    bool header = true;
    for (const QStringList &line : m_model->all()) {
        table += QStringLiteral("<tr>");
        for (const QString &cell : line)
            table += header ? QStringLiteral("<th>%1</th>").arg(cell.toHtmlEscaped())
                            : QStringLiteral("<td align=\"right\">%1</td>").arg(cell.toHtmlEscaped());
        table += QStringLiteral("</tr>");
        header = false;
    }
    table += QStringLiteral("</table>");
    return QStringLiteral("<h2>%1</h2><p>%2</p><p>Составлено %3.</p>%4<p><img src=\"chart:main\" width=\"600\"></p>"
                          "<h3>Как это рассчитано</h3>%5<h3>%6</h3>%7%8")
        .arg(kTitle, inputsLine(m_model->ledger().Inputs).toHtmlEscaped(),
             QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")), table, m_working->text(), kNoteTitle,
             noteHtml(), m_rules2026->text());
}

void LedgerWindow::printReport(QPagedPaintDevice *device)
{
    QTextDocument document;
    document.setDefaultFont(font());
    const QSize chartSize(1200, 700);
    QPixmap chart(chartSize);
    chart.fill(Qt::white);
    {
        QPainter painter(&chart);
        m_chartView->render(&painter, QRectF(QPointF(0, 0), QSizeF(chartSize)));
    }
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("chart:main")), chart.toImage());
    document.setHtml(reportHtml());
    document.print(device);
}

void LedgerWindow::chooseAndSave(const QString &format,
                                 const std::function<bool(const QString &, QString *)> &save)
{
    const QString suffix = QLatin1Char('.') + format.toLower();
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить ") + format, defaultPath(suffix),
                                     QStringLiteral("%1 (*%2)").arg(format, suffix));
    QString error;
    if (!path.isEmpty() && !save(path, &error))
        QMessageBox::warning(this, kTitle, QStringLiteral("Не удалось сохранить «%1»: %2").arg(path, error));
}

void LedgerWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(kTitle);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        printReport(&printer);
}

NoteWindow::NoteWindow(QWidget *owner) : QWidget(owner, Qt::Window)
{
    setWindowTitle(kNoteTitle);
    auto *text = new QTextBrowser(this);
    text->setHtml(noteHtml());
    text->setAccessibleName(kNoteTitle);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    resize(640, 560);
}
