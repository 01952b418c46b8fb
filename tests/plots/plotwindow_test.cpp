// The plot window on real widgets: its points are the evaluators' to the
// bit, its status line says what the compute command would (without a
// box), a new request and closing the window cancel the computation, a
// coarse curve comes first, the point under the mouse shows the result
// fields' texts, the rubber band zooms, and the files it writes hold the
// view (the CSV the rows of the command's points, as rdcalc-cli writes
// them) or nothing at all.

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

#include "command/evaluation.h"
#include "command/pointrow.h"
#include "command/resulttexts.h"
#include "command/spacing.h"
#include "commandrun.h"
#include "foundation/failuretext.h"
#include "foundation/numericenvironment.h"
#include "modalboxes.h"
#include "numbertext/decimalseparator.h"
#include "numbertext/numbertext.h"
#include "plotwindowfixture.h"
#include "childprocess.h"
#include "pointbits.h"
#include "qtestmain.h"
#include "ui/chart/plotcanvas.h"
#include "ui/plots/plotcsv.h"
#include "ui/plots/plotexport.h"
#include "ui/plots/plottexts.h"
#include "ui/plots/plotwindow.h"
#include "ui/plots/windowplacement.h"
#include "watchdog.h"

using namespace rdcalc;
using namespace rdcalc::test;

Q_DECLARE_METATYPE(rdcalc::TEntryTexts)
Q_DECLARE_METATYPE(rdcalc::TPlotView)
Q_DECLARE_METATYPE(rdcalc::TExportFormat)
Q_DECLARE_METATYPE(Qt::KeyboardModifier)

namespace {

using namespace std::chrono_literals;

const TEntryTexts kDefault = {"1", "100000", "1", "1"};
const TEntryTexts kLongRun = {"1", "2147483647", "1", "1"};

const TPointSet kAllPointSets[] = {TPointSet::Profile, TPointSet::SteadyState, TPointSet::Evolution,
                                   TPointSet::Convergence, TPointSet::SteadyValue};

// Each point of the point set evaluated on its own, as the compute command does.
std::vector<TPoint> SeparatePoints(const TPlotRequest& request, TPointSet set)
{
    std::vector<TPoint> points;
    for (int j = 0; j < request.GridSize(set); ++j)
        points.push_back(EvaluatePoint(request.PointParams(set, j)));
    return points;
}

// The view's points as the evaluators give them, in rdcalc-cli's rows.
std::string ExpectedCsv(const TPlotRequest& request, TPlotView view)
{
    std::vector<TPoint> points, steady;
    TProblemParams atInfinity = request.Params;
    atInfinity.T = kSteadyStateT;
    switch (view) {
    case TPlotView::Profile:
        points = EvaluateSweep(request.Params, TSweepVariable::X, request.ProfileX);
        steady = EvaluateSweep(atInfinity, TSweepVariable::X, request.ProfileX);
        break;
    case TPlotView::Evolution:
        points = EvaluateSweep(request.Params, TSweepVariable::T, request.EvolutionT);
        steady = {EvaluatePoint(atInfinity)};
        break;
    case TPlotView::Convergence: points = EvaluateConvergence(request.Params, request.TermCounts); break;
    case TPlotView::Map: points = EvaluateGrid(request.Params, request.MapX, request.MapT); break;
    case TPlotView::Accuracy: break;  // the accuracy's tests have its table
    }
    // The steady state's relative residual is not defined (dn/dt is 0): no fault.
    for (const TPoint& point : steady) {
        points.push_back(point);
        points.back().Failure.reset();
    }
    std::string csv = CsvHeader();
    for (const TPoint& point : points)
        csv += CsvRow(RowCells(point, TNumberForm::Shortest));
    return csv;
}

double Span(TAxisRange range)
{
    return range.To - range.From;
}

bool Near(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max({std::fabs(a), std::fabs(b), 1.0});
}

// Turns the mouse's wheel over the widget by so many eighths of a degree.
void Wheel(QWidget* widget, QPointF at, int angle)
{
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

void WriteOld(const QString& path)
{
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
}

// A file system of two pages (8 KiB) mounted on a folder for as long as it
// lives: a file of a few bytes takes one page, and a file of more than 4 KiB
// beside it finds the disk full. Mounting needs root.
class TSmallFileSystem {
public:
    explicit TSmallFileSystem(const QString& folder) : folder_(QFile::encodeName(folder))
    {
        if (geteuid() != 0)
            why_ = "mounting a file system needs root";
        else if (::mount("tmpfs", folder_.constData(), "tmpfs", 0, "size=8k,mode=0755") != 0)
            why_ = QString("mount: ") + std::strerror(errno);
        else
            mounted_ = true;
    }
    ~TSmallFileSystem()
    {
        if (mounted_)
            ::umount2(folder_.constData(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }
    const QString& Why() const { return why_; }

private:
    QByteArray folder_;
    bool mounted_ = false;
    QString why_;
};

}  // namespace

class TPlotWindowTest : public QObject, TPlotWindowFixture {
    Q_OBJECT

    // The profile of the default inputs, drawn and shown.
    TPlotCanvas* ShownProfile()
    {
        if (!Draw(kDefault))
            qFatal("the default plots were not computed");
        window_->ShowView(TPlotView::Profile);
        Settle();
        return window_->Canvas(TPlotView::Profile);
    }

private slots:
    void init() { QVERIFY(OpenWindow()); }

    void cleanup() { window_.reset(); }

    void titleAndGrids()
    {
        QVERIFY(window_->windowTitle().startsWith("Графики"));
        QVERIFY(Draw(kDefault));
        QCOMPARE(window_->windowTitle(), QString("Графики — D = 1, членов ряда 100000, x = 1, t = 1"));
        const TPlotRequest& request = window_->Data()->Request();
        // The points rdcalc-cli's sweeps and convergence take.
        QCOMPARE(request.ProfileX, EvenlySpaced(0, 1.5707963267948966, 257));
        // The steady state at every x of the profile.
        QCOMPARE(request.GridSize(TPointSet::SteadyState), 257);
        for (int k = 0; k < 257; ++k) {
            QCOMPARE(request.PointParams(TPointSet::SteadyState, k).X, request.ProfileX[std::size_t(k)]);
            QCOMPARE(request.PointParams(TPointSet::SteadyState, k).T, kSteadyStateT);
        }
        QCOMPARE(request.EvolutionT, EvenlySpaced(0, 2.5, 257));  // 5 / (D + 1)
        // The map over the profile's x and the evolution's t.
        QCOMPARE(request.MapX, EvenlySpaced(0, 1.5707963267948966, 65));
        QCOMPARE(request.MapT, EvenlySpaced(0, 2.5, 65));
        QCOMPARE(request.TermCounts, LogSpacedTermCounts(100000, 257));
        QCOMPARE(request.TermCounts.front(), 1);
        QCOMPARE(request.TermCounts.back(), 100000);
        QVERIFY(request.HasSteadyState);
    }

    // Every point of every view, and every value drawn, has the bits of
    // the point evaluated on its own; the views are complete (the
    // convergence's own points: its records come once they are wanted) and
    // no run was cancelled.
    void pointsAreTheEvaluatorsBits_data()
    {
        QTest::addColumn<TEntryTexts>("texts");
        QTest::newRow("default") << kDefault;
        QTest::newRow("x = 0: no relative residual") << TEntryTexts{"1", "30000", "0", "0,5"};
        QTest::newRow("D = -0,5: overflow past t = 0") << TEntryTexts{"-0,5", "30000", "1", "1"};
        QTest::newRow("D = -1: a rate of 0") << TEntryTexts{"-1", "100", "1", "1"};
        QTest::newRow("no terms: dn/dt is zero") << TEntryTexts{"1", "0", "1", "1"};
        QTest::newRow("x beyond pi/2") << TEntryTexts{"0,5", "30000", "2", "0,25"};
        QTest::newRow("huge D") << TEntryTexts{"1e300", "1000", "0,75", "1e-300"};
    }

    void pointsAreTheEvaluatorsBits()
    {
        QFETCH(TEntryTexts, texts);
        QVERIFY(Draw(texts));
        QCOMPARE(ends_, std::vector{TPlotComputation::TEnd::Done});
        const TPlotData& data = *window_->Data();
        QVERIFY(data.Complete(TPlotView::Profile));
        QVERIFY(data.Complete(TPlotView::Evolution));
        QVERIFY(CsvComplete(data, TPlotView::Convergence));

        for (const TPointSet set : kAllPointSets) {
            const std::vector<TPoint> expected = SeparatePoints(data.Request(), set);
            const std::vector<std::optional<TPoint>>& plotted = data.Points(set);
            QCOMPARE(plotted.size(), expected.size());
            for (std::size_t j = 0; j < expected.size(); ++j)
                QCOMPARE(QString::fromStdString(PointBits(*plotted[j])),
                         QString::fromStdString(PointBits(expected[j])));
        }

        // The values drawn: n of the profile, of the steady state and of the
        // evolution, dn/dx, and the residuals' magnitudes.
        window_->DerivativeBox->setChecked(true);
        const std::vector<TPlotCurve>& profile = window_->Canvas(TPlotView::Profile)->Content().Curves;
        const auto& profilePoints = data.Points(TPointSet::Profile);
        const auto& steadyPoints = data.Points(TPointSet::SteadyState);
        QCOMPARE(profile.size(), steadyPoints.empty() ? 3u : 4u);
        const std::vector<QPointF>& n = profile[0].Samples;
        const std::vector<QPointF>& nx = profile.back().Samples;
        for (std::size_t j = 0; j < profilePoints.size(); ++j) {
            const TPoint& p = *profilePoints[j];
            QCOMPARE(Bits(n[j].x()), Bits(p.Params.X));
            QCOMPARE(Bits(n[j].y()), Bits(p.Sums ? p.Sums->N : NAN));
            QCOMPARE(Bits(nx[j].y()), Bits(p.Sums ? p.Sums->Nx : NAN));
        }
        for (std::size_t k = 0; k < steadyPoints.size(); ++k) {
            const TPoint& s = *steadyPoints[k];
            QCOMPARE(Bits(profile[2].Samples[k].x()), Bits(s.Params.X));
            QCOMPARE(Bits(profile[2].Samples[k].y()), Bits(s.Sums ? s.Sums->N : NAN));
        }
        const std::vector<QPointF>& evolution = window_->Canvas(TPlotView::Evolution)->Content().Curves[0].Samples;
        for (std::size_t j = 0; j < evolution.size(); ++j) {
            const TPoint& p = *data.Points(TPointSet::Evolution)[j];
            QCOMPARE(Bits(evolution[j].x()), Bits(p.Params.T));
            QCOMPARE(Bits(evolution[j].y()), Bits(p.Sums ? p.Sums->N : NAN));
        }
        const std::vector<TPlotCurve>& convergence = window_->Canvas(TPlotView::Convergence)->Content().Curves;
        for (std::size_t k = 0; k < convergence[0].Samples.size(); ++k) {
            const TPoint& p = *data.Points(TPointSet::Convergence)[k];
            QCOMPARE(convergence[0].Samples[k].x(), double(p.Params.TermCount));
            QCOMPARE(Bits(convergence[0].Samples[k].y()),
                     Bits(p.Check ? static_cast<double>(std::fabs(p.Check->Residual)) : NAN));
            QCOMPARE(Bits(convergence[1].Samples[k].y()),
                     Bits(p.RelativeResidual ? static_cast<double>(std::fabs(*p.RelativeResidual)) : NAN));
        }
    }

    // The status line of each view: short remarks in Russian that name the
    // field or the curve and the cause, each on a line of its own in the
    // tool tip; no box shows.
    void statusLine_data()
    {
        QTest::addColumn<TEntryTexts>("texts");
        QTest::addColumn<TPlotView>("view");
        QTest::addColumn<QStringList>("remarks");
        const TPlotView views[] = {TPlotView::Profile, TPlotView::Evolution, TPlotView::Convergence};
        auto add = [](const char* name, const TEntryTexts& texts, TPlotView view, const QStringList& remarks) {
            QTest::newRow(qPrintable(QString("%1, view %2").arg(name).arg(int(view)))) << texts << view << remarks;
        };
        for (const TPlotView view : views) {
            add("x empty", {"1", "100000", "", ""}, view, {"Координата x: поле пустое."});
            add("terms 1,5", {"1", "1,5", "1", "1"}, view,
                {"Число членов ряда: «1,5» — не целое число от −2147483648 до 2147483647."});
            add("t not a number", {"1", "100000", "2", "x"}, view, {"Время t: «x» — не число."});
            add("D beyond the doubles", {"1e400", "100000", "1", "1"}, view,
                {"Коэффициент D: «1e400» — слишком большое по модулю число."});
            add("long text", {"1", "100000", "1", "1234567890123456789012345678901234567890x"}, view,
                {"Время t: «1234567890123456789012…4567890x» — не число."});
            add("default", kDefault, view, {"Готово."});
        }
        const QString beyond = "Координата x = 2 вне отрезка 0 ≤ x ≤ π/2: ряд вычислен за границей области.";
        add("x beyond pi/2", {"1", "1000", "2", "1"}, TPlotView::Profile, {"Готово."});
        add("x beyond pi/2", {"1", "1000", "2", "1"}, TPlotView::Evolution, {beyond});
        add("x beyond pi/2", {"1", "1000", "2", "1"}, TPlotView::Convergence, {beyond});
        add("x = 0", {"1", "1000", "0", "1"}, TPlotView::Convergence,
            {"Относительная погрешность вычисляется только при x > 0."});
        add("D < 0, no fault", {"-0,001", "10", "1", "1"}, TPlotView::Profile,
            {"При D < 0 члены ряда растут со временем: установившегося состояния нет."});
        add("D < 0, no fault", {"-0,001", "10", "1", "1"}, TPlotView::Evolution, {"Готово."});
        add("no terms", {"1", "0", "1", "1"}, TPlotView::Convergence,
            {"Число членов ряда меньше 1: логарифмическую шкалу не построить.",
             "|относительная погрешность|: нет значения в 1 из 1 точки — деление на ноль."});
        const TEntryTexts growing = {"-1", "100", "1", "1"};
        const QString zeroRate = "При D = −1 первый член ряда делится на D + 1 = 0.";
        add("D = -1", growing, TPlotView::Profile,
            {"При D < 0 члены ряда растут со временем: установившегося состояния нет.", zeroRate,
             "n(x, t), t = 1: нет значения в 257 из 257 точек — деление на ноль."});
        add("D = -1", growing, TPlotView::Evolution,
            {zeroRate, "n(x, t), x = 1: нет значения в 257 из 257 точек — деление на ноль."});
        add("D = -1", growing, TPlotView::Convergence,
            {zeroRate, "|погрешность|: нет значения в 88 из 88 точек — деление на ноль.",
             "|относительная погрешность|: нет значения в 88 из 88 точек — деление на ноль."});
    }

    void statusLine()
    {
        QFETCH(TEntryTexts, texts);
        QFETCH(TPlotView, view);
        QFETCH(QStringList, remarks);
        TModalBoxes boxes;
        window_->ShowView(view);
        QVERIFY(Draw(texts));
        QCOMPARE(window_->StatusText(), remarks.join(' '));
        QCOMPARE(window_->StatusToolTip(), remarks.join('\n'));
        QVERIFY(boxes.Shown().empty());
        QVERIFY(window_->windowTitle().startsWith("Графики"));
    }

    void faultsLeaveGapsAndAreNamed()
    {
        QVERIFY(Draw({"-0,5", "30000", "1", "1"}));
        QCOMPARE(window_->StatusText(),
                 QString("При D < 0 члены ряда растут со временем: установившегося состояния нет. "
                         "n(x, t), t = 1: нет значения в 257 из 257 точек — переполнение."));
        window_->ShowView(TPlotView::Evolution);
        QCOMPARE(window_->StatusText(), QString("При D < 0 члены ряда растут со временем. "
                                                "n(x, t), x = 1: нет значения в 256 из 257 точек — переполнение."));
        // At t = 0 nothing has grown yet: the one value between the gaps.
        const std::vector<QPointF>& evolution = window_->Canvas(TPlotView::Evolution)->Content().Curves[0].Samples;
        QVERIFY(std::isfinite(evolution[0].y()));
        QVERIFY(std::all_of(evolution.begin() + 1, evolution.end(), [](QPointF s) { return std::isnan(s.y()); }));
    }

    // Values the series does not define are said as such, not as faults:
    // the steady state's relative residual (its dn/dt is 0) in its hover
    // text and its rows, and d²n/dx² at D = 0 where its curve is drawn.
    void undefinedValuesAreSaidAsSuch()
    {
        QVERIFY(Draw({"1", "3000", "1", "1"}));
        window_->ShowView(TPlotView::Profile);
        Settle();
        const QString steady = QString::fromStdString(SampleText(*window_->Data(), TPlotView::Profile, {}, {2, 40}));
        QVERIFY2(steady.contains("t → ∞\n") && steady.endsWith("\nотносительная погрешность не определена: dn/dt = 0"),
                 qPrintable(steady));
        QCOMPARE(window_->StatusText(), QString("Готово."));
        TPlotCanvas* canvas = window_->Canvas(TPlotView::Profile);
        QTest::mouseMove(canvas, canvas->PositionOf({2, 40})->toPoint());
        QTRY_COMPARE(QToolTip::text(), steady);

        auto secondDerivative = [this] { return window_->Canvas(TPlotView::Profile)->Content().Curves.back(); };
        window_->SecondDerivativeBox->setChecked(true);
        QCOMPARE(secondDerivative().Name, std::string("d²n/dx², t = 1"));
        QVERIFY(SampleText(*window_->Data(), TPlotView::Profile, {}, {0, 100}).find("не сходится") ==
                std::string::npos);

        QVERIFY(Draw({"0", "3000", "1", "1"}));
        QCOMPARE(secondDerivative().Name, std::string("d²n/dx², t = 1 (ряд не сходится при D = 0)"));
        QCOMPARE(window_->StatusText(), QString("d²n/dx²: при D = 0 ряд не сходится, кривая — частичная сумма."));
        const QString point = QString::fromStdString(SampleText(*window_->Data(), TPlotView::Profile, {}, {0, 100}));
        QVERIFY2(QRegularExpression("\nd2n/dx2 = [^\n]+ \\(ряд не сходится при D = 0\\)\n").match(point).hasMatch(),
                 qPrintable(point));
        window_->SecondDerivativeBox->setChecked(false);
        QCOMPARE(window_->StatusText(), QString("Готово."));
        // At t = 0 every term is 0: nothing to say.
        window_->SecondDerivativeBox->setChecked(true);
        QVERIFY(Draw({"0", "3000", "1", "0"}));
        QCOMPARE(secondDerivative().Name, std::string("d²n/dx², t = 0"));
    }

    // The evolution runs until the slowest term has decayed, or to the
    // entered t where that is later, and marks the value it tends to.
    void evolutionCoversTheEnteredTime()
    {
        QVERIFY(Draw({"1", "3000", "1", "10"}));
        const TPlotRequest& request = window_->Data()->Request();
        QCOMPARE(request.EvolutionT, EvenlySpaced(0, 10, 257));
        const TPlotContent& content = window_->Canvas(TPlotView::Evolution)->Content();
        QCOMPARE(content.Marks.size(), std::size_t(2));
        QCOMPARE(content.Marks[0].Horizontal, false);
        QCOMPARE(content.Marks[0].Value, 10.0);
        TProblemParams atInfinity = request.Params;
        atInfinity.T = kSteadyStateT;
        const double steady = EvaluatePoint(atInfinity).Sums->N;
        QCOMPARE(content.Marks[1].Horizontal, true);
        QCOMPARE(Bits(content.Marks[1].Value), Bits(steady));
        QCOMPARE(content.Marks[1].Text, "t → ∞: n = " + NumberText(steady));
        // The whole span is drawn, the mark within it.
        const TPlotCanvas* canvas = window_->Canvas(TPlotView::Evolution);
        QCOMPARE(canvas->XRange().To, 10.0);
        QVERIFY(canvas->YRange().From < steady && steady < canvas->YRange().To);

        // Where nothing tends to a steady value, there is no mark of one.
        QVERIFY(Draw({"-0,001", "10", "1", "0,5"}));
        QCOMPARE(window_->Data()->Request().EvolutionT.back(), 5 / (1 - 0.001));
        QCOMPARE(window_->Canvas(TPlotView::Evolution)->Content().Marks.size(), std::size_t(1));
    }

    // The window opens beside its owner where the screen has room, else
    // narrower on the side with more room where it can be that narrow (on
    // a laptop's 1366 x 768 the main window's results stay in view), else
    // over it on the side with more room, always within the screen's free
    // area.
    void placementBesideTheOwner_data()
    {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("placed");
        const QRect screen(0, 0, 1920, 1040);
        const QSize size(936, 690);
        QTest::newRow("right of it") << QRect(0, 0, 808, 578) << size << screen << QRect(QPoint(816, 0), size);
        QTest::newRow("left of it") << QRect(1100, 100, 808, 578) << size << screen << QRect(QPoint(156, 100), size);
        QTest::newRow("narrower, right of it")
            << QRect(500, 300, 808, 578) << size << screen << QRect(1316, 300, 604, 690);
        QTest::newRow("narrower, left of it") << QRect(700, 0, 808, 578) << size << screen << QRect(0, 0, 692, 690);
        QTest::newRow("a laptop's screen")
            << QRect(0, 0, 816, 606) << size << QRect(0, 0, 1366, 740) << QRect(824, 0, 542, 690);
        QTest::newRow("no room: over it, right")
            << QRect(200, 300, 808, 578) << size << QRect(0, 0, 1280, 1024) << QRect(QPoint(344, 300), size);
        QTest::newRow("no room: over it, left")
            << QRect(300, 0, 808, 578) << size << QRect(0, 0, 1280, 1024) << QRect(QPoint(0, 0), size);
        QTest::newRow("level with it, up to the bottom")
            << QRect(0, 800, 808, 578) << size << screen << QRect(QPoint(816, 350), size);
        QTest::newRow("a small screen") << QRect(0, 0, 808, 578) << size << QRect(0, 0, 800, 600)
                                        << QRect(0, 0, 800, 600);
        QTest::newRow("the second screen")
            << QRect(1920, 0, 808, 578) << size << QRect(1920, 0, 1280, 1024) << QRect(QPoint(2264, 0), size);
    }

    void placementBesideTheOwner()
    {
        QFETCH(QRect, owner);
        QFETCH(QSize, size);
        QFETCH(QRect, available);
        QFETCH(QRect, placed);
        QCOMPARE(FrameBeside(owner, size, QSize(480, 400), available, 8), placed);
    }

    void opensWithinTheScreen()
    {
        QWidget owner;
        owner.setGeometry(20, 20, 300, 200);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        TPlotWindow plots(&owner);
        plots.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plots));
        const QRect available = owner.screen()->availableGeometry();
        QVERIFY2(available.contains(plots.frameGeometry()), qPrintable(QString("%1 %2 %3 %4")
                                                                           .arg(plots.frameGeometry().x())
                                                                           .arg(plots.frameGeometry().y())
                                                                           .arg(plots.frameGeometry().width())
                                                                           .arg(plots.frameGeometry().height())));
    }

    // At its smallest the window leaves each plot room for its axis titles.
    void smallestWindowCutsNoAxisTitle()
    {
        window_->DerivativeBox->setChecked(true);
        window_->SecondDerivativeBox->setChecked(true);
        QVERIFY(Draw(kDefault));
        window_->resize(1, 1);
        Settle();
        QVERIFY(window_->width() < 920 && window_->height() < 660);
        for (const TPlotView view : {TPlotView::Profile, TPlotView::Evolution, TPlotView::Convergence}) {
            window_->ShowView(view);
            Settle();
            const TPlotCanvas* canvas = window_->Canvas(view);
            const QFontMetricsF metrics(canvas->font(), const_cast<TPlotCanvas*>(canvas));
            const QRectF plot = canvas->Layout().Plot;
            const TPlotContent& content = canvas->Content();
            QVERIFY2(plot.width() >= metrics.horizontalAdvance(QString::fromStdString(content.XTitle)) &&
                         plot.height() >= metrics.horizontalAdvance(QString::fromStdString(canvas->Layout().YTitle)),
                     qPrintable(QString("view %1: %2 x %3").arg(int(view)).arg(plot.width()).arg(plot.height())));
        }
    }

    // The coarse points of each view come before the rest.
    void coarseCurveFirst()
    {
        window_->Refresh({"1", "300000", "1", "1"});
        TPlotCanvas* profile = window_->Canvas(TPlotView::Profile);
        QVERIFY(QTest::qWaitFor([&] { return !profile->Content().Curves[0].Samples.empty(); }, kComputeBound));
        const std::vector<QPointF> coarse = profile->Content().Curves[0].Samples;
        QCOMPARE(coarse.size(), std::size_t(17));
        QCOMPARE(coarse.front().x(), 0.0);
        QCOMPARE(coarse.back().x(), 1.5707963267948966);
        QVERIFY(window_->Computing());
        QVERIFY(Computed());
        QCOMPARE(profile->Content().Curves[0].Samples.size(), std::size_t(257));
        QCOMPARE(profile->Content().Curves[0].Samples[16], coarse[1]);
    }

    void closingCancels()
    {
        window_->Refresh(kLongRun);
        QVERIFY(window_->Computing());
        QCOMPARE(window_->StatusText(), QString("Вычисление…"));
        {
            TWatchdog bound(std::chrono::milliseconds(kComputeBound), "closing the plot window");
            QVERIFY(window_->close());
        }
        QCOMPARE(ends_, std::vector{TPlotComputation::TEnd::Cancelled});
        QVERIFY(!window_->Computing());
        QVERIFY(window_->StatusText() != "Вычисление…");
    }

    void newRequestCancelsTheRunningOne()
    {
        window_->Refresh(kLongRun);
        {
            TWatchdog bound(std::chrono::milliseconds(kComputeBound), "a new request");
            window_->Refresh(kDefault);
        }
        QCOMPARE(ends_, std::vector{TPlotComputation::TEnd::Cancelled});
        QVERIFY(Computed());
        QCOMPARE(ends_, (std::vector{TPlotComputation::TEnd::Cancelled, TPlotComputation::TEnd::Done}));
        QCOMPARE(window_->Data()->Request().Params.TermCount, 100000);
        // Nothing of the cancelled run was taken.
        const TPoint& first = *window_->Data()->Points(TPointSet::Profile)[1];
        QCOMPARE(QString::fromStdString(PointBits(first)),
                 QString::fromStdString(
                     PointBits(EvaluatePoint(window_->Data()->Request().PointParams(TPointSet::Profile, 1)))));
    }

    // Inputs of the same values as those drawn, or being drawn, compute
    // nothing and keep the zoom; a run that was cancelled runs again.
    void unchangedInputsRecomputeNothing()
    {
        QVERIFY(Draw(kDefault));
        window_->ShowView(TPlotView::Profile);
        Settle();
        TPlotCanvas* canvas = window_->Canvas(TPlotView::Profile);
        canvas->ZoomTo(canvas->PositionOf({0, 32})->toPoint(), canvas->PositionOf({0, 96})->toPoint());
        const TAxisRange zoomed = canvas->XRange();
        const TPlotData* data = window_->Data();

        window_->Refresh({"1,0", "100000", "1", "1e0"});
        QVERIFY(!window_->Computing());
        QCOMPARE(window_->Data(), data);
        QVERIFY(canvas->Zoomed());
        QCOMPARE(canvas->XRange().From, zoomed.From);
        QCOMPARE(canvas->XRange().To, zoomed.To);
        QCOMPARE(ends_, std::vector{TPlotComputation::TEnd::Done});

        window_->Refresh(kLongRun);
        window_->Refresh(kLongRun);
        QCOMPARE(ends_, std::vector{TPlotComputation::TEnd::Done});
        QVERIFY(window_->close());
        QCOMPARE(ends_, (std::vector{TPlotComputation::TEnd::Done, TPlotComputation::TEnd::Cancelled}));
        window_->show();
        window_->Refresh(kLongRun);
        QVERIFY(window_->Computing());
    }

    // The point under the mouse: which point of the grid it is, its inputs
    // and the texts of the result fields for it, with the current separator.
    void hoverShowsTheResultTexts_data()
    {
        QTest::addColumn<TPlotView>("view");
        QTest::addColumn<int>("sample");
        QTest::addColumn<QChar>("separator");
        QTest::newRow("profile, comma") << TPlotView::Profile << 100 << QChar(',');
        QTest::newRow("evolution, full stop") << TPlotView::Evolution << 40 << QChar('.');
        QTest::newRow("convergence") << TPlotView::Convergence << 150 << QChar(',');
    }

    void hoverShowsTheResultTexts()
    {
        QFETCH(TPlotView, view);
        QFETCH(int, sample);
        QFETCH(QChar, separator);
        SetDecimalSeparator(separator.unicode());
        QVERIFY(Draw(kDefault));
        window_->ShowView(view);
        Settle();
        TPlotCanvas* canvas = window_->Canvas(view);
        const TSampleRef ref{0, sample};
        const std::optional<QPointF> at = canvas->PositionOf(ref);
        QVERIFY(at.has_value());
        QTest::mouseMove(canvas, at->toPoint());
        QTRY_VERIFY(canvas->Hovered().has_value());
        QCOMPARE(*canvas->Hovered(), ref);

        const TPointSet set = view == TPlotView::Profile     ? TPointSet::Profile
                              : view == TPlotView::Evolution ? TPointSet::Evolution
                                                             : TPointSet::Convergence;
        const TPoint point = EvaluatePoint(window_->Data()->Request().PointParams(set, sample));
        const std::array labels = {
            "n(x, t) = ", "dn/dt = ", "dn/dx = ", "d2n/dx2 = ", "D*d2n/dx2-n+2*sin(x)*cos(3*x) = ", "", ""};
        // Which point of the grid it is: its values are the grid point's, not the pointer's.
        QStringList lines = {
            QString("Точка сетки № %1 из %2:").arg(sample + 1).arg(window_->Data()->Request().GridSize(set))};
        if (view == TPlotView::Convergence)
            lines << QString("членов ряда: %1").arg(point.Params.TermCount);
        lines << QString::fromStdString("x = " + NumberText(point.Params.X))
              << QString::fromStdString("t = " + NumberText(point.Params.T));
        for (const TResultField field : kResultFields)
            lines << QString::fromStdString(labels[static_cast<int>(field)] + *ResultText(point, field));
        QTRY_COMPARE(QToolTip::text(), lines.join('\n'));
        QVERIFY(QToolTip::text().contains(separator));
    }

    // A rubber band drawn with Shift (or Ctrl) zooms into its rectangle; a
    // double-click and the button show the whole plot again; a new request
    // starts unzoomed.
    void zoomAndReset_data()
    {
        QTest::addColumn<Qt::KeyboardModifier>("modifier");
        QTest::newRow("Shift") << Qt::ShiftModifier;
        QTest::newRow("Ctrl") << Qt::ControlModifier;
    }

    void zoomAndReset()
    {
        QFETCH(Qt::KeyboardModifier, modifier);
        QVERIFY(Draw(kDefault));
        window_->ShowView(TPlotView::Profile);
        Settle();
        TPlotCanvas* canvas = window_->Canvas(TPlotView::Profile);
        const QPointF a = *canvas->PositionOf({0, 32}), b = *canvas->PositionOf({0, 96});
        const TAxisRange whole = canvas->XRange();
        QTest::mousePress(canvas, Qt::LeftButton, modifier, QPoint(int(a.x()), int(a.y()) - 30));
        QTest::mouseMove(canvas, QPoint(int(b.x()), int(b.y()) + 30));
        QTest::mouseRelease(canvas, Qt::LeftButton, modifier, QPoint(int(b.x()), int(b.y()) + 30));
        QVERIFY(canvas->Zoomed());
        const TAxisRange zoomed = canvas->XRange();
        const double x32 = window_->Data()->Request().ProfileX[32], x96 = window_->Data()->Request().ProfileX[96];
        QVERIFY2(std::fabs(zoomed.From - x32) < 0.01 && std::fabs(zoomed.To - x96) < 0.01,
                 qPrintable(QString("%1 %2").arg(zoomed.From).arg(zoomed.To)));
        // The points inside are there to hover, those outside are not drawn.
        QVERIFY(canvas->PositionOf({0, 64}).has_value());
        QVERIFY(!canvas->PositionOf({0, 200}).has_value());

        QTest::mouseDClick(canvas, Qt::LeftButton, {}, canvas->rect().center());
        QVERIFY(!canvas->Zoomed());
        QCOMPARE(canvas->XRange().From, whole.From);
        QCOMPARE(canvas->XRange().To, whole.To);

        canvas->ZoomTo(a.toPoint(), b.toPoint());
        QTest::mouseClick(window_->ResetZoomButton, Qt::LeftButton);
        QVERIFY(!canvas->Zoomed());
        canvas->ZoomTo(a.toPoint(), b.toPoint());
        QVERIFY(Draw({"1", "1000", "1", "1"}));
        QVERIFY(!canvas->Zoomed());
    }

    // The wheel zooms about the pointer, which stays on the same values;
    // over an axis it zooms along that axis alone.
    void wheelZoomsAboutThePointer()
    {
        TPlotCanvas* canvas = ShownProfile();
        const QPointF at = *canvas->PositionOf({0, 100});
        const QPointF value = canvas->Layout().Unmap(at);
        const TPlotRanges before{canvas->XRange(), canvas->YRange()};
        Wheel(canvas, at, 120);
        QVERIFY(canvas->Zoomed());
        QVERIFY(Near(Span(canvas->XRange()), Span(before.X) / 1.25) &&
                Near(Span(canvas->YRange()), Span(before.Y) / 1.25));
        const QPointF still = canvas->Layout().Unmap(at);
        QVERIFY(Near(still.x(), value.x()) && Near(still.y(), value.y()));
        Wheel(canvas, at, -120);
        QVERIFY(Near(canvas->XRange().From, before.X.From) && Near(canvas->YRange().To, before.Y.To));

        // Below the plot, over the x axis: x alone.
        const QRectF plot = canvas->Layout().Plot;
        const TAxisRange y = canvas->YRange();
        Wheel(canvas, QPointF(plot.center().x(), plot.bottom() + 10), 240);
        QVERIFY(Near(Span(canvas->XRange()), Span(before.X) / 1.25 / 1.25));
        QCOMPARE(canvas->YRange().From, y.From);
        QCOMPARE(canvas->YRange().To, y.To);

        // On a logarithmic axis, in decades.
        window_->ShowView(TPlotView::Convergence);
        Settle();
        TPlotCanvas* convergence = window_->Canvas(TPlotView::Convergence);
        const TAxisRange decades = convergence->XRange();
        Wheel(convergence, convergence->Layout().Plot.center(), 120);
        QVERIFY(Near(std::log10(convergence->XRange().To) - std::log10(convergence->XRange().From),
                     (std::log10(decades.To) - std::log10(decades.From)) / 1.25));
    }

    // However far the wheel turns or the arrows move, what is shown stays
    // a range the axes can show: finite, open, within the positive doubles
    // on a logarithmic axis.
    void zoomAndMoveStopAtTheirEnds()
    {
        ShownProfile();
        for (const TPlotView view : {TPlotView::Profile, TPlotView::Convergence}) {
            window_->ShowView(view);
            Settle();
            TPlotCanvas* canvas = window_->Canvas(view);
            const QPointF at = canvas->Layout().Plot.center();
            auto showable = [canvas] {
                const TAxisRange x = canvas->XRange(), y = canvas->YRange();
                const bool log = canvas->Content().LogX;
                return std::isfinite(x.From) && std::isfinite(x.To) && x.From < x.To && std::isfinite(y.From) &&
                       std::isfinite(y.To) && y.From < y.To && (!log || (x.From > 0 && y.From > 0));
            };
            for (int notch = 0; notch < 400; ++notch)
                Wheel(canvas, at, 120);
            QVERIFY(showable());
            QVERIFY(!canvas->Layout().X.Ticks.empty() && !canvas->Layout().Y.Ticks.empty());
            for (int notch = 0; notch < 8000; ++notch)
                Wheel(canvas, at, -120);
            QVERIFY(showable());
            canvas->setFocus();
            for (int step = 0; step < 8000; ++step)
                QTest::keyClick(canvas, Qt::Key_Left);
            QVERIFY(showable());
        }
    }

    // A drag moves the plot with the mouse: the values under the pointer
    // follow it.
    void dragMovesThePlot()
    {
        TPlotCanvas* canvas = ShownProfile();
        const QPoint from = canvas->PositionOf({0, 100})->toPoint(), to = from + QPoint(120, 60);
        const QPointF value = canvas->Layout().Unmap(from);
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas, from + QPoint(40, 20));
        QTest::mouseMove(canvas, to);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
        const QPointF moved = canvas->Layout().Unmap(to);
        QVERIFY(Near(moved.x(), value.x()) && Near(moved.y(), value.y()));
        // One drag, one step back.
        QVERIFY(canvas->CanGoBack());
        canvas->GoBack();
        QVERIFY(!canvas->Zoomed() && !canvas->CanGoBack());
    }

    // What was shown, back and forward: by the buttons, Alt+Left and
    // Alt+Right; a run of like changes (the wheel at one place, one drag,
    // the arrows one after another) is one step, and a new change forgets
    // the way forward.
    void zoomHistoryGoesBackAndForward()
    {
        TPlotCanvas* canvas = ShownProfile();
        QVERIFY(!window_->BackButton->isEnabled() && !window_->ForwardButton->isEnabled());
        const QPointF at = canvas->Layout().Plot.center();
        auto shown = [canvas] { return std::make_pair(canvas->XRange().From, canvas->YRange().To); };
        Wheel(canvas, at, 120);
        Wheel(canvas, at, 120);
        const auto wheeled = shown();
        canvas->setFocus();
        QTest::keyClick(canvas, Qt::Key_Right);
        QTest::keyClick(canvas, Qt::Key_Right);
        const auto moved = shown();
        QTest::keyClick(canvas, Qt::Key_Plus);
        const auto zoomed = shown();
        QVERIFY(window_->BackButton->isEnabled() && !window_->ForwardButton->isEnabled());

        QTest::mouseClick(window_->BackButton, Qt::LeftButton);
        QCOMPARE(shown(), moved);
        QTest::keyClick(window_.get(), Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(shown(), wheeled);
        QTest::keyClick(window_.get(), Qt::Key_Left, Qt::AltModifier);
        QVERIFY(!canvas->Zoomed());
        QVERIFY(!window_->BackButton->isEnabled() && window_->ForwardButton->isEnabled());
        QTest::keyClick(window_.get(), Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(shown(), wheeled);
        QTest::mouseClick(window_->ForwardButton, Qt::LeftButton);
        QCOMPARE(shown(), moved);
        QTest::mouseClick(window_->ForwardButton, Qt::LeftButton);
        QCOMPARE(shown(), zoomed);
        QTest::mouseClick(window_->BackButton, Qt::LeftButton);
        QCOMPARE(shown(), moved);

        QTest::keyClick(canvas, Qt::Key_Home);
        QVERIFY(!canvas->Zoomed());
        QVERIFY(!window_->ForwardButton->isEnabled());
        QTest::mouseClick(window_->BackButton, Qt::LeftButton);
        QCOMPARE(shown(), moved);
    }

    // The plot and its controls from the keyboard: Tab reaches the plot,
    // whose arrows move it by a tenth, + and - zoom about its middle, Home
    // shows it whole; Tab goes on to the controls.
    void keyboardReachesAndMovesThePlot()
    {
        TPlotCanvas* canvas = ShownProfile();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTabBar* tabs = window_->findChild<QTabBar*>();
        tabs->setFocus();
        QTest::keyClick(tabs, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), canvas);

        const TPlotRanges whole{canvas->XRange(), canvas->YRange()};
        QTest::keyClick(canvas, Qt::Key_Right);
        QVERIFY(Near(canvas->XRange().From, whole.X.From + Span(whole.X) / 10));
        QTest::keyClick(canvas, Qt::Key_Up);
        QVERIFY(Near(canvas->YRange().From, whole.Y.From + Span(whole.Y) / 10));
        QTest::keyClick(canvas, Qt::Key_Minus);
        QVERIFY(Near(Span(canvas->XRange()), Span(whole.X) * 1.25));
        QTest::keyClick(canvas, Qt::Key_Plus);
        QVERIFY(Near(Span(canvas->XRange()), Span(whole.X)));
        QTest::keyClick(canvas, Qt::Key_Home);
        QVERIFY(!canvas->Zoomed());
        // Ctrl+Tab goes on to the next view.
        QTest::keyClick(canvas, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(window_->CurrentView(), TPlotView::Evolution);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window_->CurrentView(), TPlotView::Profile);
        canvas->setFocus();

        QTest::keyClick(canvas, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window_->DerivativeBox);
        QTest::keyClick(window_->DerivativeBox, Qt::Key_Space);
        QVERIFY(window_->DerivativeBox->isChecked());
        QVERIFY(!window_->Canvas(TPlotView::Profile)->Content().Curves.back().Name.rfind("dn/dx", 0));
    }

    // Ctrl+C puts the picture of the view shown on the clipboard.
    void copyPutsTheViewOnTheClipboard()
    {
        TPlotCanvas* canvas = ShownProfile();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(window_.get(), Qt::Key_C, Qt::ControlModifier);
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), canvas->size() * 2);
        QCOMPARE(copied.convertToFormat(QImage::Format_ARGB32),
                 ViewImage(*canvas, canvas->size()).convertToFormat(QImage::Format_ARGB32));
    }

    // Each view to each format: the file is complete, opens as what it
    // is, replaces a file that was there, and leaves nothing else behind;
    // the CSV holds the rows of the command's points.
    void exportRoundTrip_data()
    {
        QTest::addColumn<TPlotView>("view");
        QTest::addColumn<TExportFormat>("format");
        for (const TPlotView view : {TPlotView::Profile, TPlotView::Evolution, TPlotView::Convergence})
            for (const TExportFormat format :
                 {TExportFormat::Png, TExportFormat::Svg, TExportFormat::Pdf, TExportFormat::Csv})
                QTest::newRow(qPrintable(QString("view %1 %2").arg(int(view)).arg(ExportSuffix(format))))
                    << view << format;
    }

    void exportRoundTrip()
    {
        QFETCH(TPlotView, view);
        QFETCH(TExportFormat, format);
        QVERIFY(Draw({"1", "30000", "1", "1"}));
        QTemporaryDir folder;
        const QString path = folder.filePath(QString("plot.") + ExportSuffix(format));
        WriteOld(path);
        QVERIFY(QFile::setPermissions(
            path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        const QFileDevice::Permissions permissions = QFile::permissions(path);
        TModalBoxes boxes;
        QVERIFY(window_->Export(view, format, path));
        QVERIFY(boxes.Shown().empty());
        QCOMPARE(FilesIn(folder.path()), QStringList({QString("plot.") + ExportSuffix(format)}));
        QCOMPARE(QFile::permissions(path), permissions);

        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        switch (format) {
        case TExportFormat::Png: {
            QImage image;
            QVERIFY(image.loadFromData(bytes, "PNG"));
            // As large as the view on the screen, twice over.
            QCOMPARE(image.size(), window_->Canvas(window_->CurrentView())->size() * 2);
            break;
        }
        case TExportFormat::Svg: {
            QSvgRenderer svg(bytes);
            QVERIFY(svg.isValid());
            QCOMPARE(svg.viewBox(), QRect(QPoint(0, 0), window_->Canvas(window_->CurrentView())->size()));
            break;
        }
        case TExportFormat::Pdf: {
            QVERIFY(bytes.startsWith("%PDF-1."));
            QVERIFY(bytes.trimmed().endsWith("%%EOF"));
            // One page of the view's size, in points at the screen's resolution.
            const QRegularExpressionMatch box =
                QRegularExpression(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])").match(QString::fromLatin1(bytes));
            QVERIFY(box.hasMatch());
            const QSize size = window_->Canvas(window_->CurrentView())->size();
            const double pointsPerPixel = 72.0 / window_->Canvas(view)->logicalDpiX();
            QVERIFY2(std::fabs(box.captured(1).toDouble() - size.width() * pointsPerPixel) < 1 &&
                         std::fabs(box.captured(2).toDouble() - size.height() * pointsPerPixel) < 1,
                     qPrintable(box.captured(0)));
            break;
        }
        case TExportFormat::Csv: QCOMPARE(bytes.toStdString(), ExpectedCsv(window_->Data()->Request(), view)); break;
        }
    }

    // A disk that fills up while the file is written: no part of the file
    // is left, the file that was there stays, and the error box says so.
    void exportOntoAFullDisk_data()
    {
        QTest::addColumn<TExportFormat>("format");
        for (const TExportFormat format :
             {TExportFormat::Png, TExportFormat::Svg, TExportFormat::Pdf, TExportFormat::Csv})
            QTest::newRow(ExportSuffix(format)) << format;
    }

    void exportOntoAFullDisk()
    {
        QFETCH(TExportFormat, format);
        QTemporaryDir base;
        const QString folder = base.filePath("small");
        QVERIFY(QDir().mkdir(folder));
        TSmallFileSystem small(folder);
        if (!small.Mounted())
            QSKIP(qPrintable("no small file system to fill (" + small.Why() + ")"));
        QVERIFY(Draw(kDefault));
        // Written at the size of the view shown, as the window writes it.
        const QSize size = window_->Canvas(window_->CurrentView())->size();
        const std::string csv = "d,terms\n" + std::string(5000, '1') + "\n";
        QVERIFY2(ExportBytes(*window_->Canvas(TPlotView::Convergence), size, format, csv).size() > 4096,
                 "the file fits the disk");
        const QString name = QString("plot.") + ExportSuffix(format);
        const QString path = folder + "/" + name;
        WriteOld(path);

        TModalBoxes boxes;
        QVERIFY(!window_->Export(TPlotView::Convergence, format, path));
        QCOMPARE(boxes.Shown().size(), std::size_t(1));
        QCOMPARE(boxes.Shown()[0].icon, QMessageBox::Critical);
        QCOMPARE(QString(boxes.Shown()[0].text).remove('\n'),
                 "Не удалось записать файл «" + path + "»: на диске не хватает места.");
        QCOMPARE(FilesIn(folder), QStringList{name});
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
    }

    // The save dialog offers the view's name with the inputs it is drawn for.
    void exportOffersANameWithTheInputs()
    {
        QVERIFY(Draw({"1", "30000", "0,75", "0,5"}));
        window_->ShowView(TPlotView::Evolution);
        TModalBoxes boxes(PressEscape, [] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            return dialog ? QFileInfo(dialog->selectedFiles().value(0)).fileName() : QString("no save dialog");
        });
        QTest::mouseClick(window_->PdfButton, Qt::LeftButton);
        QCOMPARE(boxes.Shown().size(), std::size_t(1));
        QCOMPARE(boxes.Shown()[0].observed, QString("evolution_D=1_terms=30000_x=0,75.pdf"));

        const TPlotRequest& request = window_->Data()->Request();
        QCOMPARE(ViewFileName(request, TPlotView::Profile), std::string("profile_D=1_terms=30000_t=0,5"));
        QCOMPARE(ViewFileName(request, TPlotView::Convergence),
                 std::string("convergence_D=1_terms=30000_x=0,75_t=0,5"));
    }

    // The CSV files hold what rdcalc-cli writes for the same points.
    void csvIsWhatRdcalcCliWrites_data()
    {
        QTest::addColumn<TPlotView>("view");
        QTest::addColumn<QList<QStringList>>("runs");  // rdcalc-cli's arguments; their rows in turn
        // Of the last run's rows, those of the steady state at x > 0.
        QTest::addColumn<int>("steadyRows");
        const QStringList csv = {"--separator=,", "--format=csv"};
        const QString atInfinity = "1,7976931348623157e308";
        QTest::newRow("profile") << TPlotView::Profile
                                 << QList<QStringList>{csv + QStringList{"--sweep=x:0:1,5707963267948966:257", "--",
                                                                         "1", "30000", "-", "0,5"},
                                                       csv + QStringList{"--sweep=x:0:1,5707963267948966:257", "--",
                                                                         "1", "30000", "-", atInfinity}}
                                 << 256;
        QTest::newRow("evolution") << TPlotView::Evolution
                                   << QList<QStringList>{csv + QStringList{"--sweep=t:0:2,5:257", "--", "1", "30000",
                                                                           "0,75", "-"},
                                                         csv + QStringList{"--", "1", "30000", "0,75", atInfinity}}
                                   << 1;
        QTest::newRow("convergence") << TPlotView::Convergence
                                     << QList<QStringList>{csv + QStringList{"--convergence=257", "--", "1", "30000",
                                                                             "0,75", "0,5"}}
                                     << 0;
    }

    void csvIsWhatRdcalcCliWrites()
    {
        QFETCH(TPlotView, view);
        QFETCH(QList<QStringList>, runs);
        QFETCH(int, steadyRows);
        QVERIFY(Draw({"1", "30000", "0,75", "0,5"}));
        QTemporaryDir folder;
        const QString path = folder.filePath("plot.csv");
        QVERIFY(window_->Export(view, TExportFormat::Csv, path));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));

        QByteArray expected;
        for (const QStringList& arguments : runs) {
            std::vector<std::string> texts;
            for (const QString& argument : arguments)
                texts.push_back(argument.toStdString());
            const test::TChildRun cli = test::RunChild(RDCALC_CLI, texts, std::chrono::milliseconds(kComputeBound));
            // The steady state's rows fail in rdcalc-cli (see below), which says so in its exit code.
            QVERIFY2(cli.Finished, cli.Err.c_str());
            QByteArray rows = QByteArray::fromStdString(cli.Out);
            if (!expected.isEmpty())
                rows = rows.mid(rows.indexOf('\n') + 1);  // one header
            expected += rows;
        }
        // The steady state's relative residual is not defined: an empty
        // cell, where rdcalc-cli names the fault of t's value.
        QCOMPARE(expected.count(",Floating point division by zero.\n"), steadyRows);
        expected.replace(",Floating point division by zero.\n", ",\n");
        QCOMPARE(written.readAll(), expected);
    }

    // A folder that cannot take the file: the error box says which file
    // and why, and nothing is left there.
    void exportFailure_data()
    {
        QTest::addColumn<QString>("folder");  // under the temporary folder
        QTest::newRow("no such folder") << "missing";
        QTest::newRow("a file, not a folder") << "file";
        QTest::newRow("read-only folder") << "readonly";
    }

    void exportFailure()
    {
        QFETCH(QString, folder);
        QTemporaryDir base;
        QFile file(base.filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QDir(base.path()).mkdir("readonly"));
        QVERIFY(QFile::setPermissions(base.filePath("readonly"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        if (folder == "readonly" && geteuid() == 0)
            QSKIP("root may write anywhere");

        QVERIFY(Draw(kDefault));
        const QStringList before = FilesIn(base.path());
        const QString path = base.filePath(folder + "/plot.csv");
        TModalBoxes boxes;
        QVERIFY(!window_->Export(TPlotView::Convergence, TExportFormat::Csv, path));
        QCOMPARE(boxes.Shown().size(), std::size_t(1));
        const TShownBox& box = boxes.Shown()[0];
        QCOMPARE(box.icon, QMessageBox::Critical);
        // The box breaks its lines after blanks.
        const QString text = QString(box.text).remove('\n');
        QVERIFY2(text.startsWith("Не удалось записать файл «" + path + "»: ") && text.endsWith('.') &&
                     text.size() > path.size() + 30,
                 qPrintable(text));
        QCOMPARE(FilesIn(base.path()), before);
        if (folder == "readonly")
            QVERIFY(FilesIn(base.filePath("readonly")).isEmpty());
        QFile::setPermissions(base.filePath("readonly"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
};

RDCALC_QTEST_MAIN(TPlotWindowTest)
#include "plotwindow_test.moc"
