// SPDX-FileCopyrightText: 2027 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The whole state pension: the insurance part from the statement's points
// and record beside the funded part, as the command line names them.
#include "web/api.h"

#include "estimate/amount.h"
#include "estimate/insurance.h"
#include "estimate/insurancetexts.h"

namespace {

const char *statusKey(estimate::InsuranceStatus status)
{
    switch (status) {
    case estimate::InsuranceStatus::NotGiven: return "not_given";
    case estimate::InsuranceStatus::BadPoints: return "bad_points";
    case estimate::InsuranceStatus::BadRecord: return "bad_record";
    case estimate::InsuranceStatus::NotAssigned: return "not_assigned";
    case estimate::InsuranceStatus::Assigned: break;
    }
    return "assigned";
}

}  // namespace

extern "C" {

// The whole pension for pe_results' inputs and a statement's points (in
// thousandths, -1: not given) and record (whole years), as JSON:
//   {"status": "not_given" | "bad_points" | "bad_record" | "not_assigned" | "assigned",
//    "insurance_year": Q, "funded_year": P, "funded_paid_at_once": bool,
//    with points given and in range also the kInsuranceKeys' other seven
//    (the amounts as FormatAmount texts: zero when not assigned, the whole then
//    the funded part alone),
//    "shown": {"real_funded": the funded pension from P, or the lump sum, in
//              today's money, "real_insurance_pension", "whole_pension", "real_whole_pension"}: grouped
//              by a narrow no-break space, as the card shows them,
//    "label": "Вся пенсия с Q года", "sentence": plain text, "html": the working, sources and assumptions}.
const char *pe_whole(int born, int isMale, int made, int salary, int indexation, int yield, int year, int inflation,
                     std::uint32_t separator, double savingsKopecks, double monthlySalary, double pointsThousandths,
                     int record)
{
    const estimate::EstimateInputs in = web::InputsOf(born, isMale, made, salary, indexation, yield, year, inflation,
                                                      savingsKopecks, monthlySalary);
    const auto sep = web::SeparatorOf(separator);
    estimate::InsuranceInputs statement;
    // Below 2^53 a double holds the thousandths exactly; the range is the core's to check.
    if (pointsThousandths >= 0 && pointsThousandths < 9007199254740992.0)
        statement.PointsThousandths = static_cast<std::int64_t>(pointsThousandths);
    statement.RecordYears = record;
    const estimate::RulesInForce inForce = estimate::RulesFor(in.CurrentYear);
    const estimate::WholeAnswer a = estimate::ComputeWholeAnswer(in, statement, inForce);
    const estimate::InsuranceEstimate &ins = a.Insurance;
    const auto amount = [sep](const estimate::Extended &v) { return estimate::FormatAmount(v, sep); };
    const auto grouped = [sep](const estimate::Extended &v) { return estimate::FormatAmount(v, sep, estimate::kDigitGroup); };
    const auto &keys = estimate::kInsuranceKeys;
    const bool given = ins.Status == estimate::InsuranceStatus::Assigned ||
                       ins.Status == estimate::InsuranceStatus::NotAssigned;

    estimate::JsonWriter w;
    w.beginObject().key("status").value(statusKey(ins.Status));
    w.key(keys[0]).value(ins.Year);
    w.key("funded_year").value(a.Whole.FundedYear).key("funded_paid_at_once").value(a.Funded.PaidAtOnce);
    if (given) {
        w.key(keys[1]).value(amount(ins.Points)).key(keys[2]).value(ins.RecordYears);
        w.key(keys[3]).value(ins.Status == estimate::InsuranceStatus::Assigned);
        w.key(keys[4]).value(amount(ins.Nominal)).key(keys[5]).value(amount(ins.Real));
        w.key(keys[6]).value(amount(a.Whole.Nominal)).key(keys[7]).value(amount(a.Whole.Real));
    }
    w.key("shown").beginObject();
    w.key("real_funded").value(grouped(a.Funded.PaidAtOnce ? a.Funded.RealSavings : a.Whole.FundedReal));
    w.key(keys[5]).value(grouped(ins.Real)).key(keys[6]).value(grouped(a.Whole.Nominal));
    w.key(keys[7]).value(grouped(a.Whole.Real));
    w.endObject();
    w.key("label").value(estimate::WholePensionLabel(ins.Year));
    w.key("sentence").value(estimate::WholePensionSentence(in, a, sep));
    w.key("html").value(estimate::InsuranceHtml(in, statement, a, inForce, sep));
    w.endObject();
    return web::Hand(w.take());
}

}  // extern "C"
