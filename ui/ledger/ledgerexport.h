// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ledger's table as text for the clipboard and as a CSV file, and the
// all-or-nothing write that every save goes through.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QIODevice;

// Tab-separated lines: what a spreadsheet pastes as a table.
QString ledgerTsv(const std::vector<QStringList> &lines);

// RFC 4180 in UTF-8 with a byte-order mark (Russian spreadsheets read a file
// without one as Windows-1251): CRLF line ends, a field quoted when it holds
// the delimiter, a quote or a line break.
QByteArray ledgerCsv(const std::vector<QStringList> &lines, QChar delimiter);

// "," normally; ";" when amounts are written with a decimal comma, as Russian
// spreadsheets expect.
QChar csvDelimiterFor(char32_t decimalSeparator);

// Writes through a temporary file in the same folder, renamed over `path` only
// when everything was written: a failure (no permission, a full disk) leaves
// no half-written file under that name. On failure returns false and says why.
bool writeAtomically(const QString &path, const std::function<bool(QIODevice &)> &write, QString *error);
