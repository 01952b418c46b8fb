// What a plot shows of its content and where its parts go, without a
// window: the ranges that show the whole content (x at the samples' ends,
// y with room), a lone runaway value left out and marked where the curve
// allows it and nowhere else, curves going to a right axis only where
// they would squeeze the others, and the layout of the plot, its axes,
// legend and colour bar within the area.

#include <QFontMetricsF>
#include <QTest>
#include <cmath>

#include "chartfixtures.h"
#include "chartmain.h"
#include "ui/chart/plotlayout.h"
#include "ui/chart/plotranges.h"

using namespace rdcalc;
using namespace rdcalc::test;

Q_DECLARE_METATYPE(rdcalc::TPlotContent)

namespace {

constexpr double kHalfPi = 1.5707963267948966;

bool Within(TAxisRange range, double value)
{
    return range.From <= value && value <= range.To;
}

TPlotContent OneCurve(TPlotCurve curve)
{
    TPlotContent content;
    content.Curves.push_back(std::move(curve));
    return content;
}

// A smooth curve of 257 samples and, at its last sample, a value a
// thousand times beyond its others (as d²n/dx² at D = 0 near π/2).
TPlotCurve RunningAway()
{
    TPlotCurve curve = CurveOf("d2", 257, 0, kHalfPi, [](double x) { return 3 * std::sin(20 * x); });
    curve.Samples.back().setY(-402420);
    curve.LeavesOutliersOut = true;
    return curve;
}

QFontMetricsF Metrics()
{
    return QFontMetricsF(QFont());
}

}  // namespace

class TChartFitTest : public QObject {
    Q_OBJECT

private slots:
    // Every value of these is shown: x runs from the first sample to the
    // last (gaps included), y spans the values and marks with room; no
    // transient, however steep, is taken for an outlier.
    void wholeContentIsShown_data()
    {
        QTest::addColumn<TPlotContent>("content");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("a line") << OneCurve(CurveOf("", 257, 0, kHalfPi, [](double x) { return x; })) << 0.0 << kHalfPi;
        TPlotCurve gap = CurveOf("", 17, 0, 2, [](double x) { return x > 1.5 ? NAN : -x; });
        TPlotContent marked = OneCurve(gap);
        marked.Marks.push_back({true, 0.75, "mark"});
        QTest::newRow("a gap and a mark") << marked << -1.5 << 0.75;
        // The first samples far above a nearly constant rest: a transient.
        TPlotCurve fast = CurveOf("", 257, 0, 1, [](double t) { return std::exp(-1000 * t) + 1e-9 * t; });
        fast.LeavesOutliersOut = true;
        QTest::newRow("a fast transient") << OneCurve(fast) << 1e-9 << 1.0;
        TPlotCurve lone = CurveOf("", 257, 0, 1, [](double x) { return x; });
        lone.Samples[100].setY(1e6);
        QTest::newRow("a lone value, where the curve keeps it") << OneCurve(lone) << 0.0 << 1e6;
        TPlotCurve few = CurveOf("", 17, 0, 1, [](double x) { return x; });
        few.Samples[16].setY(1e6);
        few.LeavesOutliersOut = true;
        QTest::newRow("too few samples to tell") << OneCurve(few) << 0.0 << 1e6;
    }

    void wholeContentIsShown()
    {
        QFETCH(TPlotContent, content);
        QFETCH(double, low);
        QFETCH(double, high);
        const TPlotFit fit = FitContent(content);
        const std::vector<QPointF>& samples = content.Curves[0].Samples;
        QCOMPARE(fit.Ranges.X.From, samples.front().x());
        QCOMPARE(fit.Ranges.X.To, samples.back().x());
        QVERIFY(fit.Ranges.Y.From < low && high < fit.Ranges.Y.To);
        QVERIFY(fit.Outliers.empty());
        QVERIFY(!fit.Ranges.Y2);
    }

    // A lone runaway value at the end is left out and named; asked for
    // all values, it is shown.
    void aRunawayValueIsLeftOut()
    {
        const TPlotContent content = OneCurve(RunningAway());
        const TPlotFit fit = FitContent(content);
        QCOMPARE(fit.Outliers, (std::vector<TSampleRef>{{0, 256}}));
        QVERIFY(Within(fit.Ranges.Y, -3) && Within(fit.Ranges.Y, 3) && fit.Ranges.Y.From > -4);
        const TPlotFit all = FitContent(content, true);
        QVERIFY(all.Outliers.empty());
        QVERIFY(Within(all.Ranges.Y, -402420));
    }

    // Curves that may go right do where they would squeeze the others to
    // less than a fifth of the plot, and stay left where they would not.
    void aRightAxisOnlyWhereCurvesAreApart()
    {
        TPlotContent content;
        content.Curves.push_back(CurveOf("n", 257, 0, kHalfPi, [](double x) { return x; }));
        TPlotCurve near = CurveOf("dn/dx", 257, 0, kHalfPi, [](double x) { return 2 * std::cos(x); });
        near.Axis = TCurveAxis::RightIfApart;
        content.Curves.push_back(near);
        TPlotFit fit = FitContent(content);
        QVERIFY(!fit.Ranges.Y2);
        QCOMPARE(fit.OnRight, (std::vector<bool>{false, false}));
        QVERIFY(Within(fit.Ranges.Y, 2) && Within(fit.Ranges.Y, 0));

        TPlotCurve far = RunningAway();
        far.Axis = TCurveAxis::RightIfApart;
        for (QPointF& sample : far.Samples)
            sample.setY(sample.y() * 100);
        content.Curves.push_back(far);
        fit = FitContent(content);
        QVERIFY(fit.Ranges.Y2.has_value());
        QCOMPARE(fit.OnRight, (std::vector<bool>{false, true, true}));
        // The left axis shows n alone; the right one the derivatives, but
        // for the runaway value.
        QVERIFY(Within(fit.Ranges.Y, 0) && Within(fit.Ranges.Y, kHalfPi) && fit.Ranges.Y.To < 2);
        QVERIFY(Within(*fit.Ranges.Y2, -300) && Within(*fit.Ranges.Y2, 300) && fit.Ranges.Y2->From > -400);
        QCOMPARE(fit.Outliers, (std::vector<TSampleRef>{{2, 256}}));
    }

    // On a logarithmic axis the ranges are whole decades.
    void logarithmicRangesAreDecades()
    {
        TPlotContent content = OneCurve(CurveOf(
            "", 257, 1, 1e5, [](double n) { return 3e-11 * 1e5 / n; }, Qt::red));
        content.LogX = content.LogY = true;
        const TPlotFit fit = FitContent(content);
        QCOMPARE(fit.Ranges.X.From, 1.0);
        QCOMPARE(fit.Ranges.X.To, 1e5);
        QVERIFY(std::fabs(fit.Ranges.Y.From - 1e-11) < 1e-25 && std::fabs(fit.Ranges.Y.To - 1e-5) < 1e-19);
    }

    // The layout: the plot inside the area below the title and legend, the
    // ticks inside the ranges with their texts apart, a right axis right
    // of the plot, the legend saying which curves are drawn against it.
    void layoutKeepsItsPartsApart()
    {
        TPlotContent content;
        content.Title = "title";
        content.XTitle = "Координата x";
        content.YTitle = "n(x, t)";
        content.Y2Title = "d²n/dx²";
        content.Curves.push_back(CurveOf("n", 257, 0, kHalfPi, [](double x) { return x; }));
        TPlotCurve far = RunningAway();
        far.Axis = TCurveAxis::RightIfApart;
        for (QPointF& sample : far.Samples)
            sample.setY(sample.y() * 10);
        content.Curves.push_back(far);
        const TPlotFit fit = FitContent(content);
        const QRectF area(0, 0, 720, 480);
        const TPlotLayout layout = LayOutPlot(content, fit, fit.Ranges, area, Metrics());
        QVERIFY(area.contains(layout.Plot));
        QVERIFY(layout.Y2.has_value());
        QCOMPARE(layout.YTitle, std::string("n(x, t)"));
        QCOMPARE(layout.Legend.size(), std::size_t(2));
        QCOMPARE(layout.Legend[1].Text, std::string("d2 (правая ось)"));
        for (const TLegendEntry& entry : layout.Legend)
            QVERIFY(area.contains(entry.Box) && entry.Box.bottom() < layout.Plot.top());
        for (const TAxisLayout* axis : {&layout.X, &layout.Y, &*layout.Y2}) {
            QVERIFY(axis->Ticks.size() >= 3);
            for (const TTick& tick : axis->Ticks)
                QVERIFY(Within(axis->Range, tick.Value));
        }
        // The x ticks' texts do not touch.
        const QFontMetricsF metrics = Metrics();
        for (std::size_t k = 1; k < layout.X.Ticks.size(); ++k) {
            const qreal gap = layout.X.Pixel(layout.X.Ticks[k].Value) - layout.X.Pixel(layout.X.Ticks[k - 1].Value);
            QVERIFY(gap > metrics.horizontalAdvance(QString::fromStdString(layout.X.Ticks[k].Text)));
        }
        // A value's pixel and back.
        const QPointF value(0.5, 1.25);
        const QPointF back = layout.Unmap(layout.Map(value));
        QVERIFY(std::fabs(back.x() - value.x()) < 1e-12 && std::fabs(back.y() - value.y()) < 1e-12);
        QCOMPARE(layout.Map(1, QPointF(0.5, -10)).y(), layout.Y2->Pixel(-10));

        // Joined on one axis, the left title names both.
        content.Curves.pop_back();
        content.Curves.push_back(CurveOf("d2", 257, 0, kHalfPi, [](double x) { return -x; }));
        content.Curves.back().Axis = TCurveAxis::RightIfApart;
        const TPlotFit joined = FitContent(content);
        const TPlotLayout one = LayOutPlot(content, joined, joined.Ranges, area, Metrics());
        QVERIFY(!one.Y2);
        QCOMPARE(one.YTitle, std::string("n(x, t), d²n/dx²"));
        QCOMPARE(one.Legend[1].Text, std::string("d2"));
    }

    // A map's colour bar right of the plot, its ticks on the scale; at its
    // smallest the plot leaves its axis titles their length.
    void colourBarAndSmallestSize()
    {
        const TPlotContent map = MapOf(65, 65);
        const TPlotFit fit = FitContent(map);
        QCOMPARE(fit.Ranges.X.From, 0.0);
        QCOMPARE(fit.Ranges.Y.To, 2.0);
        const TPlotLayout layout = LayOutPlot(map, fit, fit.Ranges, QRectF(0, 0, 720, 480), Metrics());
        QVERIFY(layout.ColourBar.has_value());
        QVERIFY(layout.ColourBar->Bar.left() > layout.Plot.right());
        QVERIFY(layout.ColourBar->NoValue.top() > layout.ColourBar->Bar.bottom());
        for (const TTick& tick : layout.ColourBar->Axis.Ticks)
            QVERIFY(Within(map.Raster->Scale, tick.Value));

        TPlotContent curves = OneCurve(CurveOf("n", 257, 0, 1, [](double x) { return x; }));
        curves.XTitle = std::string(60, 'x');
        curves.YTitle = std::string(50, 'y');
        const TPlotFit curveFit = FitContent(curves);
        const QSize smallest = SmallestPlotSize(curves, curveFit, Metrics());
        const TPlotLayout small = LayOutPlot(curves, curveFit, curveFit.Ranges, QRectF(QPointF(), smallest), Metrics());
        QVERIFY(small.Plot.width() >= Metrics().horizontalAdvance(QString::fromStdString(curves.XTitle)));
        QVERIFY(small.Plot.height() >= Metrics().horizontalAdvance(QString::fromStdString(curves.YTitle)));
    }
};

RDCALC_CHART_TEST_MAIN(TChartFitTest)
#include "chartfit_test.moc"
