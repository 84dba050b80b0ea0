// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The JPEG decoder's pictures as Qt images: decoded straight into a QImage's
// rows, or shrunk to a box while they are decoded.

#include <QImage>
#include <QSize>
#include <QString>

// A JPEG picture (a file or one held in the program), decoded with libjpeg;
// null if it can't be.
QImage DecodePicture(const QString &path);
// A picture stretched over a box of its own, as the paint would draw it, so
// that the paint only copies it: shrunk by averaging the area each pixel
// covers, or enlarged with smooth scaling. Null if the picture can't be read.
QImage RenderPicture(const QString &path, QSize box);
