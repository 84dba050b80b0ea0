// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The main window under random use: thousands of random sequences of what a
// user can do, from a fixed seed, with the window's invariants checked after
// every single action. A failure prints the seed, the sequence and its steps.
//   MONKEY_SEED, MONKEY_SEQUENCES, MONKEY_STEPS override the defaults.

#include "estimate/estimate.h"
#include "testmain.h"
#include "ui/Vklad_Main.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>

#include <random>

namespace {

// An unset variable, or one that does not read as a whole number, gives the fallback without a
// message. A plain 0 is a number and is taken, so MONKEY_SEQUENCES=0 runs nothing and passes.
int envOr(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : fallback;
}

// The point here has to match the separator source set on each window, because checkResults()
// compares the result fields as text.
QString amount(const estimate::Extended &v) { return QString::fromStdString(estimate::FormatAmount(v, U'.')); }

}  // namespace

// One test slot builds a window for each sequence, calls act() and then checkInvariants() for each
// step, and stops at the first failure. The window and the step list last for one sequence, the
// action count for the whole run.
class TestMonkey : public QObject {
    Q_OBJECT

    std::mt19937 m_rng;
    TfmVklad *m_form = nullptr;
    QStringList m_steps;
    long m_actions = 0;

    // Gives 0 to n - 1, so n must be at least 1. The random choices come from m_rng, which is what
    // lets a seed bring back the same sequence in the same build; one more or one fewer draw
    // shifts all the choices after it.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    // A value listed twice is twice as likely: "$" takes two of the five places among the hex
    // prefixes below.
    template <typename T>
    T pickFrom(std::initializer_list<T> items) { return *(items.begin() + pick(int(items.size()))); }

    // act() indexes this list with pick(5), so a field added here needs that number raised too.
    // Salary fields stay in the list while they are disabled, so clicks land on them in that state
    // as well.
    QList<TRxSpinEdit *> spinEdits() const
    {
        return {m_form->RxSpinEdit_Age, m_form->RxSpinEditSumprimaryPayment, m_form->RxSpinEdit_Salary,
                m_form->RxSpinEdit_SalaryIndexing, m_form->RxSpinEdit_Yield};
    }

    QString randomPaste()
    {
        switch (pick(7)) {
        case 0: return QString::number(pick(3000));
        // Hexadecimal up to FFFFF behind the various prefixes; 1967, for example, can come out as
        // "$7AF" or "0x7AF".
        case 1: return pickFrom<QString>({"$", "0x", "x", "0X", "$"}) + QString::number(pick(1 << 20), 16).toUpper();
        case 2: return QString(pick(4), ' ') + QString::number(pick(2100) - 50);
        // The cast keeps the multiplication in 64 bits; the largest text is 4294967295999.
        case 3: return QString::number(quint64(m_rng()) * 1000 + pick(1000));  // far beyond 32 bits
        case 4: return pickFrom<QString>({"abc", "", "-", "+", "1-2", "12 ", "Женщина", "1.5", "1,5"});
        // 1950 to 2009 reaches past both ends of the permitted birth years, so pasted years fall
        // inside as well as outside the bounds.
        case 5: return QString::number(1950 + pick(60));
        default: return QString::number(pick(120));
        }
    }

    // One random action, described in m_steps before it runs.
    void act()
    {
        // Null when nothing has the focus. The keyboard actions are then recorded and counted but
        // send nothing.
        QWidget *focus = QApplication::focusWidget();
        // Typing, tabbing and calculating each take two of the twelve numbers (10 and 11 fall to
        // the default), the other actions one each.
        const int what = pick(12);
        QString step;
        switch (what) {
        case 0:
        case 1: {
            // The string has 23 characters, the bound given to pick(); 16 of them are digits, so
            // most typing builds numbers and the rest tries signs, letters and a space.
            const QChar c = QStringLiteral("0123456789012345+-a я$x")[pick(23)];
            step = QStringLiteral("type '%1'").arg(c);
            m_steps << step;
            if (focus)
                QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(c), {});
            break;
        }
        case 2: {
            const QString text = randomPaste();
            m_steps << QStringLiteral("paste '%1'").arg(text);
            QApplication::clipboard()->setText(text);
            if (focus)
                QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
            break;
        }
        case 3: {
            const auto key = pickFrom({Qt::Key_Up, Qt::Key_Down, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return,
                                       Qt::Key_Escape, Qt::Key_Home, Qt::Key_End});
            m_steps << QStringLiteral("key %1").arg(QKeySequence(key).toString());
            if (focus)
                QTest::keyClick(focus, key);
            break;
        }
        case 4: {
            const bool cut = pick(2);
            // Without the cut the selection stays, so that a later character or paste can replace
            // the whole text.
            m_steps << (cut ? "select all, cut" : "select all");
            if (focus) {
                QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
                if (cut)
                    QTest::keyClick(focus, Qt::Key_X, Qt::ControlModifier);
            }
            break;
        }
        case 5: {
            TRxSpinEdit *e = spinEdits()[pick(5)];
            const bool up = pick(2);
            m_steps << QStringLiteral("spin %1 on %2").arg(up ? "up" : "down", e->objectName());
            const QRect r = e->buttonRect();
            // The points lie two pixels inside opposite corners of the button area, one in the
            // upper half and one in the lower.
            QTest::mouseClick(e, Qt::LeftButton, {}, up ? r.topLeft() + QPoint(2, 2) : r.bottomRight() - QPoint(2, 2));
            break;
        }
        case 6: {
            TRxSpinEdit *e = spinEdits()[pick(5)];
            m_steps << QStringLiteral("click into %1").arg(e->objectName());
            QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(8, 10));
            break;
        }
        case 7: {
            TRadioButton *r = pick(2) ? m_form->RadioButton_Male : m_form->RadioButton_Female;
            m_steps << QStringLiteral("click %1").arg(r->objectName());
            QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, 8));
            break;
        }
        case 8:
        case 9: {
            const bool back = pick(2);
            m_steps << (back ? "Shift+Tab" : "Tab");
            if (focus)
                QTest::keyClick(focus, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        }
        default: {
            const bool space = pick(3) == 0;
            m_steps << (space ? "Space on the calculate button" : "click calculate");
            if (space) {
                // Moving the focus first takes it from the edit being typed in, so the field gets
                // its correction on leaving before Space starts the calculation.
                m_form->BitBtn_Yes->setFocus(Qt::TabFocusReason);
                QTest::keyClick(m_form->BitBtn_Yes, Qt::Key_Space);
            } else {
                QTest::mouseClick(m_form->BitBtn_Yes, Qt::LeftButton);
            }
            // Done right after the button, while the results still belong to the inputs; the next
            // action may change an input without calculating.
            checkResults();
            break;
        }
        }
        ++m_actions;
    }

    void checkResults()
    {
        estimate::EstimateInputs in;
        // Must be the year the window's clock is set to, or the two calculations would start from
        // different years.
        in.CurrentYear = 2026;
        in.BirthYear = m_form->RxSpinEdit_Age->value();
        in.IsMale = m_form->RadioButton_Male->isChecked();
        in.SumPrimaryPayment = m_form->RxSpinEditSumprimaryPayment->value();
        in.Salary = m_form->RxSpinEdit_Salary->value();
        in.SalaryIndexing = m_form->RxSpinEdit_SalaryIndexing->value();
        in.Yield = m_form->RxSpinEdit_Yield->value();
        // Bounds are required here and not after each action, because half-typed text such as "19"
        // may be out of range until the field is left.
        for (TRxSpinEdit *e : spinEdits())
            require(e->value() >= e->MinValue() && e->value() <= e->MaxValue(),
                    e->objectName() + " out of bounds at calculation: '" + e->text() + "'");
        const auto r = estimate::ComputeEstimate(in);
        require(m_form->Edit_SumPayment->text() == amount(r.SumPayment), "total of contributions");
        require(m_form->Edit_Liability->text() == amount(r.Liability), "liabilities");
        require(m_form->Edit_Pension->text() == amount(r.Pension), "pension");
    }

    void checkInvariants()
    {
        require(m_form->isVisible(), "window gone");
        const bool salary = m_form->RxSpinEdit_Salary->isEnabled();
        require(salary == m_form->RxSpinEdit_SalaryIndexing->isEnabled(), "salary inputs disagree");
        // Holds for partial text too: "196" counts as the year 196 and turns the salary inputs
        // off, and the final 7 turns them on.
        require(salary == estimate::SalaryCounts(m_form->RxSpinEdit_Age->value()),
                "salary inputs " + QString(salary ? "on" : "off") + " with year '" + m_form->RxSpinEdit_Age->text() + "'");
        // Compares two truths, so it fails both when the woman's bound stands with the man
        // selected and when it is absent with the woman selected.
        require((m_form->RxSpinEdit_Age->MinValue() == estimate::EarliestBirthYear(false)) ==
                    m_form->RadioButton_Female->isChecked(),
                "lower bound " + QString::number(m_form->RxSpinEdit_Age->MinValue()));
        require(m_form->RxSpinEdit_Age->MaxValue() == estimate::range::Born.max, "upper bound");
        require(m_form->RadioButton_Male->isChecked() != m_form->RadioButton_Female->isChecked(), "sex");
    }

    bool m_failed = false;
    QString m_failure;
    // Records instead of returning, since a Qt Test macro would leave just the helper it stands
    // in. The first failure is kept: checkInvariants() still runs after a failed checkResults()
    // and must not overwrite its message.
    void require(bool ok, const QString &what)
    {
        if (!ok && !m_failed) {
            m_failed = true;
            m_failure = what;
        }
    }

private slots:
    void randomUseKeepsTheInvariants()
    {
        const int seed = envOr("MONKEY_SEED", 20261215);
        const int sequences = envOr("MONKEY_SEQUENCES", 2000);
        const int steps = envOr("MONKEY_STEPS", 30);
        QElapsedTimer clock;
        clock.start();
        for (int s = 0; s < sequences; ++s) {
            // Each sequence has its own seed and a new window, so it can be replayed alone:
            // sequence 7 of the default run is MONKEY_SEED=20261222. MONKEY_STEPS must then reach
            // at least the failing step.
            m_rng.seed(seed + s);
            m_steps.clear();
            m_form = new TfmVklad;
            m_form->setDecimalSeparatorSource([] { return estimate::DecimalSeparator::Point; });
            for (TRxSpinEdit *edit : m_form->findChildren<TRxSpinEdit *>())
                edit->setBeep([] {});
            m_form->setClock([] { return 2026; });
            m_form->show();
            m_form->activateWindow();
            // Keys go to the application's focus widget, which needs an active window; this sets
            // it without waiting for the window system in each sequence.
            QApplication::setActiveWindow(m_form);
            for (int i = 0; i < steps && !m_failed; ++i) {
                act();
                checkInvariants();
            }
            // Comes before QFAIL, which returns from the slot and would leave the window behind.
            // The report needs just the recorded strings.
            delete m_form;
            if (m_failed) {
                // The first arg() fills both places marked %1, the second the failure text.
                QString report = QStringLiteral("seed %1 (MONKEY_SEED=%1 MONKEY_SEQUENCES=1): %2\n")
                                     .arg(seed + s)
                                     .arg(m_failure);
                for (int i = 0; i < m_steps.size(); ++i)
                    report += QStringLiteral("  %1. %2\n").arg(i + 1).arg(m_steps[i]);
                QFAIL(qPrintable(report));
            }
        }
        qInfo("%ld actions in %d sequences, %lld ms", m_actions, sequences, clock.elapsed());
    }
};

PENSION_TEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
