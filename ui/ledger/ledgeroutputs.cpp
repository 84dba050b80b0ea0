// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/ledgeroutputs.h"

#include "estimate/csv.h"
#include "estimate/insurancetexts.h"
#include "ui/ledger/ledgerdocument.h"
#include "ui/ledger/ledgerexport.h"
#include "ui/ledger/ledgertext.h"
#include "ui/ledger/ledgerviews.h"
#include "ui/ledger/pdspanel.h"
#include "ui/ledger/savedialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

using estimate::LedgerColumn;

LedgerOutputs::LedgerOutputs(QWidget *window, const LedgerTable *table, SaveDialogs *dialogs)
    : m_window(window), m_table(table), m_dialogs(dialogs)
{
}

LedgerOutputs::~LedgerOutputs() = default;

void LedgerOutputs::show(std::shared_ptr<const LedgerPresentation> shown, std::vector<Scenario> scenarios)
{
    m_shown = std::move(shown);
    m_scenarios = std::move(scenarios);
}

void LedgerOutputs::copySelection() const
{
    const LedgerPresentation &p = *m_shown;
    const QModelIndexList selected = m_table->selectionModel()->selectedIndexes();
    if (selected.size() <= 1 || p.rowCount() == 0) {
        QApplication::clipboard()->setText(ledgerTsv(ledgerLines(p)));
        return;
    }
    int top = selected.front().row(), bottom = top, left = selected.front().column(), right = left;
    for (const QModelIndex &i : selected) {
        top = std::min(top, i.row());
        bottom = std::max(bottom, i.row());
        left = std::min(left, i.column());
        right = std::max(right, i.column());
    }
    QApplication::clipboard()->setText(ledgerTsv(ledgerLines(p, top, bottom, left, right)));
}

namespace {

// The statement's points and record under the inputs, as they are written,
// then the insurance and the whole pension as «Итоги» gives them, a row for
// each money; nothing when no points are given, so the file is as before.
void writeStatement(estimate::CsvWriter &csv, const LedgerPresentation &p)
{
    const estimate::InsuranceInputs &statement = p.insuranceInputs();
    const estimate::WholeAnswer &a = p.wholeAnswer();
    using estimate::InsuranceStatus;
    if (!statement.PointsThousandths ||
        (a.Insurance.Status != InsuranceStatus::Assigned && a.Insurance.Status != InsuranceStatus::NotAssigned))
        return;
    const auto caption = [](estimate::Input input) {
        const estimate::InputDescription &d = estimate::Describe(input);
        return d.unit.empty() ? std::string(d.caption) : std::string(d.caption) + ", " + std::string(d.unit);
    };
    csv.field(caption(estimate::Input::Points))
        .field(pointsText(*statement.PointsThousandths, p.separator()).toStdString())
        .endRow();
    csv.field(caption(estimate::Input::Record)).number(statement.RecordYears).endRow();
    using Money = LedgerPresentation::Money;
    const bool assigned = a.Insurance.Status == InsuranceStatus::Assigned;
    for (const Money money : {Money::Nominal, Money::Today}) {
        csv.field(estimate::InsurancePensionLabel(a.Insurance.Year) + " в месяц, " + p.moneyCaption(money).toStdString());
        if (assigned)
            csv.figure(LedgerPresentation::shown(money == Money::Today ? a.Insurance.Real : a.Insurance.Nominal));
        else
            csv.field(notAssignedText().toStdString());
        csv.endRow();
    }
    // As in «Итоги»: with neither the insurance pension nor a monthly funded
    // one (the savings paid at once) there is no whole monthly pension.
    if (assigned || !a.Funded.PaidAtOnce)
        for (const Money money : {Money::Nominal, Money::Today})
            csv.field(estimate::WholePensionLabel(a.Insurance.Year) + " в месяц, " + p.moneyCaption(money).toStdString())
                .figure(LedgerPresentation::shown(money == Money::Today ? a.Whole.Real : a.Whole.Nominal))
                .endRow();
}

}  // namespace

bool LedgerOutputs::saveCsv(const QString &path, QString *error) const
{
    const LedgerPresentation &p = *m_shown;
    const estimate::CsvDialect dialect = estimate::CsvDialect::Spreadsheet(p.decimalSeparator());
    std::string text;
    if (!p.todaysMoney()) {
        text = estimate::LedgerCsv(p.ledger(), dialect, estimate::LedgerCsvHeading::Russian);
    } else {
        // The columns the window shows in today's money, under headings that say so.
        estimate::CsvWriter csv(dialect, text);
        csv.begin();
        for (int c = 0; c < p.columnCount(); ++c) {
            const bool amount = p.column(c) != LedgerColumn::Year && p.column(c) != LedgerColumn::Age;
            csv.field((p.heading(p.column(c)) + (amount ? QStringLiteral(", ") + p.moneyCaption() : QString()))
                          .toStdString());
        }
        csv.endRow();
        for (int r = 0; r < p.rowCount(); ++r) {
            for (int c = 0; c < p.columnCount(); ++c) {
                if (const std::optional<estimate::ShownFigure> f = p.figure(r, p.column(c)))
                    csv.figure(*f);
                else
                    csv.field(p.cell(r, p.column(c), LedgerPresentation::Style::Plain).toStdString());
            }
            csv.endRow();
        }
    }
    {
        // The inputs the table was calculated from, a row apart from it.
        estimate::CsvWriter csv(dialect, text);
        csv.endRow();
        estimate::WriteInputs(csv, p.inputs());
        writeStatement(csv, p);
    }
    if (m_pds) {
        // The comparison after the table, a row apart, in both moneys.
        estimate::CsvWriter csv(dialect, text);
        csv.endRow();
        estimate::WritePdsComparison(csv, estimate::ComparePds(p.inputs(), m_pds->pdsInputs()), m_pds->pdsInputs());
    }
    const QByteArray csv(text.data(), static_cast<qsizetype>(text.size()));
    return saveAtomically(
        path, [&csv](QIODevice &out) { return out.write(csv) == csv.size(); }, error);
}

std::unique_ptr<LedgerDocument> LedgerOutputs::document(const QPageLayout &layout) const
{
    return std::make_unique<LedgerDocument>(
        m_shown, layout, QDate::currentDate(), m_scenarios,
        m_pds ? std::optional<estimate::PdsInputs>(m_pds->pdsInputs()) : std::nullopt);
}

QString LedgerOutputs::pdfTitle() const { return m_window->windowTitle() + QStringLiteral(": ") + inputsLine(*m_shown); }

bool LedgerOutputs::savePdf(const QString &path, QString *error) const
{
    const std::unique_ptr<LedgerDocument> doc = document(LedgerDocument::a4Portrait());
    return saveAtomically(
        path, [&doc, this](QIODevice &out) { return writePdf(out, *doc, pdfTitle()); }, error);
}

void LedgerOutputs::saveCsvAs()
{
    const QString path =
        m_dialogs->choose(QStringLiteral("Сохранить таблицу в CSV"),
                          suggestedFileName(m_shown->inputs(), QStringLiteral("csv")), QStringLiteral("csv"),
                          QStringLiteral("Таблица CSV (*.csv)"));
    if (!path.isEmpty())
        m_dialogs->save(path, [this](const QString &to, QString *error) { return saveCsv(to, error); });
}

void LedgerOutputs::savePdfAs()
{
    const QString path =
        m_dialogs->choose(QStringLiteral("Сохранить расчёт в PDF"),
                          suggestedFileName(m_shown->inputs(), QStringLiteral("pdf")), QStringLiteral("pdf"),
                          QStringLiteral("Документ PDF (*.pdf)"));
    if (!path.isEmpty())
        m_dialogs->save(path, [this](const QString &to, QString *error) { return savePdf(to, error); });
}

void LedgerOutputs::print()
{
    const QString fileName = suggestedFileName(m_shown->inputs(), QStringLiteral("pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QFileInfo(fileName).completeBaseName());
    printer.setPageLayout(LedgerDocument::a4Portrait());
    // With no printer, printing can only go to a file: offer it where files
    // are saved. (With printers Qt's dialog picks a printer and keeps the
    // file's place for itself.)
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        printer.setOutputFileName(QDir(m_dialogs->folder()).filePath(fileName));
    QPrintDialog dialog(&printer, m_window);
    // The range the dialog accepts is the document's, on A4 as it offers.
    dialog.setMinMax(1, document(printer.pageLayout())->pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    printOn(printer);
}

void LedgerOutputs::printOn(QPrinter &printer)
{
    const QPageRanges pages = printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // Printing to a file is saving one: the same document, the same care.
        const QString path = printer.outputFileName();
        m_dialogs->savedTo(path);
        const QPageLayout layout = printer.pageLayout();
        m_dialogs->save(path, [this, layout, pages](const QString &to, QString *error) {
            const std::unique_ptr<LedgerDocument> doc = document(layout);
            return saveAtomically(
                to, [&doc, &pages, this](QIODevice &out) { return writePdf(out, *doc, pdfTitle(), pages); }, error);
        });
        return;
    }
    if (!document(printer.pageLayout())->paint(&printer, pages))
        QMessageBox::warning(m_window, m_window->windowTitle(),
                             QStringLiteral("Не удалось напечатать на «%1».").arg(printer.printerName()));
}
