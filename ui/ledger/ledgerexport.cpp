// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/ledgerexport.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

using estimate::LedgerColumn;

std::vector<QStringList> ledgerLines(const LedgerPresentation &p, int firstRow, int lastRow, int firstColumn,
                                     int lastColumn)
{
    std::vector<QStringList> lines(1);
    for (int c = firstColumn; c <= lastColumn; ++c) {
        // In today's money the amounts' headings say so, as in the CSV.
        const LedgerColumn column = p.column(c);
        const bool amount = column != LedgerColumn::Year && column != LedgerColumn::Age;
        lines[0] << p.heading(column) +
                        (p.todaysMoney() && amount ? QStringLiteral(", ") + p.moneyCaption() : QString());
    }
    for (int r = firstRow; r <= lastRow; ++r) {
        QStringList cells;
        for (int c = firstColumn; c <= lastColumn; ++c)
            cells << p.cell(r, p.column(c), LedgerPresentation::Style::Plain);
        lines.push_back(cells);
    }
    return lines;
}

std::vector<QStringList> ledgerLines(const LedgerPresentation &p)
{
    return ledgerLines(p, 0, p.rowCount() - 1, 0, p.columnCount() - 1);
}

QString ledgerTsv(const std::vector<QStringList> &lines)
{
    QString out;
    for (const QStringList &line : lines)
        out += line.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return out;
}

namespace {

// Passes every write on to the file whole, or fails and keeps the reason. A
// writer that ignores results (QPdfWriter does) still can't lose a failure.
class CheckedWrites : public QIODevice {
public:
    explicit CheckedWrites(QFileDevice &file) : m_file(file) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool failed() const { return m_failed; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_failed)
            return -1;
        for (qint64 done = 0; done < size;) {
            // A short write is not an error yet; the next one gives the reason.
            const qint64 n = m_file.write(data + done, size - done);
            if (n <= 0) {
                m_failed = true;
                return -1;
            }
            done += n;
        }
        return size;
    }

private:
    QFileDevice &m_file;
    bool m_failed = false;
};

// Why the system won't let `path` be written, in words; "" when it will (or
// when it isn't there). Asked before QSaveFile, which says only that an
// existing file "is not writable" whatever the cause.
QString refusalOf(const QString &path)
{
    if (::access(QFile::encodeName(path).constData(), W_OK) == 0)
        return {};
    switch (errno) {
    case ENOENT:
        return {};
    case EROFS:
        return QStringLiteral("файловая система доступна только для чтения");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав на запись в «%1»").arg(QDir::toNativeSeparators(path));
    default:
        return QString::fromLocal8Bit(std::strerror(errno));
    }
}

QString reasonOf(const QFileDevice &file, const QString &fallback)
{
    const QString reason = file.error() == QFileDevice::NoError ? QString() : file.errorString();
    return reason.isEmpty() || reason == QLatin1String("Unknown error") ? fallback : reason;
}

}  // namespace

bool saveAtomically(const QString &path, const std::function<bool(QIODevice &)> &write, QString *error)
{
    // The cases a person can fix, named in words rather than by the system.
    const QFileInfo target(path);
    if (target.isDir()) {
        *error = QStringLiteral("под этим именем уже есть папка");
        return false;
    }
    if (!target.absoluteDir().exists()) {
        *error = QStringLiteral("папки «%1» нет").arg(QDir::toNativeSeparators(target.absolutePath()));
        return false;
    }

    // The file is replaced by one written beside it, so the folder must take
    // a new file as well.
    QString refusal = target.exists() ? refusalOf(path) : QString();
    if (refusal.isEmpty())
        refusal = refusalOf(target.absolutePath());
    if (!refusal.isEmpty()) {
        *error = refusal;
        return false;
    }

    QSaveFile file(path);
    // Unbuffered: each write reaches the system at once and is answered.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = reasonOf(file, QStringLiteral("файл не открылся для записи"));
        return false;
    }
    CheckedWrites checked(file);
    const bool written = write(checked) && !checked.failed();
    if (!written || !file.flush() || file.error() != QFileDevice::NoError) {
        *error = reasonOf(file, QStringLiteral("записать файл не удалось"));
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = reasonOf(file, QStringLiteral("не удалось заменить файл записанным"));
        return false;
    }
    return true;
}
