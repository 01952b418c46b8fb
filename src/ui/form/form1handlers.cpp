// The main window's event handlers. They act on the window's fields and
// keep no state of their own.

#include <utility>

#include "command/calculatesolution.h"
#include "command/evaluation.h"
#include "fieldedits.h"
#include "form1.h"
#include "formfields.h"
#include "keyfilter.h"
#include "toolkit/controlwordguard.h"
#include "toolkit/dispatch.h"
#include "toolkit/plainmessage.h"
#include "toolkit/progressbox.h"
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
    TFormFields(*this).ClearResults();
}

namespace {

// The plain message box shows the command's range warning.
class TPlainMessageSink : public TCommandSink {
public:
    void ShowRangeWarning(const std::string& text) override { ShowPlainMessage(text); }
};

TProgressTexts SumsProgressTexts()
{
    return {"Суммирование членов ряда", "Просуммировано членов: %1 из %2", "Прошло: %1", "Осталось около: %1",
            "Отмена"};
}

}  // namespace

void TForm1::CalculateSolution()
{
    if (sums_)
        return;  // a run is going: nothing reaches the window
    TFormFields fields(*this);
    // The x field may be emptied on the way: the plots take the texts read.
    const TEntryTexts read = fields.Entries();
    TPlainMessageSink sink;
    const TProblemParams params = BeginCommand(fields, sink);

    progress_ = std::make_unique<TProgressBox>(
        SumsProgressTexts(), [this] { sums_->Cancel(); }, ProgressDelay);
    TBackgroundRun::THandlers handlers;
    handlers.Progress = [this](std::int64_t done, std::int64_t total) { progress_->Report(done, total); };
    handlers.Ended = [this, read](TRunEnd end, const TFailure& failure) {
        RunHandler([&] { SumsEnded(end, failure, read); });
    };
    sums_ = std::make_unique<TBackgroundRun>(
        [this, params](TRunWorker& worker) {
            TPoint point = EvaluatePoint(params, worker.Control());
            worker.Post([this, point = std::move(point)]() mutable { point_ = std::move(point); });
        },
        std::move(handlers));
}

void TForm1::SumsEnded(TRunEnd end, const TFailure& failure, const TEntryTexts& read)
{
    const std::optional<TPoint> point = std::exchange(point_, std::nullopt);
    sums_.reset();
    // The box goes, the focus returns, and a window asked to close closes.
    progress_.reset();
    if (end == TRunEnd::Failed)
        Throw(failure);
    if (end != TRunEnd::Done || !point)
        return;  // cancelled: nothing is written, and nobody told
    TFormFields fields(*this);
    FinishCommand(*point, fields);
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
