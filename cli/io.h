// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the command line reads and writes: file descriptors in the program,
// strings in the tests. Every failure is an exception carrying errno, so no
// write can fail unseen and no error is reported as success.

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

class Source {
public:
    virtual ~Source() = default;
    // Up to `size` bytes, 0 at the end; throws ReadError.
    virtual std::size_t read(char *data, std::size_t size) = 0;
    // Whether the next read would wait for input that is not there yet (a
    // pipe or a terminal): the moment to show what has been written so far.
    virtual bool wouldWait() { return false; }
};

struct ReadError {
    int error;
};

class Sink {
public:
    virtual ~Sink() = default;
    // Writes all of `bytes` or throws WriteError.
    virtual void write(std::string_view bytes) = 0;
    // "standard output", "standard error": for the message when a write fails.
    virtual std::string_view what() const = 0;
};

// A write to standard output or standard error failed (ENOSPC, EBADF, EPIPE...).
struct WriteError {
    const Sink *sink;
    int error;
};

class FdSource : public Source {
public:
    explicit FdSource(int fd) : m_fd(fd) {}
    std::size_t read(char *data, std::size_t size) override;
    bool wouldWait() override;

private:
    int m_fd;
};

class FdSink : public Sink {
public:
    FdSink(int fd, std::string_view what) : m_fd(fd), m_what(what) {}
    void write(std::string_view bytes) override;
    std::string_view what() const override { return m_what; }

private:
    int m_fd;
    std::string_view m_what;
};

// The system's text for an errno value.
std::string errorText(int error);

}  // namespace cli
