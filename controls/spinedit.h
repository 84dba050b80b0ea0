// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TRxSpinEdit: an integer entry field with a diagonal spin button.
//
// The text is the state: value() parses it on every read, and only a step, a
// programmatic setValue() or the correction on leaving rewrite it. Typing is
// filtered to digits and signs but never validated, so a half-typed or
// out-of-range number stays visible until the field is left.

#include <QBasicTimer>
#include <QLineEdit>

#include <QApplication>

#include <functional>
#include <optional>

class TRxSpinEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class Half { None, Up, Down };

    explicit TRxSpinEdit(QWidget *parent = nullptr);

    // Plain stored bounds: changing them neither checks nor rewrites the text.
    qint32 MinValue() const { return m_min; }
    qint32 MaxValue() const { return m_max; }
    void setMinValue(qint32 v) { m_min = v; }
    void setMaxValue(qint32 v) { m_max = v; }
    qint32 Increment() const { return m_increment; }
    void setIncrement(qint32 v) { m_increment = v; }

    // The text as an integer; MinValue when it is not one. Not clamped.
    qint32 value() const;
    // Clamps to the bounds, rounds half to even, writes decimal text.
    void setValue(double v);
    void stepUp() { step(+1); }
    void stepDown() { step(-1); }

    // Leading blanks, an optional sign and decimal digits, or an unsigned
    // hexadecimal number after "$", "x" or "0x"; must fit 32 bits.
    static std::optional<qint32> parseInteger(QStringView text);

    QRect buttonRect() const;
    Half halfAt(QPoint pos) const;
    QSize sizeHint() const override;

    // Refused keystrokes call this; the default is the system beep.
    void setBeep(std::function<void()> beep);

signals:
    // Once for every change of the text, however it came about.
    void changed();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void timerEvent(QTimerEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void step(int direction);
    void stepHalf(Half half) { step(half == Half::Up ? +1 : -1); }
    void updateTextMargins();
    void paintButton(QPainter &p) const;
    void stopRepeat();

    qint32 m_min = 0;
    qint32 m_max = 100;
    qint32 m_increment = 1;
    bool m_notifyHeld = false;
    std::function<void()> m_beep = QApplication::beep;
    Half m_pressed = Half::None;   // half held down with the mouse
    bool m_pointerOnPressed = false;
    QBasicTimer m_repeat;
};
