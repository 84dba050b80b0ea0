// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A program that uses the estimate library the plain way: its headers on the
// include path and the archive on the link line, with none of the library's
// build settings. It must see the same Extended as the library.
#include "estimate/estimate.h"

#include <cstdio>
#include <cstring>

int main()
{
    const auto r = estimate::ComputeEstimate({1967, true, 15, 15, 8, 8, 2005});
    const std::string text = estimate::FormatAmount(r.SumPayment, U'.') + " " + estimate::FormatAmount(r.Liability, U'.')
                             + " " + estimate::FormatAmount(r.Pension, U'.');
    std::puts(text.c_str());
    return text == "602245.92 1223221.59 5365.01" ? 0 : 1;
}
