// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/application.h"

#include "controls/form.h"
#include "controls/showcommand.h"

#include <QFont>
#include <QLocale>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>

#include <exception>

namespace {

QString systemDecimalPoint() { return QLocale::system().decimalPoint(); }

}  // namespace

int startupShowCommand() { return SW_SHOWDEFAULT; }

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // The layouts name Windows faces. Liberation Sans has Arial's metrics, so
    // fixed-size captions fit as designed; DejaVu Sans, fontconfig's default
    // answer, is wider and would clip them.
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);

    if (QStyle *classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        setStyle(classic);
        setPalette(classic->standardPalette());
    }
    setDecimalSeparatorReader(systemDecimalPoint);
}

TApplication::~TApplication()
{
    for (const auto &form : m_forms)
        delete form.data();
}

void TApplication::adopt(TForm *form)
{
    m_forms.emplace_back(form);
    if (!m_mainForm) {
        m_mainForm = form;
        // Closing the main window ends the program, whatever else is open.
        connect(form, &TForm::closed, this, &TApplication::Terminate);
    }
}

int TApplication::Run()
{
    if (m_mainForm) {
        const Qt::WindowState state = windowStateForShowCommand(startupShowCommand());
        if (state == Qt::WindowMinimized) {
            m_mainForm->showMinimized();  // only the taskbar entry
        } else {
            m_mainForm->setWindowState(state);
            m_mainForm->show();
            m_mainForm->activateWindow();
        }
    }
    return exec();
}

void TApplication::Terminate() { quit(); }

char32_t TApplication::firstCodePoint(const QString &separator)
{
    const QList<uint> codePoints = separator.toUcs4();
    return codePoints.isEmpty() || codePoints[0] == 0 ? U'.' : char32_t(codePoints[0]);
}

void TApplication::setDecimalSeparatorReader(std::function<QString()> reader)
{
    m_separatorReader = std::move(reader);
    readDecimalSeparator();
}

void TApplication::readDecimalSeparator()
{
    const char32_t now = firstCodePoint(m_separatorReader ? m_separatorReader() : QString());
    if (now != m_separator) {
        m_separator = now;
        emit decimalSeparatorChanged(now);
    }
}

bool TApplication::event(QEvent *e)
{
    if (e->type() == QEvent::LocaleChange)
        readDecimalSeparator();
    return QApplication::event(e);
}

bool TApplication::notify(QObject *receiver, QEvent *e)
{
    try {
        return QApplication::notify(receiver, e);
    } catch (const std::exception &ex) {
        QMessageBox::critical(activeWindow(), applicationName(), QString::fromLocal8Bit(ex.what()));
    } catch (...) {
        QMessageBox::critical(activeWindow(), applicationName(), tr("Unknown error"));
    }
    return false;
}
