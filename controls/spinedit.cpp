// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/spinedit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <qdrawutil.h>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace {

// Implements a line edit for 32-bit integers with a square button, split by a diagonal, at its
// right end. step() reads value(), adds the signed increment and writes through setValue(), which
// clamps to the limits. Typing is filtered by character only, so a number may be out of range
// until focusOutEvent() corrects it. buttonRect() is the common geometry for painting, hit testing
// and the text margin, while m_pressed and m_pointerOnPressed carry the mouse state from a press
// until stopRepeat().
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 100;

// Narrower than what parseInteger() reads: hexadecimal text can't be typed, but can still arrive
// by setText() or by pasting.
bool isAcceptedCharacter(QChar c)
{
    return c == u'+' || c == u'-' || (c >= u'0' && c <= u'9');
}

}  // namespace

void TRxSpinEdit::setBeep(std::function<void()> beep)
{
    // An empty function falls back to the system beep, so the input handlers can call m_beep
    // without a check.
    m_beep = beep ? std::move(beep) : std::function<void()>(QApplication::beep);
}

TRxSpinEdit::TRxSpinEdit(QWidget *parent) : QLineEdit(parent)
{
    setMouseTracking(true);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_notifyHeld)
            emit changed();
    });
    updateTextMargins();
}

// Takes leading spaces, then one prefix or sign, then digits up to the end. A stray character, a
// trailing space or an overflow gives nullopt, never a partial number. A sign and a hexadecimal
// prefix exclude each other: "-$10" fails at the "$".
std::optional<qint32> TRxSpinEdit::parseInteger(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    text = text.mid(i);
    if (text.isEmpty())
        return std::nullopt;

    int base = 10;
    bool negative = false;
    if (text.startsWith(u'$')) {
        base = 16;
        text = text.mid(1);
    } else if (text.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        text = text.mid(2);
    } else if (text.startsWith(u'x', Qt::CaseInsensitive)) {
        base = 16;
        text = text.mid(1);
    } else if (text.startsWith(u'+') || text.startsWith(u'-')) {
        negative = text.startsWith(u'-');
        text = text.mid(1);
    }
    // A lone "-" or "0x" has no digits and is no number.
    if (text.isEmpty())
        return std::nullopt;

    // Accumulate as a magnitude; a decimal may reach 2^31 when negative, a
    // hexadecimal may use all 32 bits as a two's-complement pattern.
    const quint64 limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    quint64 magnitude = 0;
    for (QChar c : text) {
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - u'0';
        else if (base == 16 && c.toLower() >= u'a' && c.toLower() <= u'f')
            digit = c.toLower().unicode() - u'a' + 10;
        else
            return std::nullopt;
        // The limit is checked after each digit, so the magnitude is below 2^32 before it is
        // multiplied and can't overflow 64 bits.
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    // "$FFFFFFFF" becomes -1 and "$7FFFFFFF" becomes 2147483647.
    if (base == 16)
        return static_cast<qint32>(static_cast<quint32>(magnitude));
    return static_cast<qint32>(negative ? -static_cast<qint64>(magnitude) : static_cast<qint64>(magnitude));
}

// Text that can't be read counts as the minimum. A readable number is returned unclamped, so it
// may lie outside the limits during editing.
qint32 TRxSpinEdit::value() const { return parseInteger(text()).value_or(m_min); }

void TRxSpinEdit::setValue(double v)
{
    // std::clamp would let a NaN through, and converting it to an integer is undefined.
    if (std::isnan(v))
        v = m_min;
    v = std::clamp(v, double(m_min), double(m_max));
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const auto n = static_cast<qint64>(std::nearbyint(v));  // ties to even
    setText(QString::number(n));
}

void TRxSpinEdit::step(int direction)
{
    const QString before = text();
    // Computed in 64 bits, so a step near the end of the 32-bit range reaches the clamp instead of
    // wrapping.
    const qint64 target = qint64{value()} + qint64{direction} * m_increment;
    // Silences the textChanged handler, since setText() would otherwise emit changed() itself. The
    // comparison below then emits it once at most, and not at all when a step at a limit leaves
    // the text as it was.
    m_notifyHeld = true;
    setValue(double(target));
    m_notifyHeld = false;
    if (QString::compare(before, text(), Qt::CaseInsensitive) != 0)
        emit changed();
}

void TRxSpinEdit::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Up:
        stepUp();
        return;
    case Qt::Key_Down:
        stepDown();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        e->accept();  // offered to the window, which has no default button
        return;
    case Qt::Key_Escape:
        e->ignore();
        return;
    default:
        break;
    }
    const QString typed = e->text();
    // Key combinations such as copy and paste must reach the line edit, as must Backspace, whose
    // text is not printable.
    const bool shortcut = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!shortcut && !typed.isEmpty() && typed[0].isPrint() && !isAcceptedCharacter(typed[0])) {
        m_beep();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TRxSpinEdit::inputMethodEvent(QInputMethodEvent *e)
{
    // Committed input-method text doesn't pass through keyPressEvent(), so it is filtered here.
    // One bad character drops the whole commit ("12a" loses the 12 too), but the preedit part is
    // still passed on.
    for (QChar c : e->commitString()) {
        if (c.isPrint() && !isAcceptedCharacter(c)) {
            m_beep();
            QInputMethodEvent stripped(e->preeditString(), e->attributes());
            QLineEdit::inputMethodEvent(&stripped);
            return;
        }
    }
    QLineEdit::inputMethodEvent(e);
}

void TRxSpinEdit::focusOutEvent(QFocusEvent *e)
{
    // Only a move to another control corrects; switching windows or opening the
    // context menu does not.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) {
        // With limits 0 to 10, "25" becomes "10". Empty or unreadable text stays, as does a number
        // within the limits however it is written.
        if (const auto v = parseInteger(text()); v && (*v < m_min || *v > m_max))
            setValue(*v);
    }
    QLineEdit::focusOutEvent(e);
}

QRect TRxSpinEdit::buttonRect() const
{
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, this);
    // A 100 x 24 field with a 2 px frame gets a 20 px square at x = 78, y = 2.
    const int side = height() - 2 * frame;
    return QRect(width() - frame - side, frame, side, side);
}

TRxSpinEdit::Half TRxSpinEdit::halfAt(QPoint pos) const
{
    const QRect r = buttonRect();
    if (!r.contains(pos))
        return Half::None;
    // The diagonal runs from the bottom-left corner to the top-right one.
    const int x = pos.x() - r.left(), y = pos.y() - r.top();
    // In a 20 px square the point (5, 5) is Up and (15, 10) is Down; the diagonal itself, where x
    // + y is 19, counts as Up.
    return x + y < r.width() ? Half::Up : Half::Down;
}

QSize TRxSpinEdit::sizeHint() const
{
    QSize s = QLineEdit::sizeHint();
    return {s.width() + s.height(), s.height()};
}

void TRxSpinEdit::mousePressEvent(QMouseEvent *e)
{
    const Half half = e->button() == Qt::LeftButton ? halfAt(e->position().toPoint()) : Half::None;
    if (half == Half::None) {
        QLineEdit::mousePressEvent(e);
        return;
    }
    // Focus moves before the step, so the control that loses it handles its focus-out before this
    // value changes.
    if (!hasFocus() && (focusPolicy() & Qt::ClickFocus))
        setFocus(Qt::MouseFocusReason);
    m_pressed = half;
    m_pointerOnPressed = true;
    update(buttonRect());
    stepHalf(half);
    // Holding the button for 650 ms steps at about 0, 400, 500 and 600 ms; timerEvent() switches
    // to the shorter interval.
    m_repeat.start(kFirstRepeatMs, this);
}

void TRxSpinEdit::mouseMoveEvent(QMouseEvent *e)
{
    const Half at = halfAt(e->position().toPoint());
    setCursor(at == Half::None ? Qt::IBeamCursor : Qt::ArrowCursor);
    if (m_pressed == Half::None) {
        QLineEdit::mouseMoveEvent(e);
        return;
    }
    // Sliding off the pressed half, even onto the other one, pauses the stepping without ending
    // it: the timer runs on, and coming back resumes.
    const bool on = at == m_pressed;
    if (on != m_pointerOnPressed) {
        m_pointerOnPressed = on;
        update(buttonRect());
    }
}

void TRxSpinEdit::mouseReleaseEvent(QMouseEvent *e)
{
    if (m_pressed == Half::None) {
        QLineEdit::mouseReleaseEvent(e);
        return;
    }
    stopRepeat();
}

void TRxSpinEdit::mouseDoubleClickEvent(QMouseEvent *e)
{
    // A quick second press on the button is another step, not a word selection.
    if (e->button() == Qt::LeftButton && halfAt(e->position().toPoint()) != Half::None)
        mousePressEvent(e);
    else
        QLineEdit::mouseDoubleClickEvent(e);
}

// Leaves the value alone and lets the event go on to the parent, so the wheel can scroll there.
void TRxSpinEdit::wheelEvent(QWheelEvent *e) { e->ignore(); }

void TRxSpinEdit::timerEvent(QTimerEvent *e)
{
    // QLineEdit runs timers of its own, and their events must still reach it.
    if (e->timerId() != m_repeat.timerId()) {
        QLineEdit::timerEvent(e);
        return;
    }
    m_repeat.start(kRepeatMs, this);
    if (m_pointerOnPressed && isEnabled())
        stepHalf(m_pressed);
}

void TRxSpinEdit::stopRepeat()
{
    m_repeat.stop();
    m_pressed = Half::None;
    m_pointerOnPressed = false;
    update(buttonRect());
}

void TRxSpinEdit::resizeEvent(QResizeEvent *e)
{
    QLineEdit::resizeEvent(e);
    updateTextMargins();
}

void TRxSpinEdit::changeEvent(QEvent *e)
{
    QLineEdit::changeEvent(e);
    // A disabled widget gets no mouse release, so the press has to be ended here.
    if (e->type() == QEvent::EnabledChange && !isEnabled())
        stopRepeat();
    if (e->type() == QEvent::StyleChange)
        updateTextMargins();
}

// Keeps the text and cursor clear of the button. The button's side depends on the height and on
// the style's frame width, so this runs again when either may have changed.
void TRxSpinEdit::updateTextMargins() { setTextMargins(0, 0, buttonRect().width(), 0); }

void TRxSpinEdit::paintEvent(QPaintEvent *e)
{
    QLineEdit::paintEvent(e);
    QPainter p(this);
    paintButton(p);
}

void TRxSpinEdit::paintButton(QPainter &p) const
{
    const QRect r = buttonRect();
    const QPalette &pal = palette();
    const bool enabled = isEnabled();
    const int s = r.width();

    p.save();
    // From here on coordinates run from 0 to s - 1 within the button.
    p.translate(r.topLeft());
    p.fillRect(0, 0, s, s, pal.button());

    const Half sunken = m_pointerOnPressed ? m_pressed : Half::None;

    // A raised two-pixel bevel round the square, as the classic buttons have.
    qDrawWinButton(&p, 0, 0, s, s, pal, false, nullptr);
    if (sunken != Half::None) {
        // The pressed triangle, inside the bevel: darker, with a shadow along
        // its outer edges.
        const int lo = 2, hi = s - 3;
        const QPolygon half = sunken == Half::Up
                                  ? QPolygon({QPoint(lo, lo), QPoint(hi, lo), QPoint(lo, hi)})
                                  : QPolygon({QPoint(hi, lo), QPoint(hi, hi), QPoint(lo, hi)});
        p.setPen(Qt::NoPen);
        p.setBrush(pal.mid());
        p.drawPolygon(half);
        p.setPen(pal.dark().color());
        if (sunken == Half::Up) {
            p.drawLine(lo, lo, hi, lo);
            p.drawLine(lo, lo, lo, hi);
        } else {
            p.drawLine(hi, lo, hi, hi);
            p.drawLine(lo, hi, hi, hi);
        }
    }
    // The diagonal: a dark line with a light one under it.
    p.setPen(pal.dark().color());
    p.drawLine(1, s - 2, s - 2, 1);
    p.setPen(pal.light().color());
    p.drawLine(2, s - 2, s - 2, 2);

    // Small arrows, centred in their triangles and nudged when pressed.
    const QColor arrow = enabled ? pal.color(QPalette::Active, QPalette::ButtonText) : pal.color(QPalette::Disabled, QPalette::ButtonText);
    p.setPen(Qt::NoPen);
    p.setBrush(arrow);
    // For s = 20, a is 2, the up arrow is centred at (6, 6) and the down arrow at its mirror image
    // (13, 13), each 1 px further right and down when pressed.
    const int a = qMax(2, s / 7);  // half the arrow's width
    const int ux = s / 3 + (sunken == Half::Up), uy = s / 3 + (sunken == Half::Up);
    p.drawPolygon(QPolygon({QPoint(ux - a, uy + a / 2), QPoint(ux + a, uy + a / 2), QPoint(ux, uy - a / 2 - 1)}));
    const int dx = s - s / 3 - 1 + (sunken == Half::Down), dy = s - s / 3 - 1 + (sunken == Half::Down);
    p.drawPolygon(QPolygon({QPoint(dx - a, dy - a / 2), QPoint(dx + a, dy - a / 2), QPoint(dx, dy + a / 2 + 1)}));
    p.restore();
}
