// SPDX-FileCopyrightText: 2027 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/insurancepanel.h"

#include "estimate/insurancetexts.h"
#include "ui/ledger/explainingspinbox.h"
#include "ui/ledger/ledgertext.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QValidator>
#include <QVBoxLayout>

#include <functional>
#include <optional>
#include <string>

namespace {

using estimate::Input;
using estimate::Refusal;

QString refusal(Refusal r) { return fromCore(estimate::RefusalText(r)); }

QString caption(Input input)
{
    const estimate::InputDescription &d = estimate::Describe(input);
    return d.unit.empty() ? fromCore(d.caption) : fromCore(d.caption) + QStringLiteral(", ") + fromCore(d.unit);
}

// The points as the core's parser reads an amount, with up to three decimals
// after a comma or a point; empty is "not given". A keystroke or a pasted
// value the field refuses is not lost in silence: `why` hears the reason.
class PointsValidator : public QValidator {
public:
    explicit PointsValidator(QObject *parent) : QValidator(parent) {}
    std::function<void(const QString &)> why;
    QString separator = QStringLiteral(",");

    static std::optional<std::int64_t> parse(const QString &text)
    {
        if (text.contains(QLatin1Char('-')) || text.contains(QChar(0x2212)))
            return std::nullopt;
        const estimate::ParsedMoney parsed =
            estimate::ParseMoney(text.toStdString(), estimate::Describe(Input::Points).decimals);
        if (!parsed.value || !estimate::InRange(estimate::Describe(Input::Points), *parsed.value))
            return std::nullopt;
        return parsed.value;
    }

    State validate(QString &text, int &) const override
    {
        if (text.trimmed().isEmpty() || parse(text))
            return Acceptable;
        if (why)
            why(reasonFor(text));
        return Invalid;
    }

private:
    QString reasonFor(const QString &text) const
    {
        const estimate::InputDescription &d = estimate::Describe(Input::Points);
        const QString range = QString::fromStdString(estimate::RangeRefusal(
            false, pointsText(d.range.min, separator).toStdString(), pointsText(d.range.max, separator).toStdString()));
        if (text.contains(QLatin1Char('-')) || text.contains(QChar(0x2212)))
            return range;
        switch (estimate::ParseMoney(text.toStdString(), d.decimals).error) {
        case estimate::MoneyError::TooManyDecimals:
            return refusal(Refusal::ThreeDecimals);
        case estimate::MoneyError::Empty:
        case estimate::MoneyError::NotANumber:
            return refusal(Refusal::DecimalNumber);
        case estimate::MoneyError::None:
        case estimate::MoneyError::Negative:
        case estimate::MoneyError::TooLarge:
            break;
        }
        return range;
    }
};

// Whole years in the record's range; as the ПДС fields, a refused keystroke says why.
class RecordBox : public ExplainingSpinBox {
public:
    explicit RecordBox(QWidget *parent) : ExplainingSpinBox(parent)
    {
        const estimate::InputDescription &d = estimate::Describe(Input::Record);
        setRange(int(d.range.min), int(d.range.max));
        setValue(int(d.range.initial));
        setAccessibleName(caption(Input::Record));
    }

protected:
    QString reasonFor(QString text) const override
    {
        text.remove(QLatin1Char(' ')).remove(QChar(0xA0));
        if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('.')))
            return refusal(Refusal::WholeNumber);
        bool number = false;
        text.toLongLong(&number);
        if (!number && !text.contains(QLatin1Char('-')))
            return refusal(Refusal::DigitsOnly);
        return QString::fromStdString(
            estimate::RangeRefusal(false, std::to_string(minimum()), std::to_string(maximum())));
    }
};

QLabel *noteLabel(QWidget *parent)
{
    // One short line: wrapped, it would take the field's narrow width.
    auto *label = new QLabel(parent);
    label->hide();
    return label;
}

}  // namespace

InsurancePanel::InsurancePanel(QWidget *parent)
    : QGroupBox(insuranceTitle(), parent), m_points(new QLineEdit(this)),
      m_pointsValidator(new PointsValidator(m_points)), m_record(new RecordBox(this)), m_pointsNote(noteLabel(this)),
      m_recordNote(noteLabel(this)), m_lead(new QLabel(this)), m_working(new QLabel(this))
{
    static_cast<PointsValidator *>(m_pointsValidator)->why = [this](const QString &why) {
        m_pointsNote->setText(why);
        m_pointsNote->show();
    };
    m_points->setValidator(m_pointsValidator);
    m_points->setPlaceholderText(QStringLiteral("не указаны"));
    m_points->setAccessibleName(fromCore(estimate::Describe(Input::Points).caption));
    // Room for the largest number of points with its three decimals.
    m_points->setMinimumWidth(m_points->fontMetrics().horizontalAdvance(QStringLiteral("0000,0000")) + 16);
    m_points->setMaximumWidth(m_points->minimumWidth() * 2);
    const QString hint = fromCore(estimate::InsurancePointsHint());
    m_points->setToolTip(hint);
    m_record->setToolTip(hint);
    static_cast<RecordBox *>(m_record)->why = [this](const QString &why) {
        m_recordNote->setText(why);
        m_recordNote->setVisible(!why.isEmpty());
    };

    auto *layout = new QVBoxLayout(this);
    m_lead->setText(hint);
    m_lead->setWordWrap(true);
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->addRow(caption(Input::Points), m_points);
    form->addRow(QString(), m_pointsNote);
    form->addRow(caption(Input::Record), m_record);
    form->addRow(QString(), m_recordNote);
    layout->addLayout(form);
    // Under the fields, where the working says the same while nothing is
    // given: what a keystroke changes is below them, never above.
    layout->addWidget(m_lead);

    m_working->setWordWrap(true);
    m_working->setTextFormat(Qt::RichText);
    m_working->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_working->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(m_working);

    // A keystroke taken clears the reason the last one was refused.
    connect(m_points, &QLineEdit::textEdited, this, [this] { m_pointsNote->hide(); });
    connect(m_points, &QLineEdit::textChanged, this, &InsurancePanel::changed);
    connect(m_record, &QSpinBox::valueChanged, this, &InsurancePanel::changed);
}

estimate::InsuranceInputs InsurancePanel::insuranceInputs() const
{
    estimate::InsuranceInputs in;
    in.PointsThousandths = PointsValidator::parse(m_points->text());
    in.RecordYears = m_record->value();
    return in;
}

void InsurancePanel::showFor(const LedgerPresentation &p)
{
    static_cast<PointsValidator *>(m_pointsValidator)->separator = p.separator();
    // Without the points the working is where to find them: the hint once.
    m_lead->setVisible(p.wholeAnswer().Insurance.Status != estimate::InsuranceStatus::NotGiven);
    m_working->setText(insuranceHtml(p).replace(QStringLiteral("<ol>"),
                                                QStringLiteral("<ol style=\"margin-left:0; -qt-list-indent:1\">")));
}

QString InsurancePanel::pointsNote() const { return m_pointsNote->isHidden() ? QString() : m_pointsNote->text(); }
QString InsurancePanel::recordNote() const { return m_recordNote->isHidden() ? QString() : m_recordNote->text(); }
