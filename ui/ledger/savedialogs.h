// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Saving from the ledger window: the file dialog (where it opens, the name it
// suggests), the message when a save fails, and the one PDF writer that both
// "Сохранить PDF" and printing to a file go through.

#include <QPageRanges>
#include <QString>

#include <functional>

class LedgerDocument;
class QIODevice;
class QWidget;

// A reason as the message's sentence takes it after "Причина:": the system's
// and Qt's capitalised words lowered as the program's own ("Нет места на
// устройстве." -> "нет места на устройстве"), an abbreviation kept ("PDF …"),
// no full stop of its own.
QString asReason(QString reason);

class SaveDialogs {
public:
    // The dialogs and messages are `window`'s, titled with `title`.
    SaveDialogs(QWidget *window, QString title);

    // The save dialogs; tests answer them with a path ("" cancels).
    using FileChooser =
        std::function<QString(const QString &title, const QString &suggestedPath, const QString &filter)>;
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

    // Where the next save dialog opens: Documents at first, then the folder
    // last saved to.
    QString folder() const;
    void savedTo(const QString &path);

    // A path to save to, "" when cancelled; `name` is the suggested file name.
    QString choose(const QString &title, const QString &name, const QString &suffix, const QString &filter);
    // Saves with `save` and says why when it fails.
    void save(const QString &path, const std::function<bool(const QString &, QString *)> &save);

private:
    QWidget *m_window;
    QString m_title;
    FileChooser m_chooseFile;
    QString m_lastFolder;
};

// A file's size as the save dialog shows it: "833 байта", "1 байт", "2,9 КБ".
QString russianFileSize(qint64 bytes);

// The document (only `pages` where given) as a PDF onto `out`, with its title.
bool writePdf(QIODevice &out, const LedgerDocument &document, const QString &title, const QPageRanges &pages = {});
