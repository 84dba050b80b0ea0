// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/ledgerexport.h"

#include <QSaveFile>

QString ledgerTsv(const std::vector<QStringList> &lines)
{
    QString out;
    for (const QStringList &line : lines)
        out += line.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return out;
}

bool writeAtomically(const QString &path, const std::function<bool(QIODevice &)> &write, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    if (!write(file)) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
