#pragma once
// TForm1: the main window. Four entry fields (D, number of terms, x, t),
// seven read-only result fields, the labels, the calculate button and the
// pi/2 button, with the handlers of their events; and the button (or F2)
// that opens the plot window.

#include <chrono>

#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/label.h"

namespace rdcalc {

class TPlotWindow;

class TForm1 : public TForm {
public:
    explicit TForm1(QWidget* owner = nullptr);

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
    // The compute command on the window's fields; once it has ended
    // normally, the plots shown are drawn again for the inputs it read.
    void CalculateSolution();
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
};

// The text the pi/2 button writes into the x field: pi/2 cut after its
// fifteenth decimal, always with a comma.
extern const char kHalfPiText[];

// The window's caption: a web address followed by two blanks.
extern const char kForm1Caption[];

}  // namespace rdcalc
