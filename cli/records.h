// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A batch's text as CSV records (RFC 4180, through libcsv), each with the
// physical line it starts on, or an error naming that line. Finds the
// delimiter from the header line (or Excel's sep= line before it), counts
// lines ending in LF, CRLF or CR, mixed, skips blank lines, and holds no
// record longer than kLongestRecord: memory stays bounded whatever the text.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

struct csv_parser;

namespace cli {

inline constexpr std::size_t kLongestRecord = 1 << 20;
inline constexpr const char *kLongestRecordText = "1 MiB";

// What a RecordReader finds, as it finds it.
class RecordHandler {
public:
    virtual ~RecordHandler() = default;
    // A field of the open record, the column'th; valid only during the call,
    // which may not throw (it runs inside libcsv).
    virtual void field(std::size_t column, std::string_view text) = 0;
    // The open record is whole: `fields` of them, `anyText` when one is not
    // empty. `line` is the physical line where it starts.
    virtual void record(long line, std::size_t fields, bool anyText) = 0;
    // A record that can't be read, at its first line; its fields given so far
    // are void.
    virtual void broken(long line, const std::string &what) = 0;
    // Whether to read no further.
    virtual bool stopped() const = 0;
};

class RecordReader {
public:
    // `delimiter` ',', ';' or '\t'; 0 to find it from the header line.
    RecordReader(char delimiter, RecordHandler &handler);
    ~RecordReader();
    RecordReader(const RecordReader &) = delete;
    RecordReader &operator=(const RecordReader &) = delete;

    // The next piece of the text.
    void read(std::string_view piece);
    // The end of the text: the last record, even without its line end.
    void finish();

private:
    void findDelimiter(std::string_view piece, bool atEnd);
    void startParser(char delimiter);
    void scan(std::string_view piece);
    bool isBlank(std::string_view s) const;
    void lineEnd(std::string_view s);
    void segment(std::string_view s);
    void broken(const std::string &what, std::string_view s, bool atQuote = false);
    void dropRetained();
    bool insideQuotes() const;
    bool isSpaceHere(char c) const;
    void keepTail(std::string_view s);
    bool opensAField(std::string_view s, std::size_t at) const;
    void recordEnded();
    static void onField(void *text, std::size_t size, void *self);
    static void onRecordEnd(int, void *self);

    RecordHandler &m_handler;
    char m_given;           // the delimiter given, or named by a sep= line; 0: none
    char m_delimiter = 0;   // the one in use, once the header line is found
    std::unique_ptr<csv_parser> m_parser;  // started once the delimiter is known
    std::string m_head;     // the text before the header line is whole
    std::size_t m_headStart = std::string::npos;  // its first character that is not blank
    std::string m_rest;  // the text after a line that is no header

    long m_line = 1;  // the physical line being read
    bool m_afterCr = false;
    bool m_skipping = false;  // the rest of a line already reported
    bool m_open = false;      // a record is open
    long m_recordStart = 0;
    std::size_t m_recordBytes = 0;
    long m_recordLines = 0;  // line ends inside the open record
    bool m_firstLineEndedInCr = false;
    std::string m_retained;  // the open record's text after its first line
    std::string m_again;     // text to be read again, before the rest
    std::size_t m_againAt = 0;
    std::string m_segment;

    // Where the quoted field left open at the end of the last line opened:
    // its line, whether that line ended in CR, and where the next line starts
    // in m_retained.
    long m_quoteLine = 0;
    bool m_quoteLineEndedInCr = false;
    std::size_t m_quoteResume = 0;
    bool m_lineStartQuoted = false;  // the line being read started inside quotes
    std::size_t m_lineStartFields = 0;
    char m_tail[2] = {'\n', '\n'};  // the open record's last two characters that are no spaces

    std::size_t m_fieldCount = 0;
    bool m_anyText = false;
    bool m_recordEnded = false;
};

}  // namespace cli
