// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/batch.h"

#include "cli/fields.h"
#include "cli/message.h"
#include "cli/output.h"
#include "cli/text.h"

#include <csv.h>

#include <array>
#include <chrono>
#include <cstring>
#include <vector>

namespace cli {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kOutputBlock = 64 * 1024;
constexpr auto kFlushInterval = std::chrono::seconds(1);
// A value's buffer grown past this by one long field is given back after its
// row rather than kept for the rest of the file.
constexpr std::size_t kKeptCapacity = 4096;

const std::string kStrayQuote = "a quote inside a field that is not quoted, or text after a closing quote";
const std::string kUnclosedQuote = "an unclosed quote";
const std::string kLineTooLong = std::string("the line is longer than ") + kLongestRecordText;

// The columns a batch reads: one per input, by its Field's value, then the rules.
constexpr std::size_t kRulesColumn = kFieldCount;
constexpr std::size_t kColumnCount = kFieldCount + 1;
std::string_view columnName(std::size_t column)
{
    return column == kRulesColumn ? kRulesName : fieldName(static_cast<Field>(column));
}

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

// Where the first CR or LF is, or npos; two memchr, which scan a long line
// many times faster than a loop.
std::size_t lineEndIn(std::string_view s)
{
    const auto *lf = static_cast<const char *>(std::memchr(s.data(), '\n', s.size()));
    const std::size_t upTo = lf ? static_cast<std::size_t>(lf - s.data()) : s.size();
    const auto *cr = static_cast<const char *>(std::memchr(s.data(), '\r', upTo));
    return cr ? static_cast<std::size_t>(cr - s.data()) : lf ? upTo : std::string_view::npos;
}

// The header's column names and Field's names, compared as a person reads
// them: in any case, without the spaces around or a byte-order mark.
std::string headerName(std::string_view name)
{
    if (name.substr(0, 3) == "\xEF\xBB\xBF")
        name.remove_prefix(3);
    while (!name.empty() && (name.front() == ' ' || name.front() == '\t'))
        name.remove_prefix(1);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t'))
        name.remove_suffix(1);
    std::string lower(name);
    for (char &c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The delimiter a header line uses: the most frequent of , ; and tab outside
// quotes; a comma when none is there.
char delimiterOf(std::string_view line)
{
    std::size_t comma = 0, semicolon = 0, tab = 0;
    bool inQuotes = false;
    for (char c : line) {
        if (c == '"')
            inQuotes = !inQuotes;
        else if (!inQuotes)
            comma += c == ',', semicolon += c == ';', tab += c == '\t';
    }
    if (semicolon > comma && semicolon >= tab)
        return ';';
    if (tab > comma && tab > semicolon)
        return '\t';
    return ',';
}

int isSpace(unsigned char c) { return c == ' ' || c == '\t'; }
int isSpaceNotTab(unsigned char c) { return c == ' '; }

class Batch {
public:
    Batch(const std::string &name, Sink &out, Sink &err, const BatchOptions &options)
        : m_name(escaped(name)), m_out(out), m_err(err), m_options(options), m_delimiter(options.delimiter)
    {
        m_columnOf.fill(-1);
        if (m_delimiter)
            startParser(m_delimiter);
    }
    ~Batch() { csv_free(&m_parser); }
    Batch(const Batch &) = delete;
    Batch &operator=(const Batch &) = delete;

    void read(TextReader &text)
    {
        m_lastFlush = Clock::now();
        for (std::string_view piece; !m_stopped && !(piece = text.next()).empty();) {
            if (m_delimiter == 0)
                findDelimiter(piece, false);
            else
                scan(piece);
            if ((!m_buffer.empty() || !m_messages.empty()) &&
                (text.wouldWait() || Clock::now() - m_lastFlush >= kFlushInterval))
                flush();
        }
        if (!m_stopped)
            finish();
        flush();
    }

    // A read error ends the batch; the rows read so far stand.
    void readError(int error)
    {
        flush();
        giveUp(m_name + ": " + errorText(error));
    }

    int status()
    {
        if (m_headerTaken && !m_options.quiet)
            message(m_name + ": " + count(m_written + m_rejected, "row", "rows") + ": " + std::to_string(m_written) +
                    " written, " + std::to_string(m_rejected) + " rejected");
        flush();
        if (m_stopped)
            return kExitUnusable;
        return m_rejected ? kExitRejected : kExitDone;
    }

private:
    // The first non-blank line decides the delimiter; until it is whole, the
    // text is kept (at most a record's length).
    void findDelimiter(std::string_view piece, bool atEnd)
    {
        constexpr auto npos = std::string::npos;
        std::size_t from = m_head.size();
        m_head.append(piece);
        if (m_headStart == npos) {
            m_headStart = m_head.find_first_not_of(" \t\r\n", from);
            if (m_headStart == npos && !atEnd) {  // blank lines only, so far
                for (char c : m_head)
                    lineEnd(std::string_view(&c, 1));
                m_head.clear();
                return;
            }
            from = m_headStart;
        }
        const std::size_t end = m_headStart == npos ? npos : m_head.find_first_of("\r\n", from);
        if (end == npos && m_head.size() <= kLongestRecord && !atEnd)
            return;
        const std::string_view line =
            std::string_view(m_head).substr(0, end).substr(std::min(m_headStart, m_head.size()));
        startParser(delimiterOf(line));
        std::string head;
        head.swap(m_head);
        scan(head);
    }

    void startParser(char delimiter)
    {
        csv_init(&m_parser, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL);
        // libcsv grows a field's buffer by this much at a time: by its own
        // 128 bytes a 1 MiB field would take 8192 reallocations.
        csv_set_blk_size(&m_parser, 16 * 1024);
        m_delimiter = delimiter;
        csv_set_delim(&m_parser, static_cast<unsigned char>(delimiter));
        csv_set_space_func(&m_parser, delimiter == '\t' ? isSpaceNotTab : isSpace);
    }

    // Splits the text into segments that end at a line end (CR or LF) or at
    // the end of what is there. Text to be read again after a broken record
    // comes first.
    void scan(std::string_view piece)
    {
        while (!m_stopped) {
            const bool again = m_againAt < m_again.size();
            if (!again) {
                m_again.clear();
                m_againAt = 0;
                if (piece.empty())
                    return;
            }
            const std::string_view from = again ? std::string_view(m_again).substr(m_againAt) : piece;
            const std::size_t end = lineEndIn(from);
            const std::size_t length = end == std::string_view::npos ? from.size() : end + 1;
            if (again) {
                // Copied: a broken record replaces m_again while its segment is read.
                m_segment.assign(from.substr(0, length));
                m_againAt += length;
                segment(m_segment);
            } else {
                piece.remove_prefix(length);
                segment(from.substr(0, length));
            }
        }
    }

    bool isBlank(std::string_view s) const
    {
        for (char c : s)
            if (!(c == ' ' || isLineEnd(c) || (c == '\t' && m_delimiter != '\t')))
                return false;
        return true;
    }

    // Line numbers count CR, and LF unless it follows a CR. A segment holds
    // one line end at most, as its last character.
    void lineEnd(std::string_view s)
    {
        const char last = s.empty() ? 0 : s.back();
        if (last == '\r' || (last == '\n' && !(s.size() == 1 && m_afterCr)))
            ++m_line;
        m_afterCr = last == '\r';
    }

    void segment(std::string_view s)
    {
        const bool ends = !s.empty() && isLineEnd(s.back());
        if (m_skipping) {  // the rest of a line already reported
            m_skipping = !ends;
            lineEnd(s);
            return;
        }
        if (!m_open) {
            if (isBlank(s)) {
                lineEnd(s);
                return;
            }
            m_open = true;
            m_recordStart = m_line;
            m_recordBytes = 0;
            m_recordLines = 0;
        }
        m_recordBytes += s.size();
        if (m_recordLines > 0)
            m_retained.append(s);
        if (m_recordBytes - ends > kLongestRecord)
            return broken(m_recordLines > 0 ? kUnclosedQuote : kLineTooLong, s);
        if (csv_parse(&m_parser, s.data(), s.size(), onField, onRecordEnd, this) != s.size())
            return broken(kStrayQuote, s);
        if (m_recordEnded)
            record();
        if (m_open && ends) {
            if (m_recordLines++ == 0)
                m_firstLineEndedInCr = s.back() == '\r';
        }
        lineEnd(s);
    }

    // A record that can't be read: reported at its first line. A one-line
    // record is skipped to its line end; the lines after the first of a longer
    // one (a quote left open) are read again as rows of their own.
    void broken(const std::string &what, std::string_view s)
    {
        bad(m_recordStart, what);
        csv_free(&m_parser);
        startParser(m_delimiter);
        m_open = false;
        m_fieldCount = 0;
        m_anyText = false;
        if (m_recordLines == 0) {
            m_skipping = !isLineEnd(s.back());
            lineEnd(s);
            return;
        }
        m_line = m_recordStart + 1;
        m_afterCr = m_firstLineEndedInCr;
        m_retained.append(m_again, m_againAt);
        m_again.swap(m_retained);
        m_againAt = 0;
        m_retained.clear();
        if (m_retained.capacity() > kLongestRecord / 4)
            std::string().swap(m_retained);
    }

    void finish()
    {
        if (m_delimiter == 0)  // no line end in the whole file
            findDelimiter({}, true);
        // Lines read again after an unclosed quote need their own end.
        while (!m_stopped && m_open) {
            if (csv_fini(&m_parser, onField, onRecordEnd, this) == 0) {
                if (m_recordEnded)
                    record();
                break;
            }
            broken(kUnclosedQuote, "\n");
            scan({});
        }
        if (!m_headerRead && !m_stopped)
            giveUp(m_name + ": no header line");
    }

    static void onField(void *text, std::size_t size, void *self)
    {
        auto *b = static_cast<Batch *>(self);
        const std::string_view value(static_cast<const char *>(text), size);
        b->m_anyText |= size != 0;
        const std::size_t column = b->m_fieldCount++;
        if (!b->m_headerRead)
            return b->headerField(column, value);
        if (column < b->m_slotOf.size() && b->m_slotOf[column] >= 0)
            b->m_values[static_cast<std::size_t>(b->m_slotOf[column])].assign(value);
    }
    // The record is taken once libcsv has returned: nothing that may throw
    // (a write) runs inside its callbacks. A record ends only at a line end,
    // the last character of a segment.
    static void onRecordEnd(int, void *self) { static_cast<Batch *>(self)->m_recordEnded = true; }

    void headerField(std::size_t column, std::string_view text)
    {
        const std::string name = headerName(text);
        m_slotOf.push_back(-1);
        for (std::size_t slot = 0; slot < kColumnCount; ++slot) {
            if (name != columnName(slot))
                continue;
            int &at = m_columnOf[slot];
            if (at >= 0)
                m_twice = static_cast<int>(slot);
            at = static_cast<int>(column);
            m_slotOf.back() = static_cast<signed char>(slot);
        }
    }

    void record()
    {
        m_recordEnded = false;
        const std::size_t count = m_fieldCount;
        const bool anyText = m_anyText;
        m_fieldCount = 0;
        m_anyText = false;
        m_open = false;
        m_retained.clear();
        if (m_stopped)
            return;
        if (!m_headerRead)
            return header();
        if (!anyText)
            return;  // a row of empty cells, as spreadsheets save blank rows
        if (count != m_slotOf.size()) {
            bad(m_recordStart, std::to_string(count) + (count == 1 ? " field" : " fields") + ", the header has " +
                                   std::to_string(m_slotOf.size()));
        } else {
            estimate::EstimateInputs in = m_options.defaults;
            estimate::EstimateRules rules = m_options.rules;
            if (check(in, rules))
                write(in, rules);
        }
        for (std::string &v : m_values)
            if (v.capacity() > kKeptCapacity)
                std::string().swap(v);
    }

    // An optional column's empty cell keeps the default.
    bool given(std::size_t column) const
    {
        if (m_columnOf[column] < 0)
            return false;
        if (column != kRulesColumn && !isOptional(static_cast<Field>(column)))
            return true;
        return m_values[column].find_first_not_of(" \t") != std::string::npos;
    }

    bool check(estimate::EstimateInputs &in, estimate::EstimateRules &rules)
    {
        for (Field f : kSettingOrder) {
            const auto column = static_cast<std::size_t>(f);
            if (!given(column))
                continue;
            if (auto problem = setField(in, f, m_values[column])) {
                bad(m_recordStart, std::string(fieldName(f)) + " " + quoted(m_values[column]) + ": " + *problem);
                return false;
            }
        }
        if (given(kRulesColumn)) {
            if (auto problem = setRules(rules, m_values[kRulesColumn])) {
                bad(m_recordStart, std::string(kRulesName) + " " + quoted(m_values[kRulesColumn]) + ": " + *problem);
                return false;
            }
        }
        if (auto problem = checkBirthYear(in)) {
            bad(m_recordStart, "born " + quoted(std::to_string(in.BirthYear)) + ": " + *problem);
            return false;
        }
        return true;
    }

    void header()
    {
        m_headerRead = true;
        if (m_twice >= 0)
            return giveUp(m_name + ":" + std::to_string(m_recordStart) + ": the column " +
                          quoted(columnName(static_cast<std::size_t>(m_twice))) + " is named twice");
        for (Field f : kSettingOrder)
            if (!isOptional(f) && m_columnOf[static_cast<std::size_t>(f)] < 0)
                return giveUp(m_name + ":" + std::to_string(m_recordStart) + ": the header has no column " +
                              quoted(fieldName(f)));
        m_headerTaken = true;
        if (m_options.format == BatchFormat::Csv)
            appendEstimateHeading(m_csv, "line");
    }

    void write(const estimate::EstimateInputs &in, const estimate::EstimateRules &rules)
    {
        ++m_written;
        const Amounts r = computeAmounts(in, rules);
        if (m_options.format == BatchFormat::JsonLines) {
            m_buffer += "{\"line\":";
            m_buffer += std::to_string(m_recordStart);
            m_buffer += ',';
            appendEstimateJson(m_buffer, in, r, m_options.separator);
            m_buffer += "}\n";
        } else {
            m_csv.number(m_recordStart);
            appendEstimateRow(m_csv, in, r);
        }
        if (m_buffer.size() >= kOutputBlock)
            flush();
    }

    // Messages first: when the output fails, what was said about the rows is
    // not lost with it.
    void flush()
    {
        if (!m_messages.empty())
            m_err.write(m_messages);
        m_messages.clear();
        if (!m_buffer.empty())
            m_out.write(m_buffer);
        m_buffer.clear();
        m_lastFlush = Clock::now();
    }

    static std::string count(long n, const char *one, const char *many)
    {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    }

    // A message is one line, and never split between writes; they leave in
    // blocks with the rows (a write per message would cost a bad row more
    // than its checking).
    void message(const std::string &text)
    {
        m_messages += text;
        m_messages += '\n';
        if (m_messages.size() >= kOutputBlock)
            flush();
    }

    void bad(long line, const std::string &what)
    {
        if (!m_headerRead)
            return giveUp(m_name + ":" + std::to_string(line) + ": the header: " + what);
        ++m_rejected;
        message(m_name + ":" + std::to_string(line) + ": " + what);
        if (m_options.maxErrors > 0 && m_rejected >= m_options.maxErrors) {
            flush();
            giveUp(m_name + ":" + std::to_string(line) + ": given up after " +
                   count(m_rejected, "rejected row", "rejected rows") + " (--max-errors)");
        }
    }

    void giveUp(const std::string &why)
    {
        m_stopped = true;
        message(why);
    }

    const std::string m_name;  // escaped, as every message shows it
    Sink &m_out;
    Sink &m_err;
    const BatchOptions m_options;

    char m_delimiter;
    csv_parser m_parser{};  // started once the delimiter is known
    std::string m_head;  // the text before the header line is whole
    std::size_t m_headStart = std::string::npos;  // its first character that is not blank

    // Reading: the physical line, and the record that is open.
    long m_line = 1;
    bool m_afterCr = false;
    bool m_skipping = false;
    bool m_open = false;
    long m_recordStart = 0;
    std::size_t m_recordBytes = 0;
    long m_recordLines = 0;  // line ends inside the open record
    bool m_firstLineEndedInCr = false;
    std::string m_retained;  // the open record's text after its first line
    std::string m_again;     // text to be read again, before the rest
    std::size_t m_againAt = 0;
    std::string m_segment;

    // The record's fields: only the columns used are kept.
    std::size_t m_fieldCount = 0;
    bool m_anyText = false;
    bool m_recordEnded = false;
    bool m_headerRead = false;
    int m_twice = -1;  // a column the header names twice
    std::array<int, kColumnCount> m_columnOf;  // where each column is in the file, or -1
    std::vector<signed char> m_slotOf;         // per column of the file: which it is, or -1
    std::array<std::string, kColumnCount> m_values;

    std::string m_buffer;    // rows not yet written
    estimate::CsvWriter m_csv{estimate::CsvDialect::Plain(m_options.separator), m_buffer};
    std::string m_messages;  // messages not yet written
    Clock::time_point m_lastFlush;
    bool m_headerTaken = false;  // read, and it names every column needed
    long m_written = 0, m_rejected = 0;
    bool m_stopped = false;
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
