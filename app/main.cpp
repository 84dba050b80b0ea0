// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"
#include "app/startup.h"

int main(int argc, char *argv[])
{
    if (const auto status = AnswerWithoutDisplay(argc, argv))
        return *status;
    return RunProgram(argc, argv);
}
