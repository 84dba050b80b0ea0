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
    const layout::Control *box = layout::find(kSplashLayout, "Image1");
    return RenderPicture(QString::fromLatin1(box->picture), QSize(box->width, box->height));
}

namespace {

// Decoded straight into the image's own rows: no second buffer, no copy.
template <QImage::Format format>
jpeg::Target imageRows(void *context, int width, int height)
{
    auto *image = static_cast<QImage *>(context);
    *image = QImage(width, height, format);
    return {image->isNull() ? nullptr : image->bits(), std::size_t(image->bytesPerLine())};
}

template <typename Decode>
QImage decodeFile(const QString &path, Decode decode)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QImage image;
    if (!decode(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()), &image).empty())
        return {};
    return image;
}

}  // namespace

QImage RenderPicture(const QString &path, QSize box)
{
    // Shrunk while it is decoded when it is at least as large as the box (the
    // splash's own picture is): the full-size picture is never held.
    if (QImage shrunk = decodeFile(path,
                                   [box](const std::uint8_t *data, std::size_t size, QImage *image) {
                                       return jpeg::decodeShrunkTo(data, size, box.width(), box.height(),
                                                                   imageRows<QImage::Format_RGB32>, image);
                                   });
        !shrunk.isNull())
        return shrunk;
    const QImage picture = DecodePicture(path);
    if (picture.isNull())
        return {};
    QImage shown(box, QImage::Format_RGB32);
    QPainter painter(&shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(shown.rect(), picture);
    return shown;
}

QImage DecodePicture(const QString &path)
{
    return decodeFile(path, [](const std::uint8_t *data, std::size_t size, QImage *image) {
        return jpeg::decodeTo(data, size, imageRows<QImage::Format_RGB888>, image);
    });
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
