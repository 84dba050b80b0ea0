// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ledger's table as text for the clipboard, and the all-or-nothing write
// that every save goes through.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QIODevice;

// Tab-separated lines: what a spreadsheet pastes as a table.
QString ledgerTsv(const std::vector<QStringList> &lines);

// Writes through a temporary file in the same folder, renamed over `path` only
// when everything was written: a failure (no permission, a full disk) leaves
// no half-written file under that name. On failure returns false and says why.
bool writeAtomically(const QString &path, const std::function<bool(QIODevice &)> &write, QString *error);
