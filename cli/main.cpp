// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli.h"
#include "cli/i18n.h"

#include <cerrno>
#include <ctime>

#include <fcntl.h>

int main(int argc, char *argv[])
{
    // A standard stream that was closed stays unusable: /dev/null opened the
    // wrong way round takes its number, so a file opened later can't, and a
    // write there fails as it would have.
    if (fcntl(0, F_GETFD) < 0 && errno == EBADF)
        open("/dev/null", O_WRONLY);
    for (int fd : {1, 2})
        if (fcntl(fd, F_GETFD) < 0 && errno == EBADF)
            open("/dev/null", O_RDONLY);

    cli::UseReadersLanguage();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    cli::FdSource in(0);
    cli::FdSink out(1, "standard output"), err(2, "standard error");
    return cli::Run(std::vector<std::string>(argv + 1, argv + argc), in, out, err, local.tm_year + 1900);
}
