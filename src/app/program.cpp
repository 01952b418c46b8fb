/*
 * Takes the program from the set-up of computing to the end of the event loop. RunProgram checks
 * for a display, builds the application object and hands a form factory to RunMainWindow, whose
 * result becomes the exit code. A missing display or a window that cannot be created gives 1
 * without entering the loop.
 */
#include "program.h"

#include <QIcon>
#include <cstdio>

#include "display.h"
#include "command/startup.h"
#include "startupfailure.h"
#include "toolkittranslation.h"
#include "toolkit/controlwordguard.h"
#include "ui/form/form1.h"
#include "numbertext/decimalseparator.h"

namespace rdcalc {

void SetUpApplication(TApplication& application)
{
    QApplication::setWindowIcon(QIcon(":/rdcalc/rdcalc.png"));
    QGuiApplication::setDesktopFileName("rdcalc");
    application.OnSettingChange = [] { ReadNumberFormat(); };
}

int RunMainWindow(const std::function<std::unique_ptr<QWidget>()>& createMainWindow)
{
    // Declared outside the try block so that the window outlives it and still exists while the
    // event loop runs.
    std::unique_ptr<QWidget> mainWindow;
    try {
        TControlWordGuard controlWord;
        mainWindow = createMainWindow();
        mainWindow->show();
        // Without a window manager nobody else would give it the focus.
        mainWindow->activateWindow();
    } catch (const std::exception& failure) {
        ShowStartupFailure(failure);
        return 1;
    }
    return QApplication::exec();
}

int RunProgram(const char* programFile)
{
    StartComputing();

    if (const std::optional<std::string> missing = MissingDisplay()) {
        std::fprintf(stderr, "rdcalc: cannot open a display: %s\n", missing->c_str());
        return 1;
    }

    // Qt is given the program's name alone: the program reads no command line.
    int argc = 1;
    // Qt needs argc and argv for as long as the application object lives, so both are declared
    // before it and go after it.
    char* argv[] = {const_cast<char*>(programFile), nullptr};
    std::unique_ptr<TApplication> application;
    {
        TDisplayFailureExit displayFailure;
        TControlWordGuard controlWord;
        application = std::make_unique<TApplication>(argc, argv);
    }
    SetUpApplication(*application);
    InstallToolkitTranslation();
    return RunMainWindow([] { return std::make_unique<TForm1>(); });
}

}  // namespace rdcalc
