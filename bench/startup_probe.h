// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shared by the start-up probes run by bench/startup.sh: the time since the
// launch (the script passes it in, ns since the epoch), the CPU time used by
// all the process's threads, and peak memory, printed once a window has been
// painted and the loop is back in control.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

inline long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

inline void printSince(const char *what, long long launchNs)
{
    std::printf("%s_ms %.1f\n", what, (nowNs() - launchNs) / 1e6);
}

// User and system time of every thread so far. With two cores shared with the
// X server and the window manager, start-up is bound by CPU time, not waits.
inline double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

inline long peakRssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Ends the program right after `window`'s first paint has been flushed, and
// prints the time since `sinceNs` (the launch, or another moment).
class ExitAfterFirstPaint : public QObject {
public:
    ExitAfterFirstPaint(QWidget *window, long long sinceNs) : m_window(window), m_since(sinceNs)
    {
        QCoreApplication::instance()->installEventFilter(this);
        // A run whose paint is never seen is reported as incomplete, not waited for.
        QTimer::singleShot(10000, [] {
            std::puts("incomplete 1");
            std::fflush(stdout);
            std::_Exit(1);
        });
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(o);
        if (e->type() == QEvent::Paint && w && w->window() == m_window && !m_done) {
            m_done = true;
            // Children paint in the same pass; the zero timer runs after it.
            QTimer::singleShot(0, [this] {
                printSince("window_painted", m_since);
                std::printf("cpu_ms %.1f\n", cpuMs());
                std::printf("peak_rss_kb %ld\n", peakRssKb());
                std::fflush(stdout);
                // Not QCoreApplication::exit(): a paint inside a nested event
                // loop before exec() would make that a no-op.
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    QWidget *m_window;
    long long m_since;
    bool m_done = false;
};
