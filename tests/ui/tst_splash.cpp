// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The splash window: layout against its table, placement, the picture decoded
// only when first painted and stretched over its box, and the phase leaving no
// window behind.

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
