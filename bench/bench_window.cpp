// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The main window's handlers, the splash picture's decoding and the ledger
// window's opening, offscreen:
//   calculate handler alone; a click to the three results repainted, beside a
//   minimal window's click to a label repainted; the splash picture through
//   our decoder, beside a bare libjpeg decode of the same bytes.

#include "controls/application.h"
#include "ui/Splash.h"
#include "ui/Vklad_Main.h"
#include "ui/jpeg/jpegdecoder.h"
#include "ui/ledger/ledgerwindow.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include <vector>

namespace {

TfmVklad *mainWindow()
{
    static TfmVklad *form = [] {
        auto *f = new TfmVklad;
        f->setDecimalSeparatorSource([] { return estimate::DecimalSeparator::Comma; });
        f->show();
        (void)QTest::qWaitForWindowExposed(f);
        return f;
    }();
    return form;
}

void calculateHandler(benchmark::State &state)
{
    TfmVklad *f = mainWindow();
    for (auto _ : state)
        f->BitBtn_YesClick(f->BitBtn_Yes);
}
BENCHMARK(calculateHandler);

void clickToResultsRepainted(benchmark::State &state)
{
    TfmVklad *f = mainWindow();
    for (auto _ : state) {
        QTest::mouseClick(f->BitBtn_Yes, Qt::LeftButton);
        QCoreApplication::sendPostedEvents();  // the loop's one repaint of all that changed
    }
}
BENCHMARK(clickToResultsRepainted);

void minimalClickToLabelRepainted(benchmark::State &state)
{
    QWidget window;
    auto *label = new QLabel(QStringLiteral("0"), &window);
    label->setGeometry(10, 10, 160, 24);
    auto *button = new QPushButton(QStringLiteral("Рассчитать"), &window);
    button->setGeometry(10, 50, 145, 33);
    int n = 0;
    QObject::connect(button, &QPushButton::clicked, label, [&] { label->setText(QString::number(++n)); });
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    for (auto _ : state) {
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::sendPostedEvents();
    }
}
BENCHMARK(minimalClickToLabelRepainted);

const QByteArray &splashBytes()
{
    static const QByteArray bytes = [] {
        QFile f(QStringLiteral(":/splash.jpg"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    return bytes;
}

void decodeSplashPicture(benchmark::State &state)
{
    for (auto _ : state) {
        QImage image = DecodeSplashPicture();
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(decodeSplashPicture)->Unit(benchmark::kMillisecond);

void bareLibjpegDecode(benchmark::State &state)
{
    const QByteArray &bytes = splashBytes();
    std::vector<unsigned char> pixels;
    for (auto _ : state) {
        jpeg_decompress_struct cinfo;
        jpeg_error_mgr err;
        cinfo.err = jpeg_std_error(&err);
        jpeg_create_decompress(&cinfo);
        jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
        jpeg_read_header(&cinfo, TRUE);
        cinfo.out_color_space = JCS_RGB;
        jpeg_start_decompress(&cinfo);
        pixels.resize(std::size_t(cinfo.output_width) * cinfo.output_height * 3);
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW row = pixels.data() + std::size_t(cinfo.output_width) * 3 * cinfo.output_scanline;
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_decompress(&cinfo);
        jpeg_destroy_decompress(&cinfo);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(bareLibjpegDecode)->Unit(benchmark::kMillisecond);

// "Расчёт по годам" opened for 60 years (a man born 2005, clock at 2005):
// a new window built, filled, shown and painted once. Aim: under 100 ms.
void ledgerOpenedAndPainted(benchmark::State &state)
{
    for (auto _ : state) {
        LedgerWindow window;
        window.showCalculation({2005, true, 15, 15, 8, 8, 2005}, estimate::DecimalSeparator::Comma);
        window.show();
        window.repaint();
        QCoreApplication::sendPostedEvents();
        state.PauseTiming();
        window.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(ledgerOpenedAndPainted)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete mainWindow();
}
