// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a screen reader gets from the main window: every input, result and
// button named by its caption, with its role. (That new results are announced
// is checked end to end over AT-SPI: offscreen there is no assistive bus.)

#include "testmain.h"
#include "ui/Vklad_Main.h"

#include <QAccessible>


class TestAccessibility : public QObject {
    Q_OBJECT
    TfmVklad *m_form = nullptr;

private slots:
    void init()
    {
        m_form = new TfmVklad;
        m_form->setDecimalSeparatorSource([] { return estimate::DecimalSeparator::Comma; });
        m_form->setClock([] { return 2005; });
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
    }
    void cleanup() { delete m_form; }

    void everyControlIsNamed_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::newRow("year") << "RxSpinEdit_Age" << "Год рождения" << int(QAccessible::EditableText);
        QTest::newRow("man") << "RadioButton_Male" << "Мужчина" << int(QAccessible::RadioButton);
        QTest::newRow("woman") << "RadioButton_Female" << "Женщина" << int(QAccessible::RadioButton);
        QTest::newRow("initial sum") << "RxSpinEditSumprimaryPayment" << "Первоначальная сумма взносов, в т. р."
                                     << int(QAccessible::EditableText);
        QTest::newRow("salary") << "RxSpinEdit_Salary" << "Средний размер зарплаты, в т. р." << int(QAccessible::EditableText);
        QTest::newRow("indexation") << "RxSpinEdit_SalaryIndexing" << "Индексация зарплаты" << int(QAccessible::EditableText);
        QTest::newRow("yield") << "RxSpinEdit_Yield" << "Доходность фонда" << int(QAccessible::EditableText);
        QTest::newRow("total") << "Edit_SumPayment" << "Сумма взносов" << int(QAccessible::EditableText);
        QTest::newRow("liabilities") << "Edit_Liability" << "Величина обязательств" << int(QAccessible::EditableText);
        QTest::newRow("pension") << "Edit_Pension" << "Ожидаемый размер пенсии" << int(QAccessible::EditableText);
        QTest::newRow("calculate") << "BitBtn_Yes" << "Рассчитать" << int(QAccessible::Button);
        QTest::newRow("exit") << "BitBtn_No" << "Выход" << int(QAccessible::Button);
    }
    void everyControlIsNamed()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(int, role);
        auto *w = m_form->clientArea()->findChild<QWidget *>(control);
        QVERIFY(w);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(int(iface->role()), role);
    }

    void resultFieldsAreReadOnlyText()
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m_form->Edit_Pension);
        QVERIFY(iface->state().readOnly);
        QCOMPARE(iface->text(QAccessible::Value), QString("0"));
    }
};

PENSION_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
