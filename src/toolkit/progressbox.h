#pragma once
// TProgressBox: keeps the program's windows alive while a long command
// runs on the event thread, and lets the user cancel it.
//
// From its construction on, every Step lets the windows paint and the
// system's broadcasts through, while no input of the user reaches the
// windows (see TInputBlock). Once the delay has passed, a box modal for
// the program (by the input block) shows how far the command has come:
// the text, a bar with the percentage, how much is done, the time taken
// and, once the rate is steady, about how long is left, above the cancel
// button, under the application title. The cancel button has the focus and is both the
// default and the cancel button: it, Enter, Escape and the box's close
// button cancel. A request to close another window of the program cancels
// as well, and that window is closed once the command has ended. When the
// object goes the box closes and the window that was active gets its
// activation and its focused control back.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "focusreturn.h"
#include "inputblock.h"
#include "timeestimate.h"

class QDialog;
class QLabel;
class QProgressBar;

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

    // The clock gives the times of the delay and of the texts.
    explicit TProgressBox(TProgressTexts texts, std::chrono::milliseconds delay = std::chrono::milliseconds(500),
                          TClock clock = std::chrono::steady_clock::now);
    ~TProgressBox();
    TProgressBox(const TProgressBox&) = delete;
    TProgressBox& operator=(const TProgressBox&) = delete;

    // Shows done of total and processes the events waiting; false once
    // the user has cancelled. The x87 control word is the same after it.
    bool Step(std::int64_t done, std::int64_t total);

private:
    void Show(std::int64_t total);
    void ShowProgress(std::int64_t done, std::int64_t total);

    TProgressTexts texts_;
    TClock clock_;
    std::chrono::steady_clock::time_point showAt_;
    TTimeEstimate estimate_;
    bool cancelled_ = false;
    TInputBlock inputBlock_;
    // Made when the box shows; the box goes before the focus returns.
    std::optional<TFocusReturn> focusReturn_;
    std::unique_ptr<QDialog> box_;
    QProgressBar* bar_ = nullptr;
    QLabel* done_ = nullptr;
    QLabel* elapsed_ = nullptr;
    QLabel* remaining_ = nullptr;
};

}  // namespace rdcalc
