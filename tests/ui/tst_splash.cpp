// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The splash window: layout against its table, placement, the picture decoded
// only when first painted and stretched over its box, the picture rendered
// ahead for the box, and the phase leaving no window behind.

#include "layoutcolours.h"
#include "testmain.h"
#include "ui/Splash.h"

#include <QScrollArea>
#include <QScrollBar>

#include <array>

class TestSplash : public QObject {
    Q_OBJECT
private slots:
    void layoutMatchesTheTable()
    {
        TfmSplash form;
        QCOMPARE(form.windowTitle(), QString("fmSplash"));
        QCOMPARE(form.designedOuterSize(), QSize(626, 764));
        for (const layout::Control &c : kSplashLayout.controls) {
            auto *w = form.clientArea()->findChild<QWidget *>(QString::fromLatin1(c.name));
            QVERIFY2(w, c.name);
            QCOMPARE(w->pos(), QPoint(c.left, c.top));
            if (c.font) {
                QCOMPARE(w->font().family(), QString(c.font->face));
                QCOMPARE(w->font().pixelSize(), c.font->pixelHeight);
                QVERIFY(w->font().bold());
                QCOMPARE(w->palette().color(w->foregroundRole()), seenColour(c.font->colour));
            }
        }
        QCOMPARE(form.Image1->size(), QSize(617, 609));
        QCOMPARE(form.RxLabel1->text(), QString("Даже он думает о пенсии! Подумай и ты!!!"));
        QCOMPARE(form.RxLabel2->text().count('\n'), 1);
        // The labels size to their text; the designed sizes come from Arial,
        // which Liberation Sans matches in its metrics.
        QVERIFY(qAbs(form.RxLabel1->width() - 481) <= 12);
        QVERIFY(qAbs(form.RxLabel1->height() - 27) <= 2);
        QVERIFY(form.RxLabel1->geometry().right() < 617);
        QCOMPARE(form.clientArea()->size().width(), 617);
        QCOMPARE(form.clientArea()->size().height(), 680 + form.RxLabel2->height());
    }

    void pictureIsDecodedAtTheFirstPaintAndStretched()
    {
        TfmSplash form;
        QVERIFY(!form.Image1->pictureLoaded());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.repaint();
        QVERIFY(form.Image1->pictureLoaded());
        QCOMPARE(form.Image1->picture().size(), QSize(845, 850));
        // Corners of the box show the picture's corners: stretched, not cropped.
        const QImage shown = form.Image1->grab().toImage();
        const QImage &pic = form.Image1->picture();
        for (auto [sx, sy, px, py] : {std::array{0, 0, 0, 0}, std::array{616, 608, 844, 849}}) {
            const QColor a = shown.pixelColor(sx, sy), b = pic.pixelColor(px, py);
            QVERIFY2(qAbs(a.red() - b.red()) < 40 && qAbs(a.blue() - b.blue()) < 40,
                     qPrintable(a.name() + " vs " + b.name()));
        }
    }

    // What the worker thread hands the paint: the picture over the whole box,
    // close to a smooth stretch of the full-size picture (a shift, a swapped
    // channel or a lost row would be far off), and the fallbacks.
    void renderedPictureFillsItsBox()
    {
        const QImage shown = RenderSplashPicture();
        QCOMPARE(shown.size(), QSize(617, 609));
        QCOMPARE(shown.format(), QImage::Format_RGB32);
        const QImage stretched = DecodeSplashPicture().scaled(shown.size(), Qt::IgnoreAspectRatio,
                                                              Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
        qint64 difference = 0;
        int largest = 0;
        for (int y = 0; y < shown.height(); ++y) {
            const auto *a = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
            const auto *b = reinterpret_cast<const QRgb *>(stretched.constScanLine(y));
            for (int x = 0; x < shown.width(); ++x)
                for (int d : {qRed(a[x]) - qRed(b[x]), qGreen(a[x]) - qGreen(b[x]), qBlue(a[x]) - qBlue(b[x])}) {
                    difference += qAbs(d);
                    largest = qMax(largest, qAbs(d));
                }
        }
        const double mean = double(difference) / (3.0 * shown.width() * shown.height());
        QVERIFY2(mean < 1.5 && largest < 64, qPrintable(QString("mean %1, largest %2").arg(mean).arg(largest)));

        const QImage enlarged = RenderPicture(QStringLiteral(":/splash.jpg"), QSize(900, 900));
        QCOMPARE(enlarged.size(), QSize(900, 900));
        QVERIFY(RenderPicture(QStringLiteral(":/no-such-picture.jpg"), QSize(617, 609)).isNull());
    }

    void smallFrameScrolls()
    {
        TfmSplash form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.resize(500, 400);
        QTRY_VERIFY(form.scrollArea()->horizontalScrollBar()->isVisible());
        QVERIFY(form.scrollArea()->verticalScrollBar()->isVisible());
        QCOMPARE(form.Image1->size(), QSize(617, 609));
    }

    void phaseLeavesNoWindow()
    {
        RunSplashPhase(std::chrono::milliseconds(0));
        QCOMPARE(fmSplash, nullptr);
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }
};

PENSION_TEST_MAIN(TestSplash)
#include "tst_splash.moc"
