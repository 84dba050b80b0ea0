// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/io.h"

#include "cli/i18n.h"

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <unistd.h>

namespace cli {

std::size_t FdSource::read(char *data, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(m_fd, data, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throw ReadError{errno};
    }
}

bool FdSource::wouldWait()
{
    pollfd p{m_fd, POLLIN, 0};
    return ::poll(&p, 1, 0) == 0;
}

void FdSink::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = ::write(m_fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            throw WriteError{this, put < 0 ? errno : EIO};
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
}

std::string errorText(int error) { return systemErrorText(error); }

}  // namespace cli
