// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A CSV batch, streamed: rows are read, checked, computed and written one at a
// time. Memory stays bounded whatever the input: a record may be at most
// kLongestRecord bytes, and nothing longer is ever held.

#include "cli/cli.h"
#include "cli/fields.h"
#include "cli/io.h"
#include "cli/records.h"
#include "estimate/estimate.h"
#include "estimate/separator.h"

#include <cstddef>
#include <string>

namespace cli {

enum class BatchFormat { Csv, JsonLines };

struct BatchOptions {
    // The year and the inflation of rows that don't give them.
    Entries defaults;
    RulesKey rules;  // of rows that don't choose them
    bool withPds = false;           // the comparison with the programme, and its columns read
    estimate::DecimalSeparator separator;
    char delimiter = 0;       // ',', ';' or '\t'; 0: found from the header line
    BatchFormat format = BatchFormat::Csv;
    long maxErrors = 0;       // stop after this many rejected rows; 0: never
    bool quiet = false;       // no closing summary
};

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
