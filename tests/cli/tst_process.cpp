// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The built pension-estimate-cli as a process: output to a full device, to a
// closed stdout and to a pipe nobody reads; endless input; a slow pipe; and
// its peak memory on /dev/zero and a very long line.

#include "tests/cli/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <locale.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;  // the sanitizers' shadow memory needs far more
#else
constexpr bool kSanitized = false;
#endif

const std::string kHeader = "born,sex,made,salary,indexation,yield,year\n";
const std::string kGood = "1967,m,15,15,8,8,2005\n";
const std::string kGoodOut =
    ",1967,m,15,15,8,8,2005," + clitest::afterYear({1967, true, 15, 15, 8, 8, 2005}) + "\n";
const std::string kOutHeader = "line,born,sex,made,salary,indexation,yield,year,inflation,rules,savings,monthly_salary,sum_payment,"
                               "liability,pension,real_sum_payment,real_liability,real_pension,rules_year,paid_at_once,"
                               "pension_in_force,points,record,insurance_year,insurance_points,insurance_record,insurance_assigned,insurance_pension,real_insurance_pension,whole_pension,real_whole_pension\n";

enum class Into { Pipe, DevFull, Closed, ReaderGone };

struct Child {
    int status = -1;  // the exit status, or 128 + the signal that ended it
    std::string out, err;
};

// Writes everything, or stops quietly once the reader is gone.
bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

struct Options {
    Into out = Into::Pipe;
    Into err = Into::Pipe;
    bool defaultSigpipe = false;         // else the child inherits ours: ignored
    std::function<void(int)> feed = {};  // writes standard input; none: /dev/null
    // The most data memory (heap and private mappings) the program may take,
    // as a hard limit: past it an allocation fails and the program aborts.
    // (A spawned child's peak resident size can't be read: it counts the
    // parent's memory from before the child's exec.)
    long dataLimitKiB = 0;
    // The locale's variables, in place of the caller's: "LANG=C".
    std::vector<std::string> locale = {};
};

// Runs the program to its end. A child that does not end within five minutes
// is killed and fails the test (a guard against a hang, not a measure of
// speed: under the sanitizers on a busy two-core machine the quarter-gibibyte
// cell alone took over a minute).
Child runCli(const std::vector<std::string> &args, const Options &o)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1};
    if (o.feed) {
        EXPECT_EQ(pipe2(in, O_CLOEXEC), 0);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    } else {
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    }
    const auto wire = [&actions](Into into, int fd, int(&p)[2]) {
        if (into == Into::DevFull) {
            posix_spawn_file_actions_addopen(&actions, fd, "/dev/full", O_WRONLY, 0);
        } else if (into == Into::Closed) {
            posix_spawn_file_actions_addclose(&actions, fd);
        } else {
            EXPECT_EQ(pipe2(p, O_CLOEXEC), 0);
            posix_spawn_file_actions_adddup2(&actions, p[1], fd);
        }
    };
    wire(o.out, 1, out);
    wire(o.err, 2, err);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    if (o.defaultSigpipe) {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGPIPE);
        posix_spawnattr_setsigdefault(&attr, &set);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    }
    std::vector<std::string> all{CLI_PROGRAM};
    if (o.dataLimitKiB && !kSanitized)
        all = {"/bin/sh", "-c", "ulimit -d " + std::to_string(o.dataLimitKiB) + " && exec \"$0\" \"$@\"", CLI_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string v = *e;
        if (o.locale.empty() || !(v.rfind("LANG", 0) == 0 || v.rfind("LC_", 0) == 0))
            env.push_back(v);
    }
    env.insert(env.end(), o.locale.begin(), o.locale.end());
    std::vector<char *> envp;
    for (std::string &v : env)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    const int spawned = posix_spawn(&pid, argv[0], &actions, &attr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    Child c;
    if (spawned != 0) {
        ADD_FAILURE() << "posix_spawn: " << std::strerror(spawned);
        return c;
    }
    for (int *p : {in, out, err})
        if (p[0] >= 0 && p != in)
            ::close(p[1]);
    if (in[0] >= 0)
        ::close(in[0]);
    if (o.out == Into::ReaderGone) {
        ::close(out[0]);
        out[0] = -1;
    }
    std::thread feeder;
    if (o.feed)
        feeder = std::thread([&] {
            o.feed(in[1]);
            ::close(in[1]);
        });

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    std::vector<pollfd> fds;
    for (int fd : {out[0], err[0]})
        if (fd >= 0)
            fds.push_back({fd, POLLIN, 0});
    while (!fds.empty() && std::chrono::steady_clock::now() < deadline) {
        if (::poll(fds.data(), fds.size(), 1000) <= 0)
            continue;
        for (std::size_t i = 0; i < fds.size();) {
            char block[65536];
            const ssize_t n = fds[i].revents ? ::read(fds[i].fd, block, sizeof block) : 1;
            if (fds[i].revents && n > 0)
                (fds[i].fd == out[0] ? c.out : c.err).append(block, static_cast<std::size_t>(n));
            if (n == 0) {
                ::close(fds[i].fd);
                fds.erase(fds.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
    }
    if (!fds.empty()) {
        ADD_FAILURE() << "still running after five minutes: killed";
        ::kill(pid, SIGKILL);
        for (const pollfd &p : fds)
            ::close(p.fd);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (feeder.joinable())
        feeder.join();
    c.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return c;
}

// The test's own writes to a pipe whose reader is gone must fail, not kill it.
const bool kSigpipeIgnored = [] {
    std::signal(SIGPIPE, SIG_IGN);
    return true;
}();

std::string rows(int n)
{
    std::string s = kHeader;
    for (int i = 0; i < n; ++i)
        s += kGood;
    return s;
}

// Writes rows until the reader is gone: an input that never ends.
void endless(int fd)
{
    if (!writeAll(fd, kHeader))
        return;
    const std::string block = rows(2000).substr(kHeader.size());
    while (writeAll(fd, block)) {
    }
}

struct WriteFault {
    const char *name;
    std::vector<std::string> args;
    Options options;
    int status;
    std::string err;
};

void PrintTo(const WriteFault &f, std::ostream *os) { *os << f.name; }

const std::string kNoSpace = "pension-estimate-cli: standard output: No space left on device\n";
const std::string kClosed = "pension-estimate-cli: standard output: Bad file descriptor\n";

// Every failed write ends the program at once with status 3 and a line saying
// why; never 0. A batch stops there, even on input that never ends.
const WriteFault kWriteFaults[] = {
    {"estimate_to_full_device", {"--year", "2005"}, {.out = Into::DevFull}, 3, kNoSpace},
    {"help_to_full_device", {"--help"}, {.out = Into::DevFull}, 3, kNoSpace},
    {"version_to_full_device", {"--version"}, {.out = Into::DevFull}, 3, kNoSpace},
    {"estimate_to_closed_stdout", {"--format", "json"}, {.out = Into::Closed}, 3, kClosed},
    {"help_to_closed_stdout", {"--help"}, {.out = Into::Closed}, 3, kClosed},
    {"batch_to_full_device", {"--batch", "-"}, {.out = Into::DevFull, .feed = endless}, 3, kNoSpace},
    {"batch_to_closed_stdout", {"--batch", "-"}, {.out = Into::Closed, .feed = endless}, 3, kClosed},
    {"batch_into_a_pipe_nobody_reads",
     {"--batch", "-"},
     {.out = Into::ReaderGone, .feed = endless},
     3,
     "pension-estimate-cli: standard output: Broken pipe\n"},
    // With SIGPIPE at its default, the signal ends it, as any filter.
    {"batch_into_a_pipe_nobody_reads_sigpipe",
     {"--batch", "-"},
     {.out = Into::ReaderGone, .defaultSigpipe = true, .feed = endless},
     128 + SIGPIPE,
     ""},
    // A message that can't be written: nothing more can be said.
    {"messages_to_full_device",
     {"--batch", "-"},
     {.err = Into::DevFull, .feed = [](int fd) { writeAll(fd, kHeader + "x\n" + rows(100000)); }},
     3,
     ""},
    {"usage_message_to_full_device", {"--born", "1800"}, {.err = Into::DevFull}, 3, ""},
};

class WriteFaults : public testing::TestWithParam<WriteFault> {};

TEST_P(WriteFaults, statusThreeAndOneLine)
{
    const WriteFault &f = GetParam();
    const Child c = runCli(f.args, f.options);
    EXPECT_EQ(c.status, f.status);
    EXPECT_EQ(c.err, f.err);
}

INSTANTIATE_TEST_SUITE_P(Process, WriteFaults, testing::ValuesIn(kWriteFaults),
                         [](const auto &info) { return std::string(info.param.name); });

// Both within 16 MiB of data memory, held as a hard limit.
TEST(Process, devZeroEndsAtOnceInLittleMemory)
{
    const Child c = runCli({"--batch", "/dev/zero"}, {.dataLimitKiB = 16 * 1024});
    EXPECT_EQ(c.status, 2);
    EXPECT_EQ(c.out, "");
    EXPECT_EQ(c.err, "/dev/zero:1: the header: the line is longer than 1 MiB\n");
}

TEST(Process, aQuarterGibibyteLineInLittleMemory)
{
    const auto feed = [](int fd) {
        writeAll(fd, kHeader + kGood);
        const std::string block(1 << 20, '7');
        for (int i = 0; i < 256; ++i)
            writeAll(fd, block);
        writeAll(fd, "\n" + kGood);
    };
    const Child c = runCli({"--batch", "-"}, {.feed = feed, .dataLimitKiB = 16 * 1024});
    EXPECT_EQ(c.status, 1);
    EXPECT_EQ(c.out, kOutHeader + "2" + kGoodOut + "4" + kGoodOut);
    EXPECT_EQ(c.err, "-:3: the line is longer than 1 MiB\n-: 3 rows: 2 written, 1 rejected\n");
}

// A quoted cell as long, over long lines: the open quote is one error, and
// its lines are read again as rows, which are errors of their own.
TEST(Process, aQuarterGibibyteQuotedCellInLittleMemory)
{
    constexpr int kLines = 256 * 4;
    const auto feed = [](int fd) {
        writeAll(fd, kHeader + "1967,\"");
        const std::string line((256 << 10) - 1, 'a');
        for (int i = 0; i < kLines; ++i)
            writeAll(fd, line + "\n");
        writeAll(fd, "\",15,15,8,8,2005\n" + kGood);
    };
    const Child c = runCli({"--batch", "-", "--quiet"}, {.feed = feed, .dataLimitKiB = 16 * 1024});
    EXPECT_EQ(c.status, 1);
    // The quote on the last line opens a field that runs to the end: the good
    // row is read again after it.
    EXPECT_EQ(c.out, kOutHeader + std::to_string(3 + kLines) + kGoodOut);
    std::string want = "-:2: an unclosed quote\n";
    for (int l = 3; l < 2 + kLines; ++l)
        want += "-:" + std::to_string(l) + ": 1 field, the header has 7\n";
    EXPECT_EQ(c.err, want + "-:" + std::to_string(2 + kLines) + ": an unclosed quote\n");
}

// A stray quote before many good rows, past the limit: every good row is
// read, from a file as from a pipe, in little memory; and when a quote far
// below closes the field, the rows between are read too.
TEST(Process, strayQuoteBeforeManyRowsLosesNone)
{
    std::string rows;
    for (int i = 0; i < 50000; ++i)
        rows += kGood;
    const std::string tail = [] {
        std::string s;
        for (int i = 0; i < 10000; ++i)
            s += kGood;
        return s;
    }();
    struct Case {
        const char *name;
        std::string text;
        std::string err;
        int rows;  // good rows out, from line 3 on, but for the one at `skipped`
        int skipped;
    };
    const Case cases[] = {
        {"left open", kHeader + "\"" + kGood + rows + tail,
         "-:2: an unclosed quote\n-: 60001 rows: 60000 written, 1 rejected\n", 60000, 0},
        {"closed 50 000 lines below", kHeader + "\"" + kGood + rows + "1967,m,15,15,8,8,2005\"\n" + tail,
         "-:2: an unclosed quote\n"
         "-:50003: a quote inside a field that is not quoted, or text after a closing quote\n"
         "-: 60002 rows: 60000 written, 2 rejected\n",
         60000, 50003},
    };
    const std::string path = testing::TempDir() + "stray-quote-" + std::to_string(getpid()) + ".csv";
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        std::string want = kOutHeader;
        for (int line = 3, n = 0; n < k.rows; ++line)
            if (line != k.skipped)
                want += std::to_string(line) + kGoodOut, ++n;
        std::ofstream(path, std::ios::binary) << k.text;
        const Child file = runCli({"--batch", path}, {.dataLimitKiB = 16 * 1024});
        EXPECT_EQ(file.status, 1);
        EXPECT_TRUE(file.out == want);
        std::string fileErr;  // each line led by the file's name for "-"
        for (std::size_t at = 0; at < k.err.size(); at = k.err.find('\n', at) + 1)
            fileErr += path + k.err.substr(at + 1, k.err.find('\n', at) - at);
        EXPECT_EQ(file.err, fileErr);
        const Child pipe = runCli({"--batch", "-"}, {.feed = [&](int fd) { writeAll(fd, k.text); },
                                                     .dataLimitKiB = 16 * 1024});
        EXPECT_EQ(pipe.status, 1);
        EXPECT_TRUE(pipe.out == want);
        EXPECT_EQ(pipe.err, k.err);
    }
    std::remove(path.c_str());
}

// A row fed slowly through a pipe comes out while the pipe is still open.
TEST(Process, slowPipeShowsEachRowWithoutWaitingForMore)
{
    int seen = 0;
    std::string got;
    int outPipe[2];
    ASSERT_EQ(pipe2(outPipe, O_CLOEXEC), 0);
    const auto rowsOut = [&](int want) {
        // Waits (at most half a minute: a hang guard) until `want` rows are out.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (seen < want && std::chrono::steady_clock::now() < until) {
            pollfd p{outPipe[0], POLLIN, 0};
            if (::poll(&p, 1, 200) == 1) {
                char block[4096];
                const ssize_t n = ::read(outPipe[0], block, sizeof block);
                if (n > 0)
                    got.append(block, static_cast<std::size_t>(n));
                seen = static_cast<int>(std::count(got.begin(), got.end(), '\n')) - 1;
            }
        }
        return seen >= want;
    };
    int inPipe[2];
    ASSERT_EQ(pipe2(inPipe, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inPipe[0], 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const char *argv[] = {CLI_PROGRAM, "--batch", "-", nullptr};
    pid_t pid;
    ASSERT_EQ(posix_spawn(&pid, CLI_PROGRAM, &actions, nullptr, const_cast<char **>(argv), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(inPipe[0]);
    ::close(outPipe[1]);

    writeAll(inPipe[1], kHeader + kGood);
    EXPECT_TRUE(rowsOut(1)) << "the first row did not come out while the input stayed open";
    writeAll(inPipe[1], kGood);
    EXPECT_TRUE(rowsOut(2)) << "the second row did not come out while the input stayed open";
    ::close(inPipe[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    ::close(outPipe[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace

namespace {

// What a reader that goes away does (the test above: SIGPIPE ends the program
// silently, status 141 in a shell), as --help, the manual page and docs/cli.md say
// it: none may promise status 3 for it while the signal is at its default.
TEST(Process, aReaderThatGoesAwayIsDescribedAsItBehaves)
{
    const auto help = clitest::run({"--help"});
    std::vector<std::pair<std::string, std::string>> texts{{"--help", help.out}};
    for (const char *file :
         {"docs/cli.md", "packaging/pension-estimate-cli.1", "packaging/pension-estimate-cli.ru.1"}) {
        std::ifstream in(std::string(CLI_SOURCE_DIR) + "/" + file);
        ASSERT_TRUE(in) << file;
        texts.emplace_back(file, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    for (const auto &[name, text] : texts) {
        EXPECT_NE(text.find("SIGPIPE"), std::string::npos) << name;
        EXPECT_NE(text.find("141"), std::string::npos) << name;
        EXPECT_EQ(text.find("a pipe nobody\nreads: never"), std::string::npos) << name;
    }
}

// The manual pages are written by hand: the model's figures they state are
// the core's, so that a change to either shows here.
TEST(Process, manualPagesStateTheCoresFigures)
{
    const auto number = [](std::int64_t n) { return std::to_string(n); };
    const std::string man = number(estimate::RetirementAge(true)), woman = number(estimate::RetirementAge(false)),
                      born = number(estimate::kFirstBirthYearWithSalary),
                      low = number(estimate::ContributionRatePercent(estimate::kFirstYearOfHigherRate - 1)),
                      high = number(estimate::ContributionRatePercent(estimate::kFirstYearOfHigherRate)),
                      from = number(estimate::kFirstYearOfHigherRate), months = number(estimate::kPayoutMonths);
    const std::pair<const char *, std::vector<std::string>> pages[] = {
        {"packaging/pension-estimate-cli.1",
         {"retirement at " + man + " for a man and " + woman + " for a woman",
          "born in " + born + " or later: " + low + "\\ % of the yearly salary before " + from + " and " + high +
              "\\ % from " + from,
          "divided over " + months + " months"}},
        {"packaging/pension-estimate-cli.ru.1",
         {"пенсионный возраст \\(em " + man + " для мужчины и " + woman + " для женщины",
          "родившихся в " + born + "\\ году и позже: " + low + "\\ % годовой зарплаты до " + from + "\\ года и " +
              high + "\\ % с " + from + "\\ года",
          "делённые на " + months + " месяцев"}}};
    for (const auto &[file, wants] : pages) {
        std::ifstream in(std::string(CLI_SOURCE_DIR) + "/" + file);
        ASSERT_TRUE(in) << file;
        std::string page(std::istreambuf_iterator<char>(in), {});
        // groff's line breaks are spaces to a reader.
        std::replace(page.begin(), page.end(), '\n', ' ');
        for (const std::string &want : wants)
            EXPECT_NE(page.find(want), std::string::npos) << file << ": " << want;
    }
}

// Each manual's OUTPUT lists the columns in the order the program writes
// them, the programme's included; a batch writes line, then the same.
TEST(Process, manualListsTheColumnsInTheProgramsOrder)
{
    const std::string heading = [] {
        const std::string out = clitest::run({"--format", "csv", "--pds"}).out;
        return out.substr(0, out.find('\n'));
    }();
    for (const auto &[file, output] : {std::pair{"packaging/pension-estimate-cli.1", ".SH OUTPUT"},
                                       std::pair{"packaging/pension-estimate-cli.ru.1", ".SH ВЫВОД"}}) {
        std::ifstream in(std::string(CLI_SOURCE_DIR) + "/" + file);
        ASSERT_TRUE(in) << file;
        const std::string manual(std::istreambuf_iterator<char>(in), {});
        const std::size_t from = manual.find(output), to = manual.find(".SH", from + 1);
        ASSERT_NE(from, std::string::npos) << file;
        const std::string section = manual.substr(from, to - from);
        std::size_t at = 0;
        for (std::size_t start = 0, end; start <= heading.size(); start = end + 1) {
            end = std::min(heading.find(',', start), heading.size());
            const std::string column = "\\fB" + heading.substr(start, end - start) + "\\fR";
            at = section.find(column, at);
            ASSERT_NE(at, std::string::npos) << file << ": " << column << " missing, or out of the program's order";
        }
    }
    const std::string batch = clitest::run({"--batch", "-", "--pds"}, "born,sex,made,salary,indexation,yield\n").out;
    EXPECT_EQ(batch, "line," + heading + "\n");
}

// Messages in the reader's language, the output the same byte for byte
// whatever the locale.
// Whether the system has the Russian locale and the build its catalogue.
bool russianAvailable()
{
    const std::string catalogue = std::string(CLI_PROGRAM).substr(0, std::string(CLI_PROGRAM).rfind('/')) +
                                  "/locale/ru/LC_MESSAGES/pension-estimate-cli.mo";
    locale_t russian = newlocale(LC_ALL_MASK, "ru_RU.UTF-8", locale_t{});
    if (russian)
        freelocale(russian);
    return russian && std::ifstream(catalogue);
}

TEST(Process, messagesInTheReadersLanguageOutputInNone)
{
    if (!russianAvailable())
        GTEST_SKIP() << "no ru_RU.UTF-8 locale, or no catalogue (msgfmt)";
    // Of this process alone: another build's tests may run beside these.
    const std::string path = testing::TempDir() + "messages-" + std::to_string(getpid()) + ".csv";
    std::ofstream(path, std::ios::binary) << kHeader + kGood + "1950,x,15,15,8,8,2005\n,m,15,15,8,8,2005\nx\n";
    const std::vector<std::vector<std::string>> runs = {
        {"--batch", path},
        {"--batch", path, "--format", "jsonl", "--separator", ","},
        {"--year", "2005", "--pds", "--ledger"},
        {"--year", "2005", "--format", "csv", "--separator", ","},
        {"--year", "2005", "--format", "json", "--ledger"},
        {"--batch", path, "--pds", "--income", "90 000"},
        {"--year", "2005", "--format", "json", "--pds", "--move", "да", "--points", "54,321", "--record", "20"},
        {"--year", "2005", "--rules", "in-force", "--savings", "312 456,78", "--points", "54.321"}};
    for (const auto &args : runs) {
        const Child c = runCli(args, {.locale = {"LANG=C"}});
        for (const char *ru : {"LANG=ru_RU.UTF-8", "LC_ALL=ru_RU.UTF-8", "LC_MESSAGES=ru_RU.UTF-8"}) {
            const Child r = runCli(args, {.locale = {ru}});
            EXPECT_EQ(r.status, c.status) << ru;
            EXPECT_TRUE(r.out == c.out) << ru << " " << args[0];
        }
    }
    const Child batch = runCli({"--batch", path}, {.locale = {"LANG=ru_RU.UTF-8"}});
    EXPECT_EQ(batch.err, path + ":3: sex \"x\": пол — m или f (м или ж)\n" + path + ":4: born: ячейка пустая\n" + path +
                             ":5: 1 поле, а в заголовке 7\n" + path + ": 4 строки: записано 1, отклонено 3\n");
    EXPECT_EQ(runCli({"--born", "1970", "--born", "1971"}, {.locale = {"LANG=ru_RU.UTF-8"}}).err,
              "--born указан дважды: укажите один раз\n");
    EXPECT_EQ(runCli({"--batch", "/nonexistent/people.csv"}, {.locale = {"LANG=ru_RU.UTF-8"}}).err,
              "/nonexistent/people.csv: Нет такого файла или каталога\n");
    // English where the locale is English, or none.
    EXPECT_EQ(runCli({"--born", "1970", "--born", "1971"}, {.locale = {"LANG=C"}}).err,
              "--born is given twice: give it once\n");
    std::remove(path.c_str());
}

// --help in the reader's language: every option described in Russian, the
// footer's figures filled, the descriptions in one column of characters (a
// Russian value name is two bytes a letter) and 80 columns at most; English
// under any other locale, the same as without one.
TEST(Process, helpInTheReadersLanguage)
{
    if (!russianAvailable())
        GTEST_SKIP() << "no ru_RU.UTF-8 locale, or no catalogue (msgfmt)";
    const Child ru = runCli({"--help"}, {.locale = {"LANG=ru_RU.UTF-8"}});
    EXPECT_EQ(ru.status, 0);
    const std::string english = clitest::run({"--help"}).out;
    for (const char *c : {"LANG=C", "LANG=en_GB.UTF-8", "LC_ALL=C"})
        EXPECT_EQ(runCli({"--help"}, {.locale = {c}}).out, english) << c;
    EXPECT_NE(ru.out, english);
    for (const char *told :
         {"Запуск: pension-estimate-cli [ПАРАМЕТРЫ]", "Параметры:", "  --born ГОД", "для женщины 1957..2005",
          "пенсионный возраст — 60 для мужчины и 55 для женщины", "делённые на 228 месяцев", "13, 15, 18, 20 или 22",
          "Код выхода:", "  3  не удалось записать в стандартный вывод", "sum_payment, liability, pension", "код 141"})
        EXPECT_NE(ru.out.find(told), std::string::npos) << told;
    for (const char *left : {"Usage", "OPTIONS", "Options:", "(default", "allowed", "The model", "Exit status"})
        EXPECT_EQ(ru.out.find(left), std::string::npos) << left;
    EXPECT_EQ(ru.out.find("{{"), std::string::npos);
    EXPECT_EQ(ru.out.find('~'), std::string::npos);
    // Characters, not bytes, to a position.
    const auto column = [](std::string_view s) {
        return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    };
    std::size_t options = 0;
    std::istringstream lines(ru.out);
    bool inOptions = false;  // from the options' heading to the blank line after them
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(column(line), 80u) << line;
        inOptions = line == "Параметры:" || (inOptions && !line.empty());
        if (!inOptions || line.rfind("  -", 0) != 0)
            continue;
        ++options;
        const std::size_t gap = line.find("  ", 2), description = line.find_first_not_of(' ', gap);
        ASSERT_NE(description, std::string::npos) << line;
        EXPECT_EQ(column(std::string_view(line).substr(0, description)), 30u) << line;
        // Cyrillic: a lead byte of U+0400..U+04FF.
        EXPECT_TRUE(std::any_of(line.begin() + static_cast<std::ptrdiff_t>(description), line.end(), [](char c) {
            return c == '\xD0' || c == '\xD1';
        })) << line;
    }
    // Every option is there: as many as in English.
    std::size_t englishOptions = 0;
    const std::string englishList = english.substr(0, english.find("\n\n", english.find("Options:")));
    for (std::size_t at = 0; (at = englishList.find("\n  -", at)) != std::string::npos; ++at)
        ++englishOptions;
    EXPECT_EQ(options, englishOptions);
}

}  // namespace
