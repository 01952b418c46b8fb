#pragma once
// TProgressBox: what the program's windows show while a long command runs
// off the event thread (backgroundrun.h), and how the user cancels it.
//
// From its construction on, no window of the program takes input of the
// user (each has its window block); they go on painting and taking the
// system's broadcasts. Told how far the command has come, and once the
// delay has passed, it shows a box, in front of the program's windows and
// the only one of them that takes input: the text, a bar with the
// percentage, how much is done, the time taken and, once the rate is
// steady, about how long is left, above the cancel button, under the
// application title. The cancel button has the focus and is both the
// default and the cancel button: it, Enter, Escape and the box's close
// button cancel. A request to close another window of the program cancels
// as well, and that window is closed once the box object has gone. Cancel
// calls the owner's cancel, which stops the command; the box stays until
// its owner lets it go, once the command has ended. When the object goes
// the box closes and the window that was active gets its activation and
// its focused control back.
//
// Everything runs on the event thread, from the event loop: nothing waits
// in here.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>

#include "focusreturn.h"
#include "timeestimate.h"
#include "windowblock.h"

class QDialog;
class QLabel;
class QProgressBar;
class QWidget;

namespace rdcalc {

// The texts of the box; %1 and %2 stand for what each one names.
struct TProgressTexts {
    std::string Text;       // above the bar
    std::string Done;       // %1 done of %2
    std::string Elapsed;    // %1 the time taken, as 0:05 or 1:02:03
    std::string Remaining;  // %1 about the time left, likewise
    std::string Cancel;     // the cancel button's caption
};

class TProgressBox {
public:
    using TClock = std::function<std::chrono::steady_clock::time_point()>;

    // cancel: called once, when the user first cancels. The clock gives
    // the times of the delay and of the texts.
    TProgressBox(TProgressTexts texts, std::function<void()> cancel,
                 std::chrono::milliseconds delay = std::chrono::milliseconds(500),
                 TClock clock = std::chrono::steady_clock::now);
    ~TProgressBox();
    TProgressBox(const TProgressBox&) = delete;
    TProgressBox& operator=(const TProgressBox&) = delete;

    // The command has done `done` of `total`: shows the box once the delay
    // has passed, with its texts. The x87 control word is the same after it.
    void Report(std::int64_t done, std::int64_t total);

    // Whether the user has cancelled.
    bool Cancelled() const { return cancelled_; }

private:
    void Show(std::int64_t done, std::int64_t total);
    void ShowProgress(std::int64_t done, std::int64_t total);
    void Cancel();

    TProgressTexts texts_;
    std::function<void()> cancel_;
    TClock clock_;
    std::chrono::steady_clock::time_point showAt_;
    TTimeEstimate estimate_;
    bool cancelled_ = false;
    std::vector<std::unique_ptr<TWindowBlock>> blocks_;
    QPointer<QWidget> closeRequested_;  // the window last asked to close
    // Made when the box shows; the box goes before the focus returns.
    std::optional<TFocusReturn> focusReturn_;
    std::unique_ptr<QDialog> box_;
    QProgressBar* bar_ = nullptr;
    QLabel* done_ = nullptr;
    QLabel* elapsed_ = nullptr;
    QLabel* remaining_ = nullptr;
};

}  // namespace rdcalc
