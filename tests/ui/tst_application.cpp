// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The application object: the start-up show command, Run() with its main
// window (shown normal and active; its closing ends the loop), and an
// exception that escapes an event handler (shown in an error box; the program
// goes on).

#include "controls/showcommand.h"
#include "testmain.h"

#include <QMessageBox>
#include <QTimer>

#include <stdexcept>

namespace {

class Throwing : public QObject {
protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("handler failed");
        return QObject::event(e);
    }
};

}  // namespace

class TestApplication : public QObject {
    Q_OBJECT
private slots:
    void showCommandToWindowState_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("state");
        QTest::newRow("SW_SHOWMAXIMIZED") << int(SW_SHOWMAXIMIZED) << int(Qt::WindowMaximized);
        QTest::newRow("SW_SHOWMINNOACTIVE") << int(SW_SHOWMINNOACTIVE) << int(Qt::WindowMinimized);
        // Other minimising commands keep the designed normal state.
        QTest::newRow("SW_SHOWMINIMIZED") << int(SW_SHOWMINIMIZED) << int(Qt::WindowNoState);
        QTest::newRow("SW_MINIMIZE") << int(SW_MINIMIZE) << int(Qt::WindowNoState);
        QTest::newRow("SW_SHOWNORMAL") << int(SW_SHOWNORMAL) << int(Qt::WindowNoState);
        QTest::newRow("SW_SHOWDEFAULT") << int(SW_SHOWDEFAULT) << int(Qt::WindowNoState);
        QTest::newRow("SW_HIDE") << int(SW_HIDE) << int(Qt::WindowNoState);
        QTest::newRow("out of range") << 99 << int(Qt::WindowNoState);
    }
    void showCommandToWindowState()
    {
        QFETCH(int, command);
        QFETCH(int, state);
        QCOMPARE(int(windowStateForShowCommand(command)), state);
    }

    void escapedExceptionIsShownAndTheLoopGoesOn()
    {
        Throwing thrower;
        QString shown;
        // Answer the error box as a person would, once it is up.
        QTimer closer;
        closer.callOnTimeout([&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        closer.start(20);
        bool after = false;
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QTimer::singleShot(0, [&] { after = true; });
        QTRY_VERIFY_WITH_TIMEOUT(after && !shown.isEmpty(), 5000);
        QCOMPARE(shown, QString("handler failed"));
    }

    // Linux hands a process no show command: Run() shows the main window
    // normal, and the loop ends when that window closes, whatever else is
    // open. Last: an ended loop stays ended for the rest of the process.
    void runShowsTheMainWindowAndEndsWithIt()
    {
        auto *app = TApplication::instance();
        QVERIFY(app);
        QVERIFY(!app->MainForm());
        TForm *main = app->CreateForm<TForm>();
        TForm *other = app->CreateForm<TForm>();
        QCOMPARE(app->MainForm(), main);
        other->show();
        bool shown = false, normal = false;
        QTimer::singleShot(0, [&] {
            shown = main->isVisible();
            normal = main->windowState() == Qt::WindowNoState;
            QVERIFY(other->isVisible());  // the loop must end although this one is open
            main->close();
        });
        QTimer watchdog;  // a loop that never ends fails here instead of hanging
        watchdog.callOnTimeout([] { QCoreApplication::exit(99); });
        watchdog.start(10000);
        QCOMPARE(app->Run(), 0);
        QVERIFY(shown);
        QVERIFY(normal);
    }
};

PENSION_TEST_MAIN(TestApplication)
#include "tst_application.moc"
