// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ledger's table as text for the clipboard, made from the presentation's
// numbers in plain form (no grouping: what a spreadsheet reads as numbers),
// and the all-or-nothing write that every save goes through. (The CSV file is
// the core's writer's.)

#include "ui/ledger/ledgerpresentation.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QIODevice;

// The heading row, then rows [firstRow, lastRow] x [firstColumn, lastColumn].
std::vector<QStringList> ledgerLines(const LedgerPresentation &p, int firstRow, int lastRow, int firstColumn,
                                     int lastColumn);
std::vector<QStringList> ledgerLines(const LedgerPresentation &p);

// Tab-separated lines: what a spreadsheet pastes as a table.
QString ledgerTsv(const std::vector<QStringList> &lines);

// Writes `path` all or nothing: through a temporary file in the same folder,
// renamed over `path` only when every byte was written and flushed. Every
// write is checked (a short write is retried until the system gives its
// reason), and so is the flush before the rename: Qt 6.4's QSaveFile::commit
// renames even when its own final flush failed, which on a full disk put an
// empty file in place of the old one. On failure `path` is as it was, nothing
// else is left behind, and `error` says why in Russian.
bool saveAtomically(const QString &path, const std::function<bool(QIODevice &)> &write, QString *error);
