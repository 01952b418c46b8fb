#pragma once
// The event thread: the thread that runs the program's windows and their
// handlers. Work on another thread hands what the windows must see to it
// through PostToEventThread, the one service of the window system that a
// run off the event thread needs (backgroundrun.h). The toolkit's back end
// implements it: over Qt a queued call to the application object
// (eventthread.cpp); a back end over another window system posts a
// message of its own to a window of the event thread.

#include <functional>

namespace rdcalc {

// Runs the task on the event thread once the events already waiting there
// are done; callable from any thread. A task posted once the event loop
// has ended for good is dropped unrun.
void PostToEventThread(std::function<void()> task);

}  // namespace rdcalc
