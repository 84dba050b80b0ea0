// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/notewindow.h"

#include "ui/ledger/ledgertext.h"
#include "ui/ledger/placement.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

const QString NoteWindow::kTitle = QString::fromStdString(estimate::NoteTitle());

NoteWindow::NoteWindow(QWidget *owner, estimate::DecimalSeparator separator)
    : QWidget(owner, Qt::Window), m_text(new QLabel(this))
{
    setWindowTitle(kTitle);
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::RichText);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_text->setAccessibleName(kTitle);
    m_text->setMargin(10);
    setDecimalSeparator(separator);
    auto *page = new QScrollArea(this);
    page->setBackgroundRole(QPalette::Base);
    page->setWidgetResizable(true);
    page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    page->setWidget(m_text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(page);
    layout->addWidget(buttons);
    auto *close = new QAction(this);
    close->setShortcut(Qt::Key_Escape);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
}

void NoteWindow::setDecimalSeparator(estimate::DecimalSeparator separator) { m_text->setText(noteHtml(separator)); }

void NoteWindow::showEvent(QShowEvent *e)
{
    if (!m_placed && !e->spontaneous()) {
        m_placed = true;
        // Over the window it was asked from: the main window or the ledger.
        QWidget *from = QApplication::activeWindow();
        placeWindowOver(this, QSize(680, 600), from && from != this ? from : nullptr);
    }
    QWidget::showEvent(e);
}
