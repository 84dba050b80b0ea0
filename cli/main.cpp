// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli.h"

#include <ctime>
#include <iostream>

int main(int argc, char *argv[])
{
    std::ios::sync_with_stdio(false);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return cli::Run(std::vector<std::string>(argv + 1, argv + argc), std::cin, std::cout, std::cerr,
                    local.tm_year + 1900);
}
