#pragma once
// TProgressBox: keeps the program's windows alive while a long command
// runs on the event thread, and lets the user cancel it.
//
// From its construction on, every Step lets the windows paint and the
// system's broadcasts through, while no input of the user reaches the
// windows (see TInputBlock). Once the delay has passed, a box modal for
// the program shows how far the command has come: the text, a bar with
// the percentage and the cancel button, under the application title. The
// cancel button, Escape and the box's close button cancel; Enter does
// not, since the command may have been started by it. When the object
// goes the box closes and the window that was active gets its activation
// and its focused control back.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "focusreturn.h"
#include "inputblock.h"

class QDialog;
class QProgressBar;

namespace rdcalc {

class TProgressBox {
public:
    TProgressBox(std::string text, std::string cancelCaption,
                 std::chrono::milliseconds delay = std::chrono::milliseconds(500));
    ~TProgressBox();
    TProgressBox(const TProgressBox&) = delete;
    TProgressBox& operator=(const TProgressBox&) = delete;

    // Shows done of total and processes the events waiting; false once
    // the user has cancelled. The x87 control word is the same after it.
    bool Step(std::int64_t done, std::int64_t total);

private:
    void Show();

    std::string text_;
    std::string cancelCaption_;
    std::chrono::steady_clock::time_point showAt_;
    bool cancelled_ = false;
    TInputBlock inputBlock_;
    // Made when the box shows; the box goes before the focus returns.
    std::optional<TFocusReturn> focusReturn_;
    std::unique_ptr<QDialog> box_;
    QProgressBar* bar_ = nullptr;
};

}  // namespace rdcalc
