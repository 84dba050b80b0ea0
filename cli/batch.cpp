// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/batch.h"
#include "cli/i18n.h"

#include "cli/columns.h"
#include "cli/message.h"
#include "cli/output.h"
#include "cli/report.h"
#include "cli/text.h"

#include <charconv>

namespace cli {
namespace {

// The loop: records from the reader, through the columns, into the report.
class Batch : public RecordHandler {
public:
    Batch(const std::string &name, Sink &out, Sink &err, const BatchOptions &options)
        : m_options(options), m_report(escaped(name), out, err, options.maxErrors, options.quiet),
          m_csv(estimate::CsvDialect::Plain(options.separator), m_report.rows()), m_records(options.delimiter, *this)
    {
    }

    void read(TextReader &text)
    {
        // stopped() is asked before next(), so a batch that was given up reads no further input.
        // An empty piece means the end of the input.
        for (std::string_view piece; !m_report.stopped() && !(piece = text.next()).empty();) {
            m_records.read(piece);
            m_report.flushIfDue([&text] { return text.wouldWait(); });
        }
        // finish() can still reach the callbacks below, so stopped() is asked again after it, and
        // a missing header is judged only then.
        if (!m_report.stopped()) {
            m_records.finish();
            if (!m_columns.headerRead() && !m_report.stopped())
                m_report.giveUp(m_report.name() + ": " + tr("no header line"));
        }
        m_report.flush();
    }

    // A read error ends the batch; the rows read so far stand.
    void readError(int error)
    {
        // Flushed first, so that the rows already computed come out ahead of the message.
        m_report.flush();
        m_report.giveUp(m_report.name() + ": " + errorText(error));
    }

    int status() { return m_report.finish(m_headerTaken); }

private:
    void field(std::size_t column, std::string_view text) override { m_columns.field(column, text); }
    bool stopped() const override { return m_report.stopped(); }

    // A fault in the header ends the batch, since no row can be read without it; after the header
    // a fault costs one row.
    void broken(long line, const std::string &what) override
    {
        if (!m_columns.headerRead())
            return m_report.giveUp(m_report.at(line, tr("the header: %1", {what})));
        m_report.reject(line, what);
    }

    void record(long line, std::size_t fields, bool anyText) override
    {
        if (!anyText)
            return;  // a row of empty cells, as spreadsheets save blank rows
        if (!m_columns.headerRead())
            return header(line);
        // A row of the wrong length is refused whole: with 8 columns in the header, a row of 7
        // fields is reported with both counts and its cells are not checked.
        if (!m_columns.complete(fields)) {
            broken(line, trn("%n field, the header has %1", "%n fields, the header has %1", static_cast<long>(fields),
                             {std::to_string(m_columns.count())}));
        } else {
            // Fresh copies for each row: check() fills them in, and a year given in one row must
            // not become the next row's default.
            Entries entries = m_options.defaults;
            RulesKey rules = m_options.rules;
            if (auto problem = m_columns.check(entries, rules))
                broken(line, *problem);
            else
                write(line, entries, rules);
        }
        // Called after complete, short and rejected rows alike, before the next row's cells arrive
        // through field().
        m_columns.rowDone();
    }

    // m_headerTaken stays false when the header is refused, and status() passes that on to the
    // report. JSON Lines has no heading to write.
    void header(long line)
    {
        if (auto problem = m_columns.takeHeader())
            return m_report.giveUp(m_report.at(line, *problem));
        m_headerTaken = true;
        if (m_options.format == BatchFormat::Csv)
            appendEstimateHeading(m_csv, m_options.withPds, "line");
    }

    void write(long line, const Entries &entries, const RulesKey &rules)
    {
        const Amounts r = computeAmounts(entries, rules, m_options.withPds);
        if (m_options.format == BatchFormat::JsonLines) {
            std::string &out = m_report.rows();
            char digits[24];
            out += "{\"line\":";
            // to_chars writes no terminating null, so the length comes from the pointer it
            // returns; 24 characters hold any 64-bit number with its sign.
            out.append(digits, std::to_chars(digits, digits + sizeof digits, line).ptr);
            out += ',';
            appendEstimateJson(out, r, m_options.separator);
            out += "}\n";
        } else {
            m_csv.number(line);
            appendEstimateRow(m_csv, r, m_options.separator);
        }
        m_report.written();
    }

    const BatchOptions m_options;
    // Declared before m_csv, which is built on its row buffer: members are initialised in the
    // order of declaration.
    Report m_report;
    estimate::CsvWriter m_csv;  // writes into the report's rows
    Columns m_columns{m_options.withPds};
    RecordReader m_records;
    bool m_headerTaken = false;  // read, and it names every column needed
};

}  // namespace

int RunBatch(Source &in, const std::string &name, Sink &out, Sink &err, const BatchOptions &options)
{
    Batch batch(name, out, err, options);
    TextReader text(in);
    try {
        batch.read(text);
    } catch (const ReadError &e) {
        batch.readError(e.error);
    }
    return batch.status();
}

}  // namespace cli
