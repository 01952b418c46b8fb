// The main window's event handlers. They act on the window's fields and
// keep no state of their own.

#include "command/calculatesolution.h"
#include "fieldedits.h"
#include "form1.h"
#include "formfields.h"
#include "keyfilter.h"
#include "toolkit/controlwordguard.h"
#include "ui/plots/plotwindow.h"

namespace rdcalc {

const char kHalfPiText[] = "1,570796326794896";

void TForm1::Button1Click(TObject*)
{
    CalculateSolution();
}

void TForm1::Button2Click(TObject*)
{
    Edit3->SetText(kHalfPiText);
}

void TForm1::Edit1KeyPress(TObject*, char32_t& Key)
{
    FilterRealKey(*Edit1, Key);
    if (Key == kEnterKey)
        Edit3->SetFocus();  // Edit2 is skipped
}

void TForm1::Edit2KeyPress(TObject*, char32_t& Key)
{
    FilterIntegerKey(Key);
    if (Key == kEnterKey)
        Edit3->SetFocus();
}

void TForm1::Edit3KeyPress(TObject*, char32_t& Key)
{
    FilterRealKey(*Edit3, Key);
    if (Key == kEnterKey)
        Edit4->SetFocus();
}

void TForm1::Edit4KeyPress(TObject*, char32_t& Key)
{
    FilterRealKey(*Edit4, Key);
    if (Key == kEnterKey)
        CalculateSolution();  // the focus stays here
}

void TForm1::Edit1Change(TObject*)
{
    ClearResults();
}
void TForm1::Edit2Change(TObject*)
{
    ClearResults();
}
void TForm1::Edit3Change(TObject*)
{
    ClearResults();
}
void TForm1::Edit4Change(TObject*)
{
    ClearResults();
}

void TForm1::FormActivate(TObject*)
{
    Edit3->SetFocus();
}

void TForm1::Button3Click(TObject*)
{
    ShowPlots();
}

void TForm1::ClearResults()
{
    for (TEdit* result : ResultEdits(*this))
        result->SetText("");
}

void TForm1::CalculateSolution()
{
    // The x field may be emptied on the way: the plots take the texts read.
    const TEntryTexts read = EntryFieldTexts(*this);
    {
        TFormFields fields(*this);
        ::rdcalc::CalculateSolution(fields);
    }
    if (PlotWindow && PlotWindow->isVisible())
        PlotWindow->Refresh(read);
}

void TForm1::ShowPlots()
{
    if (!PlotWindow) {
        TControlWordGuard controlWord;
        PlotWindow = new TPlotWindow(this);
    }
    PlotWindow->Refresh(EntryFieldTexts(*this));
    PlotWindow->BringToFront();
}

}  // namespace rdcalc
