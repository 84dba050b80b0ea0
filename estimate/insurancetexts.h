// SPDX-FileCopyrightText: 2027 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The words beside the whole pension, for every front end: where a person
// finds the points and the record, the insurance pension or why it is not
// assigned, the whole pension year by year as it starts, a short working
// with the rules table's figures and sources, and what the estimate leaves
// out. Templates with {{name}} where a figure goes, filled from a WholeAnswer;
// the desktop and the page show the same UTF-8 HTML.

#include "estimate/insurance.h"
#include "estimate/rules.h"
#include "estimate/separator.h"

#include <string>
#include <string_view>

namespace estimate {

// Beside the points and the record: where the statement shows them. Plain text.
std::string_view InsurancePointsHint();
// The captions of the two monthly amounts from the insurance pension's year:
// "Страховая пенсия с 2040 года", "Вся пенсия с 2040 года".
std::string InsurancePensionLabel(std::int64_t insuranceYear);
std::string WholePensionLabel(std::int64_t insuranceYear);
// The whole pension in one or two sentences of plain text, in the prices of
// the calculation year: from the funded pension's year, then from the
// insurance pension's; or why the insurance part is missing.
std::string WholePensionSentence(const EstimateInputs &inputs, const WholeAnswer &answer,
                                 DecimalSeparator separator);
// The insurance part in full: its result, the working with the table's
// figures and sources, and the assumptions. A <p> and an <ol>, then a <p>.
std::string InsuranceHtml(const EstimateInputs &inputs, const InsuranceInputs &insurance, const WholeAnswer &answer,
                          const RulesInForce &inForce, DecimalSeparator separator);

}  // namespace estimate
