/*
 * Ties the plot window's widgets to a TPlotSession. Refresh turns the entry texts into a request
 * and either starts it or, for unchanged inputs, keeps the points and asks for what is still
 * lacking. Batches come back through TakeBatch, which redraws the views that use them, and the end
 * comes through ComputationEnded, or through StopComputation when the run is cut short. What is
 * shown is rebuilt from the session's data, the control states, and two texts: inputText_ for
 * entry texts that could not be read and failureText_ for a run that failed. Session calls and
 * callbacks belong to the window's thread.
 */
#include "plotwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "foundation/failures.h"
#include "foundation/failuretext.h"
#include "numbertext/numbertext.h"
#include "accuracyview.h"
#include "atomicfile.h"
#include "ui/chart/elidedlabel.h"
#include "ui/chart/plotcanvas.h"
#include "plotcsv.h"
#include "plotstatus.h"
#include "plottexts.h"
#include "toolkit/controlwordguard.h"
#include "toolkit/errorbox.h"

namespace rdcalc {

namespace {

// Unlike ==, this tells 0 from −0 and finds a NaN equal to itself when the bits agree.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Whether the inputs are the same to the bit: the same points.
bool SameInputs(const TProblemParams& a, const TProblemParams& b)
{
    // A difference in any input means another request, even where the view shown does not depend
    // on it.
    return SameBits(a.D, b.D) && a.TermCount == b.TermCount && SameBits(a.X, b.X) && SameBits(a.T, b.T);
}

const char kTitle[] = "Графики";
// By TExportFormat.
const char* const kFilters[] = {"Изображение PNG (*.png)", "Рисунок SVG (*.svg)", "Документ PDF (*.pdf)",
                                "Таблица CSV (*.csv)"};

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Why a file of the view is refused: its points were never asked for.
const char* UnaskedCause(TPlotView view, TPointSets wanted)
{
    // Only the map and the accuracy can be refused here: the curves' point sets are computed for
    // every request.
    if (view == TPlotView::Map && !wanted.Has(TPointSet::Map))
        return "карта ещё не вычислена — откройте вкладку «Карта»";
    if (view == TPlotView::Accuracy && !wanted.Has(TPointSet::Accuracy))
        return "точность ещё не вычислена — откройте вкладку «Точность»";
    return nullptr;
}

}  // namespace

// The handlers use widgets that do not exist yet when session_ is built. That holds because the
// session calls them from a run, and none starts before Refresh.
TPlotWindow::TPlotWindow(QWidget* owner)
    : QWidget(owner, Qt::Window),
      session_({[this](const TPlotBatch& batch) { TakeBatch(batch); },
                [this](double done) { progress_->setValue(int(done * 100)); },
                [this](TPlotComputation::TEnd end, const std::string& message) { ComputationEnded(end, message); }})
{
    setWindowTitle(kTitle);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewTabs(), 1);
    layout->addLayout(NewButtonRow());
    layout->addWidget(NewStatusLine());
    Connect();
    // Reads the tabs, canvases and buttons, so it has to follow their creation.
    UpdateButtons();
    SizeAndPlace(owner);
}

TPlotWindow::~TPlotWindow()
{
    // The child widgets are still alive in the destructor's body, and StopComputation uses them.
    // OnComputationEnd can therefore be called from here, while the window is being destroyed.
    StopComputation();
}

TPlotCanvas* TPlotWindow::Canvas(TPlotView view) const
{
    // Null for the accuracy, which is a table; callers that may be given that view test for it.
    return canvases_[static_cast<int>(view)];
}

TPlotView TPlotWindow::CurrentView() const
{
    // Tab positions and enum values must agree, here and in ShowView.
    return static_cast<TPlotView>(tabs_->currentIndex());
}

void TPlotWindow::ShowView(TPlotView view)
{
    tabs_->setCurrentIndex(static_cast<int>(view));
}

QString TPlotWindow::StatusText() const
{
    return status_->Line();
}

QString TPlotWindow::StatusToolTip() const
{
    return status_->toolTip();
}

TCurveChoice TPlotWindow::CurveChoice() const
{
    // Filled by position: the order must follow the fields of TCurveChoice, and the items of the
    // map's box must follow TMapQuantity.
    return {DerivativeBox->isChecked(), SecondDerivativeBox->isChecked(), NErrorBox->isChecked(),
            NxxErrorBox->isChecked(), static_cast<TMapQuantity>(MapQuantityBox->currentIndex())};
}

TPointSets TPlotWindow::Wanted() const
{
    // Depends on the tab and the error boxes at this moment. The session adds the sets to those
    // asked for earlier, so leaving a tab withdraws nothing.
    return WantedPointSets(CurrentView(), NErrorBox->isChecked() || NxxErrorBox->isChecked());
}

void TPlotWindow::ComputeWanted()
{
    const bool wasComputing = Computing();
    session_.Want(Wanted());
    // True only when Want has started a run. If one was already going, the new sets wait for its
    // end and the bar keeps its progress.
    if (Computing() && !wasComputing) {
        failureText_.clear();
        progress_->setValue(0);
        progress_->show();
    }
    if (Data())
        ShowContent(TPlotView::Accuracy, true);  // its record may be coming now
}

void TPlotWindow::StopComputation()
{
    // Stop returns an end only if the session was still computing, so an end already told through
    // ComputationEnded is not told again. The status line is left to the caller.
    if (const std::optional<TPlotComputation::TEnd> end = session_.Stop()) {
        progress_->hide();
        ShowContent(TPlotView::Accuracy, true);
        if (OnComputationEnd)
            OnComputationEnd(*end);
    }
}

void TPlotWindow::Refresh(const TEntryTexts& texts)
{
    std::optional<TPlotRequest> request;
    try {
        // If this throws, the request stays empty and ReadingRemark below finds the reason for the
        // user.
        request = PlotRequest(texts);
    } catch (const Exception&) {
    }
    // The same inputs, drawn or being drawn: their texts again (the
    // separator may have changed), the zoom kept, nothing computed but
    // what a closed window stopped.
    const TPlotData* data = Data();
    if (request && data && SameInputs(request->Params, data->Request().Params)) {
        ComputeWanted();
        ShowAll(true);
        return;
    }

    // Session_.Start would stop the run too, but would drop how it ended; stopping here first lets
    // the bar be hidden and OnComputationEnd be told.
    StopComputation();
    inputText_ = request ? std::string() : ReadingRemark(texts);
    failureText_.clear();
    if (request) {
        // Wanted() reads the tab now shown, so the map or the accuracy is in the first run if its
        // tab is open.
        session_.Start(std::move(*request), Wanted());
        progress_->setValue(0);
        progress_->show();
    } else {
        // Without data the views show inputText_ in place of the former points.
        session_.Clear();
    }
    ShowAll(false);
}

void TPlotWindow::ShowAll(bool keepZoom)
{
    setWindowTitle(kTitle);
    if (const TPlotData* data = Data()) {
        const TProblemParams& p = data->Request().Params;
        setWindowTitle(Q(std::string(kTitle) + " — " + SharedInputsText(p) + ", x = " + NumberText(p.X) +
                         ", t = " + NumberText(p.T)));
    }
    for (int v = 0; v < kPlotViewCount; ++v)
        ShowContent(static_cast<TPlotView>(v), keepZoom);
    ShowStatus();
    // Comes after the content, since the buttons depend on the canvas's zoom history.
    UpdateButtons();
}

void TPlotWindow::BringToFront()
{
    // Clears the minimized bit alone, so a maximized window comes back maximized.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void TPlotWindow::TakeBatch(const TPlotBatch& batch)
{
    for (int v = 0; v < kPlotViewCount; ++v) {
        const std::vector<TPointSet> sets = ViewPointSets(static_cast<TPlotView>(v));
        // The session has stored the batch before this call, so redrawing from Data() includes it.
        // Views that do not use the set are left alone, and the zoom is kept as the curves fill
        // in.
        if (std::find(sets.begin(), sets.end(), batch.Set) != sets.end())
            ShowContent(static_cast<TPlotView>(v), true);
    }
    ShowStatus();
    UpdateButtons();
}

void TPlotWindow::ComputationEnded(TPlotComputation::TEnd end, const std::string& message)
{
    progress_->hide();
    if (end == TPlotComputation::TEnd::Failed)
        failureText_ = "Вычисление прервано: " + FailureDisplayText(message);
    // The session is no longer computing at this point, so the table stops announcing a record to
    // come and the status can say it is ready.
    ShowContent(TPlotView::Accuracy, true);
    ShowStatus();
    UpdateButtons();
    if (OnComputationEnd)
        OnComputationEnd(end);
    // OnComputationEnd hears of every end that arrives here; OnComplete follows it for a full
    // computation alone.
    if (end == TPlotComputation::TEnd::Done && OnComplete)
        OnComplete();
}

void TPlotWindow::ShowContent(TPlotView view, bool keepZoom)
{
    if (view == TPlotView::Accuracy) {
        // A record is announced only while a run goes and the accuracy was asked for; otherwise a
        // missing one would be awaited for nothing.
        const bool coming = Computing() && session_.Wanted().Has(TPointSet::Accuracy);
        accuracy_->SetTable(Data() ? AccuracyTable(*Data(), coming) : UnreadTable(inputText_));
        return;
    }
    TPlotCanvas* canvas = Canvas(view);
    if (!Data()) {
        TPlotContent empty;
        empty.EmptyText = inputText_;
        canvas->SetContent(std::move(empty), false);
        return;
    }
    canvas->SetContent(ViewContent(*Data(), view, CurveChoice()), keepZoom);
}

void TPlotWindow::ShowStatus()
{
    std::vector<std::string> remarks;
    // Unread texts exclude the view's remarks, as there is then no data. A failure is added after
    // either, and the progress wording appears only if nothing else is to be said.
    if (!inputText_.empty())
        remarks.push_back(inputText_);
    else if (Data())
        remarks = ViewRemarks(*Data(), CurrentView(), CurveChoice());
    if (!failureText_.empty())
        remarks.push_back(failureText_);
    if (remarks.empty())
        remarks.push_back(Computing() ? "Вычисление…" : "Готово.");
    std::string line, whole;
    for (const std::string& remark : remarks) {
        line += (line.empty() ? "" : " ") + remark;
        whole += (whole.empty() ? "" : "\n") + remark;
    }
    status_->SetText(Q(line), Q(whole));
}

void TPlotWindow::UpdateButtons()
{
    const TPlotView view = CurrentView();
    const TPlotCanvas* canvas = Canvas(view);
    const bool drawable = Data() != nullptr;
    // Each view's own choice of curves, in one place of the row.
    viewControls_->setCurrentIndex(static_cast<int>(view));
    // With the table shown the canvas is null, and the zoom and picture buttons are disabled.
    BackButton->setEnabled(canvas && canvas->CanGoBack());
    ForwardButton->setEnabled(canvas && canvas->CanGoForward());
    ResetZoomButton->setEnabled(canvas != nullptr);
    // The table is text: CSV and the clipboard, no picture.
    for (QPushButton* button : {PngButton, SvgButton, PdfButton})
        button->setEnabled(drawable && canvas);
    // A table holds all the points or none.
    CsvButton->setEnabled(drawable && CsvComplete(*Data(), view));
}

void TPlotWindow::CopyView()
{
    if (const TPlotCanvas* canvas = Canvas(CurrentView()))
        QGuiApplication::clipboard()->setImage(ViewImage(*canvas, canvas->size()));
    else
        QGuiApplication::clipboard()->setText(Q(AccuracyTableText(accuracy_->Table())));
}

// Refusals are thrown inside the try, so they reach the user through the same error box as a
// failed write, and the result is false.
bool TPlotWindow::Export(TPlotView view, TExportFormat format, const QString& path)
{
    try {
        if (!Canvas(view) && format != TExportFormat::Csv)
            ThrowWriteFailure(path, "таблицу можно сохранить только как CSV");
        if (const char* cause = Data() ? UnaskedCause(view, session_.Wanted()) : nullptr)
            ThrowWriteFailure(path, cause);
        const std::string csv = Data() ? ViewCsv(*Data(), view, CurveChoice()) : std::string();
        // The table gets this far only as CSV, since the other formats were refused above.
        if (!Canvas(view)) {
            WriteFileAtomically(path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
            return true;
        }
        // Every plot at the size of the one shown: the others may not be laid out.
        const TPlotCanvas* shown = Canvas(CurrentView());
        ExportPlot(*Canvas(view), (shown ? shown : Canvas(view))->size(), format, csv, path);
        return true;
    } catch (const std::exception& failure) {
        ShowErrorBox(failure);
        return false;
    }
}

void TPlotWindow::AskAndExport(TExportFormat format)
{
    // Taken before the dialog opens, so the suggested name and the exported view are the same.
    const TPlotView view = CurrentView();
    if (lastFolder_.isEmpty())
        lastFolder_ = QDir::homePath();
    const QString name = Data() ? Q(ViewFileName(Data()->Request(), view, CurveChoice())) : QString("plot");
    const QString suggested = QDir(lastFolder_).filePath(name + "." + ExportSuffix(format));
    QString path;
    {
        // The guard's scope is the dialog alone; it ends before the export begins.
        TControlWordGuard controlWord;
        path = QFileDialog::getSaveFileName(this, "Сохранить график", suggested, kFilters[static_cast<int>(format)]);
    }
    if (path.isEmpty())
        return;
    // Remembered once a file is chosen, even if the export then fails; a cancelled dialog leaves
    // the folder as it was.
    lastFolder_ = QFileInfo(path).absolutePath();
    Export(view, format, path);
}

void TPlotWindow::closeEvent(QCloseEvent* event)
{
    // The points that came are kept, so a later Refresh with the same inputs computes just the
    // sets not completed. The status is shown anew because stopping does not update it and it
    // could go on saying that a computation is running.
    StopComputation();
    ShowStatus();
    QWidget::closeEvent(event);
}

}  // namespace rdcalc
