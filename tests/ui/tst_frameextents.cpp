// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Asking the window manager for the frame before mapping, against scripted
// window managers: none, one that answers after a few polls, one that never
// answers, one that can't be asked.

#include "controls/frameextents.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

struct ScriptedWm final : FrameExtentsChannel {
    bool runs = false;
    bool asked = true;        // lists _NET_REQUEST_FRAME_EXTENTS
    int answerAfterPolls = -1;  // -1: never
    QMargins frame;

    int requests = 0, polls = 0;

    bool windowManagerRuns() override { return runs; }
    bool answersFrameRequests() override { return asked; }
    void sendFrameRequest() override { ++requests; }
    std::optional<QMargins> frameExtents() override
    {
        ++polls;
        if (requests && answerAfterPolls >= 0 && polls > answerAfterPolls)
            return frame;
        return std::nullopt;
    }
};

}  // namespace

class TestFrameExtents : public QObject {
    Q_OBJECT
private slots:
    void asksBeforeMapping_data()
    {
        QTest::addColumn<bool>("runs");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("answerAfterPolls");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QMargins>("expected");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("polls");  // -1: polls until the deadline

        const QMargins openbox(1, 20, 1, 5);
        QTest::newRow("no window manager: no frame, nothing asked") << false << true << -1 << true << QMargins() << 0 << 0;
        QTest::newRow("answers at once") << true << true << 0 << true << openbox << 1 << 1;
        QTest::newRow("answers after three polls") << true << true << 3 << true << openbox << 1 << 4;
        QTest::newRow("never answers: unknown at the deadline") << true << true << -1 << false << QMargins() << 1 << -1;
        QTest::newRow("can't be asked: unknown at once") << true << false << -1 << false << QMargins() << 0 << 0;
    }
    void asksBeforeMapping()
    {
        QFETCH(bool, runs);
        QFETCH(bool, asked);
        QFETCH(int, answerAfterPolls);
        QFETCH(bool, known);
        QFETCH(QMargins, expected);
        QFETCH(int, requests);
        QFETCH(int, polls);

        ScriptedWm wm;
        wm.runs = runs;
        wm.asked = asked;
        wm.answerAfterPolls = answerAfterPolls;
        wm.frame = QMargins(1, 20, 1, 5);

        const int deadlineMs = 60;
        QElapsedTimer clock;
        clock.start();
        const auto frame = askFrameExtents(wm, QDeadlineTimer(deadlineMs));
        const qint64 took = clock.elapsed();

        QCOMPARE(frame.has_value(), known);
        if (known)
            QCOMPARE(*frame, expected);
        QCOMPARE(wm.requests, requests);
        // Only a silent window manager costs the wait; the others go straight on.
        if (polls < 0) {
            QVERIFY(wm.polls > 1);
            QVERIFY2(took >= deadlineMs, qPrintable(QString::number(took)));
        } else {
            QCOMPARE(wm.polls, polls);
        }
    }
};

QTEST_GUILESS_MAIN(TestFrameExtents)
#include "tst_frameextents.moc"
