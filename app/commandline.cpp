// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include <QtGlobal>

#include <cstdlib>
#include <cstring>

namespace {

// Settles what can be settled before a Qt application object exists, and turns a fatal Qt message
// during its construction into a plain exit. AnswerWithoutDisplay looks only at the arguments and
// the environment, and returns a status just when the program should end. PlatformStartGuard
// routes Qt's messages through exitOnFatal until it is disarmed, keeping the handler it replaced
// in previousHandler.
constexpr const char *kHelp =
    "Usage: pension-estimate [Qt options]\n"
    "Приблизительный расчёт накопительной части трудовой пенсии по старости (окно).\n"
    "A rough estimate of the funded part of a Russian state old-age pension (a window).\n"
    "\n"
    "  --help       this text\n"
    "  --version    the version\n"
    "\n"
    "Needs a graphical display (X11 or Wayland). On a terminal, pension-estimate-cli\n"
    "gives the same amounts; see man pension-estimate-cli.\n";

constexpr const char *kNoDisplay =
    "pension-estimate: нет дисплея, на котором можно показать окно (не заданы DISPLAY и WAYLAND_DISPLAY); "
    "запустите программу в графическом сеансе или используйте pension-estimate-cli. / "
    "No display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
    "run the program in a graphical session, or use pension-estimate-cli.\n";

constexpr const char *kPlatformFailed =
    "pension-estimate: окно не открыть на этом дисплее (причина выше); pension-estimate-cli считает без окна. / "
    "Could not open a window on this display (the reason is above); pension-estimate-cli computes without one.\n";

bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    // A variable set to an empty string counts as not set.
    return value && *value;
}

// One slot for the whole process, so two guards must not be armed at once: the second would store
// exitOnFatal here, and the handler would call itself without end.
QtMessageHandler previousHandler = nullptr;

void exitOnFatal(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (previousHandler)
        previousHandler(type, context, message);
    if (type == QtFatalMsg) {
        std::fputs(kPlatformFailed, stderr);
        std::fflush(stderr);
        // Qt aborts once a fatal message's handler returns, so the process ends here. _Exit runs
        // no destructors or atexit handlers and need not flush streams, hence the fflush before
        // it.
        std::_Exit(1);
    }
}

}  // namespace

std::optional<int> AnswerWithoutDisplay(int argc, char *argv[], std::FILE *out, std::FILE *err)
{
    bool platformChosen = isSet("QT_QPA_PLATFORM");
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kHelp, out);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs("pension-estimate " PENSION_VERSION "\n", out);
            return 0;
        }
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            platformChosen = true;
    }
    // Tested after the whole scan, so --help and --version work without a display and a platform
    // option counts wherever it stands.
    if (!platformChosen && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        std::fputs(kNoDisplay, err);
        return 1;
    }
    return std::nullopt;
}

PlatformStartGuard::PlatformStartGuard() { previousHandler = qInstallMessageHandler(exitOnFatal); }

void PlatformStartGuard::disarm()
{
    // The destructor calls this again after an explicit disarm; the flag keeps that second call
    // from replacing a handler installed in between.
    if (m_armed) {
        qInstallMessageHandler(previousHandler);
        m_armed = false;
    }
}
