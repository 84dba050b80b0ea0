// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a batch says: its rows, gathered into blocks; its messages, each one
// line and never split between writes; --max-errors; the closing summary; and
// the exit status.

#include "cli/io.h"

#include <chrono>
#include <string>

namespace cli {

class Report {
public:
    // `name` as every message shows it (escaped); `maxErrors` 0: never give up.
    Report(std::string name, Sink &out, Sink &err, long maxErrors, bool quiet);

    // The rows not yet written, for a row to be appended to.
    std::string &rows() { return m_rows; }
    // A row was appended.
    void written();
    // A row rejected: NAME:LINE: what. Gives the batch up at --max-errors.
    void reject(long line, const std::string &what);
    // Ends the batch with the message.
    void giveUp(const std::string &why);
    // A message at the file's line, NAME:LINE: what.
    std::string at(long line, const std::string &what) const;
    const std::string &name() const { return m_name; }
    bool stopped() const { return m_stopped; }

    // Writes what is held when the reader would wait or a second has passed;
    // asks the reader only when something is held.
    template <class WouldWait>
    void flushIfDue(WouldWait wouldWait)
    {
        if ((!m_rows.empty() || !m_messages.empty()) && (wouldWait() || secondPassed()))
            flush();
    }
    void flush();
    // The summary (when `summary` and not quiet), and the exit status.
    int finish(bool summary);

private:
    void message(const std::string &text);
    bool secondPassed() const;

    const std::string m_name;
    Sink &m_out;
    Sink &m_err;
    const long m_maxErrors;
    const bool m_quiet;
    std::string m_rows;      // rows not yet written
    std::string m_messages;  // messages not yet written
    std::chrono::steady_clock::time_point m_lastFlush = std::chrono::steady_clock::now();
    long m_written = 0, m_rejected = 0;
    bool m_stopped = false;
};

}  // namespace cli
