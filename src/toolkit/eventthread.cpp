#include "eventthread.h"

#include <QCoreApplication>

namespace rdcalc {

void PostToEventThread(std::function<void()> task)
{
    // The application object lives on the event thread: a queued call to
    // it runs there, in the order posted.
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, std::move(task), Qt::QueuedConnection);
}

}  // namespace rdcalc
