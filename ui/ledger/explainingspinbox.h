// SPDX-FileCopyrightText: 2027 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A spin box that says why it refuses a keystroke, as every field of the
// window does: `why` hears the reason, and an empty text once the box takes
// what is typed. A box says its reasons in reasonFor.

#include <QSpinBox>
#include <QString>
#include <QValidator>

#include <functional>

class ExplainingSpinBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;
    std::function<void(const QString &)> why;

protected:
    QValidator::State validate(QString &text, int &pos) const override
    {
        const QValidator::State state = QSpinBox::validate(text, pos);
        tell(state == QValidator::Invalid ? reasonFor(text) : QString());
        return state;
    }
    void tell(const QString &reason) const
    {
        if (why)
            why(reason);
    }
    // Why the text is refused.
    virtual QString reasonFor(QString) const { return {}; }
};
