// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Writes the program icon as a PNG of the given size for the icon theme: the
// vector drawing rendered at that size, or the hand-drawn pixel picture scaled
// by whole pixels where it is the crisper of the two.
//   icon_png SOURCE.svg|SOURCE.xpm SIZE OUT.png
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fputs("usage: icon_png SOURCE SIZE OUT.png\n", stderr);
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const int size = QByteArray(argv[2]).toInt();
    if (size <= 0)
        return 2;

    QImage out;
    if (source.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer svg(source);
        if (!svg.isValid())
            return 1;
        out = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        QPainter painter(&out);
        svg.render(&painter);
    } else {
        const QImage picture(source);
        if (picture.isNull() || size % picture.width() != 0)
            return 1;
        out = picture.convertToFormat(QImage::Format_ARGB32).scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    return out.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
