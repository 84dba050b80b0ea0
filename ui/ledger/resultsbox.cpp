// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/resultsbox.h"

#include "ui/ledger/ledgertext.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

ResultsBox::ResultsBox(QWidget *parent)
    : QGroupBox(QStringLiteral("Итоги"), parent), m_grid(new QGridLayout), m_note(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_grid);
    layout->addWidget(m_note);
    m_note->setWordWrap(true);
    m_note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_note->hide();
    m_grid->setColumnStretch(0, 1);
    m_grid->setHorizontalSpacing(24);
}

void ResultsBox::showFor(const LedgerPresentation &p)
{
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto add = [this](const QString &text, int row, int column, bool bold = false) {
        auto *label = new QLabel(text, this);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        // A long caption breaks between its words rather than widen the
        // window past a small screen; the amounts stay whole.
        label->setWordWrap(column == 0);
        if (bold) {
            QFont font = label->font();
            font.setBold(true);
            label->setFont(font);
        }
        m_grid->addWidget(label, row, column);
    };
    add(QString(), 0, 0);
    add(p.moneyCaption(LedgerPresentation::Money::Nominal), 0, 1, true);
    add(p.moneyCaption(LedgerPresentation::Money::Today), 0, 2, true);
    int row = 1;
    for (const ResultLine &line : resultLines(p)) {
        add(line.caption, row, 0);
        add(line.nominal, row, 1);
        add(line.today, row, 2);
        ++row;
    }
    m_note->setText(wholePensionNote(p));
    m_note->setVisible(!m_note->text().isEmpty());
}

QString ResultsBox::noteText() const { return m_note->isHidden() ? QString() : m_note->text(); }

int ResultsBox::rowCount() const { return m_grid->rowCount(); }

QString ResultsBox::cellText(int row, int column) const
{
    QLayoutItem *item = m_grid->itemAtPosition(row, column);
    auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
    return label ? label->text() : QString();
}
