// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TRadioButton: becameChecked() whenever the button becomes checked (by mouse,
// keyboard or program), and only then; clicked() is Qt's own. Only the checked
// button of a group is a tab stop.

#include <QRadioButton>

class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TRadioButton(QWidget *parent = nullptr) : QRadioButton(parent)
    {
        connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
            setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
            if (checked)
                emit becameChecked();
        });
        setFocusPolicy(Qt::ClickFocus);
    }

signals:
    void becameChecked();
};
