// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// pension-estimate-cli: the estimate from the command line, one person at a
// time or a CSV batch streamed row by row. Pure standard C++ over the estimate
// core; no Qt. Written as a function over a source and two sinks so that tests
// run it in process.

#include "cli/io.h"

#include <string>
#include <vector>

namespace cli {

// The exit statuses.
inline constexpr int kExitDone = 0;
inline constexpr int kExitRejected = 1;  // a batch had rejected rows; every other row was written
inline constexpr int kExitUnusable = 2;  // bad usage, or a batch that can't be read or was given up
inline constexpr int kExitOutput = 3;    // standard output or standard error could not be written

// Runs the program; returns its exit status. `args` are the
// arguments after the program's name; `currentYear` is the default of --year.
// A batch file is opened by name; `in` is read for "--batch -".
int Run(const std::vector<std::string> &args, Source &in, Sink &out, Sink &err, int currentYear);

}  // namespace cli
