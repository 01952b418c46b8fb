// The plot window at the main window's default inputs (D = 1, 100000
// terms, x = 1, t = 1): the time from the request to the three plots
// drawn from all their points, to the coarse curves of all three, and to
// the accuracy table filled in; and how long the accuracy's two series
// took, from the batch before each to its own: the entered point's record
// (the table) and the convergence's records (its error curves).
// Each run asks for the plots anew in one window (after texts that cannot
// be read, since the same inputs again would compute nothing) and waits for
// its computation's end, then draws each view as the screen would.
//   plotviews [RUNS]     (default 10; the first run also checks the
//                         processor's stand-ins)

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
#include "ui/plots/plotcanvas.h"
#include "ui/plots/plotwindow.h"

using namespace rdcalc;

namespace {

void Draw(TPlotCanvas& canvas)
{
    QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.render(&image);
}

// Whether every point of the series has come.
bool Came(const TPlotWindow& window, TPlotSeries series)
{
    const TPlotData* data = window.Data();
    if (!data)
        return false;
    for (const std::optional<TPoint>& point : data->Points(series))
        if (!point)
            return false;
    return true;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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
    TPlotCanvas* canvases[] = {window.Canvas(TPlotView::Profile), window.Canvas(TPlotView::Evolution),
                               window.Canvas(TPlotView::Convergence)};
    for (TPlotCanvas* canvas : canvases)
        canvas->resize(canvases[0]->size());

    std::vector<double> full, coarse, table, tableStage, errorsStage;
    for (int run = 0; run < runs; ++run) {
        window.Refresh({"", "", "", ""});
        bool complete = false;
        window.OnComplete = [&] { complete = true; };
        QElapsedTimer timer;
        timer.start();
        window.Refresh({"1", "100000", "1", "1"});
        double coarseAt = -1, convergenceAt = -1, tableAt = -1, errorsAt = -1;
        while (!complete) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            const double now = timer.nsecsElapsed() / 1e6;
            if (convergenceAt < 0 && Came(window, TPlotSeries::Convergence))
                convergenceAt = now;
            if (tableAt < 0 && Came(window, TPlotSeries::Accuracy)) {
                window.AccuracyTab()->grab();
                tableAt = timer.nsecsElapsed() / 1e6;
            }
            if (errorsAt < 0 && Came(window, TPlotSeries::ConvergenceAccuracy))
                errorsAt = now;
            if (coarseAt < 0 && std::all_of(std::begin(canvases), std::end(canvases), [](TPlotCanvas* c) {
                    return !c->Content().Curves.back().Samples.empty();
                })) {
                for (TPlotCanvas* canvas : canvases)
                    Draw(*canvas);
                coarseAt = timer.nsecsElapsed() / 1e6;
            }
        }
        for (TPlotCanvas* canvas : canvases)
            Draw(*canvas);
        const double fullAt = timer.nsecsElapsed() / 1e6;
        std::printf(
            "run %2d: coarse curves of all three views %7.1f ms, accuracy table %7.1f ms, all views drawn "
            "%7.1f ms\n",
            run + 1, coarseAt, tableAt, fullAt);
        if (run > 0 || runs == 1) {
            full.push_back(fullAt);
            coarse.push_back(coarseAt);
            table.push_back(tableAt);
            tableStage.push_back(tableAt - convergenceAt);
            errorsStage.push_back(errorsAt - tableAt);
        }
    }
    std::printf("median of %zu runs: coarse %.1f ms, accuracy table %.1f ms, full %.1f ms; fastest full %.1f ms\n",
                full.size(), Median(coarse), Median(table), Median(full), *std::min_element(full.begin(), full.end()));
    std::printf("median of the accuracy's series: the point's record %.1f ms, the convergence's records %.1f ms\n",
                Median(tableStage), Median(errorsStage));
    return 0;
}
