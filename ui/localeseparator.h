// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The decimal separator of the user's locale, for the amounts the window
// shows: read when made and again whenever the application hears of a change
// of the regional settings. A separator the amounts can't use is taken as the
// point.

#include "estimate/separator.h"

#include <QObject>
#include <QString>

#include <functional>

class LocaleSeparator : public QObject {
    Q_OBJECT
public:
    explicit LocaleSeparator(QObject *parent = nullptr);

    estimate::DecimalSeparator current() const { return m_current; }
    // Where the locale's text is read from; the default asks the system locale.
    // Reads it at once.
    void setReader(std::function<QString()> reader);

signals:
    void changed(char32_t codePoint);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void read();

    std::function<QString()> m_reader;
    estimate::DecimalSeparator m_current;
};
