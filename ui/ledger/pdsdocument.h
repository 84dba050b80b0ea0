// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ПДС comparison on paper, as blocks the document places down its pages:
// the inputs, the four-way table in the roubles of each year and again in
// the prices of the calculation year, the balances' chart as vectors in the
// money shown, and the facts with their sources (estimate/pdstexts.h).

#include "estimate/pds.h"
#include "ui/ledger/ledgerpresentation.h"

#include <QTextDocument>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace pdsdocument {

struct Block {
    // Rich text, which a page may end inside (between its lines) unless whole...
    std::shared_ptr<QTextDocument> text;
    bool whole = false;
    bool withNext = false;  // on the page of the block that follows
    // ...or a picture this tall, painted at y.
    double height = 0;
    std::function<void(QPainter &, double y)> paint;
};

// Laid out to `width` dots.
std::vector<Block> blocks(std::shared_ptr<const LedgerPresentation> p, const estimate::PdsInputs &pds, double width);

}  // namespace pdsdocument
