// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Batches as people's files are, and as an attacker makes them: a table of
// faults with their exact output and messages, the encodings and delimiters
// spreadsheets save, memory on endless lines, and a seeded fuzz run of a fixed
// number of files against a line-by-line model of the result.

#include "cli/batch.h"
#include "estimate/estimate.h"
#include "tests/cli/harness.h"

#include <gtest/gtest.h>

#include <malloc.h>
#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's allocator, which mallinfo2 does not see (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "cli/message.h"
#include "estimate/separator.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <new>
#include <random>
#include <string>
#include <vector>

// Every operator new of the program, counted while g_counting is set.
namespace {

// The rules in force in 2026, from the rules table.
const estimate::EstimateRules kRules2026 = estimate::RulesFor(2026).Estimate();
std::atomic<long> g_allocations{0};
std::atomic<bool> g_counting{false};
}  // namespace

void *operator new(std::size_t size)
{
    if (g_counting)
        ++g_allocations;
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void *p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void *p, std::size_t) noexcept { std::free(p); }

namespace {

using clitest::run;

const std::string kHeader = "born,sex,made,salary,indexation,yield,year\n";
const std::string kGood = "1967,m,15,15,8,8,2005";  // the window's defaults: known amounts
const std::string kOutHeader = "line,born,sex,made,salary,indexation,yield,year,inflation,rules,savings,monthly_salary,sum_payment,"
                               "liability,pension,real_sum_payment,real_liability,real_pension,rules_year,paid_at_once,"
                               "pension_in_force,points,record,insurance_year,insurance_points,insurance_record,insurance_assigned,insurance_pension,real_insurance_pension,whole_pension,real_whole_pension\n";

// The output of kGood rows at these lines.
std::string goodRows(std::initializer_list<int> lines)
{
    const std::string amounts = clitest::afterYear({1967, true, 15, 15, 8, 8, 2005});
    std::string out = kOutHeader;
    for (int line : lines)
        out += std::to_string(line) + ",1967,m,15,15,8,8,2005," + amounts + "\n";
    return out;
}

std::string repeat(std::size_t n, char c) { return std::string(n, c); }

struct Fault {
    const char *name;
    std::vector<std::string> args;  // after --batch -
    std::string input;
    int status;
    std::string out;
    std::string err;
};

// Each fault found in the command line, and its neighbours. Every good row is
// written once, in order, with the physical line it starts on.
const std::vector<Fault> &faults()
{
    static const std::vector<Fault> all = {
        // Line numbers are physical lines, whatever ends them.
        {"whitespace_only_lines",
         {},
         kHeader + kGood + "\n  \t \n" + kGood + "\n \n\n" + kGood + "\n",
         0,
         goodRows({2, 4, 7}),
         "-: 3 rows: 3 written, 0 rejected\n"},
        {"unclosed_quote_after_blank_line",
         {},
         kHeader + kGood + "\n   \n\"1967,m\n" + kGood + "\n",
         1,
         goodRows({2, 5}),
         "-:4: an unclosed quote\n-: 3 rows: 2 written, 1 rejected\n"},
        {"cr_line_ends",
         {},
         "born,sex,made,salary,indexation,yield,year\r" + kGood + "\r\r" + kGood + "\r",
         0,
         goodRows({2, 4}),
         "-: 2 rows: 2 written, 0 rejected\n"},
        {"mixed_line_ends",
         {},
         "born,sex,made,salary,indexation,yield,year\r\n" + kGood + "\r" + kGood + "\n" + kGood + "\r\n\r\n\n\r" +
             kGood,
         0,
         goodRows({2, 3, 4, 8}),
         "-: 4 rows: 4 written, 0 rejected\n"},
        {"record_over_two_lines_at_its_first",
         {},
         kHeader + "1967,\"m\nf\",15,15,8,8,2005\n" + kGood + "\n",
         1,
         goodRows({4}),
         "-:2: sex \"m\\nf\": the sex is m or f (м or ж)\n-: 2 rows: 1 written, 1 rejected\n"},
        {"rows_of_empty_cells_are_blank",
         {},
         kHeader + ",,,,,,\n" + kGood + "\n , ,\"\"\n",
         0,
         goodRows({3}),
         "-: 1 row: 1 written, 0 rejected\n"},
        // Bounded memory: a long line is its row's error, and reading goes on.
        {"line_over_the_limit",
         {},
         kHeader + kGood + "\n" + repeat(3 << 20, '7') + "\n" + kGood + "\n",
         1,
         goodRows({2, 4}),
         "-:3: the line is longer than 1 MiB\n-: 3 rows: 2 written, 1 rejected\n"},
        {"long_line_at_the_end_without_line_end",
         {},
         kHeader + kGood + "\n" + repeat(2 << 20, ','),
         1,
         goodRows({2}),
         "-:3: the line is longer than 1 MiB\n-: 2 rows: 1 written, 1 rejected\n"},
        // Past the limit a line is its row's error, quotes and all; a quoted
        // field open since an earlier line is taken for a stray quote, and the
        // lines after the one it opened on are read again as rows.
        {"quoted_cell_over_many_lines_past_the_limit",
         {},
         kHeader + kGood + "\n1967,\"" + repeat(400 << 10, 'a') + "\n" + repeat(400 << 10, 'a') + "\r\n" +
             repeat(400 << 10, 'a') + "\n\",15,15,8,8,2005\n" + kGood + "\n",
         1,
         goodRows({2, 7}),
         "-:3: an unclosed quote\n-:4: 1 field, the header has 7\n-:5: 1 field, the header has 7\n"
         "-:6: an unclosed quote\n-: 6 rows: 2 written, 4 rejected\n"},
        {"quoted_cell_past_the_limit_then_its_row_on_one_line",
         {},
         kHeader + "1967,\"" + repeat(2 << 20, 'm') + "\",15,15,8,8,2005\n" + kGood + "\n",
         1,
         goodRows({3}),
         "-:2: the line is longer than 1 MiB\n-: 2 rows: 1 written, 1 rejected\n"},
        {"long_line_then_a_quote_left_open",
         {},
         kHeader + "1967," + repeat(2 << 20, 'm') + ",\"15\n" + kGood + "\n",
         1,
         goodRows({3}),
         "-:2: the line is longer than 1 MiB\n-: 2 rows: 1 written, 1 rejected\n"},
        {"quote_open_past_the_limit",
         {},
         kHeader + "\"" + kGood + "\n" + kGood + "\n" + repeat((1 << 20) + 1, 'x') + "\n" + kGood + "\n",
         1,
         goodRows({3, 5}),
         "-:2: an unclosed quote\n-:4: the line is longer than 1 MiB\n-: 4 rows: 2 written, 2 rejected\n"},
        {"two_lines_over_the_limit_inside_one_open_quote",
         {},
         kHeader + "\"" + kGood + "\n" + repeat((1 << 20) + 1, 'x') + "\n" + repeat((1 << 20) + 1, 'y') + "\n" +
             kGood + "\n",
         1,
         goodRows({5}),
         "-:2: an unclosed quote\n-:3: the line is longer than 1 MiB\n-:4: the line is longer than 1 MiB\n"
         "-: 4 rows: 1 written, 3 rejected\n"},
        // A quote left open is reported where it opened, even when a later
        // quote closes it; the lines after it are rows of their own.
        {"open_quote_closed_by_a_later_quoted_cell",
         {},
         kHeader + kGood + "\n1967,m,\"15,15,8,8,2005\n" + kGood + "\n1967,\"m\",15,15,8,8,2005\n",
         1,
         goodRows({2, 4, 5}),
         "-:3: an unclosed quote\n-: 4 rows: 3 written, 1 rejected\n"},
        {"open_quote_after_a_closed_cell_over_two_lines",
         {},
         kHeader + "1967,\"m\nf\",\"15\r\n" + kGood + "\n",
         1,
         goodRows({4}),
         "-:3: an unclosed quote\n-: 2 rows: 1 written, 1 rejected\n"},
        {"open_quote_on_the_last_line_of_its_record",
         {},
         kHeader + "1967,\"m\nf\",\"15",
         1,
         kOutHeader,
         "-:3: an unclosed quote\n-: 1 row: 0 written, 1 rejected\n"},
        // A stray quote keeps its message, on one line or after a closing quote there.
        {"stray_quote_and_text_after_a_closing_quote",
         {},
         kHeader + "1967,m,1\"5,15,8,8,2005\n1967,\"m\"f,15,15,8,8,2005\n1967,\"m\nf\"x,15,15,8,8,2005\n" + kGood + "\n",
         1,
         goodRows({6}),
         "-:2: a quote inside a field that is not quoted, or text after a closing quote\n"
         "-:3: a quote inside a field that is not quoted, or text after a closing quote\n"
         "-:4: a quote inside a field that is not quoted, or text after a closing quote\n"
         "-:5: a quote inside a field that is not quoted, or text after a closing quote\n"
         "-: 5 rows: 1 written, 4 rejected\n"},
        {"header_line_over_the_limit",
         {},
         repeat(2 << 20, 'b') + "\n" + kGood + "\n",
         2,
         "",
         "-:1: the header: the line is longer than 1 MiB\n"},
        // A long valid last row without its line end is a row.
        {"long_last_row_without_line_end",
         {},
         "note," + kHeader + repeat(100000, 'n') + "," + kGood,
         0,
         goodRows({2}),
         "-: 1 row: 1 written, 0 rejected\n"},
        // The header as people write it.
        {"bom_and_quoted_header",
         {},
         "\xEF\xBB\xBF\"born\",\"sex\",\"made\",\"salary\",\"indexation\",\"yield\",\"year\"\n" + kGood + "\n",
         0,
         goodRows({2}),
         "-: 1 row: 1 written, 0 rejected\n"},
        {"header_in_any_case_with_spaces",
         {},
         " Born ,SEX,Made, \" salary \",Indexation,YIELD,Year\n" + kGood + "\n",
         0,
         goodRows({2}),
         "-: 1 row: 1 written, 0 rejected\n"},
        {"header_names_a_column_twice",
         {},
         "born,sex,made,salary,indexation,yield,Born\n",
         2,
         "",
         "-:1: the column \"born\" is named twice\n"},
        {"header_lacks_a_column",
         {},
         "born;sex;made;salary;yield\n",
         2,
         "",
         "-:1: the header has no column \"indexation\"\n"},
        {"header_lacks_every_column",
         {},
         "name;age\n",
         2,
         "",
         "-:1: the header has no columns \"born\", \"sex\", \"made\" (or \"savings\"), \"salary\" (or "
         "\"monthly_salary\"), \"indexation\", \"yield\"\n"},
        {"empty_input", {}, "", 2, "", "-: no header line\n"},
        {"blank_input", {}, "\n \r\n\t\n", 2, "", "-: no header line\n"},
        // Numbers: one sign at most.
        {"sign_then_sign",
         {},
         kHeader + "1967,m,+-0,15,8,8,2005\n1967,m,+-1,15,8,8,2005\n1967,m,+15,15,+8,8,2005\n",
         1,
         goodRows({4}),
         "-:2: made \"+-0\": the sum already paid in (thousands of roubles) is a whole number\n"
         "-:3: made \"+-1\": the sum already paid in (thousands of roubles) is a whole number\n"
         "-: 3 rows: 1 written, 2 rejected\n"},
        // Messages: one line, cut to 40 characters, nothing raw.
        {"long_bad_value_is_cut",
         {},
         kHeader + "1967,m," + repeat(50000, '9') + ",15,8,8,2005\n",
         1,
         kOutHeader,
         "-:2: made \"" + repeat(40, '9') +
             "…\": the sum already paid in (thousands of roubles) is from 0 to 99\n"
             "-: 1 row: 0 written, 1 rejected\n"},
        {"escapes_and_invalid_utf8",
         {},
         kHeader + "1967,\"\x1b[31m\tм\xff\xc3\",15,15,8,8,2005\n",
         1,
         kOutHeader,
         "-:2: sex \"\\x1B[31m\\tм\\xFF\\xC3\": the sex is m or f (м or ж)\n-: 1 row: 0 written, 1 rejected\n"},
        {"cut_after_40_characters_not_bytes",
         {},
         kHeader + "1967,\"" +
             [] {
                 std::string s;
                 for (int i = 0; i < 45; ++i)
                     s += "ж";
                 return s;
             }() +
             "\",15,15,8,8,2005\n",
         1,
         kOutHeader,
         [] {
             std::string s = "-:2: sex \"";
             for (int i = 0; i < 40; ++i)
                 s += "ж";
             return s + "…\": the sex is m or f (м or ж)\n-: 1 row: 0 written, 1 rejected\n";
         }()},
        // What Russian Excel saves.
        {"semicolons",
         {},
         "born;sex;made;salary;indexation;yield;year\n1967;м;15;15;8;8;2005\n",
         0,
         goodRows({2}),
         "-: 1 row: 1 written, 0 rejected\n"},
        {"decimal_comma_in_a_whole_number",
         {},
         "born;sex;made;salary;indexation;yield;year\n1967;m;1,5;15;8;8;2005\n",
         1,
         kOutHeader,
         "-:2: made \"1,5\": the sum already paid in (thousands of roubles) is a whole number\n"
         "-: 1 row: 0 written, 1 rejected\n"},
        {"tabs",
         {},
         "born\tsex\tmade\tsalary\tindexation\tyield\tyear\n1967\tm\t15\t \t8\t8\t2005\n1967\tm\t15\t15\t8\t8\t2005\n",
         1,
         goodRows({3}),
         "-:2: salary: the cell is empty\n"
         "-: 2 rows: 1 written, 1 rejected\n"},
        {"windows_1251",
         {},
         "born;sex;made;salary;indexation;yield;year\r\n1967;\xEC;15;15;8;8;2005\r\n1967;\xCD;15;15;8;8;2005\r\n",
         1,
         goodRows({2}),
         "-:3: sex \"\\xCD\": the sex is m or f (м or ж)\n-: 2 rows: 1 written, 1 rejected\n"},
        {"excel_sep_line",
         {},
         "sep=;\r\nborn;sex;made;salary;indexation;yield;year\r\n1967;m;15;15;8;8;2005\r\n",
         0,
         goodRows({3}),
         "-: 1 row: 1 written, 0 rejected\n"},
        {"delimiter_given",
         {"--delimiter", ";"},
         "born,x;sex;made;salary;indexation;yield;year\n1967,1;m;15;15;8;8;2005\n",
         2,
         "",
         "-:1: the header has no column \"born\"\n"},
        {"delimiter_given_and_excel_sep_line",
         {"--delimiter", ";"},
         "sep=;\r\nborn;sex;made;salary;indexation;yield;year\r\n1967;m;15;15;8;8;2005\r\n",
         0,
         goodRows({3}),
         "-: 1 row: 1 written, 0 rejected\n"},
        // A spreadsheet's empty rows above the header are no header, and
        // don't choose the delimiter.
        {"empty_cells_before_the_header",
         {},
         ",,,,\n \"\";;\r\nborn;sex;made;salary;indexation;yield;year\n1967;m;15;15;8;8;2005\n",
         0,
         goodRows({4}),
         "-: 1 row: 1 written, 0 rejected\n"},
        {"empty_cells_before_the_given_delimiter",
         {"--delimiter", ";"},
         ";;;\nborn;sex;made;salary;indexation;yield;year\n1967;m;15;15;8;8;2005\n",
         0,
         goodRows({3}),
         "-: 1 row: 1 written, 0 rejected\n"},
        // Cells left off at the end take their defaults when their columns
        // may be left out; a needed one may not be.
        {"optional_cells_left_off_at_the_end",
         {"--year", "2005"},
         "born,sex,made,salary,indexation,yield,year,note\n1967,m,15,15,8,8\n1967,m,15,15,8,8,,x\n1967,m,15,15,8\n",
         1,
         goodRows({2, 3}),
         "-:4: 5 fields, the header has 8\n-: 3 rows: 2 written, 1 rejected\n"},
        {"left_off_cells_keep_no_value_of_the_row_before",
         {"--year", "2005"},
         "born,sex,made,salary,indexation,yield,year\n1967,m,15,15,8,8,1990\n1967,m,15,15,8,8\n",
         0,
         [] {
             std::string out = goodRows({3});
             const std::string amounts = clitest::afterYear({1967, true, 15, 15, 8, 8, 1990});
             return out.insert(kOutHeader.size(), "2,1967,m,15,15,8,8,1990," + amounts + "\n");
         }(),
         "-: 2 rows: 2 written, 0 rejected\n"},
        // Too many bad rows: the wrong file.
        {"max_errors",
         {"--max-errors", "2"},
         kHeader + kGood + "\nx\ny\n" + kGood + "\n",
         2,
         goodRows({2}),
         "-:3: 1 field, the header has 7\n-:4: 1 field, the header has 7\n-:4: given up after 2 rejected rows "
         "(--max-errors)\n-: 3 rows: 1 written, 2 rejected\n"},
        {"quiet", {"--quiet"}, kHeader + kGood + "\nx\n", 1, goodRows({2}), "-:3: 1 field, the header has 7\n"},
        {"json_lines",
         {"--format", "jsonl"},
         kHeader + "x\n" + kGood + "\n",
         1,
         [] {
             return "{\"line\":3,\"born\":1967,\"sex\":\"m\",\"made\":15,\"salary\":15,\"indexation\":8,\"yield\":8,"
                    "\"year\":2005" +
                    clitest::jsonAfterYear({1967, true, 15, 15, 8, 8, 2005}) + "}\n";
         }(),
         "-:2: 1 field, the header has 7\n-: 2 rows: 1 written, 1 rejected\n"},
    };
    return all;
}

void PrintTo(const Fault &f, std::ostream *os) { *os << f.name; }

class Faults : public testing::TestWithParam<Fault> {};

TEST_P(Faults, exactRowsAndMessages)
{
    const Fault &f = GetParam();
    std::vector<std::string> args{"--batch", "-"};
    args.insert(args.end(), f.args.begin(), f.args.end());
    // Whole, and as a pipe hands it over in small pieces.
    for (std::size_t piece : {std::string::npos, std::size_t{7}}) {
        const auto r = run(args, f.input, piece);
        EXPECT_EQ(r.status, f.status) << piece;
        EXPECT_EQ(r.out, f.out) << piece;
        EXPECT_EQ(r.err, f.err) << piece;
    }
}

INSTANTIATE_TEST_SUITE_P(Batch, Faults, testing::ValuesIn(faults()),
                         [](const auto &info) { return std::string(info.param.name); });

// UTF-16 as spreadsheets save "Unicode text": tab-separated, CRLF, with a
// byte-order mark in either order, or little-endian without one.
TEST(Batch, utf16)
{
    const std::u16string text = u"born\tsex\tmade\tsalary\tindexation\tyield\tyear\r\n1967\tМ\t15\t15\t8\t8\t2005\r\n"
                                u"1967\t\U0001F600\t15\t15\t8\t8\t2005\r\n";
    for (const char *order : {"le_bom", "be_bom", "le"}) {
        const bool big = order[0] == 'b';
        std::string bytes = std::string(order).size() > 2 ? (big ? "\xFE\xFF" : "\xFF\xFE") : "";
        for (char16_t u : text) {
            const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
            bytes += big ? hi : lo;
            bytes += big ? lo : hi;
        }
        const auto r = run({"--batch", "-"}, bytes, 5);
        EXPECT_EQ(r.status, 1) << order;
        EXPECT_EQ(r.out, goodRows({2})) << order;
        EXPECT_EQ(r.err, "-:3: sex \"\U0001F600\": the sex is m or f (м or ж)\n-: 2 rows: 1 written, 1 rejected\n")
            << order;
    }
}

TEST(Batch, fileThatCannotBeRead)
{
    const auto dir = run({"--batch", testing::TempDir()});
    EXPECT_EQ(dir.status, 2);
    EXPECT_EQ(dir.out, "");
    EXPECT_EQ(dir.err, testing::TempDir() + ": Is a directory\n");
}

// A read error half-way: the rows before it stand, and the batch is given up.
TEST(Batch, readErrorEndsTheBatch)
{
    class Failing : public cli::Source {
    public:
        std::size_t read(char *data, std::size_t size) override
        {
            if (m_done)
                throw cli::ReadError{EIO};
            m_done = true;
            const std::string text = kHeader + kGood + "\nx\n" + kGood;  // the last row is not whole yet
            const std::size_t n = std::min(size, text.size());
            std::memcpy(data, text.data(), n);
            return n;
        }

    private:
        bool m_done = false;
    } in;
    clitest::StringSink out("standard output"), err("standard error");
    EXPECT_EQ(cli::Run({"--batch", "-"}, in, out, err, 2026), 2);
    EXPECT_EQ(out.text, goodRows({2}));
    EXPECT_EQ(err.text, "-:3: 1 field, the header has 7\n-: Input/output error\n-: 2 rows: 1 written, 1 rejected\n");
}

// Stops at the first failed write, says so in one line, and never exits 0.
TEST(Batch, failedWriteEndsTheRun)
{
    std::string input = kHeader;
    for (int i = 0; i < 20000; ++i)
        input += kGood + "\n";
    clitest::StringSource in(input);
    clitest::StringSink out("standard output", 100000, ENOSPC), err("standard error");
    EXPECT_EQ(cli::Run({"--batch", "-"}, in, out, err, 2026), 3);
    EXPECT_EQ(err.text, "pension-estimate-cli: standard output: No space left on device\n");

    // A message that can't be written ends it too.
    clitest::StringSource bad(kHeader + "x\n" + kGood + "\n");
    clitest::StringSink out2("standard output"), err2("standard error", 3, EBADF);
    EXPECT_EQ(cli::Run({"--batch", "-"}, bad, out2, err2, 2026), 3);
    EXPECT_EQ(out2.text, "");
}

// Rows and messages leave in blocks, never a line split between writes.
TEST(Batch, writesAreBlocksOfWholeLines)
{
    std::string input = kHeader;
    for (int i = 0; i < 30000; ++i)
        input += (i % 3 ? kGood : "1967,m,15,15,8,8,x") + "\n";
    clitest::StringSource in(input);
    clitest::StringSink out("standard output"), err("standard error");
    EXPECT_EQ(cli::Run({"--batch", "-"}, in, out, err, 2026), 1);
    EXPECT_EQ(std::count(err.text.begin(), err.text.end(), '\n'), 10001);  // each bad row, and the closing line
    // Flushed with each block of rows: tens of writes, not thousands.
    EXPECT_LT(err.writes, 100);
    EXPECT_LT(out.writes, 100);
    EXPECT_FALSE(out.splitLine);
    EXPECT_FALSE(err.splitLine);
}

// Memory in use by the program, whichever allocator counts it.
std::size_t heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

// The most heap in use beyond what it was at the start, sampled at each read
// (what the batch holds between reads), less what the test's sinks hold.
class HeapWatch {
public:
    explicit HeapWatch(std::function<std::size_t()> accounted) : m_accounted(std::move(accounted)), m_base(inUse()) {}
    void sample() { m_peak = std::max(m_peak, inUse() - m_base); }
    long peak() const { return m_peak; }

private:
    long inUse() const { return static_cast<long>(heapInUse()) - static_cast<long>(m_accounted()); }
    std::function<std::size_t()> m_accounted;
    long m_base;
    long m_peak = 0;
};

class WatchedSource : public cli::Source {
public:
    WatchedSource(cli::Source &in, HeapWatch &watch) : m_in(in), m_watch(watch) {}
    std::size_t read(char *data, std::size_t size) override
    {
        if (m_reads++ % 16 == 0)  // mallinfo2 walks the heap: not on every byte of a byte-wise pipe
            m_watch.sample();
        return m_in.read(data, size);
    }

private:
    cli::Source &m_in;
    HeapWatch &m_watch;
    long m_reads = 0;
};

// An endless source made up as it is read: a header, a line of `length`
// bytes, a good row; or in place of the line a quoted cell of `length` bytes,
// a line end in every kQuotedLine.
class LongLineSource : public cli::Source {
public:
    explicit LongLineSource(std::size_t length, bool quoted = false) : m_length(length), m_quoted(quoted) {}
    std::size_t read(char *data, std::size_t size) override
    {
        const std::string head = kHeader, tail = "\n" + kGood + "\n";
        const std::size_t total = head.size() + m_length + tail.size();
        std::size_t n = 0;
        for (; n < size && m_at < total; ++n, ++m_at)
            data[n] = m_at < head.size()              ? head[m_at]
                      : m_at < head.size() + m_length ? middle(m_at - head.size())
                                                      : tail[m_at - head.size() - m_length];
        return n;
    }
    // The lines the cell takes beyond its first.
    std::size_t lineEnds() const { return m_quoted ? (m_length - 2) / kQuotedLine : 0; }
    static constexpr std::size_t kQuotedLine = 256 << 10;

private:
    char middle(std::size_t i) const
    {
        if (!m_quoted)
            return '7';
        return i == 0 || i == m_length - 1 ? '"' : i % kQuotedLine == 0 ? '\n' : 'a';
    }

    std::size_t m_length;
    bool m_quoted;
    std::size_t m_at = 0;
};

TEST(Batch, memoryStaysBoundedOnALongLine)
{
    for (const bool quoted : {false, true}) {
        SCOPED_TRACE(quoted ? "a quoted cell over many lines" : "one line");
        clitest::StringSink out("standard output"), err("standard error");
        HeapWatch watch([&] { return out.text.capacity() + err.text.capacity(); });
        LongLineSource line(64 << 20, quoted);
        WatchedSource in(line, watch);
        EXPECT_EQ(cli::Run({"--batch", "-"}, in, out, err, 2026), 1);
        const long ends = static_cast<long>(line.lineEnds());
        EXPECT_EQ(out.text, goodRows({3 + static_cast<int>(ends)}));
        if (quoted) {
            // The open quote, then each line of the cell as a row of its own;
            // the last with the closing quote.
            std::string want = "-:2: an unclosed quote\n";
            for (long l = 3; l < 2 + ends; ++l)
                want += "-:" + std::to_string(l) + ": 1 field, the header has 7\n";
            want += "-:" + std::to_string(2 + ends) +
                    ": a quote inside a field that is not quoted, or text after a closing quote\n";
            EXPECT_EQ(err.text, want + "-: " + std::to_string(ends + 2) + " rows: 1 written, " +
                                    std::to_string(ends + 1) + " rejected\n");
        } else {
            EXPECT_EQ(err.text, "-:2: the line is longer than 1 MiB\n-: 2 rows: 1 written, 1 rejected\n");
        }
        EXPECT_LT(watch.peak(), 4l << 20);
    }
}

// A good row allocates nothing, in either format and whatever its columns: a
// batch of many rows allocates as often as one of a quarter as many (both
// long enough for the input and the output to take more than one block).
struct RowCase {
    const char *name;
    std::vector<std::string> args;  // after --batch -
    std::string header, row;
};

void PrintTo(const RowCase &c, std::ostream *os) { *os << c.name; }

const std::string kEveryColumn =
    "born,sex,savings,monthly_salary,indexation,yield,year,inflation,rules,pds_monthly,income,tax_rate,move\n";
const RowCase kRowCases[] = {
    {"csv", {}, kHeader, kGood},
    {"jsonl", {"--format", "jsonl"}, kHeader, kGood},
    {"long_form_amounts", {"--format", "jsonl"}, kHeader, "2005,m,99,99,99,99,1990"},
    {"every_column_with_pds_csv", {"--pds", "--separator", "\u066B"}, kEveryColumn,
     "1975,ж,893 079.5,39537,2,6,2024,4,2026,470,82395,13,yes"},
    {"every_column_with_pds_jsonl", {"--pds", "--format", "jsonl"}, kEveryColumn,
     "1975,m,\"1 893 079,50\",39537,2,6,,,2002,470,82395,22,no"},
};

class GoodRows : public testing::TestWithParam<RowCase> {};

// Writes nowhere, allocating nothing.
class DiscardSink : public cli::Sink {
public:
    void write(std::string_view) override {}
    std::string_view what() const override { return "standard output"; }
};

long allocationsForRows(const RowCase &c, int rows)
{
    std::string input = c.header;
    for (int i = 0; i < rows; ++i)
        input += c.row + "\n";
    std::vector<std::string> args{"--batch", "-"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    clitest::StringSource in(input);
    DiscardSink out;
    clitest::StringSink err("standard error");
    const long before = g_allocations;
    g_counting = true;
    const int status = cli::Run(args, in, out, err, 2026);
    g_counting = false;
    EXPECT_EQ(status, 0) << err.text;
    return g_allocations - before;
}

TEST_P(GoodRows, allocateNothing)
{
    allocationsForRows(GetParam(), 10);  // what is made once, on first use
    const long few = allocationsForRows(GetParam(), 5000);
    EXPECT_EQ(allocationsForRows(GetParam(), 20000), few);
}

INSTANTIATE_TEST_SUITE_P(Cases, GoodRows, testing::ValuesIn(kRowCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- The fuzz run ----------------------------------------------------------

// A random file made of lines, each known to be good, bad or blank, and the
// result a line-by-line reading predicts: the good rows' output and the lines
// that must be reported.
struct Generated {
    std::string bytes;
    std::vector<std::string> args;
    std::string out;
    std::vector<long> badLines;
    long rows = 0;
};

Generated generate(std::mt19937_64 &rng)
{
    auto pick = [&](int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Generated g;
    g.args = {"--batch", "-"};
    const char delimiter = ",;\t"[pick(3)];
    const bool jsonl = pick(4) == 0;
    if (jsonl)
        g.args.insert(g.args.end(), {"--format", "jsonl"});
    if (pick(4) == 0)
        g.args.insert(g.args.end(), {"--delimiter", delimiter == '\t' ? "tab" : std::string(1, delimiter)});
    const bool withYear = pick(3) != 0;
    const bool longLines = pick(4) == 0;
    g.args.insert(g.args.end(), {"--year", "2010"});
    // Columns in a random order, with an ignored one now and then.
    std::vector<std::string> columns{"born", "sex", "made", "salary", "indexation", "yield"};
    if (withYear)
        columns.push_back("year");
    if (pick(2))
        columns.push_back("note");
    const bool withInflation = pick(2), withRules = pick(2);
    if (withInflation)
        columns.push_back("inflation");
    if (withRules)
        columns.push_back("rules");
    std::shuffle(columns.begin(), columns.end(), rng);
    const char *ends[] = {"\n", "\r\n", "\r"};
    const char *fileEnd = ends[pick(3)];
    auto lineEnd = [&] { return pick(4) == 0 ? ends[pick(3)] : fileEnd; };
    auto cell = [&](std::string v) {
        if (pick(5) == 0)
            return "\"" + v + "\"";
        if (pick(8) == 0)
            return " " + v + " ";
        return v;
    };

    const auto needed = [](const std::string &column) {
        return column != "year" && column != "inflation" && column != "rules" && column != "note";
    };
    std::string text;
    long line = 1;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::string name = columns[i];
        if (pick(3) == 0)
            for (char &c : name)
                c = static_cast<char>(std::toupper(c));
        text += (i ? std::string(1, delimiter) : "") + cell(name);
    }
    text += lineEnd();
    if (g.out.empty() && !jsonl)
        g.out = kOutHeader;

    const int lines = between(0, 60);
    for (int i = 0; i < lines; ++i) {
        ++line;
        const int kind = pick(20);
        if (kind == 0) {  // blank, whitespace or empty cells
            const std::string blanks[] = {"", "  ", " \t ", std::string(columns.size() - 1, delimiter)};
            const std::string &blank = blanks[pick(4)];
            // CR, then an empty line ended by LF, is one CRLF line end.
            const char *end = lineEnd();
            if (blank.empty() && !text.empty() && text.back() == '\r' && end == std::string_view("\n"))
                end = "\r\n";
            text += blank + end;
            continue;
        }
        const bool male = pick(2);
        estimate::EstimateInputs in{
            between(male ? 1953 : 1957, 2005),    male, between(0, 99), between(1, 99), between(1, 99), between(1, 99),
            withYear ? between(1990, 2040) : 2010};
        std::map<std::string, std::string> value{{"born", std::to_string(in.BirthYear)},
                                                 {"sex", male ? "m" : (pick(2) ? "ж" : "F")},
                                                 {"made", std::to_string(in.SumPrimaryPayment)},
                                                 {"salary", std::to_string(in.Salary)},
                                                 {"indexation", std::to_string(in.SalaryIndexing)},
                                                 {"yield", std::to_string(in.Yield)},
                                                 {"year", std::to_string(in.CurrentYear)},
                                                 {"note", "n"}};
        // The optional columns, now and then empty: the default.
        if (withYear && pick(6) == 0)
            value["year"] = "", in.CurrentYear = 2010;
        in.Inflation = withInflation && pick(4) ? between(0, 99) : 4;
        value["inflation"] = withInflation && in.Inflation == 4 && pick(2) ? "" : std::to_string(in.Inflation);
        const int rulesPick = withRules ? pick(3) : 0;
        const estimate::EstimateRules rules = rulesPick == 2 ? kRules2026 : estimate::EstimateRules{};
        value["rules"] = rulesPick == 0 ? "" : rulesPick == 1 ? "2002" : "2026";
        // A bad row: one fault of the kinds that keep to their record.
        int fault = kind < 12 ? -1 : pick(12);
        if ((fault == 6 && !longLines) || (fault == 9 && !withInflation) || (fault == 10 && !withRules))
            fault = 0;
        switch (fault) {
        case 0:
            value["salary"] = "0";
            break;
        case 1:
            value["made"] = "1" + std::string(1, pick(2) ? '.' : ',') + "5";
            break;
        case 2:
            value["sex"] = "x";
            break;
        case 3:
            value["born"] = "1955", value["sex"] = "f";
            break;
        case 4:
            value["yield"] = "9\"9";
            break;  // a stray quote
        case 5:
            value["indexation"] = "+-" + value["indexation"];
            break;
        case 6:
            value["note"] = std::string(between(1 << 20, 2 << 20), 'n');
            break;  // over the limit, or both
        case 8:
            value["sex"] = "\"m" + std::string(ends[pick(3)]) + "f\"";
            break;  // a record over two lines
        case 9:
            value["inflation"] = "100";
            break;
        case 10:
            value["rules"] = "1990";
            break;
        case 11:
            value["born"] = "\"" + value["born"];
            break;  // a stray quote that opens a field: the lines after are rows again

        default:
            break;
        }
        // A line break where it is harmless: in a quoted ignored column (not
        // after a stray quote, which ends the record's reading at its line).
        if (fault != 4 && fault != 6 && fault != 8 && fault != 11 && pick(10) == 0)
            value["note"] = "\"a" + std::string(ends[pick(3)]) + "b\"";
        const bool noteShown = std::find(columns.begin(), columns.end(), "note") != columns.end();
        if (fault == 6 && !noteShown)
            value["yield"] = std::string(between(1 << 20, 2 << 20), '8');
        // A row short of fields: cut before its last needed column (the
        // optional and ignored ones at the end may be left off).
        std::size_t cells = columns.size();
        if (fault == 7)
            while (cells > 0 && !needed(columns[--cells])) {
            }
        std::string row;
        for (std::size_t c = 0; c < cells; ++c) {
            std::string v = value[columns[c]];
            if (fault == 1 && delimiter == ',' && columns[c] == "made")
                v = "\"" + v + "\"";
            const bool asIs = fault == 4 || v.size() > 1000 || v.find_first_of(",\"") != std::string::npos;
            row += (c ? std::string(1, delimiter) : "") + (asIs ? v : cell(v));
        }
        text += row;
        text += lineEnd();
        ++g.rows;
        const long first = line;
        line += static_cast<long>(std::count(row.begin(), row.end(), '\n') + std::count(row.begin(), row.end(), '\r') -
                                  (row.find("\r\n") != std::string::npos));
        if (fault >= 0) {
            g.badLines.push_back(first);
            continue;
        }

        const std::string n[] = {std::to_string(first),     std::to_string(in.BirthYear),
                                 male ? "m" : "f",          std::to_string(in.SumPrimaryPayment),
                                 std::to_string(in.Salary), std::to_string(in.SalaryIndexing),
                                 std::to_string(in.Yield),  std::to_string(in.CurrentYear)};
        if (jsonl)
            g.out += "{\"line\":" + n[0] + ",\"born\":" + n[1] + ",\"sex\":\"" + n[2] + "\",\"made\":" + n[3] +
                     ",\"salary\":" + n[4] + ",\"indexation\":" + n[5] + ",\"yield\":" + n[6] + ",\"year\":" + n[7] +
                     clitest::jsonAfterYear(in, rules) + "}\n";
        else
            g.out += n[0] + "," + n[1] + "," + n[2] + "," + n[3] + "," + n[4] + "," + n[5] + "," + n[6] + "," + n[7] +
                     "," + clitest::afterYear(in, rules) + "\n";
    }
    // The last line ends or not; an unclosed quote there is its row's fault.
    if (pick(3) == 0 && !text.empty()) {
        const std::string end = fileEnd;
        if (text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0)
            text.resize(text.size() - end.size());
    } else if (pick(6) == 0) {
        text += "\"1967";
        g.badLines.push_back(++line);
        ++g.rows;
    }

    // The encoding: UTF-8 with or without its mark, or UTF-16 with its mark.
    switch (pick(4)) {
    case 0:
        g.bytes = "\xEF\xBB\xBF" + text;
        break;
    case 1: {
        const bool big = pick(2);
        g.bytes = big ? "\xFE\xFF" : "\xFF\xFE";
        std::u32string wide;
        for (std::size_t i = 0; i < text.size();) {
            const long c = estimate::NextCodePoint(text, i);
            wide += static_cast<char32_t>(c);
        }
        for (char32_t c : wide) {
            const std::u16string units = c > 0xFFFF
                                             ? std::u16string{static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)),
                                                              static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF))}
                                             : std::u16string{static_cast<char16_t>(c)};
            for (char16_t u : units) {
                const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
                g.bytes += big ? hi : lo;
                g.bytes += big ? lo : hi;
            }
        }
        break;
    }
    default:
        g.bytes = text;
    }
    return g;
}

TEST(Batch, fuzzAgainstALineModel)
{
    // A fixed seed and a fixed number of files, the same cases on every
    // machine; CLI_FUZZ_SEED and CLI_FUZZ_CASES for a longer hunt.
    const char *seed = std::getenv("CLI_FUZZ_SEED"), *cases = std::getenv("CLI_FUZZ_CASES");
    std::mt19937_64 rng(seed ? std::stoull(seed) : 20261223);
    const int count = cases ? std::stoi(cases) : 200;
    int files = 0;
    long peak = 0;
    for (; files < count; ++files) {
        const Generated g = generate(rng);
        // Pieces of 1 byte to whole blocks and more, as pipes and files give them.
        const std::size_t piece = std::size_t{1} << std::uniform_int_distribution<int>(0, 17)(rng);
        clitest::StringSink out("standard output"), err("standard error");
        clitest::StringSource text(g.bytes, piece);
        HeapWatch watch([&] { return out.text.capacity() + err.text.capacity(); });
        WatchedSource in(text, watch);
        const int status = cli::Run(g.args, in, out, err, 2026);
        peak = std::max(peak, watch.peak());
        // Bounded: a record of at most 1 MiB, and the lines after an open
        // quote held to be read again (as much), each at most twice over.
        EXPECT_LT(watch.peak(), 6l << 20);
        SCOPED_TRACE("file " + std::to_string(files) + ", pieces of " + std::to_string(piece));

        EXPECT_EQ(status, g.badLines.empty() ? 0 : 1);
        EXPECT_EQ(out.text, g.out);
        // Every bad row once, at its line, in order, on a line of its own.
        std::vector<long> reported;
        std::string last;
        for (std::size_t at = 0, end; (end = err.text.find('\n', at)) != std::string::npos; at = end + 1) {
            last = err.text.substr(at, end - at);
            if (last.rfind("-:", 0) == 0 && std::isdigit(static_cast<unsigned char>(last[2])))
                reported.push_back(std::stol(last.substr(2)));
            EXPECT_LT(last.size(), 300u);
        }
        EXPECT_EQ(reported, g.badLines);
        EXPECT_EQ(last, "-: " + std::to_string(g.rows) + (g.rows == 1 ? " row: " : " rows: ") +
                            std::to_string(g.rows - static_cast<long>(g.badLines.size())) + " written, " +
                            std::to_string(g.badLines.size()) + " rejected");
        if (HasFailure()) {
            std::cerr << "args:";
            for (const auto &a : g.args)
                std::cerr << " " << a;
            if (const char *dump = std::getenv("CLI_FUZZ_DUMP"))
                std::ofstream(dump, std::ios::binary) << g.bytes;
            std::cerr << "\nlast bytes: "
                      << testing::PrintToString(g.bytes.substr(g.bytes.size() > 300 ? g.bytes.size() - 300 : 0))
                      << "\n";
            break;
        }
    }
    RecordProperty("files", files);
    RecordProperty("peak_heap", std::to_string(peak));
}

}  // namespace
