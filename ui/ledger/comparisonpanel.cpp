// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/comparisonpanel.h"

#include "ui/ledger/ledgerexport.h"
#include "ui/ledger/ledgertext.h"
#include "ui/ledger/savedialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIODevice>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace {

bool sameCalculation(const LedgerPresentation &pa, const LedgerPresentation &pb)
{
    auto fields = [](const LedgerPresentation &p) {
        const estimate::EstimateInputs &i = p.inputs();
        const estimate::InsuranceInputs &s = p.insuranceInputs();
        return std::make_tuple(i.BirthYear, i.IsMale, i.SumPrimaryPayment, i.Salary, i.SalaryIndexing, i.Yield, i.CurrentYear,
                        estimate::InflationTenths(i), i.SavingsKopecks, i.MonthlySalaryRoubles, s.PointsThousandths,
                        s.RecordYears);
    };
    return fields(pa) == fields(pb);
}

// A scenario's name is long («М 1968, 60 тыс. ₽, доходность 8 %, баллы
// 112,5, стаж 33»): on one line each column would take a third of a wide
// screen. The names wrap between their words instead, a column no wider
// than its figures or kMostCharacters, and the header takes their lines.
class WrappingHeader : public QHeaderView {
public:
    static constexpr int kMostCharacters = 20;

    explicit WrappingHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
    {
        setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
        setTextElideMode(Qt::ElideNone);
    }

protected:
    QSize sectionSizeFromContents(int logical) const override
    {
        const QSize line = QHeaderView::sectionSizeFromContents(logical);
        const QString text = model() ? model()->headerData(logical, orientation()).toString() : QString();
        // Measured in bold, as a chosen column's header is drawn.
        QFont bold = font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        const int frame = line.width() - metrics.horizontalAdvance(text);
        const int most = metrics.averageCharWidth() * kMostCharacters;
        if (line.width() <= most + frame)
            return line;
        const QRect lines = metrics.boundingRect(QRect(0, 0, most, 1 << 16), Qt::AlignCenter | Qt::TextWordWrap, text);
        return QSize(lines.width() + frame, line.height() - metrics.height() + lines.height());
    }
};

}  // namespace

ComparisonPanel::ComparisonPanel(SaveDialogs *dialogs, QWidget *parent)
    : QGroupBox(QStringLiteral("Сравнение"), parent), m_dialogs(dialogs), m_table(new QTableWidget(this)),
      m_notice(new QLabel(this)), m_nothingKept(new QLabel(this)),
      m_undo(new QPushButton(QStringLiteral("&Вернуть"), this))
{
    m_notice->setWordWrap(true);
    m_notice->hide();
    m_nothingKept->setWordWrap(true);
    m_nothingKept->setText(
        QStringLiteral("Сравнивать пока не с чем. Запомните этот расчёт (Ctrl+D), измените данные в главном окне "
                       "и запомните ещё один — здесь они встанут рядом, вместе с расчётом по правилам, действующим сейчас."));
    m_undo->setAutoDefault(false);
    m_undo->hide();
    connect(m_undo, &QPushButton::clicked, this, &ComparisonPanel::undoRemove);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectColumns);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(false);
    m_table->setAccessibleName(QStringLiteral("Сравнение расчётов"));
    m_table->setHorizontalHeader(new WrappingHeader(m_table));
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().lineSpacing() + 6);
    connect(m_table->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int column) {
        if (column < static_cast<int>(m_scenarios.size())) {
            m_table->selectColumn(column);
            renameSelected();
        }
    });

    m_buttonRow = new QBoxLayout(QBoxLayout::LeftToRight);
    auto *scenarioButtons = new QHBoxLayout, *wholeButtons = new QHBoxLayout;
    m_buttonRow->addLayout(scenarioButtons);
    m_buttonRow->addLayout(wholeButtons);
    auto addButton = [this](QBoxLayout *row, const QString &caption, auto slot) {
        auto *b = new QPushButton(caption, this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        row->addWidget(b);
        m_buttons << b;
        return b;
    };
    m_scenarioButtons << addButton(scenarioButtons, QStringLiteral("Переименова&ть…"), &ComparisonPanel::renameSelected);
    m_scenarioButtons << addButton(scenarioButtons, QStringLiteral("&Удалить"), [this] { remove(selected()); });
    scenarioButtons->addStretch(1);
    wholeButtons->addStretch(1);
    addButton(wholeButtons, QStringLiteral("Копировать сравне&ние"), &ComparisonPanel::copy);
    addButton(wholeButtons, QStringLiteral("Сохранить сравнение в CS&V…"), &ComparisonPanel::saveCsvAs);
    auto *layout = new QVBoxLayout(this);
    auto *noticeRow = new QHBoxLayout;
    noticeRow->addWidget(m_notice, 1);
    noticeRow->addWidget(m_undo);
    layout->addLayout(noticeRow);
    layout->addWidget(m_nothingKept);
    layout->addWidget(m_table);
    layout->addLayout(m_buttonRow);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &ComparisonPanel::enableScenarioButtons);
    m_table->installEventFilter(this);
}

bool ComparisonPanel::keep()
{
    if (full()) {
        // A keypress that does nothing must say why.
        say(QStringLiteral("Запомнено %1 расчёта — больше не помещается. Удалите один из них, "
                           "чтобы запомнить этот.")
                .arg(kMostScenarios));
        return false;
    }
    for (const Scenario &s : m_scenarios)
        if (sameCalculation(*s.presentation, *m_shown)) {
            // A removal can still be undone after it.
            QString text = QStringLiteral("Этот расчёт уже запомнен: «%1».").arg(s.name);
            if (m_removed)
                text += QLatin1Char('\n') + removedText();
            say(text, m_removed.has_value());
            return false;
        }
    m_removed.reset();
    say(QString());
    // Kept in nominal money: its results carry both.
    auto kept = std::make_shared<const LedgerPresentation>(
        m_shown->inputs(), m_shown->decimalSeparator(), LedgerPresentation::Money::Nominal, m_shown->insuranceInputs());
    m_scenarios.push_back(
        {defaultScenarioName(m_shown->inputs(), m_shown->insuranceInputs(), m_shown->separator()), std::move(kept)});
    emit changed();
    return true;
}

void ComparisonPanel::remove(int index)
{
    if (index < 0 || index >= static_cast<int>(m_scenarios.size()))
        return;
    const bool hadFocus = m_buttons.contains(qobject_cast<QPushButton *>(QApplication::focusWidget()));
    m_removed = m_scenarios[static_cast<std::size_t>(index)];
    m_removedAt = index;
    m_scenarios.erase(m_scenarios.begin() + index);
    // Nothing stays selected, so a second click can't remove the next one.
    m_table->clearSelection();
    say(removedText(), true);
    emit changed();
    if (hadFocus)
        m_undo->setFocus();
}

QString ComparisonPanel::removedText() const
{
    return m_removed ? QStringLiteral("Расчёт «%1» удалён из сравнения.").arg(m_removed->name) : QString();
}

void ComparisonPanel::undoRemove()
{
    if (!m_removed || full())
        return;
    const int at = std::min(m_removedAt, static_cast<int>(m_scenarios.size()));
    m_scenarios.insert(m_scenarios.begin() + at, *m_removed);
    m_removed.reset();
    say(QString());
    emit changed();
    m_table->selectColumn(at);
    m_table->setFocus();
}

void ComparisonPanel::say(const QString &text, bool canUndo)
{
    m_notice->setText(text);
    m_notice->setVisible(!text.isEmpty());
    m_undo->setVisible(canUndo);
}

void ComparisonPanel::rename(int index, const QString &name)
{
    const QString trimmed = name.simplified();
    if (index < 0 || index >= static_cast<int>(m_scenarios.size()) || trimmed.isEmpty())
        return;
    m_scenarios[static_cast<std::size_t>(index)].name = trimmed;
    emit changed();
}

int ComparisonPanel::selected() const
{
    const QModelIndexList chosen = m_table->selectionModel()->selectedIndexes();
    const int column = chosen.isEmpty() ? -1 : chosen.front().column();
    return column < static_cast<int>(m_scenarios.size()) ? column : -1;
}

void ComparisonPanel::enableScenarioButtons()
{
    for (QPushButton *b : std::as_const(m_scenarioButtons))
        b->setEnabled(selected() >= 0);
}

void ComparisonPanel::renameSelected()
{
    const int index = selected();
    if (index < 0)
        return;
    QInputDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Переименовать расчёт"));
    dialog.setLabelText(QStringLiteral("Название:"));
    dialog.setTextValue(m_scenarios[static_cast<std::size_t>(index)].name);
    // Wide enough for the title beside the window buttons and for a long
    // name, which Qt's own size cuts. (Its layout sets the dialog's own
    // minimum, so the field carries the width.)
    const QFontMetrics metrics = dialog.fontMetrics();
    if (auto *field = dialog.findChild<QLineEdit *>())
        field->setMinimumWidth(
            std::max(metrics.horizontalAdvance(dialog.windowTitle()) * 2, metrics.averageCharWidth() * 48));
    if (dialog.exec() == QDialog::Accepted)
        rename(index, dialog.textValue());
}

void ComparisonPanel::showFor(std::shared_ptr<const LedgerPresentation> shown)
{
    m_shown = std::move(shown);
    const LedgerPresentation &p = *m_shown;
    const Comparison c = compare(m_scenarios, p);
    const int chosen = selected();
    // The rebuild clears the selection for a moment; the buttons must not
    // notice, or the focus on one of them would jump away.
    const QSignalBlocker quiet(m_table);
    m_table->clear();
    m_table->setRowCount(static_cast<int>(c.rows.size()));
    m_table->setColumnCount(static_cast<int>(c.columns.size()));
    m_table->setHorizontalHeaderLabels(c.columns);
    m_table->setVerticalHeaderLabels(c.rows);
    for (int r = 0; r < c.rows.size(); ++r)
        for (int col = 0; col < c.columns.size(); ++col) {
            const ComparisonCell &cell = c.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)];
            auto *item = new QTableWidgetItem(cellText(p, cell, LedgerPresentation::Style::Grouped));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setData(Qt::AccessibleTextRole, cellText(p, cell, LedgerPresentation::Style::Plain));
            m_table->setItem(r, col, item);
        }
    m_table->resizeColumnsToContents();
    fitHeight();
    if (chosen >= 0 && chosen < static_cast<int>(m_scenarios.size()))
        m_table->selectColumn(chosen);
    enableScenarioButtons();
    // With nothing kept there is nothing to compare: a single column would
    // only repeat the results above it.
    const bool any = !m_scenarios.empty();
    m_table->setVisible(any);
    for (QPushButton *b : std::as_const(m_buttons))
        b->setVisible(any);
    m_nothingKept->setVisible(!any);
    setTitle(any ? QStringLiteral("Сравнение (запомнено %1 из %2)").arg(m_scenarios.size()).arg(kMostScenarios)
                 : QStringLiteral("Сравнение"));
}

void ComparisonPanel::fitHeight()
{
    // Room for the horizontal scroll bar only when the columns need it; an
    // empty band under the rows otherwise.
    const int rows = m_table->horizontalHeader()->sizeHint().height() + m_table->verticalHeader()->length() +
                     2 * m_table->frameWidth();
    const int columns = m_table->verticalHeader()->sizeHint().width() + m_table->horizontalHeader()->length() +
                        2 * m_table->frameWidth();
    const bool scrolls = columns > m_table->width();
    m_table->setFixedHeight(rows + (scrolls ? m_table->horizontalScrollBar()->sizeHint().height() : 0));
}

bool ComparisonPanel::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == m_table && e->type() == QEvent::Resize)
        fitHeight();
    return QGroupBox::eventFilter(watched, e);
}

void ComparisonPanel::copy()
{
    QApplication::clipboard()->setText(comparisonTsv(compare(m_scenarios, *m_shown), *m_shown));
}

bool ComparisonPanel::saveCsv(const QString &path, QString *error) const
{
    const std::string text = comparisonCsv(compare(m_scenarios, *m_shown), m_shown->decimalSeparator());
    const QByteArray csv(text.data(), static_cast<qsizetype>(text.size()));
    return saveAtomically(
        path, [&csv](QIODevice &out) { return out.write(csv) == csv.size(); }, error);
}

void ComparisonPanel::saveCsvAs()
{
    // Whose it is, as the ledger's files say, but not the ledger's name:
    // saving one must not offer to replace the other.
    const QString path =
        m_dialogs->choose(QStringLiteral("Сохранить сравнение в CSV"), comparisonFileName(m_shown->inputs()),
                          QStringLiteral("csv"), QStringLiteral("Таблица CSV (*.csv)"));
    if (!path.isEmpty())
        m_dialogs->save(path, [this](const QString &to, QString *error) { return saveCsv(to, error); });
}
