// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/report.h"
#include "cli/i18n.h"

#include "cli/cli.h"

namespace cli {
namespace {

constexpr std::size_t kOutputBlock = 64 * 1024;
constexpr auto kFlushInterval = std::chrono::seconds(1);

}  // namespace

Report::Report(std::string name, Sink &out, Sink &err, long maxErrors, bool quiet)
    : m_name(std::move(name)), m_out(out), m_err(err), m_maxErrors(maxErrors), m_quiet(quiet)
{
}

void Report::written()
{
    ++m_written;
    if (m_rows.size() >= kOutputBlock)
        flush();
}

std::string Report::at(long line, const std::string &what) const
{
    return m_name + ":" + std::to_string(line) + ": " + what;
}

void Report::reject(long line, const std::string &what)
{
    ++m_rejected;
    message(at(line, what));
    if (m_maxErrors > 0 && m_rejected >= m_maxErrors) {
        flush();
        giveUp(at(line, trn("given up after %n rejected row (--max-errors)",
                             "given up after %n rejected rows (--max-errors)", m_rejected)));
    }
}

void Report::giveUp(const std::string &why)
{
    m_stopped = true;
    message(why);
}

// A message leaves in a block with the rows: a write per message would cost a
// bad row more than its checking.
void Report::message(const std::string &text)
{
    m_messages += text;
    m_messages += '\n';
    if (m_messages.size() >= kOutputBlock)
        flush();
}

bool Report::secondPassed() const { return std::chrono::steady_clock::now() - m_lastFlush >= kFlushInterval; }

// Messages first: when the output fails, what was said about the rows is not
// lost with it.
void Report::flush()
{
    if (!m_messages.empty())
        m_err.write(m_messages);
    m_messages.clear();
    if (!m_rows.empty())
        m_out.write(m_rows);
    m_rows.clear();
    m_lastFlush = std::chrono::steady_clock::now();
}

int Report::finish(bool summary)
{
    if (summary && !m_quiet)
        message(m_name + ": " +
                trn("%n row: %1 written, %2 rejected", "%n rows: %1 written, %2 rejected", m_written + m_rejected,
                    {std::to_string(m_written), std::to_string(m_rejected)}));
    flush();
    if (m_stopped)
        return kExitUnusable;
    return m_rejected ? kExitRejected : kExitDone;
}

}  // namespace cli
