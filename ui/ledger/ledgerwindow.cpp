// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/ledgerwindow.h"

#include "estimate/csv.h"
#include "ui/ledger/ledgerdocument.h"
#include "ui/ledger/ledgerexport.h"
#include "ui/ledger/ledgertext.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QButtonGroup>
#include <QHeaderView>
#include <QInputDialog>
#include <QSpinBox>
#include <QTableWidget>
#include <QRadioButton>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QToolTip>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

using estimate::LedgerColumn;

namespace {

const QString kTitle = QStringLiteral("Расчёт по годам");
const QString kNoteTitle = QStringLiteral("О правилах расчёта (декабрь 2026)");

// The window as it opens on a roomy screen; smaller screens get what they have.
constexpr QSize kPreferredSize(1180, 900);
// A chart narrower than this goes under the table instead of beside it.
constexpr int kChartBesideMinimum = 400;
constexpr int kRowsForChartBeside = 12;
// The working and the note side by side from this width on.
constexpr int kTwoColumnsMinimum = 980;

QLabel *textLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return label;
}

// Qt 6.4's Russian texts miss two things in its own file dialog: the type of
// a folder ("Folder": the Qt 6 context QAbstractFileIconProvider is not in
// qtbase_ru.qm) and the sizes ("2,93 KiB": the locale data has no Russian
// names for binary units). This puts them right in the dialogs opened here.
class RussianFileTexts : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role == Qt::DisplayRole && files) {
            const QModelIndex source = mapToSource(index);
            if (index.column() == 1 && !files->isDir(source))
                return QLocale(QLocale::Russian, QLocale::Russia)
                    .formattedDataSize(files->size(source), 1, QLocale::DataSizeTraditionalFormat);
            if (index.column() == 2 && files->isDir(source))
                return QStringLiteral("Папка");
        }
        return QIdentityProxyModel::data(index, role);
    }
};

}  // namespace

void placeWindowOver(QWidget *window, QSize preferred)
{
    QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    QScreen *screen = owner && owner->isVisible() ? owner->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect free = screen->availableGeometry();
    // The same window manager frames this window as it framed the owner.
    QMargins frame;
    if (owner && owner->isVisible()) {
        const QRect outer = owner->frameGeometry(), inner = owner->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    }
    const QSize room = free.size().shrunkBy(frame);
    const QSize client = preferred.boundedTo(room).expandedTo(window->minimumSize()).boundedTo(room);
    QRect outer(QPoint(0, 0), client.grownBy(frame));
    outer.moveCenter(owner && owner->isVisible() ? owner->frameGeometry().center() : free.center());
    outer.moveLeft(std::clamp(outer.left(), free.left(), std::max(free.left(), free.right() + 1 - outer.width())));
    outer.moveTop(std::clamp(outer.top(), free.top(), std::max(free.top(), free.bottom() + 1 - outer.height())));
    // The client area's own place: X11 window managers honour it exactly
    // (static gravity), where a frame position is taken differently by each.
    window->setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), client));
}

LedgerTable::LedgerTable(QWidget *parent) : QTableView(parent)
{
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Rows as tall as their text needs: more years in sight.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().lineSpacing() + 8);
}

void LedgerTable::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    // New rows: every column measured again.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        m_needed.clear();
        fitColumns();
    });
}

void LedgerTable::keyPressEvent(QKeyEvent *e)
{
    // Out of the table with Tab and Ctrl+Tab, forwards and back, as from any
    // other control; cells are walked with the arrow keys.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
        const bool back = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
        focusNextPrevChild(!back);
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

int LedgerTable::naturalWidth() const
{
    measure();
    return 2 * frameWidth() + verticalScrollBar()->sizeHint().width() +
           std::accumulate(m_needed.begin(), m_needed.end(), 0);
}

int LedgerTable::naturalHeight(int width) const
{
    measure();
    const int rows = model() ? model()->rowCount() : 0;
    const int height = rows > 0 ? rowHeight(0) : verticalHeader()->defaultSectionSize();
    const int room = width - 2 * frameWidth() - verticalScrollBar()->sizeHint().width();
    const bool wrap = room < std::accumulate(m_needed.begin(), m_needed.end(), 0);
    // Room for the horizontal scroll bar only when the columns will need it.
    const bool scrolls = room < std::accumulate(m_neededWrapped.begin(), m_neededWrapped.end(), 0);
    return 2 * frameWidth() + headingHeight(wrap ? 2 : 1) + rows * height +
           (scrolls ? horizontalScrollBar()->sizeHint().height() : 0);
}

void LedgerTable::measure() const
{
    const int columns = model() ? model()->columnCount() : 0;
    if (static_cast<int>(m_needed.size()) == columns)
        return;
    // Each column's need with its heading on one line, and with the heading
    // broken between its words ("Зарплата / за год").
    const QHeaderView *header = horizontalHeader();
    const QFontMetrics metrics(header->font());
    m_needed.assign(columns, 0);
    m_neededWrapped.assign(columns, 0);
    for (int c = 0; c < columns; ++c) {
        const int cells = sizeHintForColumn(c);
        m_needed[c] = std::max(cells, header->sectionSizeHint(c));
        int word = 0;
        for (const QString &w : model()->headerData(c, Qt::Horizontal).toString().split(QLatin1Char(' ')))
            word = std::max(word, metrics.horizontalAdvance(w));
        m_neededWrapped[c] = std::max(cells, word + headingMargins());
    }
}

int LedgerTable::headingMargins() const
{
    return 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 4;
}

int LedgerTable::headingHeight(int lines) const
{
    return horizontalHeader()->fontMetrics().lineSpacing() * lines + headingMargins();
}

void LedgerTable::fitColumns()
{
    if (!model())
        return;
    measure();
    QHeaderView *header = horizontalHeader();
    const int room = viewport()->width();
    const bool wrap = room < std::accumulate(m_needed.begin(), m_needed.end(), 0);
    const std::vector<int> &need = wrap ? m_neededWrapped : m_needed;
    header->setFixedHeight(headingHeight(wrap ? 2 : 1));
    const int needed = std::accumulate(need.begin(), need.end(), 0);
    const int spare = std::max(0, room - needed);
    int given = 0;
    for (int c = 0; c < static_cast<int>(need.size()); ++c) {
        // The spare width in proportion to need, the remainder to the last column.
        const int extra = c + 1 < static_cast<int>(need.size()) ? spare * need[c] / std::max(1, needed) : spare - given;
        given += extra;
        header->resizeSection(c, need[c] + extra);
    }
}

void LedgerTable::resizeEvent(QResizeEvent *e)
{
    QTableView::resizeEvent(e);
    fitColumns();
}

LedgerChartView::LedgerChartView(LedgerChart *chart, QWidget *parent) : QChartView(chart, parent), m_chart(chart)
{
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setMinimumSize(320, 220);
}

QString LedgerChartView::hoverText(QPoint position)
{
    const int row = m_chart->rowAt(m_chart->mapFromScene(mapToScene(position)));
    m_chart->markRow(row);
    return m_chart->valuesText(row);
}

void LedgerChartView::mouseMoveEvent(QMouseEvent *e)
{
    const QString text = hoverText(e->position().toPoint());
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(e->globalPosition().toPoint() + QPoint(14, 14), text, this);
    QChartView::mouseMoveEvent(e);
}

void LedgerChartView::leaveEvent(QEvent *e)
{
    m_chart->markRow(-1);
    QToolTip::hideText();
    QChartView::leaveEvent(e);
}

LedgerWindow::LedgerWindow(QWidget *owner) : QWidget(owner, Qt::Window), m_model(new LedgerModel(this))
{
    setWindowTitle(kTitle);

    m_inputs = new QLabel(this);
    m_inputs->setWordWrap(true);
    m_inputs->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // One page that scrolls as a whole: no part gets a scroll box too small
    // to use when the screen is small or the scale large.
    m_page = new QScrollArea(this);
    m_page->setFrameShape(QFrame::NoFrame);
    m_page->setWidgetResizable(true);
    m_page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_page->setFocusPolicy(Qt::NoFocus);
    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);

    // Which money, the inflation that makes today's, and keeping a scenario.
    auto *controls = new QBoxLayout(QBoxLayout::LeftToRight);
    auto *moneyControls = new QHBoxLayout;
    auto *keepControls = new QHBoxLayout;
    controls->addLayout(moneyControls);
    controls->addLayout(keepControls);
    m_foldingRows << controls;
    auto *inflationLabel = new QLabel(QStringLiteral("&Инфляция:"), this);
    m_inflation = new QSpinBox(this);
    m_inflation->setRange(estimate::range::Inflation.min, estimate::range::Inflation.max);
    m_inflation->setValue(estimate::range::Inflation.initial);
    m_inflation->setSuffix(QStringLiteral("\u00A0% в год"));
    m_inflation->setToolTip(QStringLiteral("Для сумм в ценах года расчёта; по умолчанию %1\u00A0% — цель Банка России")
                                .arg(estimate::range::Inflation.initial));
    m_inflation->setAccessibleName(QStringLiteral("Инфляция, % в год"));
    inflationLabel->setBuddy(m_inflation);
    m_nominalButton = new QRadioButton(QStringLiteral("в &рублях того года"), this);
    m_todayButton = new QRadioButton(QStringLiteral("в &ценах года расчёта"), this);
    m_nominalButton->setChecked(true);
    auto *moneyGroup = new QButtonGroup(this);
    moneyGroup->addButton(m_nominalButton);
    moneyGroup->addButton(m_todayButton);
    m_keepButton = new QPushButton(QStringLiteral("Запо&мнить для сравнения"), this);
    m_keepButton->setAutoDefault(false);
    m_keepButton->setToolTip(
        QStringLiteral("До %1 расчётов на время работы программы; на диск ничего не пишется (Ctrl+D)")
            .arg(kMostScenarios));
    moneyControls->addWidget(new QLabel(QStringLiteral("Суммы:"), this));
    moneyControls->addWidget(m_nominalButton);
    moneyControls->addWidget(m_todayButton);
    moneyControls->addSpacing(16);
    moneyControls->addWidget(inflationLabel);
    moneyControls->addWidget(m_inflation);
    moneyControls->addStretch(1);
    keepControls->addStretch(1);
    keepControls->addWidget(m_keepButton);
    connect(m_inflation, &QSpinBox::valueChanged, this, [this] { present(); });
    connect(m_nominalButton, &QRadioButton::toggled, this, [this] { present(); });
    connect(m_keepButton, &QPushButton::clicked, this, [this] { keepScenario(); });

    m_tableHeading = new QLabel(content);
    QFont headingFont = m_tableHeading->font();
    headingFont.setBold(true);
    m_tableHeading->setFont(headingFont);

    m_rule = new QLabel(roundingRule(), content);
    m_rule->setWordWrap(true);
    m_rule->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_table = new LedgerTable(content);
    m_table->setModel(m_model);
    m_table->setAccessibleName(kTitle);
    m_chart = new LedgerChart;
    m_chartView = new LedgerChartView(m_chart, content);
    m_chartView->setAccessibleName(QStringLiteral("График суммы взносов и обязательств"));
    m_top = new QWidget(content);
    m_topLayout = new QBoxLayout(QBoxLayout::LeftToRight, m_top);
    m_topLayout->setContentsMargins(0, 0, 0, 0);
    m_topLayout->addWidget(m_table, 0, Qt::AlignTop);
    m_topLayout->addWidget(m_chartView, 1);
    m_nothingProjected = new QLabel(content);
    m_nothingProjected->setWordWrap(true);
    m_nothingProjected->setAlignment(Qt::AlignCenter);
    m_nothingProjected->setMargin(24);
    QFont larger = m_nothingProjected->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.25);
    m_nothingProjected->setFont(larger);
    m_nothingProjected->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_comparisonBox = new QGroupBox(QStringLiteral("Сравнение"), content);
    m_comparison = new QTableWidget(m_comparisonBox);
    m_comparison->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_comparison->setSelectionBehavior(QAbstractItemView::SelectColumns);
    m_comparison->setSelectionMode(QAbstractItemView::SingleSelection);
    m_comparison->setTabKeyNavigation(false);
    m_comparison->setWordWrap(false);
    m_comparison->setAccessibleName(QStringLiteral("Сравнение расчётов"));
    m_comparison->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_comparison->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_comparison->verticalHeader()->setDefaultSectionSize(m_comparison->fontMetrics().lineSpacing() + 6);
    connect(m_comparison->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int column) {
        if (column < static_cast<int>(m_scenarios.size())) {
            m_comparison->selectColumn(column);
            renameSelected();
        }
    });
    auto *comparisonButtons = new QBoxLayout(QBoxLayout::LeftToRight);
    auto *scenarioButtons = new QHBoxLayout, *wholeButtons = new QHBoxLayout;
    comparisonButtons->addLayout(scenarioButtons);
    comparisonButtons->addLayout(wholeButtons);
    m_foldingRows << comparisonButtons;
    auto addComparisonButton = [this, scenarioButtons, wholeButtons](const QString &caption, auto slot,
                                                                     bool perScenario) {
        auto *b = new QPushButton(caption, m_comparisonBox);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        (perScenario ? scenarioButtons : wholeButtons)->addWidget(b);
        if (perScenario)
            m_scenarioCommands << b;
        return b;
    };
    addComparisonButton(QStringLiteral("Переименова&ть…"), &LedgerWindow::renameSelected, true);
    addComparisonButton(QStringLiteral("&Удалить"), [this] { removeScenario(selectedScenario()); }, true);
    scenarioButtons->addStretch(1);
    wholeButtons->addStretch(1);
    addComparisonButton(QStringLiteral("Копировать сравне&ние"), &LedgerWindow::copyComparison, false);
    addComparisonButton(QStringLiteral("Сохранить сравнение в CS&V…"), &LedgerWindow::saveComparisonCsvAs, false);
    auto *comparisonLayout = new QVBoxLayout(m_comparisonBox);
    comparisonLayout->addWidget(m_comparison);
    comparisonLayout->addLayout(comparisonButtons);
    connect(m_comparison, &QTableWidget::itemSelectionChanged, this, [this] {
        for (QPushButton *b : std::as_const(m_scenarioCommands))
            b->setEnabled(selectedScenario() >= 0);
    });

    m_working = textLabel(content);
    auto *working = new QGroupBox(QStringLiteral("Как это рассчитано"), content);
    (new QVBoxLayout(working))->addWidget(m_working);
    m_rules2026 = textLabel(content);
    m_note = textLabel(content);
    auto *note = new QGroupBox(kNoteTitle, content);
    auto *noteLayout = new QVBoxLayout(note);
    noteLayout->addWidget(m_rules2026);
    noteLayout->addWidget(m_note);
    auto *bottom = new QWidget(content);
    m_bottomLayout = new QBoxLayout(QBoxLayout::LeftToRight, bottom);
    m_bottomLayout->setContentsMargins(0, 0, 0, 0);
    m_bottomLayout->addWidget(working, 1, Qt::AlignTop);
    m_bottomLayout->addWidget(note, 1, Qt::AlignTop);

    contentLayout->addWidget(m_tableHeading);
    contentLayout->addWidget(m_rule);
    contentLayout->addWidget(m_top);
    contentLayout->addWidget(m_nothingProjected);
    contentLayout->addWidget(m_comparisonBox);
    contentLayout->addWidget(bottom);
    contentLayout->addStretch(1);
    m_page->setWidget(content);
    m_page->viewport()->installEventFilter(this);

    auto *buttons = new QHBoxLayout;
    QList<QWidget *> bottomButtons;
    auto addButton = [this, buttons, &bottomButtons](const QString &caption, const QString &tip, auto slot) {
        auto *b = new QPushButton(caption, this);
        bottomButtons << b;
        b->setAutoDefault(false);
        b->setToolTip(tip);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    // The table's own commands; with nothing projected there is no table.
    m_tableCommands << addButton(QStringLiteral("&Копировать"),
                                 QStringLiteral("Таблица (или выделенная её часть) в буфер обмена (Ctrl+C)"),
                                 &LedgerWindow::copySelection);
    m_tableCommands << addButton(QStringLiteral("Сохранить &CSV…"), QStringLiteral("Таблица в файле CSV (Ctrl+S)"),
                                 &LedgerWindow::saveCsvAs);
    addButton(QStringLiteral("Сохранить &PDF…"), QStringLiteral("Весь расчёт в PDF, страницы A4 (Ctrl+Shift+S)"),
              &LedgerWindow::savePdfAs);
    addButton(QStringLiteral("&Печать…"), QStringLiteral("Тот же документ, что и PDF (Ctrl+P)"), &LedgerWindow::print);
    buttons->addStretch(1);
    addButton(QStringLiteral("&Справка"), QStringLiteral("О правилах расчёта (F1)"), &LedgerWindow::openNote);
    addButton(QStringLiteral("&Закрыть"), QStringLiteral("Esc"), &QWidget::close);

    // Tab from the table goes to its own commands first, then to the
    // comparison, then to the note and Close.
    QList<QWidget *> order{m_nominalButton, m_todayButton, m_inflation, m_keepButton, m_table};
    order << bottomButtons.mid(0, 4) << m_comparison;
    for (QPushButton *b : m_comparisonBox->findChildren<QPushButton *>())
        order << b;
    order << bottomButtons.mid(4);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_inputs);
    layout->addLayout(controls);
    layout->addWidget(m_page, 1);
    layout->addLayout(buttons);

    // Window-wide keys; Ctrl+C in a text with a selection copies that text.
    auto addKey = [this](const QKeySequence &key, auto slot) {
        auto *action = new QAction(this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    m_tableCommands << addKey(QKeySequence::Copy, &LedgerWindow::copySelection);
    m_tableCommands << addKey(QKeySequence(Qt::CTRL | Qt::Key_S), &LedgerWindow::saveCsvAs);
    addKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &LedgerWindow::savePdfAs);
    addKey(QKeySequence(Qt::CTRL | Qt::Key_P), &LedgerWindow::print);
    // As a browser keeps a bookmark.
    addKey(QKeySequence(Qt::CTRL | Qt::Key_D), [this] { keepScenario(); });
    addKey(QKeySequence(Qt::Key_F1), &LedgerWindow::openNote);
    addKey(QKeySequence(Qt::Key_Escape), &QWidget::close);

    m_note->setText(noteHtml());
    // Reading starts in the table; the controls above it are a Shift+Tab away.
    m_table->setFocus();
    resize(kPreferredSize);
}

LedgerWindow::~LedgerWindow() = default;

void LedgerWindow::showCalculation(const estimate::EstimateInputs &inputs, estimate::DecimalSeparator separator)
{
    m_calculated = true;
    m_calculation = inputs;
    m_separator = separator;
    present();
}

void LedgerWindow::setMoney(LedgerPresentation::Money money)
{
    (money == LedgerPresentation::Money::Today ? m_todayButton : m_nominalButton)->setChecked(true);
}

void LedgerWindow::present()
{
    if (!m_calculated)
        return;
    // The main window has no inflation: this window's box gives it.
    estimate::EstimateInputs inputs = m_calculation;
    inputs.Inflation = m_inflation->value();
    const auto money = m_todayButton->isChecked() ? LedgerPresentation::Money::Today : LedgerPresentation::Money::Nominal;
    m_presentation = std::make_shared<const LedgerPresentation>(inputs, m_separator, money);
    const LedgerPresentation &p = *m_presentation;
    m_todayButton->setText(QStringLiteral("в &ценах %1 года").arg(inputs.CurrentYear));
    m_model->setPresentation(m_presentation);
    std::vector<LedgerChart::Scenario> lines;
    for (const Scenario &s : m_scenarios)
        lines.push_back({s.name, money == LedgerPresentation::Money::Nominal
                                     ? s.presentation
                                     : std::make_shared<const LedgerPresentation>(s.presentation->inputs(),
                                                                                  m_separator, money)});
    m_chart->setPresentation(m_presentation, std::move(lines));
    m_tableHeading->setText(moneyHeading(QStringLiteral("По годам"), p));
    m_tableHeading->setVisible(!p.nothingProjected());
    m_rule->setText(roundingRule(p));
    m_inputs->setText(inputsLine(p));
    m_working->setText(workingHtml(p));
    m_rules2026->setText(rules2026Html(p));
    m_note->setText(noteHtml(p.decimalSeparator()));
    m_nothingProjected->setText(nothingProjectedSentence(p));
    m_rule->setVisible(!p.nothingProjected());
    m_top->setVisible(!p.nothingProjected());
    m_nothingProjected->setVisible(p.nothingProjected());
    for (QObject *command : std::as_const(m_tableCommands)) {
        if (auto *widget = qobject_cast<QWidget *>(command))
            widget->setEnabled(!p.nothingProjected());
        else if (auto *action = qobject_cast<QAction *>(command))
            action->setEnabled(!p.nothingProjected());
    }
    m_chartView->setAccessibleDescription(
        p.nothingProjected() ? nothingProjectedSentence(p)
                             : QStringLiteral("С %1 по %2 год сумма взносов растёт с %3 до %4, обязательства — до %5.")
                                   .arg(p.rows().front().Year)
                                   .arg(p.rows().back().Year)
                                   .arg(p.money(p.opening()), p.money(p.sumPayment()), p.money(p.liability())));
    m_table->fitColumns();
    if (p.rowCount() > 0)
        m_table->setCurrentIndex(m_model->index(0, 0));
    showComparison();
    arrange();
}

bool LedgerWindow::keepScenario()
{
    if (!m_calculated || static_cast<int>(m_scenarios.size()) >= kMostScenarios)
        return false;
    estimate::EstimateInputs inputs = m_presentation->inputs();
    auto kept = std::make_shared<const LedgerPresentation>(inputs, m_separator);
    m_scenarios.push_back({defaultScenarioName(inputs), std::move(kept)});
    present();
    return true;
}

void LedgerWindow::removeScenario(int index)
{
    if (index < 0 || index >= static_cast<int>(m_scenarios.size()))
        return;
    m_scenarios.erase(m_scenarios.begin() + index);
    present();
}

void LedgerWindow::renameScenario(int index, const QString &name)
{
    const QString trimmed = name.simplified();
    if (index < 0 || index >= static_cast<int>(m_scenarios.size()) || trimmed.isEmpty())
        return;
    m_scenarios[static_cast<std::size_t>(index)].name = trimmed;
    present();
}

int LedgerWindow::selectedScenario() const
{
    const QModelIndexList selected = m_comparison->selectionModel()->selectedIndexes();
    const int column = selected.isEmpty() ? -1 : selected.front().column();
    return column < static_cast<int>(m_scenarios.size()) ? column : -1;
}

void LedgerWindow::renameSelected()
{
    const int index = selectedScenario();
    if (index < 0)
        return;
    bool ok = false;
    const QString name = QInputDialog::getText(this, QStringLiteral("Переименовать расчёт"), QStringLiteral("Название:"),
                                               QLineEdit::Normal, m_scenarios[static_cast<std::size_t>(index)].name, &ok);
    if (ok)
        renameScenario(index, name);
}

void LedgerWindow::showComparison()
{
    const LedgerPresentation &p = *m_presentation;
    const Comparison c = compare(m_scenarios, p);
    const int selected = selectedScenario();
    m_comparison->clear();
    m_comparison->setRowCount(static_cast<int>(c.rows.size()));
    m_comparison->setColumnCount(static_cast<int>(c.columns.size()));
    m_comparison->setHorizontalHeaderLabels(c.columns);
    m_comparison->setVerticalHeaderLabels(c.rows);
    for (int r = 0; r < c.rows.size(); ++r)
        for (int col = 0; col < c.columns.size(); ++col) {
            const ComparisonCell &cell = c.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)];
            auto *item = new QTableWidgetItem(cellText(p, cell, LedgerPresentation::Style::Grouped));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setData(Qt::AccessibleTextRole, cellText(p, cell, LedgerPresentation::Style::Plain));
            m_comparison->setItem(r, col, item);
        }
    m_comparison->resizeColumnsToContents();
    const int height = m_comparison->horizontalHeader()->height() +
                       m_comparison->verticalHeader()->length() + 2 * m_comparison->frameWidth() +
                       m_comparison->horizontalScrollBar()->sizeHint().height();
    m_comparison->setFixedHeight(height);
    if (selected >= 0 && selected < static_cast<int>(m_scenarios.size()))
        m_comparison->selectColumn(selected);
    for (QPushButton *b : std::as_const(m_scenarioCommands))
        b->setEnabled(selectedScenario() >= 0);
    m_keepButton->setEnabled(static_cast<int>(m_scenarios.size()) < kMostScenarios);
    m_comparisonBox->setTitle(m_scenarios.empty()
                                  ? QStringLiteral("Сравнение: запомните расчёт, чтобы сравнить его с другими")
                                  : QStringLiteral("Сравнение (запомнено %1 из %2)")
                                        .arg(m_scenarios.size())
                                        .arg(kMostScenarios));
}

void LedgerWindow::copyComparison()
{
    QApplication::clipboard()->setText(comparisonTsv(compare(m_scenarios, *m_presentation), *m_presentation));
}

bool LedgerWindow::saveComparisonCsv(const QString &path, QString *error) const
{
    const std::string text = comparisonCsv(compare(m_scenarios, *m_presentation), m_presentation->decimalSeparator());
    const QByteArray csv(text.data(), static_cast<qsizetype>(text.size()));
    return saveAtomically(
        path, [&csv](QIODevice &out) { return out.write(csv) == csv.size(); }, error);
}

void LedgerWindow::saveComparisonCsvAs()
{
    // Not the ledger's name: saving one must not offer to replace the other.
    const QString path = chooseFile(QStringLiteral("Сохранить сравнение в CSV"), QStringLiteral("csv"),
                                    QStringLiteral("Таблица CSV (*.csv)"), QStringLiteral("сравнение.csv"));
    if (!path.isEmpty())
        saveWithMessage(path, [this](const QString &to, QString *error) { return saveComparisonCsv(to, error); });
}

bool LedgerWindow::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == m_page->viewport() && e->type() == QEvent::Resize)
        arrange();
    return QWidget::eventFilter(watched, e);
}

void LedgerWindow::foldRows(int width)
{
    // A row of controls wider than the window goes on two lines rather than
    // push the window past the screen.
    for (QBoxLayout *row : std::as_const(m_foldingRows)) {
        int needed = 0;
        for (int i = 0; i < row->count(); ++i)
            needed += row->itemAt(i)->sizeHint().width() + row->spacing();
        row->setDirection(needed <= width ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    }
}

void LedgerWindow::arrange()
{
    const QSize room = m_page->viewport()->size();
    foldRows(room.width());
    const int spacing = m_topLayout->spacing();
    // Beside the table when the chart gets enough width and the table is long
    // enough to fill the height; a short table reads best at full width with
    // the chart under it.
    const bool beside = room.width() >= m_table->naturalWidth() + spacing + kChartBesideMinimum &&
                        m_model->rowCount() > kRowsForChartBeside;
    m_topLayout->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_topLayout->setAlignment(m_table, beside ? Qt::AlignTop : Qt::Alignment());
    const int tableWidth = beside ? m_table->naturalWidth() : room.width();
    m_table->setFixedWidth(tableWidth);
    // Table and chart fill most of the first screen; the rest follows below.
    const int top = std::clamp(room.height() * 2 / 3, 260, 900);
    m_table->setFixedHeight(std::min(m_table->naturalHeight(tableWidth), top));
    m_chartView->setFixedHeight(beside ? top : std::clamp(room.height() * 3 / 5, 260, 600));
    m_bottomLayout->setDirection(room.width() >= kTwoColumnsMinimum ? QBoxLayout::LeftToRight
                                                                    : QBoxLayout::TopToBottom);
}

void LedgerWindow::showEvent(QShowEvent *e)
{
    if (!m_placed && !e->spontaneous()) {
        m_placed = true;
        placeOverOwner();
    }
    QWidget::showEvent(e);
}

void LedgerWindow::placeOverOwner()
{
    const QScreen *on = parentWidget() && parentWidget()->isVisible() ? parentWidget()->screen() : screen();
    if (on)
        foldRows(std::min(kPreferredSize.width(), on->availableGeometry().width()) - 40);
    placeWindowOver(this, kPreferredSize);
}

void LedgerWindow::copySelection()
{
    const LedgerPresentation &p = *m_presentation;
    const QModelIndexList selected = m_table->selectionModel()->selectedIndexes();
    if (selected.size() <= 1 || p.rowCount() == 0) {
        QApplication::clipboard()->setText(ledgerTsv(ledgerLines(p)));
        return;
    }
    int top = selected.front().row(), bottom = top, left = selected.front().column(), right = left;
    for (const QModelIndex &i : selected) {
        top = std::min(top, i.row());
        bottom = std::max(bottom, i.row());
        left = std::min(left, i.column());
        right = std::max(right, i.column());
    }
    QApplication::clipboard()->setText(ledgerTsv(ledgerLines(p, top, bottom, left, right)));
}

bool LedgerWindow::saveCsv(const QString &path, QString *error) const
{
    const LedgerPresentation &p = *m_presentation;
    const estimate::CsvDialect dialect = estimate::CsvDialect::Spreadsheet(p.decimalSeparator());
    std::string text;
    if (!p.todaysMoney()) {
        text = estimate::LedgerCsv(p.ledger(), dialect, estimate::LedgerCsvHeading::Russian);
    } else {
        // The columns the window shows in today's money, under headings that say so.
        estimate::CsvWriter csv(dialect, text);
        csv.begin();
        for (int c = 0; c < p.columnCount(); ++c) {
            const bool amount = p.column(c) != LedgerColumn::Year && p.column(c) != LedgerColumn::Age;
            csv.field((p.heading(p.column(c)) + (amount ? QStringLiteral(", ") + p.moneyCaption() : QString()))
                          .toStdString());
        }
        csv.endRow();
        for (int r = 0; r < p.rowCount(); ++r) {
            for (int c = 0; c < p.columnCount(); ++c) {
                if (const std::optional<estimate::ShownFigure> f = p.figure(r, p.column(c)))
                    csv.figure(*f);
                else
                    csv.field(p.cell(r, p.column(c), LedgerPresentation::Style::Plain).toStdString());
            }
            csv.endRow();
        }
    }
    const QByteArray csv(text.data(), static_cast<qsizetype>(text.size()));
    return saveAtomically(
        path, [&csv](QIODevice &out) { return out.write(csv) == csv.size(); }, error);
}

std::unique_ptr<LedgerDocument> LedgerWindow::document(const QPageLayout &layout) const
{
    return std::make_unique<LedgerDocument>(m_presentation, layout, QDate::currentDate(), m_scenarios);
}

bool LedgerWindow::savePdf(const QString &path, QString *error) const
{
    const std::unique_ptr<LedgerDocument> doc = document(LedgerDocument::a4Portrait());
    return saveAtomically(
        path,
        [&doc, this](QIODevice &out) {
            QPdfWriter pdf(&out);
            pdf.setResolution(LedgerDocument::kDotsPerInch);
            pdf.setTitle(kTitle + QStringLiteral(": ") + inputsLine(*m_presentation));
            pdf.setCreator(QStringLiteral("pension-estimate"));
            return doc->paint(&pdf);
        },
        error);
}

QString LedgerWindow::saveFolder() const
{
    if (!m_lastFolder.isEmpty())
        return m_lastFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

QString LedgerWindow::chooseFile(const QString &title, const QString &suffix, const QString &filter,
                                 const QString &name)
{
    const QString suggested =
        QDir(saveFolder()).filePath(name.isEmpty() ? suggestedFileName(m_presentation->inputs(), suffix) : name);
    QString path;
    if (m_chooseFile) {
        path = m_chooseFile(title, suggested, filter);
    } else {
        QFileDialog dialog(this, title, suggested, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(suffix);
        dialog.setProxyModel(new RussianFileTexts(&dialog));
        // Wide enough, and the detail view's size, type and date whole.
        dialog.resize(QSize(820, 520).boundedTo(screen()->availableGeometry().size()));
        for (QTreeView *details : dialog.findChildren<QTreeView *>()) {
            QHeaderView *header = details->header();
            header->setStretchLastSection(false);
            header->setSectionResizeMode(0, QHeaderView::Stretch);
            for (int column = 1; column < header->count(); ++column)
                header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
        if (dialog.exec() == QDialog::Accepted)
            path = dialog.selectedFiles().value(0);
    }
    if (!path.isEmpty())
        m_lastFolder = QFileInfo(path).absolutePath();
    return path;
}

void LedgerWindow::saveWithMessage(const QString &path, const std::function<bool(const QString &, QString *)> &save)
{
    const bool existed = QFileInfo(path).isFile();
    QString error;
    if (save(path, &error))
        return;
    QMessageBox::warning(this, kTitle,
                         QStringLiteral("Файл не сохранён:\n%1\n\nПричина: %2.\n\n%3")
                             .arg(QDir::toNativeSeparators(path), error,
                                  existed ? QStringLiteral("Прежний файл с этим именем не изменён.")
                                          : QStringLiteral("Ничего не записано.")));
}

void LedgerWindow::saveCsvAs()
{
    const QString path = chooseFile(QStringLiteral("Сохранить таблицу в CSV"), QStringLiteral("csv"),
                                    QStringLiteral("Таблица CSV (*.csv)"));
    if (!path.isEmpty())
        saveWithMessage(path, [this](const QString &to, QString *error) { return saveCsv(to, error); });
}

void LedgerWindow::savePdfAs()
{
    const QString path = chooseFile(QStringLiteral("Сохранить расчёт в PDF"), QStringLiteral("pdf"),
                                    QStringLiteral("Документ PDF (*.pdf)"));
    if (!path.isEmpty())
        saveWithMessage(path, [this](const QString &to, QString *error) { return savePdf(to, error); });
}

void LedgerWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(
        QFileInfo(suggestedFileName(m_presentation->inputs(), QStringLiteral("pdf"))).completeBaseName());
    printer.setPageLayout(LedgerDocument::a4Portrait());
    // With no printer, printing can only go to a file: offer it where files
    // are saved. (With printers Qt's dialog picks a printer and keeps the
    // file's place for itself.)
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        printer.setOutputFileName(
            QDir(saveFolder()).filePath(suggestedFileName(m_presentation->inputs(), QStringLiteral("pdf"))));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // Printing to a file is saving one: the same document, the same care.
        const QString path = printer.outputFileName();
        m_lastFolder = QFileInfo(path).absolutePath();
        const QPageLayout layout = printer.pageLayout();
        saveWithMessage(path, [this, layout](const QString &to, QString *error) {
            const std::unique_ptr<LedgerDocument> doc = document(layout);
            return saveAtomically(
                to,
                [&doc](QIODevice &out) {
                    QPdfWriter pdf(&out);
                    pdf.setResolution(LedgerDocument::kDotsPerInch);
                    pdf.setTitle(kTitle);
                    pdf.setCreator(QStringLiteral("pension-estimate"));
                    return doc->paint(&pdf);
                },
                error);
        });
        return;
    }
    if (!document(printer.pageLayout())->paint(&printer))
        QMessageBox::warning(this, kTitle, QStringLiteral("Не удалось напечатать на «%1».").arg(printer.printerName()));
}

void LedgerWindow::openNote()
{
    if (!m_noteWindow)
        m_noteWindow = new NoteWindow(this, m_presentation->decimalSeparator());
    m_noteWindow->show();
    m_noteWindow->raise();
    m_noteWindow->activateWindow();
}

NoteWindow::NoteWindow(QWidget *owner, estimate::DecimalSeparator separator) : QWidget(owner, Qt::Window)
{
    setWindowTitle(kNoteTitle);
    auto *text = new QLabel(this);
    text->setWordWrap(true);
    text->setTextFormat(Qt::RichText);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    text->setText(noteHtml(separator));
    text->setAccessibleName(kNoteTitle);
    text->setMargin(10);
    auto *page = new QScrollArea(this);
    page->setBackgroundRole(QPalette::Base);
    page->setWidgetResizable(true);
    page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    page->setWidget(text);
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

void NoteWindow::showEvent(QShowEvent *e)
{
    if (!m_placed && !e->spontaneous()) {
        m_placed = true;
        placeWindowOver(this, QSize(680, 600));
    }
    QWidget::showEvent(e);
}
