// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TApplication: the application object. Creating it sets the classic look
// (the "Windows" style with its standard palette, font substitutes for the
// layouts' faces) and reads the decimal separator of the user's locale. It
// owns the windows, knows the main window (the first one made by CreateForm),
// and shows an error box for an exception escaping an event handler instead of
// ending the program.

#include "controls/form.h"

#include <QApplication>
#include <QPointer>

#include <functional>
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

    // The first code point of the locale's decimal separator; '.' when unknown.
    // Read at start and again on every locale change announced to the application.
    char32_t decimalSeparator() const { return m_separator; }
    static char32_t firstCodePoint(const QString &separator);
    // Where the separator is read from; the default asks the system locale.
    void setDecimalSeparatorReader(std::function<QString()> reader);

    bool notify(QObject *receiver, QEvent *e) override;

signals:
    void decimalSeparatorChanged(char32_t separator);

protected:
    bool event(QEvent *e) override;

private:
    void adopt(TForm *form);
    void readDecimalSeparator();

    std::function<QString()> m_separatorReader;
    char32_t m_separator = U'.';
    QPointer<TForm> m_mainForm;
    std::vector<QPointer<TForm>> m_forms;
};
