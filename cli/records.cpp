// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/records.h"
#include "cli/i18n.h"

#include <csv.h>

#include <algorithm>
#include <cstring>

namespace cli {
namespace {

// In the reader's language, so made when they are said.
std::string strayQuote() { return tr("a quote inside a field that is not quoted, or text after a closing quote"); }
std::string unclosedQuote() { return tr("an unclosed quote"); }
std::string lineTooLong() { return tr("the line is longer than %1", {kLongestRecordText}); }
std::string recordTooLong() { return tr("the record is longer than %1", {kLongestRecordText}); }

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

// A line of empty cells, whatever the delimiter: "", ;; or tabs.
bool emptyCells(std::string_view line)
{
    std::size_t quotes = 0;
    for (char c : line) {
        if (c == '"')
            ++quotes;
        else if (c != ',' && c != ';' && c != '\t' && c != ' ')
            return false;
    }
    return quotes % 2 == 0;
}

int isSpace(unsigned char c) { return c == ' ' || c == '\t'; }
int isSpaceNotTab(unsigned char c) { return c == ' '; }

}  // namespace

RecordReader::RecordReader(char delimiter, RecordHandler &handler)
    : m_handler(handler), m_given(delimiter), m_parser(std::make_unique<csv_parser>())
{
}

RecordReader::~RecordReader() { csv_free(m_parser.get()); }

void RecordReader::read(std::string_view piece)
{
    if (m_delimiter == 0)
        findDelimiter(piece, false);
    else
        scan(piece);
}

// The first line with text decides the delimiter, unless it was given; until
// it is whole, the text is kept (at most a record's length). Lines before it
// that are blank or only empty cells in any delimiter are no header.
void RecordReader::findDelimiter(std::string_view piece, bool atEnd)
{
    constexpr auto npos = std::string::npos;
    for (;;) {
        std::size_t from = m_head.size();
        m_head.append(piece);
        piece = {};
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
        const bool sepLine = line.size() == 5 && line.substr(0, 4) == "sep=" && delimiterOf(line.substr(4)) == line[4];
        if (end != npos && (sepLine || emptyCells(line))) {
            // Excel's own line naming the delimiter, or a spreadsheet's row of
            // empty cells: a line of the file, but no header.
            for (char c : std::string_view(m_head).substr(0, end))
                lineEnd(std::string_view(&c, 1));
            if (sepLine && !m_given)
                m_given = line[4];
            // Its line end goes with what follows, where CR LF is one.
            m_rest.assign(m_head, end);
            m_head.clear();
            m_headStart = npos;
            piece = m_rest;
            continue;
        }
        startParser(m_given ? m_given : delimiterOf(line));
        std::string head;
        head.swap(m_head);
        scan(head);
        return;
    }
}

void RecordReader::startParser(char delimiter)
{
    csv_init(m_parser.get(), CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL);
    // libcsv grows a field's buffer by this much at a time: by its own 128
    // bytes a 1 MiB field would take 8192 reallocations.
    csv_set_blk_size(m_parser.get(), 16 * 1024);
    m_delimiter = delimiter;
    csv_set_delim(m_parser.get(), static_cast<unsigned char>(delimiter));
    csv_set_space_func(m_parser.get(), delimiter == '\t' ? isSpaceNotTab : isSpace);
}

// Splits the text into segments that end at a line end (CR or LF) or at the
// end of what is there. Text to be read again after a broken record comes
// first.
void RecordReader::scan(std::string_view piece)
{
    while (!m_handler.stopped()) {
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

bool RecordReader::isBlank(std::string_view s) const
{
    for (char c : s)
        if (!(c == ' ' || isLineEnd(c) || (c == '\t' && m_delimiter != '\t')))
            return false;
    return true;
}

// Line numbers count CR, and LF unless it follows a CR. A segment holds one
// line end at most, as its last character.
void RecordReader::lineEnd(std::string_view s)
{
    const char last = s.empty() ? 0 : s.back();
    if (last == '\r' || (last == '\n' && !(s.size() == 1 && m_afterCr)))
        ++m_line;
    m_afterCr = last == '\r';
}

// libcsv's own states (libcsv.c): inside a quoted field, or just after a
// quote in one, which a second quote would make a quote of the text.
constexpr int kFieldBegun = 2;
constexpr int kFieldMightHaveEnded = 3;

bool RecordReader::insideQuotes() const { return m_parser->pstate == kFieldBegun && m_parser->quoted; }

void RecordReader::segment(std::string_view s)
{
    const bool ends = !s.empty() && isLineEnd(s.back());
    if (m_skipping) {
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
        m_quoteLine = m_line;
        m_lineStartQuoted = false;
        m_lineStartFields = 0;
        m_tail[0] = m_tail[1] = '\n';  // a record starts a line
    }
    m_recordBytes += s.size();
    if (m_recordLines > 0)
        m_retained.append(s);
    if (m_recordBytes - ends > kLongestRecord) {
        // Past the limit the record is dropped. A quoted field open since an
        // earlier line is most likely a stray quote: the lines after the one
        // it opened on are read again as rows of their own, from what is held
        // (the limit's worth at most). Otherwise this line is too long, and
        // its rest is skipped; /dev/zero has no end, and costs nothing.
        const bool openSinceEarlier = m_lineStartQuoted && m_fieldCount == m_lineStartFields &&
                                      (insideQuotes() || m_parser->pstate == kFieldMightHaveEnded);
        if (openSinceEarlier)
            return broken(unclosedQuote(), s, true);
        m_handler.broken(m_recordStart, m_recordLines > 0 ? recordTooLong() : lineTooLong());
        csv_free(m_parser.get());
        startParser(m_delimiter);
        m_open = false;
        m_fieldCount = 0;
        m_anyText = false;
        m_recordEnded = false;
        dropRetained();
        m_skipping = !ends;
        lineEnd(s);
        return;
    }
    const std::size_t parsed = csv_parse(m_parser.get(), s.data(), s.size(), onField, onRecordEnd, this);
    if (parsed != s.size()) {
        // Text after the closing quote of a field that ran over a line end,
        // where that quote starts a field: it was meant to open one, and the
        // field's own opening quote was left open.
        const bool closedLater = m_lineStartQuoted && m_fieldCount == m_lineStartFields &&
                                 m_parser->pstate == kFieldMightHaveEnded && opensAField(s, parsed);
        return closedLater ? broken(unclosedQuote(), s, true) : broken(strayQuote(), s);
    }
    keepTail(s);
    if (m_recordEnded)
        recordEnded();
    // A quoted field open at the end of this line that was not open at its
    // start opened here.
    if (m_open && insideQuotes() && (!m_lineStartQuoted || m_fieldCount != m_lineStartFields)) {
        m_quoteLine = m_line;
        m_quoteResume = m_retained.size();
        m_quoteLineEndedInCr = ends && s.back() == '\r';
    }
    if (m_open && ends) {
        if (m_recordLines++ == 0)
            m_firstLineEndedInCr = s.back() == '\r';
        m_lineStartQuoted = insideQuotes();
        m_lineStartFields = m_fieldCount;
    }
    lineEnd(s);
}

bool RecordReader::isSpaceHere(char c) const { return c == ' ' || (c == '\t' && m_delimiter != '\t'); }

// The last two characters of the open record that are no spaces.
void RecordReader::keepTail(std::string_view s)
{
    std::size_t n = 0;
    char found[2] = {0, 0};
    for (std::size_t i = s.size(); i-- > 0 && n < 2;)
        if (!isSpaceHere(s[i]))
            found[n++] = s[i];
    if (n == 2)
        m_tail[0] = found[1], m_tail[1] = found[0];
    else if (n == 1)
        m_tail[0] = m_tail[1], m_tail[1] = found[0];
}

// Whether the quote before s[at] (spaces between) follows a delimiter or a
// line end, as a quote that opens a field does.
bool RecordReader::opensAField(std::string_view s, std::size_t at) const
{
    std::size_t n = 0;
    char found[2] = {0, 0};
    for (std::size_t i = at; i-- > 0 && n < 2;)
        if (!isSpaceHere(s[i]))
            found[n++] = s[i];
    // found[0] is the quote, found[1] what precedes it; from earlier text when s lacks them.
    if (n == 0)
        found[0] = m_tail[1], found[1] = m_tail[0];
    else if (n == 1)
        found[1] = m_tail[1];
    return found[0] == '"' && (found[1] == m_delimiter || isLineEnd(found[1]));
}

// A record that can't be read: reported at its first line, or at the line
// where its open quote opened. A one-line record is skipped to its line end;
// the lines after that one of a longer one (a quote left open) are read again
// as records of their own.
void RecordReader::broken(const std::string &what, std::string_view s, bool atQuote)
{
    const long line = atQuote ? m_quoteLine : m_recordStart;
    m_handler.broken(line, what);
    csv_free(m_parser.get());
    startParser(m_delimiter);
    m_open = false;
    m_fieldCount = 0;
    m_anyText = false;
    if (m_recordLines == 0) {
        m_skipping = !isLineEnd(s.back());
        lineEnd(s);
        return;
    }
    m_line = line + 1;
    m_afterCr = atQuote ? m_quoteLineEndedInCr : m_firstLineEndedInCr;
    m_retained.erase(0, atQuote ? m_quoteResume : 0);
    m_retained.append(m_again, m_againAt);
    m_again.swap(m_retained);
    m_againAt = 0;
    dropRetained();
}

void RecordReader::dropRetained()
{
    m_retained.clear();
    if (m_retained.capacity() > kLongestRecord / 4)
        std::string().swap(m_retained);
}

void RecordReader::finish()
{
    if (m_delimiter == 0)  // no line end in the whole text
        findDelimiter({}, true);
    // Lines read again after an unclosed quote need their own end.
    while (!m_handler.stopped() && m_open) {
        if (csv_fini(m_parser.get(), onField, onRecordEnd, this) == 0) {
            if (m_recordEnded)
                recordEnded();
            break;
        }
        broken(unclosedQuote(), "\n", true);
        scan({});
    }
}

void RecordReader::onField(void *text, std::size_t size, void *self)
{
    auto *r = static_cast<RecordReader *>(self);
    r->m_anyText |= size != 0;
    r->m_handler.field(r->m_fieldCount++, std::string_view(static_cast<const char *>(text), size));
}

// The record is handed on once libcsv has returned: nothing that may throw (a
// write) runs inside its callbacks. A record ends only at a line end, the last
// character of a segment.
void RecordReader::onRecordEnd(int, void *self) { static_cast<RecordReader *>(self)->m_recordEnded = true; }

void RecordReader::recordEnded()
{
    const std::size_t count = m_fieldCount;
    const bool anyText = m_anyText;
    m_recordEnded = false;
    m_fieldCount = 0;
    m_anyText = false;
    m_open = false;
    m_retained.clear();
    if (!m_handler.stopped())
        m_handler.record(m_recordStart, count, anyText);
}

}  // namespace cli
