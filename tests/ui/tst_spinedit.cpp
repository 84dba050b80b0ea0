// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The integer spin edit on its own: reading, setting, steps, keys, leaving,
// the spin button under the mouse, and the change notification count.

#include "controls/spinedit.h"
#include "testmain.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {
// Drives a real, shown spin edit with simulated keys, mouse events and direct calls, then checks
// its text, value, focus and signal count. init() builds a fresh window before each test row and
// cleanup() destroys it, so a row starts from the text 8 and the bounds 1 to 99. Beeps go to this
// global counter, which outlives the window and is therefore reset in init(). Tests that count
// notifications attach their signal spy after preparing the text, so that preparation isn't
// counted.
int g_beeps = 0;
void countBeep() { ++g_beeps; }

// Counts the timer events a widget is sent (its repeat's ticks among them).
struct TimerTicks : QObject {
    // The filter sees the watched widget's events before the widget does. Qt drops the filter by
    // itself when this object is destroyed, so a local counter is enough.
    explicit TimerTicks(QObject *watched) { watched->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Other timers of the widget count too, so the number shows that time events keep
        // arriving, not how many steps were taken.
        if (e->type() == QEvent::Timer)
            ++count;
        // False passes the event on; returning true would swallow the tick and stop the repeat
        // under test.
        return false;
    }
    int count = 0;
};
}  // namespace

// Qt Test calls the private slots by name through the meta-object: init() and cleanup() surround
// each row, and a slot ending in _data fills the table for the slot it is named after. The class
// lives in a .cpp file, so its moc output is included at the end.
class TestSpinEdit : public QObject {
    Q_OBJECT

    QWidget *m_window = nullptr;
    // Both edits are children of m_window, which owns them; the pointers dangle once cleanup() has
    // run.
    TRxSpinEdit *m_edit = nullptr;
    QLineEdit *m_other = nullptr;

private slots:
    void init()
    {
        m_window = new QWidget;
        m_edit = new TRxSpinEdit(m_window);
        m_edit->setBeep(countBeep);
        m_edit->setGeometry(10, 10, 73, 25);
        m_edit->setMinValue(1);
        m_edit->setMaxValue(99);
        // Set after the bounds, because setValue() clamps to those in force.
        m_edit->setValue(8);
        m_other = new QLineEdit(m_window);
        m_other->setGeometry(10, 50, 73, 25);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_window->activateWindow();
        // Focus needs an active window, so showing and activating come first.
        m_edit->setFocus(Qt::TabFocusReason);
        g_beeps = 0;
    }
    void cleanup() { delete m_window; }

    void readsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // Bounds 1..99: failures read as 1, numbers are not clamped when read.
        QTest::newRow("plain") << "42" << 42;
        QTest::newRow("leading blanks and plus") << "   +7" << 7;
        QTest::newRow("negative, beyond the bounds") << "-15" << -15;
        QTest::newRow("beyond the upper bound") << "3000" << 3000;
        QTest::newRow("largest 32-bit") << "2147483647" << 2147483647;
        // 2147483648 doesn't fit an int, so the literal is a long long, negated first and then
        // narrowed to a value that does fit.
        QTest::newRow("smallest 32-bit") << "-2147483648" << int(-2147483648LL);
        QTest::newRow("one past 32 bits") << "2147483648" << 1;
        QTest::newRow("huge") << "99999999999999999999" << 1;
        QTest::newRow("hex with dollar") << "$1F" << 31;
        QTest::newRow("hex with 0x, upper case") << "0XfF" << 255;
        QTest::newRow("hex with x") << "x10" << 16;
        QTest::newRow("hex full 32 bits wraps") << "$FFFFFFFF" << -1;
        QTest::newRow("hex too long") << "$100000000" << 1;
        QTest::newRow("hex with a sign") << "-$10" << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("blanks only") << "   " << 1;
        QTest::newRow("lone sign") << "-" << 1;
        QTest::newRow("sign after a digit") << "1-2" << 1;
        QTest::newRow("letters") << "abc" << 1;
        QTest::newRow("trailing blank") << "12 " << 1;
        QTest::newRow("decimal point") << "1.5" << 1;
    }
    void readsText()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        m_edit->setText(text);
        QCOMPARE(m_edit->value(), value);
        // Reading must leave the text as typed, even where the value fell back to the lower bound.
        QCOMPARE(m_edit->text(), text);
    }

    void setValueClampsAndRoundsToEven_data()
    {
        QTest::addColumn<double>("set");
        QTest::addColumn<QString>("text");
        QTest::newRow("inside") << 50.0 << "50";
        QTest::newRow("below") << -7.0 << "1";
        // 1e12 is far outside int, so narrowing it before clamping could not be relied on to give
        // 99.
        QTest::newRow("above") << 1e12 << "99";
        // This row and the next work as a pair: rounding halves up would give 3 and 4, truncating
        // 2 and 3; only half to even gives 2 and 4.
        QTest::newRow("half to even, down") << 2.5 << "2";
        QTest::newRow("half to even, up") << 3.5 << "4";
        QTest::newRow("near") << 41.6 << "42";
    }
    void setValueClampsAndRoundsToEven()
    {
        QFETCH(double, set);
        QFETCH(QString, text);
        m_edit->setValue(set);
        QCOMPARE(m_edit->text(), text);
    }

    void notifiesOncePerTextChange()
    {
        QSignalSpy changed(m_edit, &TRxSpinEdit::changed);
        m_edit->setValue(8);  // same text: nothing
        QCOMPARE(changed.count(), 0);
        m_edit->setValue(9);
        QCOMPARE(changed.count(), 1);
        // With all selected, the first key replaces the 9 in a single change: 9, 1, 12. A separate
        // notification for the deletion would make the count 4.
        m_edit->selectAll();
        QTest::keyClicks(m_edit, "12");  // two keystrokes, two changes
        QCOMPARE(changed.count(), 3);
        QTest::keyClick(m_edit, Qt::Key_Backspace);
        QCOMPARE(changed.count(), 4);
        // The text is 1 by now, below the new minimum, yet it must stay until something else
        // corrects it.
        m_edit->setMinValue(5);  // bounds are plain numbers
        m_edit->setMaxValue(6);
        QCOMPARE(changed.count(), 4);
        QCOMPARE(m_edit->text(), QString("1"));
    }

    void steps_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("notifications");
        QTest::newRow("up") << "8" << int(Qt::Key_Up) << "9" << 1;
        QTest::newRow("down") << "8" << int(Qt::Key_Down) << "7" << 1;
        QTest::newRow("up at the upper bound") << "99" << int(Qt::Key_Up) << "99" << 0;
        QTest::newRow("down at the lower bound") << "1" << int(Qt::Key_Down) << "1" << 0;
        // The text reads as the lower bound 1, and the step is taken from there: 1 + 1 = 2.
        QTest::newRow("from text that is no number") << "abc" << int(Qt::Key_Up) << "2" << 1;
        // The step comes before the clamp: 3000 - 1 = 2999, which becomes 99.
        QTest::newRow("from beyond the bounds") << "3000" << int(Qt::Key_Down) << "99" << 1;
        // 99 + 1 is clamped back to 99, but the text differs from 0099, so one notification is due
        // although the number is the same.
        QTest::newRow("rewrites a padded bound") << "0099" << int(Qt::Key_Up) << "99" << 1;
        QTest::newRow("from hex") << "$A" << int(Qt::Key_Up) << "11" << 1;
    }
    void steps()
    {
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(QString, after);
        QFETCH(int, notifications);
        m_edit->setText(before);
        QSignalSpy changed(m_edit, &TRxSpinEdit::changed);
        QTest::keyClick(m_edit, Qt::Key(key));
        QCOMPARE(m_edit->text(), after);
        QCOMPARE(changed.count(), notifications);
        QVERIFY(m_edit->hasFocus());  // the arrow key is consumed
    }

    void filtersTypedCharacters()
    {
        m_edit->clear();
        // The filter judges single characters, not their order: what is left, 1-+25, is no number
        // and is still accepted.
        QTest::keyClicks(m_edit, "1a-b+2,5 ");
        QCOMPARE(m_edit->text(), QString("1-+25"));
        QCOMPARE(g_beeps, 4);  // a, b, comma, blank
        // The letter is sent as the event's text with an unknown key code, since it has no Latin
        // key to click.
        QTest::sendKeyEvent(QTest::Click, m_edit, Qt::Key_unknown, QStringLiteral("ж"), Qt::NoModifier);
        QCOMPARE(g_beeps, 5);
    }

    void pasteIsNotFiltered()
    {
        QApplication::clipboard()->setText("abc");
        m_edit->selectAll();
        QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_edit->text(), QString("abc"));
        QCOMPARE(m_edit->value(), 1);
        QCOMPARE(g_beeps, 0);
    }

    void correctsOnLeaving_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("notifications");
        QTest::newRow("above") << "3000" << "99" << 1;
        QTest::newRow("below") << "-5" << "1" << 1;
        QTest::newRow("inside stays") << "50" << "50" << 0;
        QTest::newRow("empty stays") << "" << "" << 0;
        QTest::newRow("no number stays") << "1-2" << "1-2" << 0;
    }
    void correctsOnLeaving()
    {
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(int, notifications);
        // Set directly rather than typed, so the character filter plays no part here.
        m_edit->setText(typed);
        QSignalSpy changed(m_edit, &TRxSpinEdit::changed);
        // m_other was created right after m_edit in the same window, so it is next in the tab
        // order.
        QTest::keyClick(m_edit, Qt::Key_Tab);
        QVERIFY(m_other->hasFocus());
        QCOMPARE(m_edit->text(), after);
        QCOMPARE(changed.count(), notifications);
    }

    void selectsAllOnKeyboardEntry()
    {
        // init() already focused the edit; focus has to leave first for the key to bring it back.
        m_other->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(m_other, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(m_edit->hasFocus());
        QCOMPARE(m_edit->selectedText(), QString("8"));
    }

    void enterAndEscapeChangeNothing()
    {
        // Out of bounds on purpose: had either key applied the correction made on leaving, the
        // text would turn into 99.
        m_edit->setText("3000");
        QSignalSpy changed(m_edit, &TRxSpinEdit::changed);
        QTest::keyClick(m_edit, Qt::Key_Return);
        QTest::keyClick(m_edit, Qt::Key_Escape);
        QCOMPARE(m_edit->text(), QString("3000"));
        QCOMPARE(changed.count(), 0);
    }

    void buttonHalves_data()
    {
        QTest::addColumn<QPointF>("where");  // as a fraction of the button square
        QTest::addColumn<int>("half");
        QTest::newRow("top-left corner") << QPointF(0.1, 0.1) << int(TRxSpinEdit::Half::Up);
        // The diagonal runs from bottom-left to top-right, so the two fractions' sum decides: 0.8
        // + 0.1 = 0.9 is below 1 and means Up, while 0.6 + 0.6 = 1.2 means Down.
        QTest::newRow("top-right, above the diagonal") << QPointF(0.8, 0.1) << int(TRxSpinEdit::Half::Up);
        QTest::newRow("bottom-left, above the diagonal") << QPointF(0.1, 0.8) << int(TRxSpinEdit::Half::Up);
        QTest::newRow("bottom-right corner") << QPointF(0.9, 0.9) << int(TRxSpinEdit::Half::Down);
        QTest::newRow("just below the diagonal") << QPointF(0.6, 0.6) << int(TRxSpinEdit::Half::Down);
    }
    void buttonHalves()
    {
        QFETCH(QPointF, where);
        QFETCH(int, half);
        const QRect r = m_edit->buttonRect();
        QCOMPARE(r.width(), r.height());
        // QRect::right() is the last column inside: with a width of 73 that is 70, leaving columns
        // 71 and 72 to the frame.
        QCOMPARE(r.right(), m_edit->width() - 3);  // inside the 2 px frame
        const QPoint p = r.topLeft() + QPoint(int(where.x() * r.width()), int(where.y() * r.height()));
        QCOMPARE(int(m_edit->halfAt(p)), half);
        QCOMPARE(int(m_edit->halfAt(QPoint(3, 12))), int(TRxSpinEdit::Half::None));
    }

    void mouseStepsTakeFocusFirstAndRepeatWhileHeld()
    {
        // Focus moves away before the text is set; the other way round, leaving would correct 3000
        // to 99 and the first step would start from there.
        m_other->setFocus(Qt::OtherFocusReason);
        m_edit->setText("3000");
        const QRect r = m_edit->buttonRect();
        const QPoint down = r.bottomRight() - QPoint(2, 2);
        // Each step's time and the edit's timer ticks: the waits below end on
        // events, so a loaded machine makes the repeat late without failing it.
        QElapsedTimer clock;
        QList<qint64> stepNs;
        // Connected after setText(), so the list holds steps only; the clock must be started
        // before the press causes the first one.
        connect(m_edit, &TRxSpinEdit::changed, this, [&] { stepNs << clock.nsecsElapsed(); });
        TimerTicks ticks(m_edit);
        clock.start();
        QTest::mousePress(m_edit, Qt::LeftButton, {}, down);
        QVERIFY(m_edit->hasFocus());
        QCOMPARE(m_edit->text(), QString("99"));  // one step down from 3000, clamped
        QCOMPARE(stepNs.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(stepNs.size() >= 5, 30000);  // four repeats while held
        // Holds for however many steps have arrived: 1 step gives 99, 5 give 95.
        QCOMPARE(m_edit->text(), QString::number(100 - stepNs.size()));
        // 400 ms to the first repeat, then every 100 ms: late on a loaded
        // machine, never early (a coarse timer may come 5 % early).
        for (qsizetype i = 1; i < stepNs.size(); ++i) {
            const qint64 gapMs = (stepNs[i] - stepNs[i - 1]) / 1000000;
            // The limits are 400 and 100 ms less 5 %. The extra 1 allows for the division above
            // dropping the fraction: 379.9 ms counts as 379.
            QVERIFY2(gapMs >= (i == 1 ? 380 : 95) - 1, qPrintable(QString("step %1 after %2 ms").arg(i).arg(gapMs)));
        }
        QTest::mouseMove(m_edit, r.topLeft() + QPoint(2, 2));  // onto the other half: pauses
        const QString paused = m_edit->text();
        // The earlier repeats have been counted already, so the wait below looks for three further
        // ticks.
        const int ticksAtPause = ticks.count;
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count >= ticksAtPause + 3, 30000);  // the repeat runs on, stepping nothing
        QCOMPARE(m_edit->text(), paused);
        QTest::mouseRelease(m_edit, Qt::LeftButton, {}, r.topLeft() + QPoint(2, 2));
        // Long enough for two more 100 ms periods, so a late step after the release would show.
        QTest::qWait(250);
        QCOMPARE(m_edit->text(), paused);
    }

    void disabledKeepsTextAndIgnoresInput()
    {
        m_edit->setText("42");
        m_edit->setEnabled(false);
        QSignalSpy changed(m_edit, &TRxSpinEdit::changed);
        // Up and to the left of the centre lies in the Up half, so this click, like the Up key
        // after it, would give 43 if it were obeyed.
        QTest::mouseClick(m_edit, Qt::LeftButton, {}, m_edit->buttonRect().center() - QPoint(3, 3));
        QTest::keyClick(m_edit, Qt::Key_Up);
        QCOMPARE(m_edit->text(), QString("42"));
        QCOMPARE(m_edit->value(), 42);
        QCOMPARE(changed.count(), 0);
        // Qt takes the focus from a widget when it is disabled, and the click must not bring it
        // back.
        QVERIFY(!m_edit->hasFocus());
    }
};

PENSION_TEST_MAIN(TestSpinEdit)
#include "tst_spinedit.moc"
