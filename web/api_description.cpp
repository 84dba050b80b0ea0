// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the page asks before any calculation: the description of the inputs
// and the results (so the page takes its bounds, defaults, refusals and
// captions from here), an amount as typed read by the core's one parser, the
// rules of the inputs, and the note filled from the rules.
#include "web/api.h"

#include "estimate/estimate.h"
#include "estimate/insurancetexts.h"
#include "estimate/texts.h"

namespace {

using estimate::JsonWriter;

constexpr int kInputCount = static_cast<int>(estimate::kInputs.size() + estimate::kOwnUnitInputs.size() +
                                             estimate::kPdsInputs.size() + estimate::kInsuranceInputs.size());
static_assert(static_cast<int>(estimate::Input::Record) == kInputCount - 1);

// The statement's points and record: not given until typed.
constexpr bool fromStatement(estimate::Input input)
{
    return input == estimate::Input::Points || input == estimate::Input::Record;
}

void captioned(JsonWriter &w, std::string_view key, std::string_view caption, std::string_view unit)
{
    w.key("key").value(key).key("caption").value(caption).key("unit").value(unit);
}

}  // namespace

extern "C" {

// The description of the inputs (estimate/inputs.h), the words a field
// refuses a value with, and the results' captions, as one JSON text (one
// call at start-up, where a call for each field would cost the first result):
//   {"inputs": [{"key", "caption", "unit", "min", "max", "default", "decimals",
//                "alternative", "optional", "hint"}, ... in the description's order],
//    "tax_rates": [the rates a deduction may be worked out at],
//    "refusals": {key: text}, a range's words holding "{min}" and "{max}",
//    "results": [{"key", "caption", "unit", "label"}, ...]: first the three of
//               pe_calculate's "result" in its order, then the three under the
//               rules in force (savings, pension, how they are paid); "label"
//               a person's words where the caption is a term, else ""}.
// Bounds and defaults are whole numbers: for an input with decimals in units
// of 10^-decimals (the savings' range in kopecks passes 2^31 and stays far
// below 2^53); "alternative" is the key of the same input in thousands, or
// "". "optional": the input may be left empty (the statement's points and
// record), and then its default is not used; "hint": where to find the value,
// or "". The sex is a number (pe_sex_man); the year's default is 0: the page
// takes the clock's year, as the window does.
const char *pe_description()
{
    JsonWriter w;
    w.beginObject().key("inputs").beginArray();
    for (int i = 0; i < kInputCount; ++i) {
        const estimate::InputDescription &d = estimate::Describe(static_cast<estimate::Input>(i));
        w.beginObject();
        captioned(w, d.key, d.caption, d.unit);
        // A rate the page takes with one decimal: its bounds and value in tenths.
        const int decimals = d.ownDecimals ? d.ownDecimals : d.decimals;
        const std::int64_t scale = d.ownDecimals ? estimate::kTenthsPerPercent : 1;
        w.key("min").value(d.range.min * scale).key("max").value(d.range.max * scale);
        w.key("default").value(d.input == estimate::Input::Year ? std::int64_t{0} : d.range.initial * scale);
        w.key("decimals").value(decimals);
        w.key("alternative").value(d.alternativeTo ? estimate::Describe(*d.alternativeTo).key : std::string_view());
        w.key("optional").value(fromStatement(d.input));
        w.key("hint").value(fromStatement(d.input) ? estimate::InsurancePointsHint() : std::string_view());
        w.endObject();
    }
    w.endArray().key("tax_rates").beginArray();
    for (const std::int32_t rate : estimate::kTaxRates)
        w.value(rate);
    w.endArray().key("refusals").beginObject();
    for (const estimate::RefusalDescription &refusal : estimate::kRefusals)
        w.key(refusal.key).value(refusal.text);
    w.endObject().key("results").beginArray();
    for (const estimate::ResultDescription &r : estimate::kResults) {
        w.beginObject();
        captioned(w, r.key, r.caption, r.unit);
        w.key("label").value(r.label).endObject();
    }
    for (const estimate::ResultInForceDescription &r : estimate::kResultsInForce) {
        w.beginObject();
        captioned(w, r.key, r.caption, r.unit);
        w.key("label").value("").endObject();
    }
    w.endArray().endObject();
    return web::Hand(w.take());
}

// An amount as a person types it ("312 456,78"), read by the core's one
// parser: {"value": N} in units of 10^-decimals (below 2^53), or
// {"error": "empty" | "not_a_number" | "too_many_decimals" | "negative" | "too_large"}.
const char *pe_parse_money(const char *textIn, int decimals)
{
    const estimate::ParsedMoney parsed = estimate::ParseMoney(textIn ? textIn : "", decimals);
    JsonWriter w;
    w.beginObject();
    if (parsed.value) {
        w.key("value").value(*parsed.value);
    } else {
        static constexpr const char *kErrors[] = {"", "empty", "not_a_number", "too_many_decimals", "negative",
                                                  "too_large"};
        w.key("error").value(kErrors[static_cast<int>(parsed.error)]);
    }
    w.endObject();
    return web::Hand(w.take());
}

int pe_sex_man() { return estimate::kSexMan; }

// The note on the rules in force with its inflation paragraph, as the desktop
// shows it: HTML.
const char *pe_note_html(std::uint32_t separator) { return web::Hand(estimate::NoteHtml(web::SeparatorOf(separator))); }

// The rules of the inputs.
int pe_earliest_birth_year(int isMale) { return estimate::EarliestBirthYear(isMale != 0); }
int pe_first_birth_year_with_salary() { return estimate::kFirstBirthYearWithSalary; }
int pe_retirement_year(int born, int isMale)
{
    estimate::EstimateInputs in;
    in.BirthYear = born;
    in.IsMale = estimate::IsMan(isMale);
    return static_cast<int>(estimate::RetirementYear(in));
}

}  // extern "C"
