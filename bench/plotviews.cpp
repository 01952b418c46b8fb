// The plot window at the main window's default inputs (D = 1, 100000
// terms, x = 1, t = 1): the time from the request to the coarse curves of
// the first three views, to those three views drawn from all their points
// (the curves they had before the true errors), to the accuracy table
// filled in, and to the map drawn from all its points (n, then the size of
// the true error and of the residual drawn from the same points); and how
// long the accuracy's two point sets took, from the batch before each to its
// own: the entered point's record (the table) and the convergence's records
// (its error curves). Each run asks for the plots anew in one window (after
// texts that cannot be read, since the same inputs again would compute
// nothing) with the accuracy's tab shown, then shows the map's, and waits
// for the end of what they ask for, then draws each view as the screen
// would.
//   plotviews [RUNS]     (default 10; the first run also checks the
//                         processor's stand-ins)

#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "command/startup.h"
#include "toolkit/application.h"
#include "ui/plots/accuracyview.h"
#include "ui/chart/plotcanvas.h"
#include "ui/plots/plotwindow.h"

using namespace rdcalc;

namespace {

constexpr TPlotView kCurveViews[] = {TPlotView::Profile, TPlotView::Evolution, TPlotView::Convergence};
constexpr TPointSet kCurvePointSets[] = {TPointSet::Profile, TPointSet::SteadyState, TPointSet::Evolution,
                                         TPointSet::SteadyValue, TPointSet::Convergence};

void Draw(TPlotCanvas& canvas)
{
    QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.render(&image);
}

// Whether every point of the point set has come.
bool Came(const TPlotWindow& window, TPointSet set)
{
    const TPlotData* data = window.Data();
    if (!data)
        return false;
    for (const std::optional<TPoint>& point : data->Points(set))
        if (!point)
            return false;
    return true;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Whether the three views have every point of the curves they show
// without the true errors.
bool CurvesComplete(const TPlotWindow& window)
{
    return std::all_of(std::begin(kCurvePointSets), std::end(kCurvePointSets),
                       [&window](TPointSet set) { return Came(window, set); });
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    StartComputing(U',');
    int qtArgc = 1;
    TApplication application(qtArgc, argv);

    TPlotWindow window;
    window.resize(920, 660);
    window.show();
    std::vector<TPlotCanvas*> canvases;
    for (const TPlotView view : kCurveViews)
        canvases.push_back(window.Canvas(view));
    TPlotCanvas* map = window.Canvas(TPlotView::Map);
    for (TPlotCanvas* canvas : canvases)
        canvas->resize(canvases[0]->size());
    map->resize(canvases[0]->size());

    std::vector<double> full, coarse, table, tableStage, errorsStage, mapped;
    for (int run = 0; run < runs; ++run) {
        window.Refresh({"", "", "", ""});
        bool complete = false;
        window.OnComplete = [&] { complete = true; };
        // Everything asked for, in the order a user who looks at it all
        // asks: the accuracy's tab shown with the request (the table and
        // the convergence's records), the map's right after it.
        window.ShowView(TPlotView::Accuracy);
        QElapsedTimer timer;
        timer.start();
        window.Refresh({"1", "100000", "1", "1"});
        window.ShowView(TPlotView::Map);
        double coarseAt = -1, fullAt = -1, tableAt = -1, errorsAt = -1;
        while (!complete) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            const double now = timer.nsecsElapsed() / 1e6;
            if (tableAt < 0 && Came(window, TPointSet::Accuracy)) {
                window.AccuracyTab()->grab();
                tableAt = timer.nsecsElapsed() / 1e6;
            }
            if (errorsAt < 0 && Came(window, TPointSet::ConvergenceAccuracy))
                errorsAt = now;
            if (coarseAt < 0 && std::all_of(canvases.begin(), canvases.end(), [](TPlotCanvas* c) {
                    return !c->Content().Curves.back().Samples.empty();
                })) {
                for (TPlotCanvas* canvas : canvases)
                    Draw(*canvas);
                coarseAt = timer.nsecsElapsed() / 1e6;
            }
            if (fullAt < 0 && CurvesComplete(window)) {
                for (TPlotCanvas* canvas : canvases)
                    Draw(*canvas);
                fullAt = timer.nsecsElapsed() / 1e6;
            }
        }
        for (int quantity = 0; quantity < window.MapQuantityBox->count(); ++quantity) {
            window.MapQuantityBox->setCurrentIndex(quantity);
            Draw(*map);
        }
        window.MapQuantityBox->setCurrentIndex(0);
        const double mapAt = timer.nsecsElapsed() / 1e6;
        std::printf(
            "run %2d: coarse curves %7.1f ms, three views drawn %7.1f ms, accuracy table %7.1f ms, map drawn "
            "%7.1f ms (%7.1f ms after the three views)\n",
            run + 1, coarseAt, fullAt, tableAt, mapAt, mapAt - fullAt);
        if (run > 0 || runs == 1) {
            full.push_back(fullAt);
            coarse.push_back(coarseAt);
            table.push_back(tableAt);
            tableStage.push_back(tableAt - fullAt);
            errorsStage.push_back(errorsAt - tableAt);
            mapped.push_back(mapAt - fullAt);
        }
    }
    std::printf(
        "median of %zu runs: coarse %.1f ms, three views %.1f ms, accuracy table %.1f ms, map %.1f ms after the "
        "three views; fastest three views %.1f ms\n",
        full.size(), Median(coarse), Median(full), Median(table), Median(mapped),
        *std::min_element(full.begin(), full.end()));
    std::printf("median of the accuracy's series: the point's record %.1f ms, the convergence's records %.1f ms\n",
                Median(tableStage), Median(errorsStage));
    return 0;
}
