// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The splash window: a picture, a slogan and the maker's credit, shown for five
// seconds before the main window. It handles no events: it is shown, painted
// once, held while the thread sleeps, hidden and freed.

#include "controls/form.h"
#include "controls/image.h"
#include "controls/shadowlabel.h"

#include <chrono>

extern const layout::Form kSplashLayout;

class TfmSplash : public TForm {
    Q_OBJECT
public:
    explicit TfmSplash(QWidget *owner = nullptr);

    TImage *Image1;
    TRxLabel *RxLabel1;
    TRxLabel *RxLabel2;
};

extern TfmSplash *fmSplash;

// The picture held in the program, decoded with libjpeg; null if it can't be.
QImage DecodeSplashPicture();

inline constexpr std::chrono::milliseconds kSplashPause{5000};

// Constructs, shows and paints the splash window, blocks the thread for
// `pause` without handling any message, then hides and frees the window.
void RunSplashPhase(std::chrono::milliseconds pause = kSplashPause);
