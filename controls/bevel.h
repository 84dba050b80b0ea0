// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TBevel: a lowered etched frame, drawn under other controls and never hit.

#include <QFrame>

class TBevel : public QFrame {
    Q_OBJECT
public:
    explicit TBevel(QWidget *parent = nullptr) : QFrame(parent)
    {
        setFrameStyle(QFrame::Box | QFrame::Sunken);
        setLineWidth(1);
        setMidLineWidth(0);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
};
