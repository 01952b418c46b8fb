#pragma once
// The application object: the event loop, and the dispatch of last resort
// that shows every failure escaping an event handler in the error box.

#include <QApplication>
#include <string>

#include "events.h"

namespace rdcalc {

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    // The title of the boxes, made once from the program file's name.
    static std::string Title();

    // Runs when the system reports a change of its locale settings.
    std::function<void()> OnSettingChange;

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    std::string title_;
};

}  // namespace rdcalc
