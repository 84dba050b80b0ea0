// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The clipboard and CSV: plain numbers read back by libcsv, saves that fail keep the old file and say
// why, each table copies itself, file sizes in Russian.

#include "ledgertesting.h"

using namespace ledgertest;

// Drives a ledger window the way a user would and compares what reaches the clipboard or the disk
// with expected text that is mostly built apart from the window. Each _data slot fills the rows
// for the slot it is named after, which Qt Test runs once per row. Tests that need a window or a
// folder make their own, so rows share just process-wide state: the clipboard, the file size limit
// and the handling of SIGXFSZ. A calculation has to be shown before it is saved or copied, and the
// window has to be active before keys are sent to it. The last two tests call text helpers
// directly, without a window.
class TestLedgerOutputs : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot once, before the first test. The failed-save rows match Russian
    // wording in the messages, so the texts have to be loaded by then.
    void initTestCase() { loadQtTexts(this); }

    // Ctrl+A, Ctrl+C on the table, as a person does; and a block of it.
    void copiesPlainNumbersWithTheHeading()
    {
        const estimate::EstimateInputs in{1967, kMan, 15, 15, 8, 8, 2005};
        LedgerWindow window;
        window.showCalculation(in, estimate::DecimalSeparator::Comma);
        window.show();
        // Focus, and with it the shortcut, depends on the window being active, which the window
        // system grants some time after show().
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.table()->setFocus();
        QTest::keyClick(window.table(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window.table(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), ledgerTsv(coreLines(in, U',')));

        // Rows 2006-2007, columns salary..contribution.
        auto *table = window.table();
        // Rows count from 0 at 2005, so rows 1 to 2 are 2006 and 2007. ClearAndSelect drops the
        // selection left by Ctrl+A; merely adding the block to it would leave the whole table
        // selected.
        table->selectionModel()->select(QItemSelection(window.model()->index(1, 2), window.model()->index(2, 4)),
                                        QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        // Skipping empty parts keeps a newline at the end of the text from counting as a fourth
        // line. The three expected are the heading and two years.
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("Зарплата за год\tСтавка, %\tВзнос"));
        // In coreLines the heading is element 0 and 2005 is element 1, so element 2 is 2006, the
        // first row of the block. mid(2, 3) takes its cells 2, 3 and 4, the same columns as the
        // selection.
        QCOMPARE(lines[1].split(QLatin1Char('\t')), coreLines(in, U',')[2].mid(2, 3));
    }

    // The field delimiter changes with the decimal mark: with a decimal comma the fields are split
    // by semicolons, so a comma inside a number can't be taken for the end of a field.
    void csvReadsBackAsTheTable_data()
    {
        QTest::addColumn<uint>("separator");
        QTest::addColumn<char>("delimiter");
        QTest::newRow("decimal point, comma-separated") << uint(U'.') << ',';
        QTest::newRow("decimal comma, semicolon-separated") << uint(U',') << ';';
    }

    void csvReadsBackAsTheTable()
    {
        QFETCH(uint, separator);
        QFETCH(char, delimiter);
        QTemporaryDir dir;
        const estimate::EstimateInputs in{1967, kWoman, 15, 15, 8, 8, 2007};
        // The result is dereferenced without a test, so a new data row has to use a code point
        // that FromCodePoint accepts.
        const estimate::DecimalSeparator decimal = *estimate::DecimalSeparator::FromCodePoint(char32_t(separator));
        LedgerWindow window;
        window.showCalculation(in, decimal);
        // Set before saving, because the file is to carry the panel's values: 2500 is looked up
        // again below under the caption of the monthly payment.
        window.pds()->monthlyBox()->setValue(2500);
        window.pds()->moveBox()->setChecked(true);
        const QString path = dir.filePath(QStringLiteral("ledger.csv"));
        QString error;
        QVERIFY2(window.outputs()->saveCsv(path, &error), qPrintable(error));
        const QByteArray bytes = readAll(path);
        // Checked on the raw bytes, since line ends are no longer visible once the text is split
        // into lines and cells.
        QVERIFY(bytes.contains("\r\n"));
        QString problem;
        const auto lines = readCsv(bytes, delimiter, &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const std::vector<QStringList> table = coreLines(in, char32_t(separator));
        // Makes the slice on the next line stay within the lines read, and demands that something
        // follows the year-by-year table.
        QVERIFY(lines.size() > table.size());
        QCOMPARE(std::vector<QStringList>(lines.begin(), lines.begin() + qsizetype(table.size())), table);

        // Then the ПДС comparison for the panel's inputs, as the core has it,
        // plain numbers in both moneys: the rows by their captions.
        const estimate::PdsInputs pds = window.pds()->pdsInputs();
        const estimate::PdsComparison c = estimate::ComparePds(window.presentation().inputs(), pds);
        std::vector<QStringList> rest(lines.begin() + qsizetype(table.size()), lines.end());
        // A blank line may be read as no cells or as one empty cell. Both forms are dropped, so
        // that rest.back() at the end of the test is the last line with content.
        rest.erase(std::remove_if(rest.begin(), rest.end(),
                                  [](const QStringList &l) { return l.isEmpty() || l == QStringList{QString()}; }),
                   rest.end());
        // Collects the cells after the caption from every line that starts with it, in file order.
        // A missing line gives an empty result and a repeated one an extra element, so comparing
        // with an exact list catches both.
        const auto rowsNamed = [&rest](const QString &caption) {
            std::vector<QStringList> found;
            for (const QStringList &l : rest)
                if (l.value(0) == caption)
                    found.push_back(l.mid(1));
            return found;
        };
        // The calculation's own inputs, each with its unit.
        for (const auto &[input, value] :
             {std::pair{estimate::Input::Born, QStringLiteral("1967")}, std::pair{estimate::Input::Sex, QStringLiteral("ж")},
              std::pair{estimate::Input::Made, QStringLiteral("15")}, std::pair{estimate::Input::Salary, QStringLiteral("15")},
              std::pair{estimate::Input::Indexation, QStringLiteral("8")},
              std::pair{estimate::Input::Yield, QStringLiteral("8")}, std::pair{estimate::Input::Year, QStringLiteral("2007")}}) {
            const estimate::InputDescription &d = estimate::Describe(input);
            // The caption is followed by a comma and the unit, or stands alone when the input has
            // no unit. The descriptions hold text with a separate length, so the size is passed
            // along instead of relying on a terminating zero.
            const QString caption = QString::fromUtf8(d.caption.data(), qsizetype(d.caption.size())) +
                                    (d.unit.empty() ? QString() : QStringLiteral(", ") + QString::fromUtf8(d.unit.data(), qsizetype(d.unit.size())));
            QCOMPARE(rowsNamed(caption), std::vector<QStringList>{{value}});
        }
        const estimate::InputDescription &monthly = estimate::Describe(estimate::Input::PdsMonthly);
        QCOMPARE(rowsNamed(QString::fromStdString(std::string(monthly.caption) + ", " + std::string(monthly.unit))),
                 std::vector<QStringList>{{QStringLiteral("2500")}});
        // Each amount is expected on two lines with the same caption, nominal first and today's
        // money second, with one cell for each column of the comparison. Swapping the two in the
        // file would fail here, as rowsNamed keeps the order.
        for (const estimate::PdsAmountDescription &row : estimate::kPdsAmounts) {
            std::vector<QStringList> want;
            for (const bool today : {false, true}) {
                QStringList cells;
                // row.amount is a pointer to member, so one loop reads whichever amount the row
                // describes, from column.Real or column.Nominal.
                for (const estimate::PdsColumn &column : c.Columns)
                    cells << QString::fromStdString(
                        estimate::FormatFigure(estimate::Shown((today ? column.Real : column.Nominal).*row.amount), decimal));
                want.push_back(cells);
            }
            QCOMPARE(rowsNamed(QString::fromStdString(estimate::PdsAmountCaption(row, c.Rules))), want);
        }
        // Guards the choice of inputs: they have to give co-financing above zero in the third
        // column, or the comparison above would never meet a non-zero one there.
        QVERIFY(estimate::Extended(0) < c.Columns[2].Nominal.Cofinancing);
        QCOMPARE(rest.back(), (QStringList{QStringLiteral("Год, с которого возможны выплаты из ПДС"),
                                           QString::number(c.FirstPayoutYear)}));
    }

    // With a statement's points and record the CSV carries them under the
    // inputs, then the insurance and the whole pension in both moneys, the
    // core's; the rest of the file is what it is without them, and without
    // them (never given, or cleared) the file is byte for byte as before.
    void csvCarriesTheStatement_data()
    {
        QTest::addColumn<bool>("above");
        QTest::newRow("assigned") << true;
        QTest::newRow("not assigned") << false;
    }

    // Saves three times from one window: before points are given, with them, and after they are
    // taken away. The expected file is the first one with the new lines inserted, so a change
    // anywhere else in it fails as well.
    void csvCarriesTheStatement()
    {
        QFETCH(bool, above);
        const Statement &s = above ? kAboveMinimums : kUnderMinimums;
        QTemporaryDir dir;
        LedgerWindow window;
        // Returns the bytes of the file, or the error text if the save fails, so a failure shows
        // up as the reason in the comparison that follows.
        const auto saved = [&](const QString &name) {
            const QString path = dir.filePath(name);
            QString error;
            return window.outputs()->saveCsv(path, &error) ? readAll(path) : error.toUtf8();
        };
        // Just the points are emptied and the record stays as it was, so a record without points
        // has to leave the file unchanged.
        Statement none = s;
        none.points.clear();
        showStatement(window, none);
        const QByteArray without = saved(QStringLiteral("without.csv"));
        QVERIFY(!without.contains("Пенсионные баллы"));
        showStatement(window, s);
        const QByteArray with = saved(QStringLiteral("with.csv"));
        showStatement(window, none);
        QCOMPARE(saved(QStringLiteral("cleared.csv")), without);

        const estimate::WholeAnswer a = coreWhole(window, s);
        // Confirms that the statement chosen by the data row really leads to the status the row is
        // named for; the expected lines below branch on the row, not on the status.
        QCOMPARE(a.Insurance.Status, above ? estimate::InsuranceStatus::Assigned : estimate::InsuranceStatus::NotAssigned);
        const auto figure = [](const estimate::Extended &v) {
            return QString::fromStdString(estimate::FormatFigure(estimate::Shown(v), estimate::DecimalSeparator::Comma));
        };
        const QString year = QString::number(a.Insurance.Year);
        const QString nominal = QStringLiteral(" в месяц, в рублях того года"),
                      today = QStringLiteral(" в месяц, в ценах 2027 года");
        // Each entry is a whole CSV line without its line end. The fields are joined by semicolons
        // because the figures use a decimal comma.
        QStringList added{QStringLiteral("Пенсионные баллы;") + s.points,
                          QStringLiteral("Страховой стаж, лет;") + QString::number(s.record)};
        const QString insurance = QStringLiteral("Страховая пенсия с ") + year + QStringLiteral(" года");
        if (above)
            added << insurance + nominal + QLatin1Char(';') + figure(a.Insurance.Nominal)
                  << insurance + today + QLatin1Char(';') + figure(a.Insurance.Real);
        else
            added << insurance + nominal + QStringLiteral(";не назначается")
                  << insurance + today + QStringLiteral(";не назначается");
        const QString whole = QStringLiteral("Вся пенсия с ") + year + QStringLiteral(" года");
        // The whole pension is expected with figures when insurance is assigned, and also without
        // it as long as the funded part isn't paid at once. When neither holds, the file must have
        // no such lines.
        if (above || !a.Funded.PaidAtOnce)
            added << whole + nominal + QLatin1Char(';') + figure(a.Whole.Nominal)
                  << whole + today + QLatin1Char(';') + figure(a.Whole.Real);
        // Right under the inputs, the last of which is the inflation.
        const QByteArray after = "\r\n" + QByteArray("Инфляция, %;4\r\n");
        const qsizetype at = without.indexOf(after);
        // indexOf gives -1 when nothing is found, which would put the insertion at a wrong place.
        QVERIFY(at > 0);
        QByteArray want = without;
        // The insertion point is just past the line end of the inflation line. The new lines are
        // joined by line ends and closed with one, so the line that followed still starts on its
        // own.
        want.insert(at + after.size(), (added.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        QCOMPARE(QString::fromUtf8(with), QString::fromUtf8(want));
    }

    // Saves that can't be finished, through the window as a person saves:
    // the old file stays byte for byte, nothing else is left in the folder,
    // and a message names the file and the reason.
    void failedSaveKeepsTheOldFile_data()
    {
        // Five faults for each of two formats make ten rows. The reason is used as a regular
        // expression, so the bar in the read-only row accepts either wording: a read-only file
        // system and a folder without rights are refused with different errors.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("reason");  // a part of the message
        for (const QString &format : {QStringLiteral("csv"), QStringLiteral("pdf")}) {
            const QByteArray f = format.toLatin1();
            QTest::newRow("disk full (tmpfs), " + f) << QStringLiteral("full") << format << QStringLiteral("мест");
            QTest::newRow("write refused (file size limit), " + f)
                << QStringLiteral("limit") << format << QStringLiteral("велик");
            // As root, a read-only file system (a tmpfs remounted); otherwise a folder without write rights.
            QTest::newRow("read-only folder, " + f)
                << QStringLiteral("readonly") << format << QStringLiteral("только для чтения|нет прав");
            QTest::newRow("missing folder, " + f) << QStringLiteral("missing") << format << QStringLiteral("папки");
            QTest::newRow("name is a folder, " + f) << QStringLiteral("folder") << format << QStringLiteral("папка");
        }
    }

    void failedSaveKeepsTheOldFile()
    {
        QFETCH(QString, fault);
        QFETCH(QString, format);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // Declared after dir and so destroyed before it: the mount object is gone by the time the
        // temporary folder is removed.
        std::optional<Mount> mount;
        // A full disk needs a small file system of its own. For read-only, permission bits don't
        // stop root, so root gets a mount and other users get a folder without write rights.
        if (fault == QLatin1String("full") || (fault == QLatin1String("readonly") && geteuid() == 0)) {
            mount.emplace(dir.path(), QStringLiteral("size=256k,mode=0777"));
            if (!mount->mounted())
                QSKIP("a tmpfs can't be mounted here (needs root)");
        }
        QString folder = dir.path();
        if (fault == QLatin1String("missing"))
            folder = dir.filePath(QStringLiteral("not-there"));
        // The folder fault aims at a name without an extension, which is then created as a
        // directory; the others aim at kept.csv or kept.pdf.
        const QString path = QDir(folder).filePath(fault == QLatin1String("folder") ? QStringLiteral("taken")
                                                                                    : QStringLiteral("kept.") + format);
        // 37 bytes repeated 40 times give 1480, well over the 600-byte limit set later, so the old
        // file has to be written before that limit applies.
        const QByteArray old = QByteArray("old contents, a ledger saved earlier\n").repeated(40);
        if (fault == QLatin1String("folder")) {
            QVERIFY(QDir(folder).mkdir(QStringLiteral("taken")));
        } else if (fault != QLatin1String("missing")) {
            // The block closes the file before the fault is set up. Buffered bytes thus reach the
            // disk before it is filled, and no file is open for writing when the mount turns
            // read-only, which Linux would refuse.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(old), old.size());
        }
        if (fault == QLatin1String("full"))
            fill(folder);
        if (fault == QLatin1String("readonly")) {
            if (mount)
                QVERIFY(mount->remount(QStringLiteral("ro")));
            else
                QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        // Taken once the fault is in place, so anything put there to fill the disk is in both
        // listings. Hidden entries are included so that a leftover temporary file with a leading
        // dot is noticed too.
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        LedgerWindow window;
        window.showCalculation({1967, kMan, 15, 15, 8, 8, 2005}, estimate::DecimalSeparator::Comma);
        // Stands in for the file dialog and answers with the prepared path. It holds path by
        // reference, which works because path is declared before the window and outlives it.
        window.saveDialogs()->setFileChooser([&path](const QString &, const QString &, const QString &) { return path; });
        MessageCatcher message;
        struct rlimit saved {};
        // Going over the limit also raises SIGXFSZ, which by default ends the process. With the
        // signal ignored the write fails with an error instead, and the program can report it.
        if (fault == QLatin1String("limit")) {
            // Past this size the system refuses every write (EFBIG).
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &saved);
            struct rlimit small = saved;
            // The soft limit alone is lowered. The hard one keeps its copied value, so the old
            // soft limit can be restored without special rights.
            small.rlim_cur = 600;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        if (format == QLatin1String("csv"))
            window.outputs()->saveCsvAs();
        else
            window.outputs()->savePdfAs();
        // Put back before the checks, because a failed QVERIFY returns from the function at once
        // and would leave the limit on for the following rows.
        if (fault == QLatin1String("limit"))
            setrlimit(RLIMIT_FSIZE, &saved);
        // Write permission is returned so that QTemporaryDir can delete the contents. With a mount
        // the folder's own permissions were never changed.
        if (fault == QLatin1String("readonly") && !mount)
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        // The path is compared in the platform's own separators, the form in which a message shows
        // it.
        QVERIFY2(message.text.contains(QDir::toNativeSeparators(path)), qPrintable(message.text));
        QVERIFY2(message.text.contains(QRegularExpression(reason, QRegularExpression::CaseInsensitiveOption)),
                 qPrintable(message.text));
        // The cause, not Qt's guess that an existing file is write-protected.
        QVERIFY2(!message.text.contains(QStringLiteral("защищён")), qPrintable(message.text));
        if (fault == QLatin1String("folder"))
            QVERIFY(QFileInfo(path).isDir());
        else if (fault == QLatin1String("missing"))
            QVERIFY(!QFileInfo::exists(path));
        else
            QCOMPARE(readAll(path), old);
        // A missing folder has no listing to compare; for it, the check above that the path still
        // doesn't exist is enough.
        if (fault != QLatin1String("missing"))
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    }

    // Each table copies itself, plain numbers, by Ctrl+C and Ctrl+Insert
    // alike; in today's money the headings of the amounts name the money.
    void eachTableCopiesItself_data()
    {
        QTest::addColumn<bool>("comparison");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("today");
        // Two tables, two shortcuts and two kinds of money make eight rows.
        for (const bool comparison : {false, true})
            for (const auto &[keyName, key] :
                 {std::pair{"Ctrl+C", int(Qt::Key_C)}, std::pair{"Ctrl+Insert", int(Qt::Key_Insert)}})
                for (const bool today : {false, true})
                    QTest::addRow("%s, %s, %s", comparison ? "comparison" : "year by year", keyName,
                                  today ? "today's money" : "nominal")
                        << comparison << key << today;
    }

    void eachTableCopiesItself()
    {
        QFETCH(bool, comparison);
        QFETCH(int, key);
        QFETCH(bool, today);
        LedgerWindow window;
        window.showCalculation({1970, kMan, 15, 37, 8, 5, 2026}, estimate::DecimalSeparator::Comma);
        // Keeps the first calculation, with 5 as its sixth value, before the second, with 7, is
        // shown, so the comparison has a kept scenario as well as the current one to work with.
        window.keepScenario();
        window.showCalculation({1970, kMan, 15, 37, 8, 7, 2026}, estimate::DecimalSeparator::Comma);
        if (today)
            window.moneyBar()->todayButton()->click();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The two tables have different types, and the conditional operator needs a common one,
        // hence the casts to their shared base.
        QAbstractItemView *table = comparison ? static_cast<QAbstractItemView *>(window.comparison()->table())
                                              : static_cast<QAbstractItemView *>(window.table());
        table->setFocus();
        QTRY_VERIFY(table->hasFocus());
        // One cell is made current and no block is selected, yet the expected text is the whole
        // table.
        table->setCurrentIndex(table->model()->index(3, 1));
        // Rows that differ just in the key expect the same text, so without clearing, a shortcut
        // that does nothing could pass on what the previous row copied.
        QApplication::clipboard()->clear();
        QTest::keyClick(table, Qt::Key(key), Qt::ControlModifier);
        const QString copied = QApplication::clipboard()->text();
        const LedgerPresentation &p = window.presentation();
        const QString want =
            comparison ? comparisonTsv(compare(window.comparison()->scenarios(), p), p) : ledgerTsv(ledgerLines(p));
        QCOMPARE(copied, want);
        QVERIFY(!copied.contains(kGroup));
        if (today && !comparison) {
            const QStringList headings = copied.section(QLatin1Char('\n'), 0, 0).split(QLatin1Char('\t'));
            // Keeps c in the loop below within the columns the presentation has.
            QCOMPARE(headings.size(), p.columnCount());
            for (int c = 0; c < headings.size(); ++c) {
                const bool amount = p.column(c) != LedgerColumn::Year && p.column(c) != LedgerColumn::Age;
                // Works in both directions: the headings of Year and Age must not end with the
                // money's name, and every other heading must.
                QCOMPARE(headings[c].endsWith(QStringLiteral(", в ценах 2026 года")), amount);
            }
        }
    }

    // A file's size in the save dialog, in Russian words and their plural.
    void fileSizesInRussian_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("shown");
        const QChar nbsp(0x00A0);
        // The form follows the last digits: 21 takes the form of 1, and 22 and 833 that of 2 to 4,
        // but 11, 12, 14 and 112 take that of 5. From 1024 on, one decimal is shown: 3000 / 1024 =
        // 2.93 gives 2,9. The unit is chosen after rounding: 1048535 / 1024 = 1023.96 would round
        // to 1024,0 КБ, so 1,0 МБ is expected.
        const std::vector<std::pair<qint64, QString>> cases{
            {0, QStringLiteral("0 байт")},        {1, QStringLiteral("1 байт")},
            {2, QStringLiteral("2 байта")},       {4, QStringLiteral("4 байта")},
            {5, QStringLiteral("5 байт")},        {11, QStringLiteral("11 байт")},
            {12, QStringLiteral("12 байт")},      {14, QStringLiteral("14 байт")},
            {21, QStringLiteral("21 байт")},      {22, QStringLiteral("22 байта")},
            {112, QStringLiteral("112 байт")},    {833, QStringLiteral("833 байта")},
            {1023, QStringLiteral("1023 байта")}, {1024, QStringLiteral("1,0 КБ")},
            {3000, QStringLiteral("2,9 КБ")},     {1048535, QStringLiteral("1,0 МБ")},
            {1048576, QStringLiteral("1,0 МБ")},  {5LL << 30, QStringLiteral("5,0 ГБ")},
        };
        // The table above is typed with ordinary spaces; the expected text gets a non-breaking
        // one, which keeps the number and its unit on one line.
        for (const auto &[bytes, shown] : cases)
            QTest::addRow("%lld", static_cast<long long>(bytes))
                << bytes << QString(shown).replace(QLatin1Char(' '), nbsp);
    }

    void fileSizesInRussian()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, shown);
        QCOMPARE(russianFileSize(bytes), shown);
    }

    // Every reason reads the same after "Причина:": the system's and Qt's as
    // the program's own, lower case, the message's full stop only.
    void reasonsReadAlike_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the program's own") << QStringLiteral("под этим именем уже есть папка")
                                           << QStringLiteral("под этим именем уже есть папка");
        // Two changes at once: the capital is lowered and the full stop dropped, since the message
        // adds its own.
        QTest::newRow("the system's") << QStringLiteral("Нет места на устройстве.") << QStringLiteral("нет места на устройстве");
        QTest::newRow("Qt's") << QStringLiteral("No space left on device") << QStringLiteral("no space left on device");
        // Lowering the first letter blindly would give "pDF", so a word that starts as an
        // abbreviation has to stay as it is.
        QTest::newRow("an abbreviation") << QStringLiteral("PDF не записан") << QStringLiteral("PDF не записан");
    }
    void reasonsReadAlike()
    {
        QFETCH(QString, given);
        QFETCH(QString, shown);
        QCOMPARE(asReason(given), shown);
    }
};

// The class is declared in a .cpp file, so the code moc generates for Q_OBJECT is included below,
// where the full declaration is visible.
PENSION_TEST_MAIN(TestLedgerOutputs)
#include "tst_ledger_outputs.moc"
