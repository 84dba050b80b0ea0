// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/application.h"

#include "controls/form.h"
#include "controls/showcommand.h"

#include <QFont>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>

#include <exception>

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
