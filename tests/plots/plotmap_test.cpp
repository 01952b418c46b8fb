// The map tab on real widgets: its points are the grid's to the bit and
// come coarse first, each choice maps the value it names (and "no value"
// where there is none), the colour bar's ticks lie on its scale, the cell
// under the mouse shows its point's texts and mapped value, the files hold
// the map (the CSV the rows of the grid, with the mapped logarithm), and a
// new request or closing the window cancels the map's computation, in the
// run of the request or in the run of its own that showing the tab starts.

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <cmath>

#include "command/evaluation.h"
#include "command/pointrow.h"
#include "command/resulttexts.h"
#include "command/spacing.h"
#include "command/trueerror.h"
#include "drawnrects.h"
#include "foundation/numericenvironment.h"
#include "modalboxes.h"
#include "numbertext/decimalseparator.h"
#include "numbertext/exacttext.h"
#include "numbertext/numbertext.h"
#include "plotwindowfixture.h"
#include "pointbits.h"
#include "qtestmain.h"
#include "solver/grid.h"
#include "ui/chart/colourscale.h"
#include "ui/chart/plotcanvas.h"
#include "ui/chart/plotlayout.h"
#include "ui/plots/plotexport.h"
#include "ui/plots/plotmap.h"
#include "ui/plots/plottexts.h"
#include "ui/plots/plotwindow.h"
#include "watchdog.h"

using namespace rdcalc;
using namespace rdcalc::test;

Q_DECLARE_METATYPE(rdcalc::TEntryTexts)
Q_DECLARE_METATYPE(rdcalc::TMapQuantity)
Q_DECLARE_METATYPE(rdcalc::TExportFormat)

namespace {

const TEntryTexts kMapInputs = {"1", "30000", "1", "1"};

// The mapped value as the map's definition gives it, from the point alone.
double ExpectedValue(const TPoint& point, TMapQuantity quantity)
{
    switch (quantity) {
    case TMapQuantity::N: return point.Sums ? point.Sums->N : NAN;
    case TMapQuantity::TrueError: return TrueErrorSize(point, MapTrueSolutionOptions()).Log10.value_or(NAN);
    case TMapQuantity::Residual: {
        if (!point.Check || point.Check->Residual == 0)
            return NAN;
        return static_cast<double>(std::log10(std::fabs(point.Check->Residual)));
    }
    }
    return NAN;
}

}  // namespace

class TPlotMapTest : public QObject, TPlotWindowFixture {
    Q_OBJECT

    // The map's tab shown with the quantity, once its points are computed.
    TPlotCanvas* ShownMap(TMapQuantity quantity)
    {
        window_->MapQuantityBox->setCurrentIndex(static_cast<int>(quantity));
        if (!Shown(TPlotView::Map))
            qFatal("the map was not computed");
        return window_->Canvas(TPlotView::Map);
    }

private slots:
    void init() { QVERIFY(OpenWindow()); }

    void cleanup() { window_.reset(); }

    // The map's grid: the profile's x and the evolution's t, as many of
    // them as the term count allows for the time of 65 x 65 at 100000.
    void gridFollowsTheTermCount_data()
    {
        QTest::addColumn<int>("terms");
        QTest::addColumn<int>("samples");
        QTest::newRow("the default") << 100000 << 65;
        QTest::newRow("the most") << 2147483647 << 65;
        QTest::newRow("20000") << 20000 << 129;
        QTest::newRow("3000") << 3000 << 257;
        QTest::newRow("none") << 0 << 257;
    }

    void gridFollowsTheTermCount()
    {
        QFETCH(int, terms);
        QFETCH(int, samples);
        QCOMPARE(MapSamples(terms), samples);
        const TPlotRequest request = PlotRequest({"1", QByteArray::number(terms).toStdString(), "1", "10"});
        QCOMPARE(request.MapX, EvenlySpaced(0, 1.5707963267948966, samples));
        QCOMPARE(request.MapT, EvenlySpaced(0, 10, samples));  // to the entered t, as the evolution
    }

    // Every point of the map has the bits of its separate run, and the
    // coarse map (17 x 17) came first, drawn as its own cells.
    void pointsAreSeparateRunsAndComeCoarseFirst()
    {
        window_->ShowView(TPlotView::Map);
        window_->Refresh({"0,5", "30", "1", "1"});
        TPlotCanvas* map = window_->Canvas(TPlotView::Map);
        QVERIFY(QTest::qWaitFor([&] { return map->Content().Raster && !map->Content().Raster->Values.empty(); },
                                kComputeBound));
        QCOMPARE(map->Content().Raster->Xs.size(), std::size_t(17));
        QCOMPARE(map->Content().Raster->Ys.size(), std::size_t(17));
        QVERIFY(QTest::qWaitFor([this] { return !window_->Computing(); }, kComputeBound));
        QCOMPARE(ends_, std::vector{TPlotComputation::TEnd::Done});

        const TPlotData& data = *window_->Data();
        QVERIFY(data.Complete(TPlotView::Map));
        const TPlotRequest& request = data.Request();
        QCOMPARE(request.MapX.size(), std::size_t(257));
        const std::vector<std::optional<TPoint>>& points = data.Points(TPointSet::Map);
        for (std::size_t it = 0; it < request.MapT.size(); ++it)
            for (std::size_t ix = 0; ix < request.MapX.size(); ++ix) {
                TProblemParams p = request.Params;
                p.X = request.MapX[ix];
                p.T = request.MapT[it];
                QCOMPARE(QString::fromStdString(PointBits(*points[GridIndex(ix, it, request.MapX.size())])),
                         QString::fromStdString(PointBits(EvaluatePoint(p))));
            }
        QCOMPARE(map->Content().Raster->Values.size(), points.size());
    }

    // Each choice maps its value at every cell, NaN ("no value") where
    // there is none; the scale spans the values.
    void mappedValues_data()
    {
        QTest::addColumn<TEntryTexts>("texts");
        QTest::addColumn<TMapQuantity>("quantity");
        QTest::addColumn<int>("noValue");  // cells without a value
        // x = 0: n and its error are 0 exactly, and so is the residual; at
        // t = 0 the sums give n = x exactly.
        QTest::newRow("n") << kMapInputs << TMapQuantity::N << 0;
        QTest::newRow("error") << kMapInputs << TMapQuantity::TrueError << 65 + 64;
        QTest::newRow("residual") << kMapInputs << TMapQuantity::Residual << 65;
        QTest::newRow("error, D = 0") << TEntryTexts{"0", "3000", "1", "1"} << TMapQuantity::TrueError << 257 + 256;
        QTest::newRow("error, D < 0: no solution")
            << TEntryTexts{"-0,001", "10", "1", "1"} << TMapQuantity::TrueError << 257 * 257;
        QTest::newRow("n, D = -1: faults") << TEntryTexts{"-1", "30000", "1", "1"} << TMapQuantity::N << 65 * 65;
        // Decays far below every double: the map of the errors as at t = 1.
        QTest::newRow("error, t up to 1e11")
            << TEntryTexts{"1", "3000", "1", "100000000000"} << TMapQuantity::TrueError << 257 + 256;
    }

    void mappedValues()
    {
        QFETCH(TEntryTexts, texts);
        QFETCH(TMapQuantity, quantity);
        QFETCH(int, noValue);
        QVERIFY(Draw(texts));
        const TPlotContent& content = ShownMap(quantity)->Content();
        const TPlotData& data = *window_->Data();
        const std::vector<std::optional<TPoint>>& points = data.Points(TPointSet::Map);
        const std::vector<double>& values = content.Raster->Values;
        QCOMPARE(values.size(), points.size());
        int none = 0;
        double low = INFINITY, high = -INFINITY;
        for (std::size_t j = 0; j < values.size(); ++j) {
            const double expected = ExpectedValue(*points[j], quantity);
            QCOMPARE(Bits(values[j]), Bits(expected));
            none += std::isnan(values[j]);
            if (!std::isnan(values[j])) {
                low = std::min(low, values[j]);
                high = std::max(high, values[j]);
            }
        }
        QCOMPARE(none, noValue);
        if (low < high) {
            QCOMPARE(content.Raster->Scale.From, low);
            QCOMPARE(content.Raster->Scale.To, high);
        }
        QCOMPARE(content.Raster->ScaleTitle, MapQuantityName(quantity));
    }

    // What the map says where it has nothing, or where it cannot be drawn.
    void mapStatusAndEmptyText()
    {
        QVERIFY(Draw({"-0,001", "10", "1", "1"}));
        ShownMap(TMapQuantity::TrueError);
        QCOMPARE(window_->StatusText(), QString("При D < 0 точного решения нет: n не с чем сравнить."));
        QCOMPARE(window_->Canvas(TPlotView::Map)->Content().EmptyText, std::string("При D < 0 точного решения нет"));
        const std::string text = SampleText(*window_->Data(), TPlotView::Map,
                                            TCurveChoice{.Map = TMapQuantity::TrueError}, {kRasterCells, 100});
        QVERIFY2(QString::fromStdString(text).endsWith("\nlg |ошибка n|: нет значения — при D < 0 точного решения нет"),
                 text.c_str());
        ShownMap(TMapQuantity::N);
        QCOMPARE(window_->StatusText(), QString("Готово."));

        QVERIFY(Draw({"-1", "3000", "1", "1"}));
        QCOMPARE(window_->StatusText(),
                 QString("При D = −1 первый член ряда делится на D + 1 = 0. "
                         "карта n(x, t): нет значения в 66049 из 66049 точек — деление на ноль."));
        // The map does not depend on the entered x.
        QVERIFY(Draw({"1", "3000", "2", "1"}));
        QCOMPARE(window_->StatusText(), QString("Готово."));
    }

    // The entered point is marked where it lies on the map, with its x and
    // t; beyond π/2 it is not on the map.
    void theEnteredPointIsMarked()
    {
        QVERIFY(Draw({"1", "3000", "1", "0,75"}));
        const TPlotContent& content = ShownMap(TMapQuantity::TrueError)->Content();
        QCOMPARE(content.Markers.size(), std::size_t(1));
        QCOMPARE(content.Markers[0].At, QPointF(1, 0.75));
        QCOMPARE(content.Markers[0].Text, std::string("x = 1, t = 0,75"));
        QVERIFY(Draw({"1", "3000", "2", "0,75"}));
        QVERIFY(window_->Canvas(TPlotView::Map)->Content().Markers.empty());
    }

    // The colour bar: its ticks lie on the scale, in order, each a text of
    // the program's separator, up the bar from its low end; the swatch of
    // "no value" below it.
    void colourBarTicks()
    {
        QVERIFY(Draw(kMapInputs));
        for (const TMapQuantity quantity : {TMapQuantity::N, TMapQuantity::TrueError, TMapQuantity::Residual}) {
            const TPlotCanvas* map = ShownMap(quantity);
            const TPlotLayout& layout = map->Layout();
            QVERIFY(layout.ColourBar.has_value());
            const TColourBarLayout& bar = *layout.ColourBar;
            const TAxisRange scale = map->Content().Raster->Scale;
            QVERIFY(bar.Axis.Ticks.size() >= 3);
            QVERIFY(bar.Bar.left() > layout.Plot.right() && bar.Bar.top() == layout.Plot.top());
            QVERIFY(bar.NoValue.top() > bar.Bar.bottom() && bar.NoValue.bottom() <= layout.Plot.bottom());
            const double step = bar.Axis.Ticks[1].Value - bar.Axis.Ticks[0].Value;
            for (std::size_t k = 0; k < bar.Axis.Ticks.size(); ++k) {
                const TTick& tick = bar.Axis.Ticks[k];
                QVERIFY(tick.Value >= scale.From && tick.Value <= scale.To);
                QCOMPARE(tick.Text, TickText(tick.Value, step));
                const qreal y = bar.Axis.Pixel(tick.Value);
                QVERIFY(y >= bar.Bar.top() - 0.5 && y <= bar.Bar.bottom() + 0.5);
                if (k > 0) {
                    QVERIFY(std::fabs(tick.Value - bar.Axis.Ticks[k - 1].Value - step) < 1e-9 * std::fabs(step));
                    QVERIFY(y < bar.Axis.Pixel(bar.Axis.Ticks[k - 1].Value));
                }
            }
            // The bar's colours: the scale's low end at the bottom, its high end at the top.
            QCOMPARE(ScaleColor(scale.From, scale), QColor(0x44, 0x01, 0x54));
            QCOMPARE(ScaleColor(scale.To, scale), QColor(0xfd, 0xe7, 0x25));
            QCOMPARE(ScaleColor(NAN, scale), kNoValueColor);
        }
    }

    // The cell under the mouse: which node of the grid it is, its point's
    // inputs and the texts its result fields would show, and the value
    // mapped where that is a logarithm.
    void hoverShowsThePoint_data()
    {
        QTest::addColumn<TMapQuantity>("quantity");
        QTest::addColumn<int>("ix");
        QTest::addColumn<int>("it");
        QTest::addColumn<QString>("mapped");
        QTest::newRow("n") << TMapQuantity::N << 40 << 30 << QString();
        QTest::newRow("error") << TMapQuantity::TrueError << 40 << 30 << QString("lg |ошибка n| = ");
        QTest::newRow("error at x = 0") << TMapQuantity::TrueError << 0 << 30
                                        << QString("lg |ошибка n|: нет значения — n равно точному решению");
        QTest::newRow("residual") << TMapQuantity::Residual << 64 << 1 << QString("lg |погрешность| = ");
        QTest::newRow("residual at x = 0")
            << TMapQuantity::Residual << 0 << 1 << QString("lg |погрешность|: нет значения — погрешность равна нулю");
    }

    void hoverShowsThePoint()
    {
        QFETCH(TMapQuantity, quantity);
        QFETCH(int, ix);
        QFETCH(int, it);
        QFETCH(QString, mapped);
        QVERIFY(Draw(kMapInputs));
        TPlotCanvas* map = ShownMap(quantity);
        const int cell = it * 65 + ix;
        const std::optional<QPointF> at = map->PositionOf({kRasterCells, cell});
        QVERIFY(at.has_value());
        QCOMPARE(map->SampleAt(*at), std::optional(TSampleRef{kRasterCells, cell}));
        // From elsewhere: a move to where the mouse is already makes no event.
        QTest::mouseMove(map, QPoint(1, 1));
        QTest::mouseMove(map, at->toPoint());
        QTRY_VERIFY(map->Hovered().has_value());

        const TPoint point = EvaluatePoint(window_->Data()->Request().PointParams(TPointSet::Map, cell));
        const std::array labels = {
            "n(x, t) = ", "dn/dt = ", "dn/dx = ", "d2n/dx2 = ", "D*d2n/dx2-n+2*sin(x)*cos(3*x) = ", "", ""};
        QStringList lines = {QString("Узел сетки карты: x № %1 из 65, t № %2 из 65:").arg(ix + 1).arg(it + 1)};
        lines << QString::fromStdString("x = " + NumberText(point.Params.X))
              << QString::fromStdString("t = " + NumberText(point.Params.T));
        for (const TResultField field : kResultFields)
            if (const std::optional<std::string> text = ResultText(point, field))
                lines << QString::fromStdString(labels[static_cast<int>(field)] + *text);
        if (!mapped.isEmpty()) {
            const double value = ExpectedValue(point, quantity);
            lines << (std::isnan(value) ? mapped : mapped + QString::fromStdString(TickText(value, 0.01)));
        }
        QTRY_COMPARE(QToolTip::text(), lines.join('\n'));
        // Outside the map, nothing.
        QCOMPARE(map->SampleAt(map->Layout().ColourBar->Bar.center()), std::nullopt);
    }

    // Zoom and back, as on the other views: the cells follow the axes.
    void zoomAndBack()
    {
        QVERIFY(Draw(kMapInputs));
        TPlotCanvas* map = ShownMap(TMapQuantity::N);
        const TAxisRange whole = map->XRange();
        QCOMPARE(whole.From, 0.0);
        QCOMPARE(whole.To, 1.5707963267948966);
        QCOMPARE(map->YRange().To, 2.5);
        const QPoint a = map->PositionOf({kRasterCells, 10 * 65 + 10})->toPoint();
        const QPoint b = map->PositionOf({kRasterCells, 30 * 65 + 30})->toPoint();
        map->ZoomTo(a, b);
        QVERIFY(map->Zoomed());
        QVERIFY(!map->PositionOf({kRasterCells, 50 * 65 + 50}).has_value());
        QCOMPARE(map->SampleAt(map->Layout().Plot.center()).value().Curve, kRasterCells);
        // Another choice keeps what is shown.
        window_->MapQuantityBox->setCurrentIndex(static_cast<int>(TMapQuantity::Residual));
        QVERIFY(map->Zoomed());
        map->GoBack();
        QVERIFY(!map->Zoomed());
    }

    // The map to each format, for each choice: the drawing at the view's
    // size (in SVG and PDF every cell a rectangle of its colour on the
    // bar), and the CSV rows of the grid (t by t, x by x) with the mapped
    // logarithm in a last column.
    void exportTheMap_data()
    {
        QTest::addColumn<TMapQuantity>("quantity");
        QTest::addColumn<TExportFormat>("format");
        for (const TMapQuantity quantity : {TMapQuantity::N, TMapQuantity::TrueError, TMapQuantity::Residual})
            for (const TExportFormat format :
                 {TExportFormat::Png, TExportFormat::Svg, TExportFormat::Pdf, TExportFormat::Csv})
                QTest::newRow(qPrintable(QString("%1 %2").arg(int(quantity)).arg(ExportSuffix(format))))
                    << quantity << format;
    }

    void exportTheMap()
    {
        QFETCH(TMapQuantity, quantity);
        QFETCH(TExportFormat, format);
        QVERIFY(Draw(kMapInputs));
        const TPlotCanvas* map = ShownMap(quantity);
        QTemporaryDir folder;
        const QString path = folder.filePath(QString("map.") + ExportSuffix(format));
        TModalBoxes boxes;
        QVERIFY(window_->Export(TPlotView::Map, format, path));
        QVERIFY(boxes.Shown().empty());
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        switch (format) {
        case TExportFormat::Png: {
            QImage image;
            QVERIFY(image.loadFromData(bytes, "PNG"));
            QCOMPARE(image.size(), map->size() * 2);
            // The swatch of "no value" is there in its colour.
            const QPointF swatch = map->Layout().ColourBar->NoValue.center() * 2;
            QCOMPARE(image.pixelColor(swatch.toPoint()), kNoValueColor);
            break;
        }
        case TExportFormat::Svg:
        case TExportFormat::Pdf: {
            if (format == TExportFormat::Svg)
                QVERIFY(QSvgRenderer(bytes).isValid());
            else
                QVERIFY(bytes.startsWith("%PDF-1.") && bytes.trimmed().endsWith("%%EOF"));
            // Every one of the 65 x 65 cells, crisp, in its colour on the bar.
            QVERIFY(!bytes.contains("<image") && !bytes.contains("/Subtype /Image"));
            std::vector<TDrawnRect> rects = format == TExportFormat::Svg ? SvgRects(bytes) : PdfRects(bytes);
            // Under the white of the entered point's label, too.
            std::erase_if(rects, [](const TDrawnRect& rect) { return rect.Color == Qt::white; });
            const TPlotRaster& raster = *map->Content().Raster;
            QCOMPARE(raster.Values.size(), std::size_t(65 * 65));
            int wrong = 0;
            for (int cell = 0; cell < 65 * 65; ++cell)
                wrong += ColorAt(rects, *map->PositionOf({kRasterCells, cell})) !=
                         std::optional(ScaleColor(raster.Values[std::size_t(cell)], raster.Scale));
            QCOMPARE(wrong, 0);
            break;
        }
        case TExportFormat::Csv: {
            const TPlotRequest& request = window_->Data()->Request();
            const std::vector<TPoint> points = EvaluateGrid(request.Params, request.MapX, request.MapT);
            const char* column = quantity == TMapQuantity::TrueError  ? ",log10_abs_n_error"
                                 : quantity == TMapQuantity::Residual ? ",log10_abs_residual"
                                                                      : "";
            std::string header = CsvHeader();
            std::string expected = header.insert(header.size() - 1, column);
            for (const TPoint& point : points) {
                TRowCells cells = RowCells(point, TNumberForm::Shortest);
                if (quantity != TMapQuantity::N) {
                    const double value = ExpectedValue(point, quantity);
                    cells.push_back(std::isnan(value) ? TCell{} : TCell{TCell::TKind::Number, ShortestText(value)});
                }
                expected += CsvRow(cells);
            }
            QCOMPARE(bytes.toStdString(), expected);
            break;
        }
        }
        QCOMPARE(QString::fromStdString(ViewFileName(window_->Data()->Request(), TPlotView::Map, {.Map = quantity})),
                 QString(quantity == TMapQuantity::N           ? "map-n_D=1_terms=30000"
                         : quantity == TMapQuantity::TrueError ? "map-error_D=1_terms=30000"
                                                               : "map-residual_D=1_terms=30000"));
    }

    // While the map computes, in the request's run after the other views
    // are drawn or in the run of its own that showing its tab starts once
    // they are: a new request and closing the window each cancel it, and
    // nothing of it is taken after.
    void cancelWhileTheMapComputes_data()
    {
        QTest::addColumn<bool>("later");  // the tab shown once the curves are drawn
        QTest::addColumn<TEntryTexts>("texts");
        QTest::addColumn<bool>("close");
        // Terms enough that the fine map takes far longer than a wait's step.
        for (const bool later : {false, true}) {
            const TEntryTexts texts = {"1", later ? "100000" : "300000", "1", "1"};
            const QString run = later ? "its own run" : "the request's run";
            QTest::newRow(qPrintable(run + ", a new request")) << later << texts << false;
            QTest::newRow(qPrintable(run + ", closing the window")) << later << texts << true;
        }
    }

    void cancelWhileTheMapComputes()
    {
        QFETCH(bool, later);
        QFETCH(TEntryTexts, texts);
        QFETCH(bool, close);
        std::vector<TPlotComputation::TEnd> ends;
        if (later) {
            QVERIFY(Draw(texts));
            QCOMPARE(Came(TPointSet::Map), 0);
            ends.push_back(TPlotComputation::TEnd::Done);
            window_->ShowView(TPlotView::Map);
        } else {
            window_->ShowView(TPlotView::Map);
            window_->Refresh(texts);
        }
        // The coarse map has come: the fine one is being computed.
        QVERIFY(
            QTest::qWaitFor([this] { return window_->Data()->Points(TPointSet::Map)[0].has_value(); }, kComputeBound));
        QVERIFY(window_->Computing());
        QVERIFY(!window_->Data()->Complete(TPlotView::Map));
        {
            TWatchdog bound(std::chrono::milliseconds(kComputeBound), "cancelling the map");
            if (close)
                QVERIFY(window_->close());
            else
                window_->Refresh({"1", "30", "1", "1"});
        }
        ends.push_back(TPlotComputation::TEnd::Cancelled);
        QCOMPARE(ends_, ends);
        if (close) {
            QVERIFY(!window_->Computing());
            Settle();
            QVERIFY(!window_->Data()->Complete(TPlotView::Map));
            return;
        }
        QVERIFY(QTest::qWaitFor([this] { return !window_->Computing(); }, kComputeBound));
        ends.push_back(TPlotComputation::TEnd::Done);
        QCOMPARE(ends_, ends);
        QCOMPARE(window_->Data()->Request().Params.TermCount, 30);
        QVERIFY(window_->Data()->Complete(TPlotView::Map));
    }
};

RDCALC_QTEST_MAIN(TPlotMapTest)
#include "plotmap_test.moc"
