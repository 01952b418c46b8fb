#pragma once
// TForm1: the main window. Four entry fields (D, number of terms, x, t),
// seven read-only result fields, the labels, the calculate button and the
// pi/2 button, with the handlers of their events; and the button (or F2)
// that opens the plot window.

#include <chrono>
#include <memory>
#include <optional>

#include "command/fields.h"
#include "command/point.h"
#include "toolkit/backgroundrun.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/label.h"

namespace rdcalc {

class TPlotWindow;
class TProgressBox;

class TForm1 : public TForm {
public:
    explicit TForm1(QWidget* owner = nullptr);
    ~TForm1() override;

    TLabel* Label1;
    TLabel* Label2;
    TEdit* Edit1;
    TLabel* Label3;
    TEdit* Edit2;
    TLabel* Label4;
    TLabel* Label5;
    TEdit* Edit3;
    TEdit* Edit4;
    TButton* Button1;
    TLabel* Label6;
    TEdit* Edit5;
    TLabel* Label7;
    TEdit* Edit6;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label10;
    TEdit* Edit7;
    TEdit* Edit8;
    TEdit* Edit9;
    TEdit* Edit10;
    TEdit* Edit11;
    TButton* Button2;
    // Opens the plots; it takes no focus, so the tab order is the one above.
    TButton* Button3;

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Edit1KeyPress(TObject* Sender, char32_t& Key);
    void Edit2KeyPress(TObject* Sender, char32_t& Key);
    void Edit3KeyPress(TObject* Sender, char32_t& Key);
    void Edit4KeyPress(TObject* Sender, char32_t& Key);
    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);
    void Edit3Change(TObject* Sender);
    void Edit4Change(TObject* Sender);
    void FormActivate(TObject* Sender);
    void Button3Click(TObject* Sender);

    // Empties the seven result fields, Edit5 to Edit11 in that order.
    void ClearResults();
    // The compute command on the window's fields. It reads the entries and
    // gives the range warning here; its sums then run off the window's
    // thread, while no window of the program takes input and, after the
    // progress delay, the progress box shows, whose cancel (or a request
    // to close a window) ends the run without a word and leaves the fields
    // as they stand. Once the sums have ended, the results are written and
    // a failure shows in the error box; a normal end draws the plots shown
    // again for the inputs read.
    void CalculateSolution();
    // Whether the command's sums are running.
    bool Computing() const { return sums_ != nullptr; }
    // Shows the plot window (made on first use; brought back, active, when
    // it is minimised or hidden) with the plots of the inputs shown. F2
    // anywhere in the window does the same.
    void ShowPlots();

    // The plot window, once it has been opened.
    TPlotWindow* PlotWindow = nullptr;

    // How long a run of the command goes before its progress box shows.
    std::chrono::milliseconds ProgressDelay{500};

private:
    void CreateControls();
    void ConnectHandlers();
    // The second part of the command, once its sums have ended.
    void SumsEnded(TRunEnd end, const TFailure& failure, const TEntryTexts& read);

    std::unique_ptr<TProgressBox> progress_;  // while the sums run
    std::unique_ptr<TBackgroundRun> sums_;
    std::optional<TPoint> point_;  // what they gave
};

// The text the pi/2 button writes into the x field: pi/2 cut after its
// fifteenth decimal, always with a comma.
extern const char kHalfPiText[];

// The window's caption: a web address followed by two blanks.
extern const char kForm1Caption[];

}  // namespace rdcalc
