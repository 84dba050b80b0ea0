// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A CSV batch, streamed: rows are read, checked, computed and written one at a
// time. Memory stays bounded whatever the input: a record may be at most
// kLongestRecord bytes, and nothing longer is ever held.

#include "cli/io.h"
#include "estimate/estimate.h"
#include "estimate/separator.h"

#include <cstddef>
#include <string>

namespace cli {

inline constexpr std::size_t kLongestRecord = 1 << 20;
inline constexpr const char *kLongestRecordText = "1 MiB";

enum class BatchFormat { Csv, JsonLines };

struct BatchOptions {
    // The year and the inflation of rows that don't give them.
    estimate::EstimateInputs defaults;
    estimate::EstimateRules rules;  // of rows that don't choose them
    estimate::DecimalSeparator separator;
    char delimiter = 0;       // ',', ';' or '\t'; 0: found from the header line
    BatchFormat format = BatchFormat::Csv;
    long maxErrors = 0;       // stop after this many rejected rows; 0: never
    bool quiet = false;       // no closing summary
};

// Batch exit statuses, as the program's.
inline constexpr int kExitDone = 0;
inline constexpr int kExitRejected = 1;   // rows were rejected; every other row was written
inline constexpr int kExitUnusable = 2;   // bad usage, or a batch that can't be read or was given up
inline constexpr int kExitOutput = 3;     // standard output or standard error could not be written

// Reads CSV (RFC 4180; see TextReader for the encodings) whose header names
// born, sex, made, salary, indexation, yield in any order, in any case and with
// spaces around, and optionally year, inflation and rules (an empty cell there
// keeps the default); other columns are ignored. Lines end in
// LF, CRLF or CR, mixed as they come; blank lines and rows of empty cells are
// skipped. Writes one row per good row, led by its line; reports each bad row
// on `err` as NAME:LINE: message (LINE is the physical line where the row
// starts) and goes on. Returns kExitDone, kExitRejected or kExitUnusable;
// a failed write throws WriteError out of it.
int RunBatch(Source &in, const std::string &name, Sink &out, Sink &err, const BatchOptions &options);

}  // namespace cli
