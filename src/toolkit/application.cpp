#include "application.h"

#include "applicationtitle.h"
#include "controlwordguard.h"
#include "dispatch.h"

namespace rdcalc {

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), title_(ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()))
{
}

std::string TApplication::Title()
{
    if (auto* application = dynamic_cast<TApplication*>(QCoreApplication::instance()))
        return application->title_;
    return ApplicationTitle(QCoreApplication::applicationFilePath().toStdString());
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    // Whatever the window system does to the control word while it serves
    // an event, the next one finds the numeric environment again.
    TControlWordGuard controlWord;
    // The controls catch what escapes their own handlers; this catches the
    // rest before it could cross the event loop, which would end the program.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleCurrentException();
        return false;
    }
}

bool TApplication::event(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange && OnSettingChange)
        RunHandler(OnSettingChange);
    return QApplication::event(event);
}

}  // namespace rdcalc
