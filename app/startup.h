// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's start-up, as named steps: initialise the application, show
// the splash for its pause, create the main window, run the message loop.

class TApplication;
class TfmVklad;

void InitializeApplication(TApplication &application);
TfmVklad *CreateMainWindow(TApplication &application);

// All the steps in order; returns the exit code.
int RunProgram(TApplication &application);
