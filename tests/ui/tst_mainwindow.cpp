// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The main window: its layout against the table it is built from, focus and
// tab order, the calculate and exit actions, and the locale's separator.

#include "controls/application.h"
#include "estimate/estimate.h"
#include "ui/Vklad_Main.h"
#include "ui/localeseparator.h"
#include "layoutcolours.h"

#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// Passes the table's colour through seenColour, so that the layout test compares palettes with a
// QColor in that form, not with the raw table value.
QColor fontColour(const layout::Font &f) { return seenColour(f.colour); }

}  // namespace

// Qt Test runs init and cleanup around each test function and each of its data rows, so no edit,
// focus change or result carries over from one case to the next.
class TestMainWindow : public QObject {
    Q_OBJECT

    TfmVklad *m_form = nullptr;

    // Fixes the year before pressing the button, since the amounts depend on the clock: the same
    // default entries give a pension of 5365.01 for 2005 and 118.42 for 2026. The press is a real
    // mouse click, so it exercises the button's own wiring.
    void calculateAt(int year)
    {
        m_form->setClock([year] { return year; });
        QTest::mouseClick(m_form->BitBtn_Yes, Qt::LeftButton);
    }
    QStringList results() const
    {
        // The order is total payment, liability, pension; the expected lists in the tests follow
        // it.
        return {m_form->Edit_SumPayment->text(), m_form->Edit_Liability->text(), m_form->Edit_Pension->text()};
    }

private slots:
    void init()
    {
        // The form is created directly, not through the application's CreateForm, so it does not
        // take the place of the main form that the exit test needs to be free.
        m_form = new TfmVklad;
        // A fixed reader keeps the amounts independent of the locale of the machine running the
        // tests. Tests that need another separator replace it.
        m_form->localeSeparator()->setReader([] { return QStringLiteral("."); });
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
        m_form->activateWindow();
        // Keyboard focus exists only in an active window, so the focus and tab tests would look at
        // a null or foreign focus widget without this wait.
        QVERIFY(QTest::qWaitForWindowActive(m_form));
    }
    // Runs even when a check has failed, because QVERIFY and QCOMPARE merely return from the test
    // function. The form is therefore freed here and not at the end of each test.
    void cleanup() { delete m_form; }

    // Every control where the table puts it, with its text, font and settings.
    void layoutMatchesTheTable()
    {
        QCOMPARE(m_form->windowTitle(), QString("Приблизительный расчет накопительной пенсии"));
        QCOMPARE(m_form->frameGeometry().size(), QSize(875, 569));  // no frame offscreen
        for (const layout::Control &c : kVkladMainLayout.controls) {
            const QString name = QString::fromLatin1(c.name);
            // The lookup is recursive and goes by object name, so it finds controls nested in
            // group boxes as well. The parent is checked separately below.
            auto *w = m_form->clientArea()->findChild<QWidget *>(name);
            QVERIFY2(w, c.name);
            // A table entry without a parent belongs directly to the client area, whose object
            // name is "client".
            QCOMPARE(w->parentWidget()->objectName(), c.parent ? QString(c.parent) : QString("client"));
            // Positions are relative to the parent checked above, so the table's coordinates count
            // from the group box for a control inside one.
            QCOMPARE(w->pos(), QPoint(c.left, c.top));
            // Both label kinds take their size from their text, so the table's width and height
            // are not compared for them; captionsFitTheirBoxes limits their extent instead.
            const bool sizesToText = c.kind == layout::Kind::Label || c.kind == layout::Kind::ShadowLabel;
            if (!sizesToText)
                QCOMPARE(w->size(), QSize(c.width, c.height));
            // Only entries with a font of their own are checked here; the others have a null
            // pointer.
            if (c.font) {
                QCOMPARE(w->font().family(), QString(c.font->face));
                QCOMPARE(w->font().pixelSize(), c.font->pixelHeight);
                QCOMPARE(w->font().bold(), c.font->bold);
                // Asks for the widget's own foreground role because buttons, edits and labels do
                // not draw their text with the same palette entry.
                QCOMPARE(w->palette().color(w->foregroundRole()), fontColour(*c.font));
            }
            // A null text in the table means an empty caption, and QString::fromUtf8 then gets an
            // empty string.
            const QString text = QString::fromUtf8(c.text ? c.text : "");
            if (auto *label = qobject_cast<QLabel *>(w))
                QCOMPARE(label->text(), text);
            else if (auto *button = qobject_cast<QAbstractButton *>(w))
                QCOMPARE(button->text(), text);
            else if (auto *box = qobject_cast<QGroupBox *>(w))
                QCOMPARE(box->title(), text);
            else if (auto *edit = qobject_cast<TRxSpinEdit *>(w)) {
                // The spin edit is tried before the plain line edit, so its content is compared
                // with the table's number and bounds and not with the text column.
                QCOMPARE(edit->text(), QString::number(c.value));
                QCOMPARE(edit->MinValue(), c.minValue);
                QCOMPARE(edit->MaxValue(), c.maxValue);
            } else if (auto *line = qobject_cast<QLineEdit *>(w)) {
                QCOMPARE(line->text(), text);
                QCOMPARE(line->isReadOnly(), c.readOnly);
            }
            // isVisible also requires the ancestors to be shown, so a hidden group box would fail
            // here through its children.
            QVERIFY2(w->isVisible() && w->isEnabled(), c.name);
        }
        QVERIFY(m_form->RadioButton_Male->isChecked());
        QVERIFY(!m_form->RadioButton_Female->isChecked());
        // Labels in the font's colour come from their group box's font.
        QCOMPARE(m_form->Label1->font().pixelSize(), 17);
        QCOMPARE(m_form->Label1->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    }

    // Substituted faces must not clip: each caption within the room it has.
    void captionsFitTheirBoxes()
    {
        // QFontInfo reports the face actually matched, while QFont would only repeat the requested
        // name. The widths measured below mean little if another face was substituted.
        const QFontInfo caption(m_form->Label1->font());
        QVERIFY2(caption.family() == "Liberation Sans", qPrintable(caption.family()));
        // Each caption ends clear of the field on its row, and keeps the
        // height the table gives it.
        const int inputsLeft = m_form->RxSpinEdit_Age->geometry().left();
        for (QLabel *label : {m_form->Label1, m_form->Label2, m_form->Label3, m_form->Label4, m_form->Label5,
                              m_form->Label9}) {
            // QRect::right is the last pixel inside the rectangle, so the strict comparison leaves
            // at least eight free pixels before the field.
            QVERIFY2(label->geometry().right() < inputsLeft - 8, qPrintable(label->text()));
            // Two pixels of tolerance allow for the substituted face being slightly taller than
            // the table's height.
            QVERIFY(label->height() <= layout::find(kVkladMainLayout, label->objectName().toStdString())->height + 2);
        }
        const int resultsLeft = m_form->Edit_Liability->geometry().left();
        for (QLabel *label : {m_form->Label6, m_form->Label7, m_form->Label8})
            QVERIFY2(label->geometry().right() < resultsLeft - 8, qPrintable(label->text()));
        for (TBitBtn *b : {m_form->BitBtn_Yes, m_form->BitBtn_No}) {
            QVERIFY2(b->glyphRect().left() >= 4 && b->captionRect().right() <= b->width() - 4, qPrintable(b->text()));
            // The extra 1 is there because right() is inclusive: a glyph ending at pixel 21 and a
            // caption starting at 26 have the four pixels 22 to 25 between them.
            QCOMPARE(b->captionRect().left() - b->glyphRect().right() - 1, 4);
            QCOMPARE(b->glyphRect().size(), QSize(18, 18));
        }
        for (QGroupBox *box : {m_form->GroupBox1, m_form->GroupBox2})
            QVERIFY(box->fontMetrics().horizontalAdvance(box->title()) < box->width() - 20);
        // The size hint includes the round indicator and its spacing, not just the text.
        for (TRadioButton *r : {m_form->RadioButton_Male, m_form->RadioButton_Female})
            QVERIFY(r->sizeHint().width() <= r->width());
        // The widest amounts the window can show, in the result fields.
        for (const char *amount : {"26299856211685175.70", "115350246542478.84", "6.14493199547561E22"})
            QVERIFY2(m_form->Edit_Liability->fontMetrics().horizontalAdvance(amount) <= m_form->Edit_Liability->width() - 8,
                     amount);
        // The text must end before the up and down buttons, which lie inside the edit. The minus
        // sign makes this the wider form of a four-digit year.
        QVERIFY(m_form->RxSpinEdit_Age->fontMetrics().horizontalAdvance("-2005")
                <= m_form->RxSpinEdit_Age->buttonRect().left() - 4);
        QVERIFY(m_form->RxLabel2->geometry().right() < m_form->GroupBox2->geometry().left());
        // Exactly two text lines high: a caption wrapping to a third line, or fitting on one,
        // would change the height.
        QCOMPARE(m_form->RxLabel2->height(), m_form->RxLabel2->fontMetrics().height() * 2);
    }

    void startsWithTheYearSelected()
    {
        QCOMPARE(QApplication::focusWidget(), m_form->RxSpinEdit_Age);
        // The whole year is selected, so typing replaces it instead of adding digits.
        QCOMPARE(m_form->RxSpinEdit_Age->selectedText(), QString::number(estimate::range::Born.initial));
        // Before the first calculation the fields hold a bare "0", not an amount with two
        // decimals. Other tests use this to tell that nothing was calculated.
        QCOMPARE(results(), QStringList({"0", "0", "0"}));
    }

    void tabVisitsTheStopsInOrder()
    {
        // Focus starts on the year field, so the list begins with the stop after it and ends with
        // the year itself, closing the circle. The unchecked radio button and the result fields
        // are left out because Tab must skip them.
        const QList<QWidget *> order = {m_form->RadioButton_Male, m_form->RxSpinEditSumprimaryPayment,
                                        m_form->RxSpinEdit_Salary, m_form->RxSpinEdit_SalaryIndexing,
                                        m_form->RxSpinEdit_Yield, m_form->BitBtn_Yes,
                                        m_form->BitBtn_No, m_form->RxSpinEdit_Age};
        for (QWidget *expected : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), expected->objectName());
        }
        // The forward pass ended on the year, the last entry, so the way back starts one before it
        // and ends on the checked radio button.
        for (auto it = order.rbegin() + 1; it != order.rend(); ++it) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget()->objectName(), (*it)->objectName());
        }
        // One more step back from the first stop wraps round to the year, whose text must be
        // selected again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), m_form->RxSpinEdit_Age);
        QCOMPARE(m_form->RxSpinEdit_Age->selectedText(), QString::number(estimate::range::Born.initial));
    }

    void onlyTheCheckedSexIsATabStop()
    {
        // Checking the button from code leaves the focus on the year field, so the next Tab starts
        // from there.
        m_form->RadioButton_Female->setChecked(true);
        QTest::keyClick(m_form->RxSpinEdit_Age, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_form->RadioButton_Female);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_form->RxSpinEditSumprimaryPayment);
    }

    void resultFieldsTakeClicksButNotTabOrTyping()
    {
        QTest::mouseClick(m_form->Edit_Pension, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), m_form->Edit_Pension);
        // The field has the focus at this point, so the unchanged "0" shows that it rejects
        // typing, not that the keys went elsewhere.
        QTest::keyClicks(m_form->Edit_Pension, "12");
        QCOMPARE(m_form->Edit_Pension->text(), QString("0"));
    }

    void calculates_data()
    {
        // The form's entries stay at their defaults in all rows; only the year and the separator
        // vary. Within one year the digits must agree, so a difference points to the formatting
        // and not to the calculation.
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("defaults at 2005, point") << 2005 << "." << QStringList{"602245.92", "1223221.59", "5365.01"};
        QTest::newRow("defaults at 2005, comma") << 2005 << "," << QStringList{"602245,92", "1223221,59", "5365,01"};
        QTest::newRow("defaults at 2026, comma") << 2026 << "," << QStringList{"25800,00", "27000,00", "118,42"};
        QTest::newRow("defaults at 2026, point") << 2026 << "." << QStringList{"25800.00", "27000.00", "118.42"};
        QTest::newRow("Arabic separator") << 2026 << "\u066B" << QStringList{"25800\u066B00", "27000\u066B00", "118\u066B42"};
    }
    // The reader returns the separator followed by an "x", which must not appear in the amounts:
    // only the first code point counts. No locale event is sent here, so a new reader has to take
    // effect at once.
    void calculates()
    {
        QFETCH(int, year);
        QFETCH(QString, separator);
        QFETCH(QStringList, expected);
        // The separator is re-read when the application hears of a locale change.
        m_form->localeSeparator()->setReader([separator] { return separator + "x"; });
        calculateAt(year);
        QCOMPARE(results(), expected);
    }

    void separatorFollowsLocaleChanges()
    {
        // The reader captures this variable by reference, so assigning to it imitates a changed
        // system locale without telling the application. The reader is replaced before the test
        // ends, as the variable does not outlive it.
        QString current = ".";
        m_form->localeSeparator()->setReader([&current] { return current; });
        calculateAt(2026);
        QCOMPARE(m_form->Edit_Pension->text(), QString("118.42"));
        current = ",";
        calculateAt(2026);
        QCOMPARE(m_form->Edit_Pension->text(), QString("118.42"));  // not announced yet
        QSignalSpy announced(m_form->localeSeparator(), &LocaleSeparator::changed);
        QEvent change(QEvent::LocaleChange);
        // sendEvent delivers synchronously, so the signal can be counted right after it without
        // running the event loop.
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced.at(0).at(0).value<char32_t>(), U',');
        calculateAt(2026);
        QCOMPARE(m_form->Edit_Pension->text(), QString("118,42"));
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(announced.count(), 1);  // unchanged: nothing to announce
        m_form->localeSeparator()->setReader([] { return QString(); });
        QCOMPARE(m_form->localeSeparator()->current().codePoint(), U'.');  // unreadable: a point
    }

    // The window takes its separator from what it is given, the application
    // only by default.
    void separatorIsInjected()
    {
        m_form->localeSeparator()->setReader([] { return QStringLiteral("."); });
        // The reader still says "." here, so the Arabic separator in the result can only come from
        // the injected source. FromCodePoint yields an optional value, dereferenced because this
        // code point is expected to be accepted.
        m_form->setDecimalSeparatorSource([] { return *estimate::DecimalSeparator::FromCodePoint(U'\u066B'); });
        calculateAt(2026);
        QCOMPARE(m_form->Edit_Pension->text(), QString("118\u066B42"));
        // An empty function removes the injected source and brings back the application's
        // separator, the point.
        m_form->setDecimalSeparatorSource({});
        calculateAt(2026);
        QCOMPARE(m_form->Edit_Pension->text(), QString("118.42"));
    }

    void resultsStayUntilTheNextPress()
    {
        calculateAt(2005);
        // Changes an entry and the sex after a calculation; the old amounts must stay, as nothing
        // recalculates on edits.
        m_form->RxSpinEdit_Yield->setFocus(Qt::TabFocusReason);
        QTest::keyClick(m_form->RxSpinEdit_Yield, Qt::Key_Up);
        m_form->RadioButton_Female->setChecked(true);
        QCOMPARE(results(), QStringList({"602245.92", "1223221.59", "5365.01"}));
    }

    void typedYearIsCorrectedBeforeTheCalculation()
    {
        // Selecting all first makes the typed digits replace the initial year. The year 3000 is
        // out of range and must have become 2005 by the time the button's click is handled.
        m_form->RxSpinEdit_Age->selectAll();
        QTest::keyClicks(m_form->RxSpinEdit_Age, "3000");
        calculateAt(2026);
        QCOMPARE(m_form->RxSpinEdit_Age->text(), QString("2005"));
        // Only the two years are set, so the comparison relies on the remaining defaults of
        // EstimateInputs matching the form's initial entries.
        estimate::EstimateInputs man2005;
        man2005.BirthYear = 2005;
        man2005.CurrentYear = 2026;
        const auto r = estimate::ComputeEstimate(man2005);
        QCOMPARE(m_form->Edit_SumPayment->text(), QString::fromStdString(estimate::FormatAmount(r.SumPayment, U'.')));
        QCOMPARE(m_form->Edit_Pension->text(), QString::fromStdString(estimate::FormatAmount(r.Pension, U'.')));
    }

    void emptyEntriesCountAsTheirLowerBound()
    {
        for (TRxSpinEdit *e : {m_form->RxSpinEdit_Salary, m_form->RxSpinEditSumprimaryPayment})
            e->clear();
        calculateAt(2005);
        // The blank stays blank on screen: the lower bound is used for the calculation only and
        // not written back.
        QCOMPARE(m_form->RxSpinEdit_Salary->text(), QString());
        // CurrentYear is left at its default, which has to agree with the 2005 clock used above.
        // The lower bounds differ: 1 for the salary, 0 for the primary payment.
        estimate::EstimateInputs in;
        in.Salary = 1;
        in.SumPrimaryPayment = 0;
        QCOMPARE(m_form->Edit_Liability->text(),
                 QString::fromStdString(estimate::FormatAmount(estimate::ComputeEstimate(in).Liability, U'.')));
    }

    void enterAndEscapePressNoButton()
    {
        // The list type is spelled out because the two pointers have different classes and no
        // common type could be deduced.
        for (QWidget *w : std::initializer_list<QWidget *>{m_form->RxSpinEdit_Age, m_form->BitBtn_Yes}) {
            w->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w, Qt::Key_Return);
            QTest::keyClick(w, Qt::Key_Enter);
            QTest::keyClick(w, Qt::Key_Escape);
        }
        QCOMPARE(results(), QStringList({"0", "0", "0"}));
        // Still being visible shows that Escape did not close the window.
        QVERIFY(m_form->isVisible());
    }

    void spaceOnTheButtonCalculates()
    {
        // The clock is set by hand because calculateAt would press the button with the mouse.
        m_form->setClock([] { return 2026; });
        m_form->BitBtn_Yes->setFocus(Qt::TabFocusReason);
        QTest::keyClick(m_form->BitBtn_Yes, Qt::Key_Space);
        QCOMPARE(m_form->Edit_Pension->text(), QString("118.42"));
    }

    void smallWindowScrollsInsteadOfSqueezing()
    {
        m_form->resize(500, 300);
        // The scroll bars appear once the resize has been processed, so the check is retried for a
        // while instead of made once.
        QTRY_VERIFY(m_form->scrollArea()->horizontalScrollBar()->isVisible());
        QVERIFY(m_form->scrollArea()->verticalScrollBar()->isVisible());
        // The button keeps its place from the table, now outside the visible part and reachable by
        // scrolling.
        QCOMPARE(m_form->BitBtn_No->geometry(), QRect(720, 416, 115, 33));
        m_form->resize(875, 569);
        QTRY_VERIFY(!m_form->scrollArea()->horizontalScrollBar()->isVisible());
    }

    // Both windows are centred on the whole desktop by the same rule.
    void placement_data()
    {
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QSize>("desktop");
        QTest::addColumn<QPoint>("topLeft");
        // Each coordinate is half the difference between desktop and window, truncated and not
        // below zero. For the main window on 1024 x 768 that is 149 / 2 = 74 and 199 / 2 = 99; at
        // a width of 800 the difference is -75, so the left edge is 0.
        const QSize main(875, 569), splash(626, 764);
        QTest::newRow("main, 1024 x 768") << main << QSize(1024, 768) << QPoint(74, 99);
        QTest::newRow("main, 800 x 600, too narrow") << main << QSize(800, 600) << QPoint(0, 15);
        // Two screens count as one desktop 2560 wide, so the window lies across the seam at 1280:
        // it runs from 842 to 1716.
        QTest::newRow("main, two 1280 x 1024 side by side") << main << QSize(2560, 1024) << QPoint(842, 227);
        QTest::newRow("main, odd remainder truncates") << main << QSize(1000, 700) << QPoint(62, 65);
        QTest::newRow("splash, 1024 x 768") << splash << QSize(1024, 768) << QPoint(199, 2);
        QTest::newRow("splash, 800 x 600: labels below the edge") << splash << QSize(800, 600) << QPoint(87, 0);
        QTest::newRow("splash, two 1280 x 1024 side by side") << splash << QSize(2560, 1024) << QPoint(967, 130);
    }
    void placement()
    {
        QFETCH(QSize, outer);
        QFETCH(QSize, desktop);
        QFETCH(QPoint, topLeft);
        QCOMPARE(TForm::centredPosition(desktop, outer), topLeft);
    }

    void exitAndCloseEndTheLoopWithZero_data()
    {
        QTest::addColumn<bool>("viaButton");
        QTest::newRow("exit button") << true;
        QTest::newRow("closing the window") << false;
    }
    void exitAndCloseEndTheLoopWithZero()
    {
        QFETCH(bool, viaButton);
        auto *app = TApplication::instance();
        // CreateForm makes its first form the main one, so no main form may exist yet. If one
        // does, the pointer stays null and the check below reports it.
        TfmVklad *main = app->MainForm() ? nullptr : app->CreateForm<TfmVklad>();
        QVERIFY2(main, "the first form created through the application is the main one");
        QCOMPARE(app->MainForm(), main);
        main->show();
        // The zero timer fires only once exec has started the loop, so the click or close happens
        // inside it. The form from init is still open, so the loop must end because the main form
        // closes and not because the last window did.
        QTimer::singleShot(0, main, [main, viaButton] {
            if (viaButton)
                QTest::mouseClick(main->BitBtn_No, Qt::LeftButton);
            else
                main->close();
        });
        QTimer guard;
        // If nothing ends the loop within five seconds, it exits with 99, so a failure shows as a
        // wrong code instead of a hanging test.
        guard.callOnTimeout([] { QCoreApplication::exit(99); });
        guard.start(5000);
        QCOMPARE(app->exec(), 0);
        // The next data row again needs MainForm to be null before it creates its own form.
        delete main;
    }

    // The real wiring from the environment, in a child process each, since Qt
    // reads the locale once per process.
    void separatorFromTheEnvironment_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("separator");
        QTest::newRow("Russian") << QStringList{"LANG=ru_RU.UTF-8"} << ",";
        QTest::newRow("English") << QStringList{"LANG=en_US.UTF-8"} << ".";
        // LC_NUMERIC alone decides the separator when it differs from LANG, and LC_ALL overrides
        // both, as the next row shows.
        QTest::newRow("numbers alone Russian") << QStringList{"LANG=en_US.UTF-8", "LC_NUMERIC=ru_RU.UTF-8"} << ",";
        QTest::newRow("LC_ALL wins") << QStringList{"LC_ALL=en_US.UTF-8", "LC_NUMERIC=ru_RU.UTF-8"} << ".";
        QTest::newRow("Persian, one code point of two bytes") << QStringList{"LANG=fa_IR.UTF-8"} << "\u066B";
        QTest::newRow("C locale") << QStringList{"LC_ALL=C"} << ".";
    }
    void separatorFromTheEnvironment()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, separator);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Inherited values are removed first; an LC_ALL from the machine would otherwise override
        // the row's LANG.
        for (const char *v : {"LANG", "LC_ALL", "LC_NUMERIC", "LANGUAGE"})
            env.remove(v);
        // Splits at the first equals sign: "LANG=ru_RU.UTF-8" gives the name LANG and the value
        // ru_RU.UTF-8.
        for (const QString &kv : environment)
            env.insert(kv.section('=', 0, 0), kv.section('=', 1));
        child.setProcessEnvironment(env);
        // Starts this same test program again; its main answers the option with the separator and
        // runs no tests.
        child.start(QCoreApplication::applicationFilePath(), {"--print-separator"});
        QVERIFY(child.waitForFinished(10000));
        // The output is compared whole, so the child must print the separator without a line
        // break.
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), separator);
    }
};

int main(int argc, char *argv[])
{
    // Created before the option is examined, so the child reads its locale with the same
    // application set-up as the tests.
    TApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--print-separator") == 0) {
        std::string out;
        // A code point outside ASCII takes several bytes in UTF-8, U+066B for example two, so it
        // goes through QString instead of being printed as a char.
        const char32_t c = LocaleSeparator().current().codePoint();
        out = QString::fromUcs4(&c, 1).toStdString();
        std::fputs(out.c_str(), stdout);
        return 0;
    }
    TestMainWindow test;
    // The exit code is the number of failed tests, zero when all pass.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
