// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// pension-estimate-cli: the estimate from the command line, one person at a
// time or a CSV batch streamed row by row. Pure standard C++ over the estimate
// core; no Qt. Written as a function over streams so that tests run it in
// process.

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

// Exit codes: 0 done; 1 a batch had bad rows (the good ones were written);
// 2 bad usage, an unreadable file or a batch header without a needed column.
// `args` are the arguments after the program's name; `currentYear` is the
// default of --year.
int Run(const std::vector<std::string> &args, std::istream &in, std::ostream &out, std::ostream &err,
        int currentYear);

}  // namespace cli
