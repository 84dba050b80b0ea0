// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/batch.h"

#include "cli/fields.h"
#include "cli/output.h"

#include <csv.h>

#include <array>
#include <charconv>
#include <istream>
#include <ostream>
#include <vector>

namespace cli {
namespace {

constexpr std::size_t kFieldCount = std::size(kFields);
constexpr std::size_t kBlock = 64 * 1024;
// A record still open after this much input is taken for an unclosed quote:
// none of the columns holds a line break, so a long quoted field is a mistake,
// and the lines after its start are read again as rows of their own.
constexpr std::size_t kLongestRecord = 64 * 1024;

class Batch {
public:
    Batch(const std::string &name, std::ostream &out, std::ostream &err, int defaultYear, char32_t separator)
        : m_name(name), m_out(out), m_err(err), m_defaultYear(defaultYear), m_separator(separator)
    {
        m_columnOf.fill(-1);
        reset();
    }
    ~Batch() { csv_free(&m_parser); }

    // One physical line, its line end included (the last one may lack it).
    void feedLine(std::string_view line)
    {
        ++m_line;
        const bool blank = line == "\n" || line == "\r\n" || line.empty();
        if (m_atRecordStart && !blank) {
            m_recordStart = m_line;
            m_atRecordStart = false;
        }
        if (csv_parse(&m_parser, line.data(), line.size(), onField, onRecordEnd, this) != line.size()) {
            keepOpenLine(line);
            recover("a quote inside a field that is not quoted, or text after a closing quote");
            return;
        }
        // Only a record still open after its line is kept, to be read again.
        if (!m_atRecordStart) {
            keepOpenLine(line);
            if (m_openBytes > kLongestRecord)
                recover("an unclosed quote");
        }
    }

    void keepOpenLine(std::string_view line)
    {
        m_open.emplace_back(line);
        m_openBytes += line.size();
    }

    void finish()
    {
        // Lines read again after an unclosed quote need their own end.
        while (csv_fini(&m_parser, onField, onRecordEnd, this) != 0)
            recover("an unclosed quote");
        if (!m_headerRead && !m_fatal)
            fatal(m_name + ": no header line");
        flush();
    }

    void flush()
    {
        m_out.write(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
        m_out.flush();
        m_buffer.clear();
    }

    bool fatalError() const { return m_fatal; }
    bool badRows() const { return m_badRows; }

private:
    static void onField(void *text, std::size_t size, void *self)
    {
        auto *b = static_cast<Batch *>(self);
        if (b->m_fieldCount == b->m_fields.size())
            b->m_fields.emplace_back();
        b->m_fields[b->m_fieldCount++].assign(static_cast<const char *>(text), size);
    }
    static void onRecordEnd(int, void *self) { static_cast<Batch *>(self)->record(); }

    void reset()
    {
        csv_init(&m_parser, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL);
        m_fieldCount = 0;
        m_atRecordStart = true;
        m_open.clear();
        m_openBytes = 0;
    }

    // Reports the open record as bad and reads the lines after its first again.
    void recover(const char *what)
    {
        bad(m_recordStart, what);
        std::vector<std::string> again(m_open.begin() + (m_open.empty() ? 0 : 1), m_open.end());
        const long restart = m_recordStart;
        csv_free(&m_parser);
        reset();
        m_line = restart;
        for (const std::string &line : again)
            feedLine(line);
    }

    void record()
    {
        const std::size_t count = m_fieldCount;
        m_fieldCount = 0;
        m_atRecordStart = true;
        m_open.clear();
        m_openBytes = 0;
        if (m_fatal)
            return;
        if (!m_headerRead) {
            header(count);
            return;
        }
        if (count != m_headerSize) {
            bad(m_recordStart, std::to_string(count) + (count == 1 ? " field" : " fields") + ", the header has " +
                                   std::to_string(m_headerSize));
            return;
        }
        estimate::EstimateInputs in;
        in.CurrentYear = m_defaultYear;
        for (Field f : kSettingOrder) {
            const int column = m_columnOf[static_cast<std::size_t>(f)];
            if (column < 0)
                continue;
            const std::string &text = m_fields[static_cast<std::size_t>(column)];
            if (auto problem = setField(in, f, text)) {
                bad(m_recordStart, std::string(fieldName(f)) + " \"" + text + "\": " + *problem);
                return;
            }
        }
        if (auto problem = checkBirthYear(in)) {
            bad(m_recordStart, "born \"" + std::to_string(in.BirthYear) + "\": " + *problem);
            return;
        }
        write(in);
    }

    void header(std::size_t count)
    {
        m_headerRead = true;
        m_headerSize = count;
        for (std::size_t i = 0; i < count; ++i) {
            std::string name = m_fields[i];
            if (i == 0 && name.rfind("\xEF\xBB\xBF", 0) == 0)
                name.erase(0, 3);
            for (Field f : kFields) {
                if (name != fieldName(f))
                    continue;
                int &column = m_columnOf[static_cast<std::size_t>(f)];
                if (column >= 0)
                    return fatal(m_name + ":" + std::to_string(m_recordStart) + ": the column \"" + name +
                                 "\" is named twice");
                column = static_cast<int>(i);
            }
        }
        for (Field f : kFields)
            if (f != Field::Year && m_columnOf[static_cast<std::size_t>(f)] < 0)
                return fatal(m_name + ":" + std::to_string(m_recordStart) + ": the header has no column \"" +
                             std::string(fieldName(f)) + "\"");
        m_buffer += "line,born,sex,made,salary,indexation,yield,year,sum_payment,liability,pension\n";
    }

    void write(const estimate::EstimateInputs &in)
    {
        const estimate::EstimateResult r = estimate::ComputeEstimate(in);
        const std::string amounts[] = {estimate::FormatAmount(r.SumPayment, m_separator),
                                       estimate::FormatAmount(r.Liability, m_separator),
                                       estimate::FormatAmount(r.Pension, m_separator)};
        appendNumber(m_recordStart);
        m_buffer += ',';
        appendNumber(in.BirthYear);
        m_buffer += ',';
        m_buffer += sexText(in.IsMale);
        for (std::int32_t v : {in.SumPrimaryPayment, in.Salary, in.SalaryIndexing, in.Yield, in.CurrentYear}) {
            m_buffer += ',';
            appendNumber(v);
        }
        for (const std::string &a : amounts) {
            m_buffer += ',';
            appendCsvField(m_buffer, a);
        }
        m_buffer += '\n';
        if (m_buffer.size() >= kBlock)
            flush();
    }

    void appendNumber(long v)
    {
        char digits[24];
        const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, v);
        m_buffer.append(digits, end);
    }

    void bad(long line, const std::string &message)
    {
        m_badRows = true;
        m_err << m_name << ':' << line << ": " << message << '\n';
    }
    void fatal(const std::string &message)
    {
        m_fatal = true;
        m_err << message << '\n';
    }

    const std::string &m_name;
    std::ostream &m_out;
    std::ostream &m_err;
    const int m_defaultYear;
    const char32_t m_separator;
    csv_parser m_parser;
    std::vector<std::string> m_fields;
    std::size_t m_fieldCount = 0;
    std::array<int, kFieldCount> m_columnOf;
    std::size_t m_headerSize = 0;
    bool m_headerRead = false;
    long m_line = 0;
    long m_recordStart = 0;
    bool m_atRecordStart = true;
    std::vector<std::string> m_open;  // the lines of a record that spans several
    std::size_t m_openBytes = 0;
    std::string m_buffer;
    bool m_badRows = false;
    bool m_fatal = false;
};

}  // namespace

int RunBatch(std::istream &in, const std::string &name, std::ostream &out, std::ostream &err, int defaultYear,
             char32_t separator)
{
    Batch batch(name, out, err, defaultYear, separator);
    std::string pending;  // a line not yet ended
    std::vector<char> block(kBlock);
    while (!batch.fatalError()) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0)
            break;
        std::string_view data(block.data(), got);
        for (std::size_t end; !batch.fatalError() && (end = data.find('\n')) != std::string_view::npos;) {
            if (pending.empty()) {
                batch.feedLine(data.substr(0, end + 1));
            } else {
                pending.append(data.substr(0, end + 1));
                batch.feedLine(pending);
                pending.clear();
            }
            data.remove_prefix(end + 1);
        }
        pending.append(data);
        batch.flush();  // rows leave as soon as their block is read
    }
    if (in.bad()) {
        err << name << ": read error\n";
        batch.flush();
        return 2;
    }
    if (!batch.fatalError() && !pending.empty())
        batch.feedLine(pending);  // a last line without its line end
    if (!batch.fatalError())
        batch.finish();
    if (batch.fatalError())
        return 2;
    return batch.badRows() ? 1 : 0;
}

}  // namespace cli
