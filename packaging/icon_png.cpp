// Writes the program icon as a PNG of the given size for the icon theme,
// scaled by whole pixels so the 16-colour drawing stays crisp.
//   icon_png SOURCE.xpm SIZE OUT.png
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fputs("usage: icon_png SOURCE SIZE OUT.png\n", stderr);
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    const int size = QByteArray(argv[2]).toInt();
    if (source.isNull() || size <= 0)
        return 1;
    const Qt::TransformationMode mode = size % source.width() == 0 ? Qt::FastTransformation : Qt::SmoothTransformation;
    const QImage out = source.convertToFormat(QImage::Format_ARGB32).scaled(size, size, Qt::IgnoreAspectRatio, mode);
    return out.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
