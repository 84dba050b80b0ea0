// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/jpeg/jpegimage.h"

#include "ui/jpeg/jpegdecoder.h"

#include <QFile>
#include <QPainter>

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
