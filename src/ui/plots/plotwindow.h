#pragma once
// TPlotWindow: the plots of the solution for the inputs of the main
// window, in a window of their own beside it: the profile n(x, t) over
// 0 <= x <= pi/2, the evolution n(x, t) in time at the entered x, and the
// convergence of the residual with the term count. The points are
// computed off the window's thread, a coarse curve first; a new request,
// closing the window or its end cancels the running computation. Each
// view can be written to PNG, SVG, PDF and CSV files.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "command/fields.h"
#include "plotcomputation.h"
#include "plotcurves.h"
#include "plotdata.h"
#include "plotexport.h"

class QCheckBox;
class QLayout;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace rdcalc {

class TElidedLabel;
class TPlotCanvas;

class TPlotWindow : public QWidget {
public:
    explicit TPlotWindow(QWidget* owner = nullptr);
    ~TPlotWindow() override;

    // Reads the entry texts as the compute command does and draws the
    // views for them; a text that is not a number is said in the status
    // line, with its field. Inputs of the same values as those drawn
    // (or being drawn) are not computed again, and the zoom stays.
    void Refresh(const TEntryTexts& texts);
    // Shows the window, minimised or hidden as it may be, above the others
    // and active.
    void BringToFront();

    TPlotCanvas* Canvas(TPlotView view) const;
    TPlotView CurrentView() const;
    void ShowView(TPlotView view);
    // The points so far; none when the texts could not be read.
    const TPlotData* Data() const { return data_.get(); }
    // The status line of the view shown, and its tool tip, which holds
    // each remark on a line of its own.
    QString StatusText() const;
    QString StatusToolTip() const;
    bool Computing() const { return computation_ != nullptr && computing_; }

    // Writes the view to the file; a failure shows in the error box.
    // Returns whether the file was written.
    bool Export(TPlotView view, TExportFormat format, const QString& path);

    QCheckBox* DerivativeBox;
    QCheckBox* SecondDerivativeBox;
    QPushButton* ResetZoomButton;
    QPushButton* PngButton;
    QPushButton* SvgButton;
    QPushButton* PdfButton;
    QPushButton* CsvButton;

    // Runs on the window's thread when a computation has ended, with how.
    std::function<void(TPlotComputation::TEnd)> OnComputationEnd;
    // Runs on the window's thread once every view is drawn from all its points.
    std::function<void()> OnComplete;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void PlaceBeside(const QWidget& owner);
    QWidget* NewTabs();
    QLayout* NewButtonRow();
    QWidget* NewStatusLine();
    void Connect();

    // Runs the action on the window's thread, unless a newer request has
    // come meanwhile.
    template <class TAction>
    void Post(std::uint64_t generation, TAction action);
    TPlotComputation::TReceiver Receiver(std::uint64_t generation);

    TCurveChoice CurveChoice() const;
    void StopComputation();
    void TakeBatch(const TPlotBatch& batch);
    void ComputationEnded(TPlotComputation::TEnd end, const std::string& message);
    // The title, every view and the status line for the data.
    void ShowAll(bool keepZoom);
    void ShowContent(TPlotView view, bool keepZoom);
    void ShowStatus();
    void UpdateButtons();
    void AskAndExport(TExportFormat format);

    QTabWidget* tabs_;
    TPlotCanvas* canvases_[kPlotViewCount];
    TElidedLabel* status_;
    QProgressBar* progress_;

    std::unique_ptr<TPlotData> data_;
    std::unique_ptr<TPlotComputation> computation_;
    bool computing_ = false;
    bool drawn_ = false;            // the computation of data_ has ended normally
    std::uint64_t generation_ = 0;  // of the request whose results are taken
    std::string inputText_;         // which text could not be read, and why
    std::string failureText_;       // a computation's own failure
    QString lastFolder_;
};

}  // namespace rdcalc
