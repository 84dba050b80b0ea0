// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/form.h"

#include "controls/bevel.h"
#include "controls/bitbtn.h"
#include "controls/frameextents.h"
#include "controls/image.h"
#include "controls/radiobutton.h"
#include "controls/shadowlabel.h"
#include "controls/spinedit.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QCloseEvent>
#include <QShowEvent>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <map>
#include <vector>

QFont layoutFont(const layout::Font &font)
{
    QFont f(QString::fromLatin1(font.face));
    f.setPixelSize(font.pixelHeight);
    f.setBold(font.bold);
    return f;
}

QColor layoutColour(layout::Colour colour, const QPalette &palette)
{
    switch (colour) {
    case layout::Colour::WindowText:
    case layout::Colour::MenuText:
        return palette.color(QPalette::WindowText);
    case layout::Colour::Navy:
        return QColor(0x00, 0x00, 0x80);
    case layout::Colour::Black:
        return Qt::black;
    }
    return Qt::black;
}

namespace {

void applyFont(QWidget *w, const layout::Font &font)
{
    w->setFont(layoutFont(font));
    QPalette pal = w->palette();
    // System colours come from the application's palette, not the parent's.
    const QColor c = layoutColour(font.colour, QGuiApplication::palette());
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        pal.setColor(QPalette::Active, role, c);
        pal.setColor(QPalette::Inactive, role, c);
    }
    w->setPalette(pal);
}

QWidget *makeControl(const layout::Control &c, QWidget *parent, const TForm::PictureDecoder &decodePicture)
{
    const QString text = QString::fromUtf8(c.text ? c.text : "");
    switch (c.kind) {
    case layout::Kind::GroupBox: {
        auto *w = new QGroupBox(text, parent);
        w->setFocusPolicy(Qt::NoFocus);
        return w;
    }
    case layout::Kind::Label:
        return new QLabel(text, parent);
    case layout::Kind::ShadowLabel: {
        auto *w = new TRxLabel(parent);
        w->setText(text);
        return w;
    }
    case layout::Kind::SpinEdit: {
        auto *w = new TRxSpinEdit(parent);
        w->setMinValue(c.minValue);
        w->setMaxValue(c.maxValue);
        w->setValue(c.value);
        return w;
    }
    case layout::Kind::RadioButton: {
        auto *w = new TRadioButton(parent);
        w->setText(text);
        w->setChecked(c.checked);
        return w;
    }
    case layout::Kind::Edit: {
        auto *w = new QLineEdit(text, parent);
        w->setReadOnly(c.readOnly);
        // Its sunken panel covers the whole box: a new text repaints the field
        // alone, not the group box beneath it.
        w->setAttribute(Qt::WA_OpaquePaintEvent);
        return w;
    }
    case layout::Kind::BitButton: {
        auto *w = new TBitBtn(parent);
        w->setText(text);
        if (c.picture)
            w->setGlyph(QImage(QString::fromLatin1(c.picture)));
        return w;
    }
    case layout::Kind::Bevel:
        return new TBevel(parent);
    case layout::Kind::Image: {
        auto *w = new TImage(parent);
        if (c.picture) {
            const QString path = QString::fromLatin1(c.picture);
            w->setPictureSource([decodePicture, path] { return decodePicture ? decodePicture(path) : QImage(path); });
        }
        return w;
    }
    }
    return nullptr;
}

bool sizesToText(layout::Kind k) { return k == layout::Kind::Label || k == layout::Kind::ShadowLabel; }

// Radio buttons manage their own tab stop; labels, frames and pictures take no focus.
bool takesTypedFocus(layout::Kind k)
{
    return k == layout::Kind::SpinEdit || k == layout::Kind::Edit || k == layout::Kind::BitButton;
}

}  // namespace

TForm::TForm(QWidget *owner) : QMainWindow(owner, Qt::Window)
{
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(false);
    m_scroll->setBackgroundRole(QPalette::Window);
    m_client = new QWidget;
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setAutoFillBackground(true);
    m_scroll->setWidget(m_client);
    setCentralWidget(m_scroll);
}

void TForm::loadLayout(const layout::Form &form, const PictureDecoder &decodePicture)
{
    setObjectName(QString::fromLatin1(form.name));
    setWindowTitle(QString::fromUtf8(form.caption));
    m_outer = QSize(form.outerWidth, form.outerHeight);
    m_client->setFont(layoutFont(form.font));

    std::map<QString, QWidget *> byName;
    std::vector<std::pair<const layout::Control *, QWidget *>> created;
    QSize extent;
    for (const layout::Control &c : form.controls) {
        QWidget *parent = c.parent ? byName.at(QString::fromLatin1(c.parent)) : m_client;
        QWidget *w = makeControl(c, parent, decodePicture);
        w->setObjectName(QString::fromLatin1(c.name));
        if (c.font)
            applyFont(w, *c.font);
        w->setGeometry(c.left, c.top, c.width, c.height);
        if (sizesToText(c.kind))
            w->resize(w->sizeHint());
        if (takesTypedFocus(c.kind))
            w->setFocusPolicy(c.tabOrder >= 0 && !c.readOnly ? Qt::StrongFocus : Qt::ClickFocus);
        byName[w->objectName()] = w;
        created.emplace_back(&c, w);
        if (!c.parent)
            extent = extent.expandedTo(QSize(c.left + w->width(), c.top + w->height()));
    }
    m_client->resize(extent);

    // The tab chain: depth first through the parents, each parent's controls by
    // their tab order. Qt skips those that are not tab stops when tabbing.
    std::vector<QWidget *> chain;
    auto visit = [&](auto &&self, const char *parentName) -> void {
        std::vector<std::pair<int, QWidget *>> level;
        for (const auto &[row, w] : created) {
            const bool same = parentName ? (row->parent && qstrcmp(row->parent, parentName) == 0) : !row->parent;
            if (same && row->tabOrder >= 0)
                level.emplace_back(row->tabOrder, w);
        }
        std::stable_sort(level.begin(), level.end(), [](auto &a, auto &b) { return a.first < b.first; });
        for (const auto &[order, w] : level) {
            chain.push_back(w);
            self(self, qPrintable(w->objectName()));
        }
    };
    visit(visit, nullptr);
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

QPoint TForm::centredPosition(QSize desktop, QSize outer)
{
    // Integer division truncates towards zero, as the placement rule asks.
    return {std::max(0, (desktop.width() - outer.width()) / 2), std::max(0, (desktop.height() - outer.height()) / 2)};
}

QSize TForm::desktopSize()
{
    QRect all;
    for (const QScreen *s : QGuiApplication::screens())
        all = all.united(s->geometry());
    return all.size();
}

void TForm::showEvent(QShowEvent *e)
{
    if (!m_placed) {
        m_placed = true;
        // The native window exists but is not mapped yet: ask the window
        // manager for its frame now, so the window is mapped once, at its
        // final outer size and place. The client area's own rectangle is
        // given (static gravity), so no window manager has to work out the
        // frame's corner. Without a timely answer it goes on with no frame;
        // unless told not to, fitOuterSize() corrects once the frame is known.
        const auto frame = askFrameExtents(this, QDeadlineTimer(kFrameAnswerWait));
        placeCentredWithin(frame.value_or(QMargins()));
        m_outerFitted = frame.has_value() || !m_refitWhenFrameKnown;
    }
    QMainWindow::showEvent(e);
    fitOuterSize();
}

bool TForm::event(QEvent *e)
{
    const bool r = QMainWindow::event(e);
    // The window manager's frame is known once the window is mapped and active;
    // earlier geometry notices may still be in flight.
    if (!m_outerFitted && e->type() == QEvent::WindowActivate)
        fitOuterSize();
    return r;
}

void TForm::fitOuterSize()
{
    if (m_outerFitted || !windowHandle() || windowState() != Qt::WindowNoState)
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;  // not known yet, or no frame at all: then client and outer size agree
    m_outerFitted = true;
    placeCentredWithin(frame);
}

void TForm::placeCentredWithin(const QMargins &frame)
{
    const QPoint corner = centredPosition(desktopSize(), m_outer);
    setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), m_outer.shrunkBy(frame)));
}

void TForm::closeEvent(QCloseEvent *e)
{
    QMainWindow::closeEvent(e);
    if (e->isAccepted())
        emit closed();
}

void processEventsUntil(const std::function<bool()> &done, QDeadlineTimer deadline)
{
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        QThread::msleep(2);
    }
}
