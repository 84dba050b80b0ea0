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

QByteArray ledgerCsv(const std::vector<QStringList> &lines, QChar delimiter)
{
    QByteArray out("\xEF\xBB\xBF");
    for (const QStringList &line : lines) {
        QStringList fields;
        for (QString field : line) {
            if (field.contains(delimiter) || field.contains(QLatin1Char('"')) || field.contains(QLatin1Char('\n')) ||
                field.contains(QLatin1Char('\r')))
                field = QLatin1Char('"') + field.replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
            fields << field;
        }
        out += fields.join(delimiter).toUtf8() + "\r\n";
    }
    return out;
}

QChar csvDelimiterFor(char32_t decimalSeparator)
{
    return decimalSeparator == U',' ? QLatin1Char(';') : QLatin1Char(',');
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
