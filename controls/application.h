// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TApplication: the application object. Creating it sets the classic look
// (the "Windows" style with its standard palette, font substitutes for the
// layouts' faces). It owns the windows, knows the main window (the first one
// made by CreateForm), and shows an error box for an exception escaping an
// event handler instead of ending the program.

#include "controls/form.h"

#include <QApplication>
#include <QPointer>

#include <vector>

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;
    // The application object; null when there is none, or it is not ours.
    static TApplication *instance() { return qobject_cast<TApplication *>(QCoreApplication::instance()); }

    void Initialize() {}

    // Constructs a window owned by the application; the first becomes the main window.
    template <typename Form>
    Form *CreateForm()
    {
        auto *form = new Form;
        adopt(form);
        return form;
    }
    TForm *MainForm() const { return m_mainForm; }

    // Shows the main window in the state the start-up show command asks for,
    // then runs the message loop until Terminate() or the main window closes
    // (its closed() signal).
    int Run();
    void Terminate();

    bool notify(QObject *receiver, QEvent *e) override;

private:
    void adopt(TForm *form);
    QPointer<TForm> m_mainForm;
    std::vector<QPointer<TForm>> m_forms;
};
