// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The report a person keeps or hands over, as pages: the title and the date,
// the inputs, a box with the results, the rounding rule, the table (its
// heading row on every page, no row split), the chart, the working, the
// insurance pension's working and the note with its sources, "стр. N из M" at the foot of each page.
//
// Laid out once for a page layout and painted the same way onto any paged
// device, so the PDF and the print are one document. Everything is laid out
// in dots of 1/1200 inch with fonts sized in those dots, and the painter is
// scaled to the device: text stays text (searchable, never broken inside a
// number or a heading) and the chart is painted as vectors.

#include "estimate/pds.h"
#include "ui/ledger/ledgerpresentation.h"
#include "ui/ledger/scenarios.h"

#include <QDate>
#include <QPageLayout>
#include <QPageRanges>
#include <QRectF>
#include <QString>
#include <QTextDocument>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPainter;

class LedgerDocument {
public:
    static constexpr int kDotsPerInch = 1200;
    static QPageLayout a4Portrait();

    // With scenarios kept, the comparison follows the results and the chart
    // draws their liabilities too. With the ПДС inputs, the ПДС comparison
    // for them closes the document on pages of its own.
    LedgerDocument(std::shared_ptr<const LedgerPresentation> presentation, const QPageLayout &layout, QDate made,
                   std::vector<Scenario> scenarios = {}, std::optional<estimate::PdsInputs> pds = std::nullopt);
    ~LedgerDocument();

    // Paints the pages in `pages` (numbered from 1; every page when empty);
    // the device's page layout is set to the document's. False when the
    // device can't be painted on.
    bool paint(QPagedPaintDevice *device, const QPageRanges &pages = {}) const;
    int pageCount() const { return m_pages; }

private:
    struct Fragment {
        int page;
        double y;
        std::function<void(QPainter &, double y)> paint;
    };
    class Flow;

    // The document part by part, down the pages.
    void build();
    void buildTitle(Flow &flow);
    void buildResults(Flow &flow);
    void buildComparison(Flow &flow);
    void buildTable(Flow &flow);
    void buildChart(Flow &flow);
    void buildWorking(Flow &flow);
    void buildInsurance(Flow &flow);
    void buildNote(Flow &flow);
    void buildPds(Flow &flow);
    // A part's heading, kept with its first lines (or `first` of it).
    void heading(Flow &flow, const QString &text, double first = 0);
    // The text, kept for the fragments that paint from it.
    std::shared_ptr<QTextDocument> kept(std::shared_ptr<QTextDocument> doc);
    void paintPage(QPainter &painter, int page) const;

    std::shared_ptr<const LedgerPresentation> m_presentation;
    QPageLayout m_layout;
    QDate m_made;
    std::vector<Scenario> m_scenarios;
    std::optional<estimate::PdsInputs> m_pds;
    QRectF m_content;  // in dots, relative to the page's paint rectangle
    double m_footerHeight = 0;
    std::vector<Fragment> m_fragments;
    std::vector<std::shared_ptr<void>> m_keep;  // what the fragments paint from
    int m_pages = 0;
};
