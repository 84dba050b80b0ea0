// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The splash window: a picture, a slogan and the maker's credit, shown for five
// seconds before the main window. It takes no user input: it is shown, handles
// the events that map and paint it, is painted once, held while the thread
// sleeps (input waits in the queue), hidden and freed.

#include "controls/form.h"
#include "controls/image.h"
#include "controls/shadowlabel.h"
#include "ui/jpeg/jpegimage.h"

#include <chrono>
#include <functional>
#include <future>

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

// The splash's own picture, the one its layout names.
QImage DecodeSplashPicture();
// The splash's picture, rendered for its box. Made on a worker thread while
// the splash window is created and mapped.
QImage RenderSplashPicture();

inline constexpr std::chrono::milliseconds kSplashPause{5000};

// Constructs, shows and paints the splash window, calls `painted`, blocks the
// thread for `pause` without handling any message, then hides and frees the
// window. The picture comes from `picture` when given (decoding started
// earlier on another thread), else it is decoded at the paint.
void RunSplashPhase(std::chrono::milliseconds pause = kSplashPause, std::shared_future<QImage> picture = {},
                    const std::function<void()> &painted = {});
