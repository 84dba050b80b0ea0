// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The splash window's layout: the picture, the slogan and the credit, in
// creation order. Pixels, never scaled.

#include "ui/Splash.h"
#include "ui/credit.h"

namespace {

using layout::Colour;
using layout::Control;
using layout::Kind;

constexpr layout::Font kSloganFont{"Arial", 23, true, Colour::Navy};

const Control kControls[] = {
    {.name = "Image1", .kind = Kind::Image, .parent = nullptr, .left = 0, .top = 0, .width = 617, .height = 609,
     .picture = ":/splash.jpg"},
    {.name = "RxLabel1", .kind = Kind::ShadowLabel, .parent = nullptr, .left = 72, .top = 632, .width = 481,
     .height = 27, .text = "Даже он думает о пенсии! Подумай и ты!!!", .font = &kSloganFont},
    {.name = "RxLabel2", .kind = Kind::ShadowLabel, .parent = nullptr, .left = 0, .top = 680, .width = 293,
     .height = 32, .text = kCreditText, .font = &kCreditFont},
};

}  // namespace

const layout::Form kSplashLayout{
    .name = "fmSplash",
    .caption = "fmSplash",
    .outerWidth = 626,
    .outerHeight = 764,
    .font = {"MS Sans Serif", 13, false, Colour::WindowText},
    .controls = kControls,
};
