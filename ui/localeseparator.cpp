// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/localeseparator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

LocaleSeparator::LocaleSeparator(QObject *parent) : QObject(parent)
{
    // The application hears of locale changes first; so do we.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
    setReader([] { return QLocale::system().decimalPoint(); });
}

void LocaleSeparator::setReader(std::function<QString()> reader)
{
    m_reader = std::move(reader);
    read();
}

void LocaleSeparator::read()
{
    // The first code point: a locale's separator is one character.
    const QList<uint> codePoints = m_reader().toUcs4();
    const estimate::DecimalSeparator now =
        codePoints.isEmpty() ? estimate::DecimalSeparator{}
                             : estimate::DecimalSeparator::FromCodePoint(codePoints[0]).value_or(estimate::DecimalSeparator{});
    if (now != m_current) {
        m_current = now;
        emit changed(now.codePoint());
    }
}

bool LocaleSeparator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
        read();
    return false;
}
