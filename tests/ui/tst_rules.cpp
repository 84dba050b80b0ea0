// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The three input rules of the main window, driven through the controls as a
// user would: each row is a sequence of actions and the state it must leave
// (year text, lower bound, salary inputs, and which handlers ran in what order).

#include "controls/application.h"
#include "testmain.h"
#include "estimate/estimate.h"
#include "estimate/inputs.h"
#include "ui/Vklad_Main.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include <random>

namespace {

// A small language for user actions, so a row reads like what a person does:
//   "year"  click into the year field;      "type:1967" type characters
//   "select" select the whole focused text;  "up" / "down" arrow keys
//   "male" / "female"  click the radio;      "tab" / "backtab"
//   "spinup" / "spindown" click the year's spin button halves
//   "leave"  click the calculate button (takes the focus away)
struct Driver {
    // Borrowed from the test, which creates and deletes the window around each row.
    TfmVklad *form;

    // The verb ends at the first colon and the rest is the argument, so "type:1967" gives "type"
    // and "1967", and "male" has an empty argument.
    void run(const QString &action)
    {
        // Read once, before the action. The verbs that use it need a focused widget, which is why
        // init() waits for the window to become active.
        QWidget *focus = QApplication::focusWidget();
        const QString verb = action.section(':', 0, 0);
        const QString arg = action.section(':', 1);
        if (verb == "year") {
            QTest::mouseClick(form->RxSpinEdit_Age, Qt::LeftButton, {}, QPoint(10, 10));
        } else if (verb == "select") {
            // Needs the focus in a line edit. The rows that begin with "select" rely on the year
            // field having it when the window opens.
            qobject_cast<QLineEdit *>(focus)->selectAll();
        } else if (verb == "type") {
            // One key event for each character, so the change handler runs after each: "1955"
            // leaves four entries in the trace.
            for (QChar c : arg)
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), {});
        } else if (verb == "backspace") {
            QTest::keyClick(focus, Qt::Key_Backspace);
        } else if (verb == "up" || verb == "down") {
            QTest::keyClick(focus, verb == "up" ? Qt::Key_Up : Qt::Key_Down);
        } else if (verb == "male" || verb == "female") {
            QTest::mouseClick(verb == "male" ? form->RadioButton_Male : form->RadioButton_Female, Qt::LeftButton, {},
                              QPoint(6, 8));
        } else if (verb == "tab" || verb == "backtab") {
            // Shift goes with Backtab, as a keyboard sends it.
            QTest::keyClick(focus, verb == "tab" ? Qt::Key_Tab : Qt::Key_Backtab,
                            verb == "tab" ? Qt::NoModifier : Qt::ShiftModifier);
        } else if (verb == "spinup" || verb == "spindown") {
            const QRect r = form->RxSpinEdit_Age->buttonRect();
            const QPoint p = verb == "spinup" ? r.topLeft() + QPoint(3, 3) : r.bottomRight() - QPoint(3, 3);
            QTest::mouseClick(form->RxSpinEdit_Age, Qt::LeftButton, {}, p);
        } else if (verb == "leave") {
            // Besides moving the focus this runs the calculation, so BitBtn_YesClick ends the
            // trace, after any correction made on leaving the field.
            QTest::mouseClick(form->BitBtn_Yes, Qt::LeftButton);
        } else {
            // Marks the row as failed but returns from run() alone; the row's later actions still
            // go ahead.
            QFAIL(qPrintable("unknown action " + action));
        }
    }
};

}  // namespace

// Qt Test calls init() and cleanup() around each test and each data row, so a row starts from a
// new window with an empty trace and does not depend on the rows before it.
class TestRules : public QObject {
    Q_OBJECT

    TfmVklad *m_form = nullptr;
    // Handler names in the order they ran, added by the trace callback set in init().
    QStringList m_ran;

    // Reduces the two salary inputs to one answer and aborts the run if they differ, since a
    // single expected value could not describe that state.
    bool salaryEnabled() const
    {
        const bool a = m_form->RxSpinEdit_Salary->isEnabled(), b = m_form->RxSpinEdit_SalaryIndexing->isEnabled();
        // qFatal() does not return; the false after the comma just gives the expression its type.
        return a && b ? true : (!a && !b ? false : (qFatal("salary inputs disagree"), false));
    }

private slots:
    void init()
    {
        m_ran.clear();
        m_form = new TfmVklad;
        m_form->setClock([] { return 2026; });
        // Set after construction, so the trace holds what runs from here on, while the window is
        // shown and used.
        m_form->setHandlerTrace([this](std::string_view h) { m_ran << QString::fromLatin1(h.data(), h.size()); });
        m_form->show();
        // Without an active window there is no focus widget, and the keyboard actions would have
        // no target.
        QVERIFY(QTest::qWaitForWindowActive(m_form));
    }
    void cleanup() { delete m_form; }

    void startsWithNoRuleRun()
    {
        QVERIFY(m_ran.isEmpty());
        // The window opens on the year 1967 with the man selected, the first year for which the
        // salary inputs are on.
        QVERIFY(salaryEnabled());
        QCOMPARE(m_form->RxSpinEdit_Age->MinValue(), estimate::EarliestBirthYear(true));
    }

    void sequences_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("lowerBound");
        QTest::addColumn<bool>("salary");
        QTest::addColumn<QStringList>("ran");
        // The names must be spelt exactly as the trace reports them, since the lists are compared
        // as text.
        const QString age = "RxSpinEdit_AgeChange", female = "RadioButton_FemaleClick", male = "RadioButton_MaleClick";
        // The typed years sit around the rules' years; the bounds come from them.
        const int man = estimate::EarliestBirthYear(true), woman = estimate::EarliestBirthYear(false);
        // Text forms of the bounds for the year column: 1957 is the woman's earliest year and 2005
        // the latest for both.
        const QString womans = QString::number(woman), latest = QString::number(estimate::range::Born.max);

        // Four changes for the four digits, then the woman's handler. It raises 1955 to 1957, and
        // that new text runs the change handler once more.
        QTest::newRow("1955 then woman: raised, salary off")
            << QStringList{"select", "type:1955", "female"} << womans << woman << false
            << QStringList{age, age, age, age, female, age};
        QTest::newRow("then Down stays at 1957")
            << QStringList{"select", "type:1955", "female", "year", "down"} << womans << woman << false
            << QStringList{age, age, age, age, female, age};
        // Going back to the man lowers the bound to 1953 but leaves 1957 in the field, so his
        // handler brings no change; the last entry comes from Down.
        QTest::newRow("then man: kept, Down gives 1956")
            << QStringList{"select", "type:1955", "female", "male", "year", "down"} << "1956" << man << false
            << QStringList{age, age, age, age, female, age, male, age};
        // 1970 is already above 1957, so no change follows the woman's handler.
        QTest::newRow("1970 then woman: only the bound moves")
            << QStringList{"select", "type:1970", "female"} << "1970" << woman << true
            << QStringList{age, age, age, age, female};
        QTest::newRow("emptied year: salary off, stays empty on leaving")
            << QStringList{"select", "backspace", "leave"} << "" << man << false
            << QStringList{age, "BitBtn_YesClick"};
        // An empty year counts as below the woman's bound, although leaving the field empty does
        // not fill it.
        QTest::newRow("emptied year then woman: 1957")
            << QStringList{"select", "backspace", "female"} << womans << woman << false
            << QStringList{age, female, age};
        QTest::newRow("Up from 1966 enables")
            << QStringList{"select", "type:1966", "up"} << "1967" << man << true
            << QStringList{age, age, age, age, age};
        QTest::newRow("and Down disables again")
            << QStringList{"select", "type:1966", "up", "down"} << "1966" << man << false
            << QStringList{age, age, age, age, age, age};
        // Four digits and three clicks make seven changes: 1966, 1967, 1968 and back to 1967.
        QTest::newRow("spin button halves step too")
            << QStringList{"select", "type:1966", "spinup", "spinup", "spindown"} << "1967" << man << true
            << QStringList{age, age, age, age, age, age, age};
        // The woman's handler finds 1967 in range and changes nothing. The fifth change is the
        // correction as the focus goes, and it comes before the calculation.
        QTest::newRow("woman's 1950 corrected to 1957 on leaving")
            << QStringList{"female", "year", "select", "type:1950", "leave"} << womans << woman << false
            << QStringList{female, age, age, age, age, age, "BitBtn_YesClick"};
        // 3000 is far enough past 1967 to turn the salary on, and the corrected 2005 keeps it on.
        QTest::newRow("typed beyond 2005 enables and stays so")
            << QStringList{"select", "type:3000", "leave"} << latest << man << true
            << QStringList{age, age, age, age, age, "BitBtn_YesClick"};
        QTest::newRow("click on the checked option runs nothing")
            << QStringList{"male"} << "1967" << man << true << QStringList{};
        QTest::newRow("Down at a man's 1953 runs nothing")
            << QStringList{"select", "type:1953", "down"} << "1953" << man << false
            << QStringList{age, age, age, age};
        QTest::newRow("Down at a woman's 1957 runs nothing")
            << QStringList{"select", "type:1957", "female", "year", "down"} << womans << woman << false
            << QStringList{age, age, age, age, female};
        // Tab goes from the year to the checked option, and the arrow moves the choice. The trace
        // equals that of the mouse in the first row.
        QTest::newRow("radio by keyboard: Tab to the sex, arrow to the woman")
            << QStringList{"select", "type:1955", "tab", "down"} << womans << woman << false
            << QStringList{age, age, age, age, female, age};
    }
    void sequences()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, year);
        QFETCH(int, lowerBound);
        QFETCH(bool, salary);
        QFETCH(QStringList, ran);
        Driver d{m_form};
        for (const QString &a : actions)
            d.run(a);
        QCOMPARE(m_form->RxSpinEdit_Age->text(), year);
        QCOMPARE(m_form->RxSpinEdit_Age->MinValue(), lowerBound);
        // Written as a number, unlike the rows' years, so a change of the upper limit has to be
        // made here as well.
        QCOMPARE(m_form->RxSpinEdit_Age->MaxValue(), 2005);
        QCOMPARE(salaryEnabled(), salary);
        QCOMPARE(m_ran, ran);
    }

    // "1967" typed over a selected "1960": off after each partial year, on at the end.
    void typingToggledAfterEachKeystroke()
    {
        Driver d{m_form};
        // The window starts on 1967, so 1960 is typed first to begin with the salary off;
        // selecting again lets the first 1 replace the whole year.
        d.run("select");
        d.run("type:1960");
        d.run("select");
        QList<bool> states;
        for (QChar c : QStringLiteral("1967")) {
            d.run(QStringLiteral("type:") + c);
            states << salaryEnabled();
        }
        // The field holds 1, 19, 196 and 1967 in turn, and just the last reaches 1967.
        QCOMPARE(states, QList<bool>({false, false, false, true}));
    }

    void disabledSalaryKeepsItsValueForTheCalculation()
    {
        m_form->RxSpinEdit_Salary->setValue(99);
        Driver d{m_form};
        d.run("select");
        d.run("type:1960");
        // The checks below mean something just when the field is really off, so that is made
        // certain first.
        QVERIFY(!salaryEnabled());
        QCOMPARE(m_form->RxSpinEdit_Salary->text(), QString("99"));
        QCOMPARE(m_form->RxSpinEdit_Salary->value(), 99);
    }

    void clickingTheWomanFocusesIt()
    {
        Driver{m_form}.run("female");
        QCOMPARE(QApplication::focusWidget(), m_form->RadioButton_Female);
        // Tab leaves the pair of options for the next field instead of stopping at the man.
        QTest::keyClick(m_form->RadioButton_Female, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_form->RxSpinEditSumprimaryPayment);
    }
};

PENSION_TEST_MAIN(TestRules)
#include "tst_rules.moc"
