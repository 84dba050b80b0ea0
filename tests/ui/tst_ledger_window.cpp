// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The window itself and how the main window opens it: the keys, Tab and the mnemonics, the focus kept
// in sight, the place it opens, the width of the chart and the page, F1, F2 and the context menu.

#include "ledgertesting.h"

#include <QToolTip>

using namespace ledgertest;

class TestLedgerWindow : public QObject {
    Q_OBJECT

    LinkedPlugin m_plugin;

private slots:
    void initTestCase() { loadQtTexts(this); }

    // What the window shows in place of the table when nothing is projected.
    void alreadyRetiredGetsOneSentence()
    {
        LedgerWindow window;
        window.showCalculation({1960, kMan, 50, 15, 8, 8, 2026}, estimate::DecimalSeparator::Comma);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.table()->isVisible());
        QVERIFY(!window.chartView()->isVisible());
        const QLabel *sentence = nullptr;
        for (const QLabel *label : window.findChildren<QLabel *>())
            if (label->isVisible() &&
                label->text().startsWith(QStringLiteral("Пенсионный возраст наступил в 2020 году")))
                sentence = label;
        QVERIFY(sentence);
        QVERIFY(sentence->text().contains(QStringLiteral("50\u202F000,00\u00A0₽")));
    }

    // The statement's points (three decimals at most, after a comma or a
    // point) and record (whole years) refuse what they can't take, typed or
    // pasted, and say why under the field; the value taken is the
    // calculation's, and a keystroke taken clears the reason.
    void statementFieldsSayWhy_data()
    {
        QTest::addColumn<bool>("record");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("kept");  // the field's text after it
        QTest::addColumn<int>("taken");     // the calculation's points in thousandths, or record; -1 none
        const QString range = QStringLiteral("Допустимо от 0 до 999,999.");
        QTest::newRow("a fourth decimal")
            << false << false << QStringLiteral("54,3219") << QStringLiteral("Не больше трёх знаков после запятой.")
            << QStringLiteral("54,321") << 54321;
        QTest::newRow("a point, then a fourth decimal")
            << false << false << QStringLiteral("54.3219") << QStringLiteral("Не больше трёх знаков после запятой.")
            << QStringLiteral("54.321") << 54321;
        QTest::newRow("a thousand points")
            << false << false << QStringLiteral("1000") << range << QStringLiteral("100") << 100000;
        QTest::newRow("a minus") << false << false << QStringLiteral("-") << range << QString() << -1;
        QTest::newRow("a letter") << false << false << QStringLiteral("5x")
                                  << QStringLiteral("Только цифры и одна запятая или точка.") << QStringLiteral("5")
                                  << 5000;
        QTest::newRow("a second comma") << false << false << QStringLiteral("5,1,")
                                        << QStringLiteral("Только цифры и одна запятая или точка.")
                                        << QStringLiteral("5,1") << 5100;
        QTest::newRow("pasted with a fourth decimal")
            << false << true << QStringLiteral("12,34567") << QStringLiteral("Не больше трёх знаков после запятой.")
            << QString() << -1;
        QTest::newRow("a record past 60") << true << false << QStringLiteral("61")
                                          << QStringLiteral("Допустимо от 0 до 60.") << QStringLiteral("6") << 6;
        QTest::newRow("a record with a fraction")
            << true << false << QStringLiteral("5,") << QStringLiteral("Целое число, без дробной части.")
            << QStringLiteral("5") << 5;
        QTest::newRow("a record in letters")
            << true << false << QStringLiteral("x") << QStringLiteral("Только цифры.") << QString() << 0;
    }
    void statementFieldsSayWhy()
    {
        QFETCH(bool, record);
        QFETCH(bool, paste);
        QFETCH(QString, typed);
        QFETCH(QString, why);
        QFETCH(QString, kept);
        QFETCH(int, taken);
        LedgerWindow window;
        window.showCalculation(kAboveMinimums.inputs, estimate::DecimalSeparator::Comma);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        InsurancePanel &panel = *window.insurance();
        QWidget *box = record ? static_cast<QWidget *>(panel.recordBox()) : panel.pointsBox();
        const auto note = [&] { return record ? panel.recordNote() : panel.pointsNote(); };
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QVERIFY(note().isEmpty());
        if (paste) {
            QApplication::clipboard()->setText(typed);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(box, typed);
        }
        QCOMPARE(note(), why);
        const QString text = record ? panel.recordBox()->text() : panel.pointsBox()->text();
        QCOMPARE(text, kept);
        const estimate::InsuranceInputs &shown = window.presentation().insuranceInputs();
        if (record)
            QCOMPARE(shown.RecordYears, taken);
        else
            QCOMPARE(shown.PointsThousandths, taken < 0 ? std::nullopt : std::optional<std::int64_t>(taken));
        QTest::keyClick(box, kept.isEmpty() ? Qt::Key_1 : Qt::Key_Backspace);
        QVERIFY2(note().isEmpty(), qPrintable(note()));
    }

    // Typing the points or the record changes «Итоги» above the fields and
    // the working under them; the fields themselves must not move, or the
    // next click aimed at one lands in another.
    void statementFieldsStayPut_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("points");
        QTest::addColumn<int>("record");
        for (const QSize size : {QSize(1280, 1024), QSize(900, 650)}) {
            QTest::addRow("%dx%d, not assigned", size.width(), size.height()) << size << QStringLiteral("33") << 0;
            QTest::addRow("%dx%d, assigned", size.width(), size.height()) << size << kAboveMinimums.points
                                                                          << kAboveMinimums.record;
        }
    }

    void statementFieldsStayPut()
    {
        QFETCH(QSize, size);
        QFETCH(QString, points);
        QFETCH(int, record);
        LedgerWindow window;
        window.showCalculation(kAboveMinimums.inputs, estimate::DecimalSeparator::Comma);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.resize(size);
        QTRY_COMPARE(window.size(), size);
        InsurancePanel &panel = *window.insurance();
        QScrollArea *page = window.page();
        // The fields in the middle of the page, as when one reads down to them.
        panel.pointsBox()->setFocus();
        page->ensureWidgetVisible(panel.pointsBox(), 0, page->viewport()->height() / 2);
        const auto settle = [] {
            for (int pass = 0; pass < 10; ++pass)
                QTest::qWait(10);
        };
        settle();
        const auto where = [&](QWidget *field) { return QRect(field->mapTo(&window, QPoint()), field->size()); };
        const QRect pointsBefore = where(panel.pointsBox()), recordBefore = where(panel.recordBox());
        const int rowsBefore = window.results()->rowCount();
        QTest::keyClicks(panel.pointsBox(), points);
        settle();
        QVERIFY(window.results()->rowCount() > rowsBefore);
        QCOMPARE(where(panel.pointsBox()), pointsBefore);
        QCOMPARE(where(panel.recordBox()), recordBefore);
        if (record > 0) {
            // Clicked into, as he did, and a value taken.
            QTest::mouseClick(panel.recordBox()->findChild<QLineEdit *>(), Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(panel.recordBox()));
            panel.recordBox()->setValue(record);
            settle();
            QCOMPARE(where(panel.recordBox()), recordBefore);
        }
    }

    // Tab and Ctrl+Tab leave the table, arrows move in it; each button has a
    // mnemonic; the window's keys do what the buttons do.
    void keyboard()
    {
        QWidget owner;
        owner.resize(400, 300);
        owner.show();
        auto *window = new LedgerWindow(&owner);
        window->showCalculation({1967, kMan, 15, 15, 8, 8, 2005}, estimate::DecimalSeparator::Comma);
        QStringList asked;
        window->saveDialogs()->setFileChooser([&asked](const QString &title, const QString &suggested, const QString &) {
            asked << title + QLatin1Char('|') + QFileInfo(suggested).fileName();
            return QString();
        });
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        LedgerTable *table = window->table();
        table->setFocus();
        QTRY_VERIFY(table->hasFocus());

        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->currentIndex().row(), 1);
        for (auto [key, modifiers] :
             {std::pair{Qt::Key_Tab, Qt::NoModifier}, std::pair{Qt::Key_Backtab, Qt::ShiftModifier},
              std::pair{Qt::Key_Tab, Qt::ControlModifier}}) {
            table->setFocus();
            QTest::keyClick(table, key, modifiers);
            QVERIFY2(!table->hasFocus(), qPrintable(QKeySequence(key | modifiers).toString()));
            // Forwards to the chart beside it, back to keeping it for comparison.
            QCOMPARE(QApplication::focusWidget(), key == Qt::Key_Backtab ? static_cast<QWidget *>(window->keepButton())
                                                                         : window->chartView());
        }

        for (QPushButton *b : window->findChildren<QPushButton *>())
            QVERIFY2(!QKeySequence::mnemonic(b->text()).isEmpty(), qPrintable(b->text()));

        QApplication::clipboard()->clear();
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key(0x041A), QStringLiteral("к"), Qt::AltModifier);  // Alt+К
        // A mnemonic clicks its button after a short animation.
        QTRY_VERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("Год\tВозраст")));
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(window, Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(asked, (QStringList{QStringLiteral("Сохранить таблицу в CSV|расчёт-1967-м.csv"),
                                         QStringLiteral("Сохранить расчёт в PDF|расчёт-1967-м.pdf"),
                                         QStringLiteral("Сохранить таблицу в CSV|расчёт-1967-м.csv")}));
        bool printKey = false;
        for (QAction *a : window->actions())
            printKey = printKey || a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_P);
        QVERIFY(printKey);

        // F1 asks the program for its note (noteHasOneOwner).
        int notesAsked = 0;
        window->setNoteOpener([&notesAsked] { ++notesAsked; });
        QTest::keyClick(window, Qt::Key_F1);
        QCOMPARE(notesAsked, 1);

        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    // Esc closes what is open in the window first: a list's popup, then the
    // window. Each as a person opens it: a click, or Alt+Down.
    void escapeClosesAnOpenListFirst_data()
    {
        QTest::addColumn<bool>("byClick");
        QTest::newRow("Alt+Down") << false;
        QTest::newRow("click") << true;
    }
    void escapeClosesAnOpenListFirst()
    {
        QFETCH(bool, byClick);
        QWidget owner;
        owner.show();
        auto *window = new LedgerWindow(&owner);
        window->showCalculation({1970, kMan, 15, 37, 8, 7, 2026}, estimate::DecimalSeparator::Comma);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QComboBox *rate = window->pds()->taxRateBox();
        rate->setFocus();
        QTRY_VERIFY(rate->hasFocus());
        if (byClick)
            QTest::mouseClick(rate, Qt::LeftButton);
        else
            QTest::keyClick(rate, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(rate->view()->isVisible());
        QTest::keyClick(rate->view(), Qt::Key_Escape);
        QTRY_VERIFY(!rate->view()->isVisible());
        QVERIFY(window->isVisible());
        QTRY_VERIFY(rate->hasFocus());
        QTest::keyClick(rate, Qt::Key_Escape);
        QTRY_VERIFY(!window->isVisible());

        // Nothing open: Esc closes the window wherever the focus is.
        for (QWidget *focus : std::initializer_list<QWidget *>{
                 window->table(), window->moneyBar()->inflationBox(), window->keepButton(), window->pds()->monthlyBox(),
                 window->pds()->chartView(), window->chartView()}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowActive(window));
            focus->setFocus();
            QTRY_VERIFY(focus->hasFocus());
            QTest::keyClick(focus, Qt::Key_Escape);
            QVERIFY2(!window->isVisible(), focus->metaObject()->className());
        }
    }

    // With the Russian layout on, X11 offers Alt+С also as Alt+C (the same
    // key); two mnemonics on one key only move the focus between them. So no
    // two mnemonics of the window may share a key in either layout.
    void mnemonicsHaveAKeyEachInBothLayouts()
    {
        // ЙЦУКЕН over QWERTY.
        const QString cyrillic = QStringLiteral("ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ");
        const QString latin = QStringLiteral("QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM,.");
        QCOMPARE(cyrillic.size(), latin.size());
        LedgerWindow window;
        window.showCalculation({1970, kMan, 15, 37, 8, 7, 2026, 4}, estimate::DecimalSeparator::Comma);
        window.keepScenario();
        QStringList captions;
        for (const QAbstractButton *b : window.findChildren<QAbstractButton *>())
            captions << b->text();
        for (const QLabel *l : window.findChildren<QLabel *>())
            if (l->buddy())
                captions << l->text();
        QHash<QChar, QString> owner;
        for (const QString &caption : captions) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
            if (mnemonic.isEmpty())
                continue;
            const QChar letter = QChar(mnemonic[0].key()).toUpper();
            const qsizetype at = cyrillic.indexOf(letter);
            const QChar key = at >= 0 ? latin[at] : letter;
            QVERIFY2(!owner.contains(key), qPrintable(caption + QStringLiteral(" / ") + owner.value(key)));
            owner.insert(key, caption);
        }
        QVERIFY(owner.size() >= 10);
    }

    // Under the Latin layout Alt and the key of a Cyrillic mnemonic letter
    // (Alt+R, the key of «К») does what the mnemonic does under the Russian
    // one: a button is clicked, a radio chosen, a caption's field focused.
    void mnemonicsWorkInTheLatinLayout()
    {
        LedgerWindow window;
        window.showCalculation({1970, kMan, 15, 37, 8, 6, 2026}, estimate::DecimalSeparator::Comma);
        QVERIFY(window.keepScenario());
        window.showCalculation({1970, kMan, 15, 37, 8, 7, 2026}, estimate::DecimalSeparator::Comma);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.table()->setFocus();
        const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier); };

        QApplication::clipboard()->clear();
        press(Qt::Key_R);  // &Копировать
        QTRY_VERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("Год\tВозраст")));
        press(Qt::Key_B);  // &Инфляция
        QCOMPARE(QApplication::focusWidget(), window.moneyBar()->inflationBox());
        press(Qt::Key_W);  // в &ценах 2026 года
        QTRY_VERIFY(window.moneyBar()->todayButton()->isChecked());
        press(Qt::Key_H);  // в &рублях того года
        QTRY_VERIFY(window.moneyBar()->nominalButton()->isChecked());
        press(Qt::Key_J);  // Зап&омнить для сравнения
        QTRY_COMPARE(window.comparison()->scenarios().size(), std::size_t(2));
        window.comparison()->table()->selectColumn(0);
        press(Qt::Key_E);  // &Удалить
        QTRY_COMPARE(window.comparison()->scenarios().size(), std::size_t(1));
        press(Qt::Key_S);  // Закр&ыть
        QTRY_VERIFY(!window.isVisible());
    }

    // Inside the free area of the screen, centred over the owner, columns
    // whole: on the offscreen screen (800 x 600) the window gets less than it
    // asks for.
    void opensInsideTheScreenOverItsOwner()
    {
        QWidget owner;
        owner.setGeometry(60, 50, 300, 200);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        auto *window = new LedgerWindow(&owner);
        window->showCalculation({1970, kMan, 15, 37, 8, 7, 2026}, estimate::DecimalSeparator::Comma);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect free = window->screen()->availableGeometry();
        QVERIFY2(free.contains(window->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                        .arg(window->frameGeometry().x())
                                                                        .arg(window->frameGeometry().y())
                                                                        .arg(window->width())
                                                                        .arg(window->height())));
        // Centred over the owner as far as the screen allows.
        const QRect frame = window->frameGeometry();
        const QPoint wanted = owner.frameGeometry().center();
        QVERIFY(std::abs(frame.center().x() - std::clamp(wanted.x(), free.left() + frame.width() / 2,
                                                         free.right() - frame.width() / 2)) <= 1);

        // Every column at least as wide as its widest text, and the columns
        // filling the table's width; also after a new calculation with wider
        // amounts arrives in the open window.
        window->showCalculation({2005, kMan, 99, 99, 8, 60, 2026}, estimate::DecimalSeparator::Comma);
        QCoreApplication::processEvents();
        LedgerTable *table = window->table();
        const QFontMetrics metrics(table->font());
        int total = 0;
        for (int c = 0; c < window->model()->columnCount(); ++c) {
            const int width = table->columnWidth(c);
            total += width;
            for (int r = 0; r < window->model()->rowCount(); ++r)
                QVERIFY(width >= metrics.horizontalAdvance(window->model()->index(r, c).data().toString()));
        }
        QVERIFY(total >= table->viewport()->width() - 1);
    }

    // One note window, the link's, whether F1 is pressed in the main window or
    // in the ledger; it opens over the window it was asked from and writes its
    // amounts with the calculation's separator.
    void noteHasOneOwner()
    {
        TfmVklad form;
        form.setDecimalSeparatorSource([] { return estimate::DecimalSeparator::Point; });
        LedgerLink *link = form.ledgerLink();
        link->setPluginSource([this](QString *) { return &m_plugin; });
        form.setClock([] { return 2005; });
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::mouseClick(form.BitBtn_Yes, Qt::LeftButton);
        QTest::keyClick(&form, Qt::Key_F2);
        QWidget *ledger = link->ledgerWindow();
        QVERIFY(ledger && ledger->isVisible());
        ledger->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ledger));

        QTest::keyClick(ledger, Qt::Key_F1);
        QWidget *note = link->noteWindow();
        QVERIFY(note && note->isVisible());
        QVERIFY2((note->frameGeometry().center() - ledger->frameGeometry().center()).manhattanLength() < 40,
                 "the note opens over the ledger");
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_F1);
        QCOMPARE(link->noteWindow(), note);
        int open = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            open += w->isVisible() && w->windowTitle() == NoteWindow::kTitle;
        QCOMPARE(open, 1);
        const QString text = plainOf(note->findChild<QLabel *>()->text());
        QVERIFY2(text.contains(QStringLiteral("1\u202F628.80\u00A0₽")), qPrintable(text.left(400)));
        QVERIFY(!text.contains(QStringLiteral("628,80")));
        note->close();
    }

    // F2 and the menu entry only once there is a calculation to explain; F1
    // at any time; one ledger window, kept up to date while open.
    void mainWindowOpensTheLedger()
    {
        TfmVklad form;
        form.setDecimalSeparatorSource([] { return estimate::DecimalSeparator::Comma; });
        LedgerLink *link = form.ledgerLink();
        link->setPluginSource([this](QString *) { return &m_plugin; });
        form.setClock([] { return 2005; });
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        // Before any calculation F2 opens nothing and says why, in a tooltip.
        QTest::keyClick(&form, Qt::Key_F2);
        QVERIFY(!link->ledgerWindow());
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().contains(QStringLiteral("сначала нажмите «Рассчитать»")), qPrintable(QToolTip::text()));
        QToolTip::hideText();
        QMenu *menu = openContextMenu(form.Edit_Pension);
        QVERIFY(menu && ledgerEntry(menu));
        QVERIFY(!ledgerEntry(menu)->isEnabled());
        menu->close();

        QTest::keyClick(&form, Qt::Key_F1);
        QVERIFY(link->noteWindow() && link->noteWindow()->isVisible());
        link->noteWindow()->close();

        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::mouseClick(form.BitBtn_Yes, Qt::LeftButton);
        QTest::keyClick(&form, Qt::Key_F2);
        auto *ledger = qobject_cast<LedgerWindow *>(link->ledgerWindow());
        QVERIFY(ledger && ledger->isVisible());
        QCOMPARE(ledger->windowTitle(), QStringLiteral("Расчёт по годам"));
        QCOMPARE(ledger->parentWidget(), &form);
        QCOMPARE(ledgerLines(ledger->presentation()), coreLines({1967, kMan, 15, 15, 8, 8, 2005}, U','));
        QCOMPARE(ledgerLines(ledger->presentation()).back().back(), form.Edit_Liability->text());

        // A new calculation updates the open window; the menu opens the same one.
        form.RxSpinEdit_Yield->setValue(15);
        QTest::mouseClick(form.BitBtn_Yes, Qt::LeftButton);
        QCOMPARE(ledgerLines(ledger->presentation()).back().back(), form.Edit_Liability->text());
        menu = openContextMenu(form.Edit_SumPayment);
        QVERIFY(menu && ledgerEntry(menu) && ledgerEntry(menu)->isEnabled());
        ledgerEntry(menu)->trigger();
        menu->close();
        QCOMPARE(link->ledgerWindow(), ledger);
        QCOMPARE(form.findChildren<LedgerWindow *>().size(), 1);

        // Closed, the ledger gives the focus back to the main window (with no
        // window manager to do it), and F2 there opens it again.
        QVERIFY(QTest::qWaitForWindowActive(ledger));
        QTest::keyClick(ledger, Qt::Key_Escape);
        QVERIFY(!ledger->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&form));
        QTest::keyClick(&form, Qt::Key_F2);
        QTRY_VERIFY(ledger->isVisible());
    }

    // Four scenarios that differ only in their yield, on a long table: the
    // chart keeps most of the page's width, the legend numbers the dashed
    // lines and the key under the chart gives each number its whole name;
    // and the page fits the window, the ПДС section with it, down to 640 px
    // (a 1280 px screen at twice the scale).
    void chartAndPageKeepTheirWidth_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("kept");
        for (const QSize size : {QSize(1180, 900), QSize(984, 700), QSize(800, 600), QSize(640, 480)})
            for (const int kept : {0, 4})
                QTest::addRow("%dx%d, %d kept", size.width(), size.height(), kept) << size << kept;
    }

    void chartAndPageKeepTheirWidth()
    {
        QFETCH(QSize, size);
        QFETCH(int, kept);
        const estimate::EstimateInputs shown{1995, kWoman, 80, 80, 8, 5, 2026};  // 24 rows
        LedgerWindow window;
        QVERIFY(keepSimilar(window, shown, kept));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(size);
        QTRY_COMPARE(window.size(), size);
        auto *page = window.findChild<QScrollArea *>();
        QVERIFY(page);
        // The page folds over several passes of the event loop (wrapped
        // labels ask for their height again); a slow build takes longer.
        QTRY_VERIFY2(page->widget()->width() <= page->viewport()->width(),
                     qPrintable(QStringLiteral("content %1 px in %2 px")
                                    .arg(page->widget()->width())
                                    .arg(page->viewport()->width())));
        const int room = page->viewport()->width();

        const LedgerChart &chart = *window.chartView()->ledgerChart();
        QCOMPARE(chart.scenarioLines().size(), std::size_t(kept));
        QCOMPARE(window.chartKey()->isVisible(), kept > 0);
        if (kept == 0)
            return;
        QVERIFY2(window.chartView()->width() >= room * 9 / 10,
                 qPrintable(QStringLiteral("chart %1 px of %2").arg(window.chartView()->width()).arg(room)));
        auto spaced = [](QString text) {
            for (QChar &c : text)
                if (c.isSpace())
                    c = QLatin1Char(' ');
            return text.simplified();
        };
        const QString key = spaced(plainOf(window.chartKey()->text()));
        for (int k = 0; k < kept; ++k) {
            const QString name = window.comparison()->scenarios()[std::size_t(k)].name;
            QCOMPARE(chart.legendLabel(chart.scenarioLines()[std::size_t(k)]), QString::number(k + 1));
            QVERIFY2(key.contains(QStringLiteral("%1 %2").arg(k + 1).arg(spaced(name))), qPrintable(key));
        }
        // Each line of the key fits beside the chart: no name is cut.
        QVERIFY(window.chartKey()->width() <= window.chartView()->width());
    }

    // Tab walks the whole page as it reads, top to bottom and left to right
    // within a row, then the commands under it; each part it reaches scrolls
    // into sight (focusStaysInSight) and shows that it has the focus.
    void tabWalksThePageTopToBottom()
    {
        LedgerWindow window;
        for (const int yield : {5, 6})
            window.showCalculation({1970, kMan, 15, 37, 8, yield, 2026}, estimate::DecimalSeparator::Comma),
                window.keepScenario();
        window.keepScenario();
        window.comparison()->remove(0);
        window.showCalculation({1970, kMan, 15, 37, 8, 7, 2026}, estimate::DecimalSeparator::Comma);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QScrollArea *page = window.page();
        QWidget *content = page->widget();
        // Where a stop is on the page as a whole, the page unscrolled.
        auto place = [&](QWidget *w) {
            if (content->isAncestorOf(w))
                return w->mapTo(content, QPoint(0, 0)) + QPoint(0, page->mapTo(&window, QPoint(0, 0)).y());
            QPoint at = w->mapTo(&window, QPoint(0, 0));
            if (at.y() >= page->mapTo(&window, QPoint(0, page->height())).y())
                at.ry() += content->height();
            return at;
        };
        QWidget *first = window.moneyBar()->nominalButton();
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
        QList<QWidget *> stops{first};
        for (int press = 0; press < 60; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == first)
                break;
            stops << QApplication::focusWidget();
        }
        QCOMPARE(QApplication::focusWidget(), first);
        for (qsizetype i = 1; i < stops.size(); ++i) {
            const QPoint a = place(stops[i - 1]), b = place(stops[i]);
            const bool sameRow = std::abs(a.y() - b.y()) <= 4;
            QVERIFY2(sameRow ? b.x() > a.x() : b.y() > a.y(),
                     qPrintable(QStringLiteral("%1 (%2,%3) before %4 (%5,%6)")
                                    .arg(stops[i - 1]->metaObject()->className())
                                    .arg(a.x())
                                    .arg(a.y())
                                    .arg(stops[i]->metaObject()->className())
                                    .arg(b.x())
                                    .arg(b.y())));
        }
        const QList<QWidget *> parts{window.table(),
                                     window.chartView(),
                                     window.results(),
                                     window.comparison()->undoButton(),
                                     window.comparison()->table(),
                                     window.insurance()->pointsBox(),
                                     window.insurance()->recordBox(),
                                     window.insurance()->workingLabel(),
                                     window.pds()->monthlyBox(),
                                     window.pds()->taxRateBox(),
                                     window.pds()->chartView(),
                                     window.pds()->factsLabel(),
                                     window.workingLabel(),
                                     window.rulesLabel(),
                                     window.noteLabel()};
        for (QWidget *part : parts)
            QVERIFY2(stops.contains(part), part->metaObject()->className());
        // The last on the page, then the commands under it.
        QCOMPARE(stops[stops.indexOf(window.noteLabel()) + 1]->property("text").toString(), QStringLiteral("&Копировать"));
        QCOMPARE(stops.back()->property("text").toString(), QStringLiteral("Закр&ыть"));

        // The parts that draw no focus of their own carry the mark, round them.
        for (QWidget *part : std::initializer_list<QWidget *>{window.chartView(), window.results(), window.pds()->chartView(),
                              static_cast<QWidget *>(window.workingLabel()), static_cast<QWidget *>(window.noteLabel())}) {
            part->setFocus(Qt::TabFocusReason);
            QTRY_COMPARE(window.focusMark()->marked(), part);
            const QRect mark(window.focusMark()->mapTo(&window, QPoint(0, 0)), window.focusMark()->size());
            const QRect around(part->mapTo(&window, QPoint(0, 0)), part->size());
            QVERIFY(mark.contains(around) && around.adjusted(-4, -4, 4, 4).contains(mark));
        }
        window.table()->setFocus();
        QTRY_VERIFY(!window.focusMark()->marked());
    }

    // The keys a reader scrolls with move the page wherever no control uses
    // them: on a block of text, a chart; the page keys on a button too (its
    // arrows move between buttons).
    void pageKeysScrollThePage()
    {
        LedgerWindow window;
        window.showCalculation({1970, kMan, 15, 37, 8, 7, 2026}, estimate::DecimalSeparator::Comma);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.resize(900, 560);
        QTRY_COMPARE(window.size(), QSize(900, 560));
        QScrollBar *bar = window.page()->verticalScrollBar();
        QVERIFY(bar->maximum() > bar->pageStep());
        for (QWidget *focus : std::initializer_list<QWidget *>{window.keepButton(), window.pds()->chartView(),
                                                               window.workingLabel(), window.chartView(),
                                                               window.results()}) {
            const QByteArray what = focus->metaObject()->className();
            focus->setFocus();
            QTRY_VERIFY(focus->hasFocus());
            bar->setValue(0);
            QTest::keyClick(focus, Qt::Key_PageDown);
            QVERIFY2(bar->value() == bar->pageStep(), what);
            if (!qobject_cast<QPushButton *>(focus)) {
                QTest::keyClick(focus, Qt::Key_Up);
                QVERIFY2(bar->value() == bar->pageStep() - bar->singleStep(), what);
                QTest::keyClick(focus, Qt::Key_Down);
                QVERIFY2(bar->value() == bar->pageStep(), what);
            }
            QTest::keyClick(focus, Qt::Key_End, Qt::ControlModifier);
            QVERIFY2(bar->value() == bar->maximum(), what);
            QTest::keyClick(focus, Qt::Key_PageUp);
            QVERIFY2(bar->value() == bar->maximum() - bar->pageStep(), what);
            QTest::keyClick(focus, Qt::Key_Home, Qt::ControlModifier);
            QVERIFY2(bar->value() == 0, what);
            QVERIFY2(focus->hasFocus(), what);
        }
    }


    // After whole Tab cycles the focus is always in sight: the control, or
    // for a table its current cell, lies inside the page's visible part.
    void focusStaysInSight()
    {
        LedgerWindow window;
        for (const int yield : {5, 6})
            window.showCalculation({1995, kWoman, 80, 80, 8, yield, 2026}, estimate::DecimalSeparator::Comma),
                window.keepScenario();
        window.showCalculation({1995, kWoman, 80, 80, 8, 7, 2026}, estimate::DecimalSeparator::Comma);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.resize(900, 560);
        QTRY_COMPARE(window.size(), QSize(900, 560));
        auto *page = window.findChild<QScrollArea *>();
        QWidget *content = page->widget();
        auto inSight = [&](QWidget *focused, QString *what) {
            *what = QString::fromLatin1(focused->metaObject()->className()) + QLatin1Char(' ') +
                    focused->accessibleName() +
                    (qobject_cast<QAbstractButton *>(focused) ? qobject_cast<QAbstractButton *>(focused)->text()
                                                              : QString());
            if (!content->isAncestorOf(focused))
                return true;
            QRect target(QPoint(0, 0), focused->size());
            if (auto *view = qobject_cast<QAbstractItemView *>(focused); view && view->currentIndex().isValid()) {
                const QRect cell = view->visualRect(view->currentIndex());
                if (!view->viewport()->rect().contains(cell))
                    return false;
                target = QRect(view->viewport()->mapTo(view, cell.topLeft()), cell.size());
            }
            target = QRect(focused->mapTo(page->viewport(), target.topLeft()), target.size());
            const QRect viewport = page->viewport()->rect();
            // A block taller than the page can only be shown from its top.
            if (target.height() > viewport.height())
                return target.top() <= viewport.top() && target.top() > viewport.top() - 24 &&
                       target.bottom() >= viewport.bottom();
            return viewport.contains(target);
        };
        // The page scrolled away from the table, as after reading the note.
        page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum());
        window.keepButton()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(window.keepButton()));
        int tableVisits = 0;
        for (int press = 0; press < 60; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            QString what;
            QVERIFY2(inSight(focused, &what), qPrintable(QStringLiteral("Tab %1: %2").arg(press + 1).arg(what)));
            tableVisits += focused == window.table();
            if (focused == window.table()) {
                // Down the table: the current cell stays in sight too.
                for (int down = 0; down < 30; ++down)
                    QTest::keyClick(focused, Qt::Key_Down);
                QVERIFY2(inSight(focused, &what), "after going down the table");
                QTest::keyClick(focused, Qt::Key_Home, Qt::ControlModifier);
            }
        }
        QVERIFY2(tableVisits >= 2, "two whole Tab cycles");
    }
};

PENSION_TEST_MAIN(TestLedgerWindow)
#include "tst_ledger_window.moc"
