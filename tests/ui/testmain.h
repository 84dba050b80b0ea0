// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A QTest main that creates the program's own application object, so tests see
// the same style, palette, fonts and separator as the program.

#include "controls/application.h"

#include <QTest>

#define PENSION_TEST_MAIN(TestClass)                                        \
    int main(int argc, char *argv[])                                        \
    {                                                                       \
        TApplication app(argc, argv);                                       \
        TestClass test;                                                     \
        return QTest::qExec(&test, argc, argv);                             \
    }
