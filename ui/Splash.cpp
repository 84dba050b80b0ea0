// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Splash.h"

#include "ui/credit.h"
#include "ui/jpeg/jpegdecoder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QPainter>
#include <QThread>
#include <QWindow>

TfmSplash *fmSplash = nullptr;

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
    const QImage picture = DecodeSplashPicture();
    if (picture.isNull())
        return {};
    const layout::Control *box = layout::find(kSplashLayout, "Image1");
    QImage shown(box->width, box->height, QImage::Format_RGB32);
    QPainter painter(&shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(shown.rect(), picture);
    return shown;
}

QImage DecodePicture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // Straight into the image's own rows: no second buffer, no copy.
    QImage image;
    auto target = [](void *context, int width, int height) {
        auto *img = static_cast<QImage *>(context);
        *img = QImage(width, height, QImage::Format_RGB888);
        return jpeg::Target{img->isNull() ? nullptr : img->bits(), std::size_t(img->bytesPerLine())};
    };
    if (!jpeg::decodeTo(reinterpret_cast<const std::uint8_t *>(bytes.constData()), bytes.size(), target, &image).empty())
        return {};
    return image;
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
