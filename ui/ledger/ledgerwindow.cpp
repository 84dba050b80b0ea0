// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/ledgerwindow.h"

#include "ui/ledger/comparisonpanel.h"
#include "ui/ledger/focusmark.h"
#include "ui/ledger/insurancepanel.h"
#include "ui/ledger/ledgerchart.h"
#include "ui/ledger/ledgercommands.h"
#include "ui/ledger/ledgermodel.h"
#include "ui/ledger/ledgeroutputs.h"
#include "ui/ledger/ledgertext.h"
#include "ui/ledger/ledgerviews.h"
#include "ui/ledger/moneybar.h"
#include "ui/ledger/pdspanel.h"
#include "ui/ledger/notewindow.h"
#include "ui/ledger/placement.h"
#include "ui/ledger/resultsbox.h"
#include "ui/ledger/savedialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QGraphicsLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kTitle = fromCore(estimate::kLedgerTitle);

// The window as it opens on a roomy screen; smaller screens get what they have.
constexpr QSize kPreferredSize(1180, 900);
// A chart narrower than this goes under the table instead of beside it;
// with scenarios kept it has more lines to tell apart, and a key under it.
constexpr int kChartBesideMinimum = 400;
constexpr int kChartWithScenariosBesideMinimum = 640;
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

}  // namespace

LedgerWindow::LedgerWindow(QWidget *owner)
    : QWidget(owner, Qt::Window), m_dialogs(std::make_unique<SaveDialogs>(this, kTitle)),
      m_model(new LedgerModel(this))
{
    setWindowTitle(kTitle);
    m_focusMark = new FocusMark(this);

    m_inputsLine = new QLabel(this);
    m_inputsLine->setWordWrap(true);
    m_inputsLine->setTextInteractionFlags(Qt::TextSelectableByMouse);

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
    m_moneyBar = new MoneyBar(this);
    auto *controls = new QBoxLayout(QBoxLayout::LeftToRight);
    auto *keepControls = new QHBoxLayout;
    controls->addWidget(m_moneyBar);
    controls->addLayout(keepControls);
    keepControls->addStretch(1);
    m_foldingRows << controls;
    connect(m_moneyBar, &MoneyBar::changed, this, [this] { present(); });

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
    // The chart's white to the view's edges, so the key joins it below.
    m_chart->layout()->setContentsMargins(0, 0, 0, 0);
    m_chart->setMargins(QMargins(12, 12, 24, 4));
    m_chartView->setAccessibleName(fromCore(estimate::kChartName));
    m_top = new QWidget(content);
    m_topLayout = new QBoxLayout(QBoxLayout::LeftToRight, m_top);
    m_topLayout->setContentsMargins(0, 0, 0, 0);
    m_topLayout->addWidget(m_table, 0, Qt::AlignTop);
    m_chartKey = new QLabel(content);
    m_chartKey->setWordWrap(true);
    m_chartKey->setTextFormat(Qt::RichText);
    m_chartKey->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_chartKey->hide();
    // On the chart's white, under its legend: one panel with the chart.
    m_chartKey->setAutoFillBackground(true);
    QPalette keyPalette = m_chartKey->palette();
    keyPalette.setColor(QPalette::Window, Qt::white);
    m_chartKey->setPalette(keyPalette);
    m_chartKey->setContentsMargins(12, 0, 12, 8);
    auto *chartBox = new QWidget(content);
    auto *chartLayout = new QVBoxLayout(chartBox);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->setSpacing(0);
    chartLayout->addWidget(m_chartView);
    chartLayout->addWidget(m_chartKey);
    m_topLayout->addWidget(chartBox, 1, Qt::AlignTop);
    m_nothingProjected = new QLabel(content);
    m_nothingProjected->setWordWrap(true);
    m_nothingProjected->setAlignment(Qt::AlignCenter);
    m_nothingProjected->setMargin(24);
    QFont larger = m_nothingProjected->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.25);
    m_nothingProjected->setFont(larger);
    m_nothingProjected->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_results = new ResultsBox(content);
    m_insurance = new InsurancePanel(content);
    connect(m_insurance, &InsurancePanel::changed, this, [this] {
        if (!m_fieldsAt && m_insurance->isAncestorOf(QApplication::focusWidget()))
            m_fieldsAt = m_insurance->y() - m_page->verticalScrollBar()->value();
        present();
    });
    m_comparison = new ComparisonPanel(m_dialogs.get(), content);
    m_foldingRows << m_comparison->buttonRow();
    connect(m_comparison, &ComparisonPanel::changed, this, [this] { present(); });
    m_pds = new PdsPanel(content);
    m_outputs = std::make_unique<LedgerOutputs>(this, m_table, m_dialogs.get());
    m_outputs->setPds(m_pds);

    m_working = textLabel(content);
    auto *working = new QGroupBox(fromCore(estimate::PartTitle(estimate::LedgerPart::Working)), content);
    (new QVBoxLayout(working))->addWidget(m_working);
    m_rulesInForce = textLabel(content);
    m_note = textLabel(content);
    auto *note = new QGroupBox(NoteWindow::kTitle, content);
    auto *noteLayout = new QVBoxLayout(note);
    noteLayout->addWidget(m_rulesInForce);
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
    contentLayout->addWidget(m_results);
    contentLayout->addWidget(m_insurance);
    contentLayout->addWidget(m_comparison);
    contentLayout->addWidget(m_pds);
    contentLayout->addWidget(bottom);
    contentLayout->addStretch(1);
    m_page->setWidget(content);
    m_page->viewport()->installEventFilter(this);
    // What a keystroke in the statement's fields changes grows «Итоги» above
    // them; the page scrolls by as much, so the fields stay under the hand
    // that types (the next click aimed at the record must not land in the
    // points). The page settles over several passes, and the scroll area
    // learns its new height only after the fields have moved: each move and
    // each new range is followed, until the reader scrolls or the focus moves.
    m_insurance->installEventFilter(this);
    connect(m_page->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { holdInPlace(); });
    connect(m_page->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { m_fieldsAt.reset(); });

    auto *buttons = new QHBoxLayout;
    addCommands(buttons);
    keepControls->addWidget(m_keepButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_inputsLine);
    layout->addLayout(controls);
    layout->addWidget(m_page, 1);
    layout->addLayout(buttons);

    m_note->setText(noteHtml());
    // Each table copies itself, plain numbers, by every copy key (Ctrl+C and
    // Ctrl+Insert alike), before the window's own Ctrl+C takes the key.
    m_table->installEventFilter(this);
    m_comparison->table()->installEventFilter(this);
    // The focus is always in sight: the page scrolls to a control the focus
    // reaches, however it got there (Tab from outside the page doesn't pass
    // through the scroll area), and to the table's current cell.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        m_fieldsAt.reset();
        showFocus(now);
    });
    watchMnemonicKeys(this);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (m_table->hasFocus())
            showFocus(m_table);
    });
    // Reading starts in the table; the controls above it are a Shift+Tab away.
    m_table->setFocus();
    // The rows above fold when the window narrows: their unfolded width must
    // not be what keeps it from narrowing. Its least size is the folded one.
    foldRows(0);
    setMinimumSize(layout->totalMinimumSize());
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    resize(kPreferredSize);
}

LedgerWindow::~LedgerWindow()
{
    // The children go after this, and with them the focus: nothing to show then.
    disconnect(qApp, nullptr, this, nullptr);
}

void LedgerWindow::addCommands(QBoxLayout *buttons)
{
    using Place = LedgerCommand::Place;
    LedgerOutputs *out = m_outputs.get();
    const std::vector<LedgerCommand> commands{
        {QStringLiteral("&Копировать"), QStringLiteral("Таблица (или выделенная её часть) в буфер обмена"), {},
         Place::Outputs, true, [out] { out->copySelection(); }, QKeySequence::Copy},
        {QStringLiteral("Сохранить &CSV…"), QStringLiteral("Таблица в файле CSV"), QKeySequence(Qt::CTRL | Qt::Key_S),
         Place::Outputs, true, [out] { out->saveCsvAs(); }},
        {QStringLiteral("Сохранить &PDF…"), QStringLiteral("Весь расчёт в PDF, страницы A4"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), Place::Outputs, false, [out] { out->savePdfAs(); }},
        {QStringLiteral("&Печать…"), QStringLiteral("Тот же документ, что и PDF"), QKeySequence(Qt::CTRL | Qt::Key_P),
         Place::Outputs, false, [out] { out->print(); }},
        // As a browser keeps a bookmark.
        {QStringLiteral("Зап&омнить для сравнения"),
         QStringLiteral("До %1 расчётов на время работы программы; на диск ничего не пишется").arg(kMostScenarios),
         QKeySequence(Qt::CTRL | Qt::Key_D), Place::Keep, false, [this] { keepScenario(); }},
        {QStringLiteral("Спр&авка"), QStringLiteral("О правилах расчёта"), QKeySequence(Qt::Key_F1), Place::Window,
         false,
         [this] {
             if (m_openNote)
                 m_openNote();
         }},
        {QStringLiteral("Закр&ыть"), QString(), QKeySequence(Qt::Key_Escape), Place::Window, false, [this] { close(); },
         QKeySequence::UnknownKey, true},
    };
    // Each mnemonic has a key of its own in the Russian and the Latin layout
    // alike: Qt matches Alt+С also as Alt+C, and two matches only move the focus.
    QList<QWidget *> outputs, window;
    for (const LedgerCommand &command : commands) {
        QPushButton *button = commandButton(command, this);
        // Window-wide keys; Ctrl+C in a text with a selection copies that text.
        QAction *key = commandKey(command, this);
        if (command.needsTable)
            m_tableCommands << button << key;
        switch (command.place) {
        case Place::Keep:
            m_keepButton = button;
            break;
        case Place::Outputs:
            outputs << button;
            buttons->addWidget(button);
            break;
        case Place::Window:
            if (window.isEmpty())
                buttons->addStretch(1);
            window << button;
            buttons->addWidget(button);
            break;
        }
    }

    orderStops(outputs, window);
}

void LedgerWindow::orderStops(const QList<QWidget *> &outputs, const QList<QWidget *> &window)
{
    // Every part of the page is a Tab stop, in the page's order top to bottom,
    // then the commands under it; the parts that draw no focus of their own
    // get the mark, and none of them takes the keys that scroll the page.
    const QList<QWidget *> reading{
        m_chartView,    m_results, m_insurance->workingLabel(), m_pds->chartView(), m_pds->factsLabel(), m_working,
        m_rulesInForce, m_note};
    for (QWidget *w : reading) {
        w->setFocusPolicy(qobject_cast<QLabel *>(w) ? Qt::StrongFocus : Qt::TabFocus);
        m_focusMark->watch(w);
        w->installEventFilter(this);
    }
    QList<QWidget *> order{m_moneyBar->nominalButton(), m_moneyBar->todayButton(), m_moneyBar->inflationBox(),
                           m_keepButton, m_table, m_chartView, m_results};
    order << m_insurance->pointsBox() << m_insurance->recordBox() << m_insurance->workingLabel()
          << m_comparison->undoButton() << m_comparison->table();
    for (QPushButton *b : m_comparison->buttons())
        order << b;
    order << m_pds->monthlyBox() << m_pds->incomeBox() << m_pds->taxRateBox() << m_pds->moveBox()
          << m_pds->chartView() << m_pds->factsLabel() << m_working << m_rulesInForce << m_note;
    order << outputs << window;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void LedgerWindow::showCalculation(const estimate::EstimateInputs &inputs, estimate::DecimalSeparator separator)
{
    m_calculated = true;
    m_calculation = inputs;
    m_separator = separator;
    present();
}

void LedgerWindow::present()
{
    if (!m_calculated)
        return;
    // The main window has no inflation: the money bar gives it.
    estimate::EstimateInputs inputs = m_calculation;
    inputs.InflationTenths = m_moneyBar->inflation();
    inputs.Inflation = m_moneyBar->inflation() / estimate::kTenthsPerPercent;
    const LedgerPresentation::Money money = m_moneyBar->shownMoney();
    m_presentation =
        std::make_shared<const LedgerPresentation>(inputs, m_separator, money, m_insurance->insuranceInputs());
    const LedgerPresentation &p = *m_presentation;
    m_moneyBar->setCalculationYear(inputs.CurrentYear);
    m_model->setPresentation(m_presentation);
    const std::vector<Scenario> &scenarios = m_comparison->scenarios();
    std::vector<LedgerChart::Scenario> lines;
    for (const Scenario &s : scenarios)
        lines.push_back({s.name, money == LedgerPresentation::Money::Nominal
                                     ? s.presentation
                                     : std::make_shared<const LedgerPresentation>(s.presentation->inputs(),
                                                                                  m_separator, money)});
    m_chart->setPresentation(m_presentation, std::move(lines));
    m_chartKey->setText(m_chart->keyHtml());
    m_chartKey->setVisible(!scenarios.empty());
    m_tableHeading->setText(partHeading(estimate::LedgerPart::Table, p));
    m_tableHeading->setVisible(!p.nothingProjected());
    m_rule->setText(roundingRule(p));
    m_inputsLine->setText(inputsLine(p));
    m_working->setText(workingHtml(p));
    m_rulesInForce->setText(rulesInForceHtml(p));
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
    m_chartView->setAccessibleDescription(chartDescription(p));
    m_table->fitColumns();
    if (p.rowCount() > 0)
        m_table->setCurrentIndex(m_model->index(0, 0));
    m_results->showFor(p);
    m_insurance->showFor(p);
    m_comparison->showFor(m_presentation);
    m_pds->showFor(m_presentation);
    m_keepButton->setEnabled(!m_comparison->full());
    m_outputs->show(m_presentation, scenarios);
    arrange();
}

bool LedgerWindow::keepScenario() { return m_calculated && m_comparison->keep(); }

bool LedgerWindow::eventFilter(QObject *watched, QEvent *e)
{
    // A chart would take the arrows and the page keys for a scrolling of its own it hasn't.
    if ((watched == m_chartView || watched == m_pds->chartView()) && e->type() == QEvent::KeyPress &&
        scrollPage(static_cast<QKeyEvent *>(e)))
        return true;
    if (watched == m_page->viewport() && e->type() == QEvent::Resize)
        arrange();
    if (watched == m_insurance && e->type() == QEvent::Move)
        holdInPlace();
    if ((watched == m_table || watched == m_comparison->table()) &&
        (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) &&
        static_cast<QKeyEvent *>(e)->matches(QKeySequence::Copy)) {
        if (e->type() == QEvent::KeyPress) {
            if (watched == m_table)
                m_outputs->copySelection();
            else
                m_comparison->copy();
        }
        e->accept();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void LedgerWindow::keyPressEvent(QKeyEvent *e)
{
    if (!runUnusedKey(this, e) && !scrollPage(e))
        QWidget::keyPressEvent(e);
}

void LedgerWindow::holdInPlace()
{
    if (m_fieldsAt && m_insurance->isAncestorOf(QApplication::focusWidget()))
        m_page->verticalScrollBar()->setValue(m_insurance->y() - *m_fieldsAt);
}

bool LedgerWindow::scrollPage(const QKeyEvent *e)
{
    // The keys a reader scrolls with, wherever no control uses them.
    using Action = QAbstractSlider::SliderAction;
    const std::pair<QKeySequence::StandardKey, Action> keys[]{
        {QKeySequence::MoveToNextPage, Action::SliderPageStepAdd},
        {QKeySequence::MoveToPreviousPage, Action::SliderPageStepSub},
        {QKeySequence::MoveToNextLine, Action::SliderSingleStepAdd},
        {QKeySequence::MoveToPreviousLine, Action::SliderSingleStepSub},
        {QKeySequence::MoveToEndOfDocument, Action::SliderToMaximum},
        {QKeySequence::MoveToStartOfDocument, Action::SliderToMinimum},
    };
    for (const auto &[key, action] : keys)
        if (e->matches(key)) {
            m_page->verticalScrollBar()->triggerAction(action);
            return true;
        }
    return false;
}

void LedgerWindow::showFocus(QWidget *focused)
{
    QWidget *content = m_page->widget();
    // What a click reaches is in sight already; the page must not move under the pointer.
    if (!focused || !content || !content->isAncestorOf(focused) || !focused->isVisible() ||
        QApplication::mouseButtons() != Qt::NoButton)
        return;
    QRect target(QPoint(0, 0), focused->size());
    if (auto *view = qobject_cast<QAbstractItemView *>(focused); view && view->currentIndex().isValid()) {
        // The current cell, in the view's own scrolling and then the page's;
        // near the view's top its heading comes into sight with it.
        view->scrollTo(view->currentIndex());
        const QRect cell = view->visualRect(view->currentIndex());
        target = QRect(view->viewport()->mapTo(view, cell.topLeft()), cell.size());
        if (target.bottom() < m_page->viewport()->height() * 2 / 3)
            target.setTop(0);
    }
    target = QRect(focused->mapTo(content, target.topLeft()), target.size());
    const QRect visible(-content->pos(), m_page->viewport()->size());
    if (visible.contains(target))
        return;
    const int margin = std::min(24, std::max(0, (m_page->viewport()->height() - target.height()) / 2));
    // Its bottom first, then its top: a target taller than the page shows its top.
    m_page->ensureVisible(target.center().x(), target.bottom(), 0, margin);
    m_page->ensureVisible(target.center().x(), target.top(), 0, margin);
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
    const int chartMinimum = m_comparison->scenarios().empty() ? kChartBesideMinimum : kChartWithScenariosBesideMinimum;
    const bool beside =
        room.width() >= m_table->naturalWidth() + spacing + chartMinimum && m_model->rowCount() > kRowsForChartBeside;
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
