#pragma once
// TPlotWindow: the plots of the solution for the inputs of the main
// window, in a window of their own beside it: the profile n(x, t) over
// 0 <= x <= pi/2, the evolution n(x, t) in time at the entered x, the
// convergence of the residual (and of the true errors) with the term
// count, the map of n(x, t) (or of the size of its true error, or of the
// residual) over x and t, and a table of how far the entered point's values
// are from the true solution. The points are computed off the window's
// thread, a coarse curve first; a new request, closing the window or its
// end cancels the running computation. The map and the accuracy records,
// which cost the most, are computed only once they are wanted: the map
// when its tab is shown, the accuracy when its tab is shown (the
// convergence's records also when its error curves are chosen); then they
// stay for the request. Each plot can be written to PNG, SVG, PDF and CSV
// files or copied to the clipboard as a picture; the mouse and the keys
// zoom and move it, back and forward through what was shown
// (TPlotCanvas). The table is written to CSV and copied as text.

#include <QWidget>
#include <functional>
#include <memory>

#include "command/fields.h"
#include "plotcomputation.h"
#include "plotcurves.h"
#include "plotdata.h"
#include "plotexport.h"
#include "plotsession.h"

class QCheckBox;
class QComboBox;
class QLayout;
class QMenu;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QToolButton;

namespace rdcalc {

class TAccuracyView;
class TElidedLabel;
class TPlotCanvas;

class TPlotWindow : public QWidget {
public:
    explicit TPlotWindow(QWidget* owner = nullptr);
    ~TPlotWindow() override;

    // Reads the entry texts as the compute command does and draws the
    // views for them; a text that is not a number is said in the status
    // line, with its field. Inputs of the same values as those drawn (or
    // being drawn) are not computed again, and the zoom stays; what of
    // them a closed window stopped is computed on.
    void Refresh(const TEntryTexts& texts);
    // Shows the window, minimised or hidden as it may be, above the others
    // and active.
    void BringToFront();

    // The plot of the view; none for the accuracy's table.
    TPlotCanvas* Canvas(TPlotView view) const;
    TAccuracyView* AccuracyTab() const { return accuracy_; }
    TPlotView CurrentView() const;
    void ShowView(TPlotView view);
    // The points so far; none when the texts could not be read.
    const TPlotData* Data() const { return session_.Data(); }
    // The status line of the view shown, and its tool tip, which holds
    // each remark on a line of its own.
    QString StatusText() const;
    QString StatusToolTip() const;
    // Whether points asked for are still to come.
    bool Computing() const { return session_.Computing(); }

    // Writes the view to the file; a failure shows in the error box, and a
    // view whose points were never asked for (the map, the accuracy, before
    // their tab was shown) is refused. Returns whether the file was written.
    bool Export(TPlotView view, TExportFormat format, const QString& path);
    // Puts the picture of the plot shown, or the text of the table, on the
    // clipboard (Ctrl+C).
    void CopyView();

    QCheckBox* DerivativeBox;
    QCheckBox* SecondDerivativeBox;
    QCheckBox* NErrorBox;
    QCheckBox* NxxErrorBox;
    QComboBox* MapQuantityBox;  // on the map's tab, by TMapQuantity
    QToolButton* BackButton;
    QToolButton* ForwardButton;
    QPushButton* ResetZoomButton;
    QPushButton* PngButton;
    QPushButton* SvgButton;
    QPushButton* PdfButton;
    QPushButton* CsvButton;

    // Runs on the window's thread when a computation has ended, with how:
    // once Computing() no longer holds.
    std::function<void(TPlotComputation::TEnd)> OnComputationEnd;
    // Runs on the window's thread once every view is drawn from all the
    // points asked for: the curves', and the map's and the accuracy's where
    // they are wanted; again when more that were asked for later have come.
    std::function<void()> OnComplete;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SizeAndPlace(const QWidget* owner);
    QWidget* NewTabs();
    QWidget* NewMapPage(TPlotCanvas* canvas);
    QLayout* NewButtonRow();
    void AddMenuEntries(QMenu& menu);
    QWidget* NewStatusLine();
    void Connect();

    TCurveChoice CurveChoice() const;
    // The point sets the view shown and the curves chosen want.
    TPointSets Wanted() const;
    // Computes what the view shown and the curves chosen want that has not
    // come.
    void ComputeWanted();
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
    QStackedWidget* viewControls_;  // each view's choice of curves
    TPlotCanvas* canvases_[kPlotViewCount] = {};
    TAccuracyView* accuracy_;
    TElidedLabel* status_;
    QProgressBar* progress_;

    TPlotSession session_;
    std::string inputText_;    // which text could not be read, and why
    std::string failureText_;  // a computation's own failure
    QString lastFolder_;
};

}  // namespace rdcalc
