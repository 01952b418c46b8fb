#pragma once
// The program: start-up, the event loop and the end.

#include <QWidget>
#include <functional>
#include <memory>

#include "toolkit/application.h"

namespace rdcalc {

// The whole program; gives the exit code. Reads no command line.
int RunProgram(const char* programFile);

// The application object's settings: its icon, and the decimal separator
// read again whenever the system reports a change of its locale settings.
void SetUpApplication(TApplication& application);

// Creates the main window, shows it and runs the event loop until it is
// closed: exit code 0. A failure while the window is created or shown is
// reported in the "Application Error" box: exit code 1.
int RunMainWindow(const std::function<std::unique_ptr<QWidget>()>& createMainWindow);

}  // namespace rdcalc
