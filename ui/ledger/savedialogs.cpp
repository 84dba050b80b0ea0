// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/savedialogs.h"

#include "ui/ledger/ledgerdocument.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QMessageBox>
#include <QPdfWriter>
#include <QScreen>
#include <QStandardPaths>
#include <QTreeView>

#include <iterator>

namespace {

// Qt 6.4's Russian texts miss two things in its own file dialog: the type of
// a folder ("Folder": the Qt 6 context QAbstractFileIconProvider is not in
// qtbase_ru.qm) and the sizes ("2,93 KiB": the locale data has no Russian
// names for binary units, and "833 байты" has no plural). This puts them
// right in the dialogs opened here.
class RussianFileTexts : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role == Qt::DisplayRole && files) {
            const QModelIndex source = mapToSource(index);
            if (index.column() == 1 && !files->isDir(source))
                return russianFileSize(files->size(source));
            if (index.column() == 2 && files->isDir(source))
                return QStringLiteral("Папка");
        }
        return QIdentityProxyModel::data(index, role);
    }
};

}  // namespace

QString russianFileSize(qint64 bytes)
{
    if (bytes < 1024) {
        const qint64 tens = bytes % 100, ones = bytes % 10;
        const bool few = ones >= 2 && ones <= 4 && (tens < 12 || tens > 14);
        return QStringLiteral("%1\u00A0%2").arg(bytes).arg(few ? QStringLiteral("байта") : QStringLiteral("байт"));
    }
    static const char *const kUnits[] = {"КБ", "МБ", "ГБ", "ТБ", "ПБ", "ЭБ"};
    double size = static_cast<double>(bytes) / 1024;
    int unit = 0;
    // 1023,96 КБ would read as "1024,0 КБ": the next unit from where one decimal rounds up to 1024.
    while (size >= 1023.95 && unit + 1 < static_cast<int>(std::size(kUnits))) {
        size /= 1024;
        ++unit;
    }
    return QLocale(QLocale::Russian, QLocale::Russia).toString(size, 'f', 1) + QChar(0x00A0) +
           QString::fromUtf8(kUnits[unit]);
}

SaveDialogs::SaveDialogs(QWidget *window, QString title) : m_window(window), m_title(std::move(title)) {}

QString SaveDialogs::folder() const
{
    if (!m_lastFolder.isEmpty())
        return m_lastFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

void SaveDialogs::savedTo(const QString &path) { m_lastFolder = QFileInfo(path).absolutePath(); }

QString SaveDialogs::choose(const QString &title, const QString &name, const QString &suffix, const QString &filter)
{
    const QString suggested = QDir(folder()).filePath(name);
    QString path;
    if (m_chooseFile) {
        path = m_chooseFile(title, suggested, filter);
    } else {
        QFileDialog dialog(m_window, title, suggested, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(suffix);
        dialog.setProxyModel(new RussianFileTexts(&dialog));
        // Wide enough, and the detail view's size, type and date whole.
        dialog.resize(QSize(820, 520).boundedTo(m_window->screen()->availableGeometry().size()));
        for (QTreeView *details : dialog.findChildren<QTreeView *>()) {
            QHeaderView *header = details->header();
            header->setStretchLastSection(false);
            header->setSectionResizeMode(0, QHeaderView::Stretch);
            for (int column = 1; column < header->count(); ++column)
                header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
        if (dialog.exec() == QDialog::Accepted)
            path = dialog.selectedFiles().value(0);
    }
    if (!path.isEmpty())
        savedTo(path);
    return path;
}

QString asReason(QString reason)
{
    reason = reason.trimmed();
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    if (reason.size() > 1 && reason[0].isUpper() && reason[1].isLower())
        reason[0] = reason[0].toLower();
    return reason;
}

void SaveDialogs::save(const QString &path, const std::function<bool(const QString &, QString *)> &save)
{
    const bool existed = QFileInfo(path).isFile();
    QString error;
    if (save(path, &error))
        return;
    QMessageBox::warning(m_window, m_title,
                         QStringLiteral("Файл не сохранён:\n%1\n\nПричина: %2.\n\n%3")
                             .arg(QDir::toNativeSeparators(path), asReason(error),
                                  existed ? QStringLiteral("Прежний файл с этим именем не изменён.")
                                          : QStringLiteral("Ничего не записано.")));
}

bool writePdf(QIODevice &out, const LedgerDocument &document, const QString &title, const QPageRanges &pages)
{
    QPdfWriter pdf(&out);
    pdf.setResolution(LedgerDocument::kDotsPerInch);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("pension-estimate"));
    return document.paint(&pdf, pages);
}
