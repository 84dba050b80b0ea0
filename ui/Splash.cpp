// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Splash.h"


#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWindow>

TfmSplash *fmSplash = nullptr;

TfmSplash::TfmSplash(QWidget *owner) : TForm(owner)
{
    loadLayout(kSplashLayout, DecodePicture);
    Image1 = control<TImage>("Image1");
    RxLabel1 = control<TRxLabel>("RxLabel1");
    RxLabel2 = control<TRxLabel>("RxLabel2");
}

QImage DecodeSplashPicture() { return DecodePicture(QString::fromLatin1(layout::find(kSplashLayout, "Image1")->picture)); }

QImage RenderSplashPicture()
{
    const layout::Control *box = layout::find(kSplashLayout, "Image1");
    return RenderPicture(QString::fromLatin1(box->picture), QSize(box->width, box->height));
}

void RunSplashPhase(std::chrono::milliseconds pause, std::shared_future<QImage> picture,
                    const std::function<void()> &painted)
{
    fmSplash = new TfmSplash;
    fmSplash->setRefitWhenFrameKnown(false);
    if (picture.valid())
        fmSplash->Image1->setPictureSource([picture] { return picture.get(); });
    // Mapped at its final size (the frame is asked for before mapping), and
    // drawn only once exposed, so that it is painted exactly once.
    fmSplash->setUpdatesEnabled(false);
    fmSplash->show();
    // On X11 show() returns before the window is mapped.
    processEventsUntil([] { return fmSplash->windowHandle() && fmSplash->windowHandle()->isExposed(); },
                       QDeadlineTimer(2000));
    fmSplash->setUpdatesEnabled(true);
    // The one paint: synchronous, then flushed to the screen before the pause.
    fmSplash->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (painted)
        painted();
    QThread::msleep(static_cast<unsigned long>(pause.count()));
    fmSplash->hide();
    delete fmSplash;
    fmSplash = nullptr;
}
