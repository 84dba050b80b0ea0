#pragma once

class TApplication;

// Initialise, splash phase, main window, message loop; returns the exit code.
int RunProgram(TApplication &application);
