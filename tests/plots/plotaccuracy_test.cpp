// The plot window's accuracy: the table of the entered point holds the
// accuracy record's own figures (the tool's cells, with the program's
// separator and the result fields' exponent), every digit of its true
// values correct, and says in Russian why a value is missing; the
// convergence's error curves draw the records of the convergence's points;
// both are computed once the tab is shown (the convergence's records also
// once their curves are chosen); a new request and closing the window
// cancel the accuracy's computation, in either of its passes; the table is copied as tab-separated text and
// written as rdcalc-cli's CSV row with the accuracy columns, never as a
// picture.

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "bits.h"
#include "foundation/failures.h"
#include "command/accuracycells.h"
#include "command/evaluation.h"
#include "command/pointrow.h"
#include "command/resulttexts.h"
#include "modalboxes.h"
#include "numbertext/decimalseparator.h"
#include "numbertext/numbertext.h"
#include "pointbits.h"
#include "qtestmain.h"
#include "ui/plots/accuracypoints.h"
#include "ui/plots/accuracytable.h"
#include "ui/plots/accuracyview.h"
#include "ui/chart/plotcanvas.h"
#include "ui/plots/plotcsv.h"
#include "plotwindowfixture.h"
#include "ui/plots/plotexport.h"
#include "ui/plots/plotwindow.h"
#include "watchdog.h"

using namespace rdcalc;
using namespace rdcalc::test;

Q_DECLARE_METATYPE(rdcalc::TEntryTexts)

namespace {

const TEntryTexts kDefault = {"1", "100000", "1", "1"};
const TEntryTexts kLongRun = {"1", "2147483647", "1", "1"};
const QString kDash = "—";

constexpr int kErrorColumn = 4, kRoundingColumn = 8;  // of the tool's accuracy columns, n first

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// A figure of the tool's cells as the window writes it: "-1.05283e-11"
// becomes "-1,05283E-11" (with the separator ","); none is a dash.
QString WindowStyle(const std::optional<std::string>& cell)
{
    if (!cell)
        return kDash;
    const std::size_t e = cell->find('e');
    QString mantissa = Q(cell->substr(0, e)).replace('.', Q(DecimalSeparatorText()));
    if (e == std::string::npos)
        return mantissa;
    return mantissa + "E" + QString::number(std::strtoll(cell->c_str() + e + 1, nullptr, 10));
}

std::optional<std::string> DecimalCell(const TFigure& figure)
{
    return figure.Given() ? std::optional(FigureDecimalText(figure)) : std::nullopt;
}

// A number the window wrote, as Arb reads it, and its significant digits.
struct TWritten {
    TBall Value;
    int Digits = 0;
    int Exponent = 0;  // of the leading digit
};

TWritten Read(QString text)
{
    text.replace(Q(DecimalSeparatorText()), ".").replace('E', 'e');
    TWritten written;
    written.Value = TBall::FromText(text.toLatin1().constData());
    QString digits = text.section('e', 0, 0).remove('-').remove('.');
    while (digits.startsWith('0') && digits.size() > 1)
        digits.remove(0, 1);
    written.Digits = static_cast<int>(digits.size());
    written.Exponent = static_cast<int>(std::floor(std::log10(std::fabs(text.toDouble()))));
    return written;
}

// Every number whose nearest double is `nearest` lies within half a unit
// of the last digit written of the text: each digit is the true value's.
bool EveryDigitCorrect(const QString& text, double nearest)
{
    if (nearest == 0)
        return text == "0";
    const TWritten written = Read(text);
    const TBall half = Scaled(PowerOfTen(written.Exponent - written.Digits + 1), -1);
    int exponent = 0;
    std::frexp(nearest, &exponent);
    for (const std::int64_t side : {-1, 1}) {
        if (!AtMost(Abs(TBall(nearest) + TBall::Exact(side, exponent - 54) - written.Value), half))
            return false;
    }
    return true;
}

// The table's cell of the quantity (column) and row (below the names).
QString Cell(const TAccuracyTable& table, int row, int quantity)
{
    return Q(table.Rows[static_cast<std::size_t>(row) + 1][static_cast<std::size_t>(quantity) + 1]);
}

// The table against the point and its record, cell by cell.
void CompareWithRecord(const TAccuracyTable& table, const TPoint& point, const TAccuracy& record)
{
    QCOMPARE(table.Rows.size(), std::size_t(kAccuracyTableRows + 1));
    for (int q = 0; q < kQuantityCount; ++q) {
        const TQuantityAccuracy& a = record.Quantities[static_cast<std::size_t>(q)];
        QCOMPARE(Cell(table, 0, q), Q(ResultText(point, kResultFields[static_cast<std::size_t>(q)]).value_or("—")));
        if (a.Solution)
            QVERIFY2(EveryDigitCorrect(Cell(table, 1, q), *a.Solution), qPrintable(Cell(table, 1, q)));
        else
            QCOMPARE(Cell(table, 1, q), kDash);
        QCOMPARE(Cell(table, 2, q), WindowStyle(AccuracyCell(record, kErrorColumn + q, false)));
        if (!a.Truncation.Given() && a.TruncationBelow) {
            // Two digits, certainly above the bound.
            QVERIFY(Cell(table, 3, q).startsWith("по модулю < "));
            const QString bound = Cell(table, 3, q).mid(12);
            QCOMPARE(Read(bound).Digits, 2);
            QVERIFY2(Read(bound).Value.Midpoint() > *a.TruncationBelow, qPrintable(bound));
        } else {
            QCOMPARE(Cell(table, 3, q), WindowStyle(DecimalCell(a.Truncation)));
        }
        QCOMPARE(Cell(table, 4, q), WindowStyle(AccuracyCell(record, kRoundingColumn + q, false)));
        QCOMPARE(Cell(table, 5, q), a.CorrectDigits ? QString::number(*a.CorrectDigits) : kDash);
    }
}

// The notes below the table: the lines after the one that says what the
// parts mean.
QStringList Notes(const TAccuracyTable& table)
{
    QStringList notes;
    bool after = false;
    for (const std::string& line : table.Lines) {
        if (after)
            notes << Q(line);
        after = after || line.starts_with("Ошибка = ");
    }
    return notes;
}

// The table of the texts' entered point as the window computes it, and the
// point and record computed on their own.
struct TComputedTable {
    TAccuracyTable Table;
    TPoint Point;
    TAccuracy Record;
};

TComputedTable ComputeTable(const TEntryTexts& texts)
{
    TPlotData data(PlotRequest(texts));
    TAccuracyPoints points = EvaluateAccuracyPoints(data.Request(), TPointSet::Accuracy, {});
    data.Add({TPointSet::Accuracy, {0}, std::move(points.Points), std::move(points.Records)});
    const TPoint point = EvaluatePoint(data.Request().Params);
    return {AccuracyTable(data, false), point, EvaluateAccuracy(point)};
}

// The cells of the tool's row, decimal and hexadecimal, as one text.
std::string RecordCells(const TAccuracy& record)
{
    std::string cells;
    for (const bool hex : {false, true})
        for (int c = 0; c < kAccuracyColumnCount; ++c)
            cells += AccuracyCell(record, c, hex).value_or("") + "|";
    return cells;
}

std::vector<int> AllIndices(int size)
{
    std::vector<int> all;
    for (int j = 0; j < size; ++j)
        all.push_back(j);
    return all;
}

// How a curve's sample is drawn: its magnitude, NaN for none.
double Drawn(const TFigure& figure)
{
    if (figure.Kind == TFigure::TKind::Zero)
        return 0;
    return figure.Given() ? std::fabs(std::strtod(FigureHexText(figure).c_str(), nullptr)) : NAN;
}

}  // namespace

class TPlotAccuracyTest : public QObject, TPlotWindowFixture {
    Q_OBJECT

    void Show(TPlotView view)
    {
        window_->ShowView(view);
        Settle();
    }

    const TAccuracyTable& ShownTable() const { return window_->AccuracyTab()->Table(); }

private slots:
    void init() { QVERIFY(OpenWindow()); }

    void cleanup() { window_.reset(); }

    // The tab comes last, after the map; its table is the record of the
    // entered point, with the separator of the program.
    void tabShowsTheEnteredPointsRecord_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::newRow("comma") << QChar(',');
        QTest::newRow("full stop") << QChar('.');
    }

    void tabShowsTheEnteredPointsRecord()
    {
        QFETCH(QChar, separator);
        SetDecimalSeparator(separator.unicode());
        QVERIFY(Draw(kDefault));
        QCOMPARE(ends_, std::vector{TPlotComputation::TEnd::Done});
        auto* tabs = window_->findChild<QTabWidget*>();
        QCOMPARE(tabs->tabText(static_cast<int>(TPlotView::Accuracy)), QString("Точность"));
        QCOMPARE(tabs->indexOf(window_->AccuracyTab()), kPlotViewCount - 1);
        QVERIFY(Shown(TPlotView::Accuracy));
        QCOMPARE(tabs->currentWidget(), window_->AccuracyTab());
        QCOMPARE(window_->Canvas(TPlotView::Accuracy), nullptr);

        const TPoint point = EvaluatePoint({1, 100000, 1, 1});
        const TAccuracy record = EvaluateAccuracy(point);
        const TPlotData& data = *window_->Data();
        QCOMPARE(Q(PointBits(*data.Points(TPointSet::Accuracy)[0])), Q(PointBits(point)));
        QCOMPARE(Q(RecordCells(*data.Accuracy(TPointSet::Accuracy)[0])), Q(RecordCells(record)));
        CompareWithRecord(ShownTable(), point, record);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Q(ShownTable().Title), QString("Точность при x = 1, t = 1 (D = 1, членов ряда 100000)"));
        // The figures the README gives, and as many true digits as a double holds.
        QCOMPARE(Cell(ShownTable(), 2, kQuantityNxx), "-1" + QString(separator) + "0528329202604649E-11");
        QCOMPARE(Cell(ShownTable(), 5, kQuantityNt), QString("15"));
        QVERIFY(Read(Cell(ShownTable(), 1, kQuantityN)).Digits >= 15);
        QCOMPARE(Q(ShownTable().Lines[0]), "Погрешность уравнения без округления (точные суммы 100000 членов ряда): " +
                                               WindowStyle(FigureDecimalText(record.ResidualTruncated)) +
                                               "; показанная: " + Q(NumberText(point.Check->Residual)) + ".");
        QVERIFY(Notes(ShownTable()).isEmpty());
        // The table is text: no picture of it, no zoom.
        for (QPushButton* button : {window_->PngButton, window_->SvgButton, window_->PdfButton})
            QVERIFY(!button->isEnabled());
        QVERIFY(window_->CsvButton->isEnabled());
        QVERIFY(!window_->ResetZoomButton->isEnabled());
    }

    // Decays far below every double, in the window: the tab shows its
    // table, dn/dt's error among its figures.
    void tabAtDecaysBelowEveryDouble()
    {
        QVERIFY(Draw({"1", "100000", "1", "100000000000"}));
        Show(TPlotView::Accuracy);
        QVERIFY(Shown(TPlotView::Accuracy));
        QVERIFY(Cell(ShownTable(), 2, kQuantityNt).endsWith("E-86858896381"));
        QVERIFY(Notes(ShownTable()).isEmpty());
    }

    // The table at other points, and the notes, in Russian, where a value
    // is missing.
    void tableTextsAndNotes_data()
    {
        QTest::addColumn<TEntryTexts>("texts");
        QTest::addColumn<QStringList>("notes");
        QTest::newRow("20000 terms") << TEntryTexts{"1", "20000", "1", "1"} << QStringList();
        QTest::newRow("t = 0") << TEntryTexts{"1", "1000", "0,5", "0"} << QStringList();
        QTest::newRow("large t") << TEntryTexts{"1", "3000", "0,75", "40"} << QStringList();
        QTest::newRow("x = 0") << TEntryTexts{"1", "1000", "0", "1"} << QStringList();
        QTest::newRow("no terms") << TEntryTexts{"1", "0", "1", "1"} << QStringList();
        QTest::newRow("D = 0") << TEntryTexts{"0", "2000", "1", "1"}
                               << QStringList{
                                      "При D = 0 ряд d²n/dx² не сходится: его частичные суммы не "
                                      "приближаются к решению."};
        QTest::newRow("D < 0") << TEntryTexts{"-0,001", "10", "1", "1"}
                               << QStringList{"При D < 0 решения для сравнения нет."};
        QTest::newRow("t < 0") << TEntryTexts{"1", "10", "1", "-0,1"}
                               << QStringList{"При t < 0 решения для сравнения нет."};
        QTest::newRow("x beyond pi/2") << TEntryTexts{"1", "1000", "2", "1"}
                                       << QStringList{"При x вне отрезка 0 ≤ x ≤ π/2 решения для сравнения нет."};
        // The decays of t = 1e11 lie far below every double, yet have
        // their figures; those of t = 1e300 lie below what is computed.
        QTest::newRow("t = 1e11") << TEntryTexts{"1", "100000", "1", "100000000000"} << QStringList();
        QTest::newRow("t = 1e300")
            << TEntryTexts{"1", "100", "1", "1e300"}
            << QStringList{
                   "Некоторые величины по модулю меньше 2^-(2^61) или больше 2^(2^61): их цифры не вычисляются, "
                   "вместо них прочерк."};
        QTest::newRow("D = -1: no sums") << TEntryTexts{"-1", "100", "1", "1"}
                                         << QStringList{
                                                "Суммы ряда не вычислены: сравнивать не с чем. Причина: "
                                                "деление на ноль."};
    }

    void tableTextsAndNotes()
    {
        QFETCH(TEntryTexts, texts);
        QFETCH(QStringList, notes);
        const TComputedTable computed = ComputeTable(texts);
        CompareWithRecord(computed.Table, computed.Point, computed.Record);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Notes(computed.Table), notes);
    }

    // Where only the series of d²n/dx² fails to converge, its true value is
    // there and its error is large; where there is no solution, the sums'
    // rounding part is still given.
    void missingValuesAreDashes()
    {
        const TComputedTable atZero = ComputeTable({"0", "2000", "1", "1"});
        QVERIFY(Cell(atZero.Table, 1, kQuantityNxx) != kDash);
        QVERIFY(std::fabs(Read(Cell(atZero.Table, 2, kQuantityNxx)).Value.Midpoint()) > 1);
        const TComputedTable negative = ComputeTable({"-0,001", "10", "1", "1"});
        for (int q = 0; q < kQuantityCount; ++q) {
            for (const int row : {1, 2, 3, 5})
                QCOMPARE(Cell(negative.Table, row, q), kDash);
            QVERIFY(Cell(negative.Table, 4, q) != kDash);
        }
    }

    // Closing the window, or a new request, cancels the computation; the
    // table then says that it was not computed, or shows the new point.
    void closingCancels()
    {
        window_->Refresh(kLongRun);
        Show(TPlotView::Accuracy);
        QCOMPARE(Q(ShownTable().Lines.back()), QString("Вычисление…"));
        {
            TWatchdog bound(std::chrono::milliseconds(kComputeBound), "closing the plot window");
            QVERIFY(window_->close());
        }
        QCOMPARE(ends_, std::vector{TPlotComputation::TEnd::Cancelled});
        QCOMPARE(Q(ShownTable().Lines.back()), QString("Точность не вычислена."));
        QCOMPARE(Cell(ShownTable(), 0, kQuantityN), QString());
    }

    void newRequestCancels()
    {
        Show(TPlotView::Accuracy);
        window_->Refresh(kLongRun);
        {
            TWatchdog bound(std::chrono::milliseconds(kComputeBound), "a new request");
            window_->Refresh({"1", "3000", "1", "1"});
        }
        QCOMPARE(ends_, std::vector{TPlotComputation::TEnd::Cancelled});
        QVERIFY(Computed());
        QCOMPARE(ends_, (std::vector{TPlotComputation::TEnd::Cancelled, TPlotComputation::TEnd::Done}));
        const TPoint point = EvaluatePoint({1, 3000, 1, 1});
        CompareWithRecord(ShownTable(), point, EvaluateAccuracy(point));
    }

    // Each pass of the accuracy's point set hears a cancel at once: the 80-bit
    // sums and the exact sums (here in balls, at t < 0) end with EAbort at
    // the first report of progress that says stop.
    void accuracyPointsStopWhenAsked_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<double>("share");  // of the point set's work, when it is asked to stop
        for (const TPointSet set : {TPointSet::Accuracy, TPointSet::ConvergenceAccuracy}) {
            const char* name = set == TPointSet::Accuracy ? "point" : "convergence";
            QTest::newRow(qPrintable(QString("%1, the sums").arg(name))) << int(set) << 0.1;
            QTest::newRow(qPrintable(QString("%1, the exact sums").arg(name))) << int(set) << 0.5;
        }
    }

    void accuracyPointsStopWhenAsked()
    {
        QFETCH(int, set);
        QFETCH(double, share);
        const TPlotRequest request = PlotRequest({"1", "131072", "1", "-1e-10"});
        int reportsAfter = -1;
        std::atomic<bool> stop = false;
        TRunControl control;
        control.ProgressInterval = 1;
        control.Cancel = &stop;
        control.Progress = [&](std::int64_t done, std::int64_t total) {
            if (reportsAfter >= 0 || static_cast<double>(done) / static_cast<double>(total) > share)
                ++reportsAfter;
            stop = reportsAfter >= 0;
        };
        QVERIFY_THROWS_EXCEPTION(EAbort, EvaluateAccuracyPoints(request, static_cast<TPointSet>(set), control));
        QCOMPARE(reportsAfter, 0);
    }

    // The window's computation of the accuracy alone, cancelled once it
    // has reported its progress (its 2147483647 terms take minutes, so that
    // it is still running then): it ends as cancelled, and nothing of it is
    // handed over.
    void cancelReachesTheAccuracy()
    {
        const TPlotRequest request = PlotRequest(kLongRun);
        bool reached = false, batch = false;
        TPlotComputation::TReceiver receiver;
        receiver.Progress = [&](double) { reached = true; };
        receiver.Batch = [&](TPlotBatch) { batch = true; };
        TPlotComputation run(request, {TPointSet::Accuracy}, receiver);
        QVERIFY(QTest::qWaitFor([&] { return reached; }, kComputeBound));
        {
            TWatchdog bound(std::chrono::milliseconds(kComputeBound), "cancelling the accuracy");
            run.Cancel();
        }
        QCOMPARE(run.End(), TPlotComputation::TEnd::Cancelled);
        QCoreApplication::processEvents();
        QVERIFY(!batch);
    }

    // Ctrl+C on the tab copies the whole table as text, its cells separated
    // by tabs.
    void copyPutsTheTableOnTheClipboard()
    {
        QVERIFY(Draw(kDefault));
        QVERIFY(Shown(TPlotView::Accuracy));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(window_.get(), Qt::Key_C, Qt::ControlModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied, Q(AccuracyTableText(ShownTable())));
        const QStringList lines = copied.split('\n');
        QCOMPARE(lines[0], Q(ShownTable().Title));
        QCOMPARE(lines[1], QString("\tn(x, t)\tdn/dt\tdn/dx\td²n/dx²"));
        const TPoint point = EvaluatePoint({1, 100000, 1, 1});
        QStringList shown = {"Показано"};
        for (int q = 0; q < kQuantityCount; ++q)
            shown << Q(*ResultText(point, kResultFields[static_cast<std::size_t>(q)]));
        QCOMPARE(lines[2], shown.join('\t'));
        QCOMPARE(lines[7].section('\t', 0, 0), QString("Верных цифр из 15"));
        QVERIFY(copied.endsWith(Q(ShownTable().Lines.back()) + "\n"));
    }

    // The CSV of the tab is the point's row of rdcalc-cli with the accuracy
    // columns after its own; a picture of the table is refused.
    void csvIsThePointsRowWithItsAccuracy_data()
    {
        QTest::addColumn<TEntryTexts>("texts");
        QTest::addColumn<QString>("ending");  // of the row
        QTest::newRow("default") << kDefault << QString(",\n");
        QTest::newRow("x beyond pi/2") << TEntryTexts{"1", "1000", "2", "1"}
                                       << QString(",\"no solution to compare with: x outside [0, pi/2]\"\n");
    }

    void csvIsThePointsRowWithItsAccuracy()
    {
        QFETCH(TEntryTexts, texts);
        QFETCH(QString, ending);
        QVERIFY(Draw(texts));
        QVERIFY(Shown(TPlotView::Accuracy));
        QTemporaryDir folder;
        const QString path = folder.filePath("accuracy.csv");
        QVERIFY(window_->Export(TPlotView::Accuracy, TExportFormat::Csv, path));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QString csv = QString::fromUtf8(written.readAll());

        const TPoint point = EvaluatePoint(PlotRequest(texts).Params);
        const TAccuracy record = EvaluateAccuracy(point);
        QString header = Q(CsvHeader()).chopped(1);
        TRowCells cells = RowCells(point, TNumberForm::Shortest);
        for (int c = 0; c < kAccuracyColumnCount; ++c) {
            header += QString(",") + kAccuracyColumns[static_cast<std::size_t>(c)];
            const std::optional<std::string> cell = AccuracyCell(record, c, false);
            cells.push_back(!cell                     ? TCell{}
                            : AccuracyColumnIsText(c) ? TCell{TCell::TKind::Text, *cell}
                                                      : TCell{TCell::TKind::Number, *cell});
        }
        QCOMPARE(csv, header + "\n" + Q(CsvRow(cells)));
        QVERIFY(
            csv.startsWith("d,terms,x,t,n,dn_dt,dn_dx,d2n_dx2,rhs,residual,relative_residual,warning,error,"
                           "n_solution,"));
        QVERIFY2(csv.endsWith(ending), qPrintable(csv));

        TModalBoxes boxes;
        const QString picture = folder.filePath("accuracy.png");
        QVERIFY(!window_->Export(TPlotView::Accuracy, TExportFormat::Png, picture));
        QCOMPARE(boxes.Shown().size(), std::size_t(1));
        QCOMPARE(QString(boxes.Shown()[0].text).remove('\n'),
                 "Не удалось записать файл «" + picture + "»: таблицу можно сохранить только как CSV.");
        QVERIFY(!QFile::exists(picture));
    }

    // The convergence's CSV holds its points, not their accuracy: it waits
    // for them alone; the accuracy's CSV waits for the point's record.
    void csvWaitsForItsOwnPoints()
    {
        const TPlotRequest request = PlotRequest({"1", "3000", "1", "1"});
        TPlotData data(request);
        data.Add({TPointSet::Convergence,
                  AllIndices(request.GridSize(TPointSet::Convergence)),
                  EvaluateConvergence(request.Params, request.TermCounts),
                  {}});
        QVERIFY(CsvComplete(data, TPlotView::Convergence));
        QVERIFY(!data.Complete(TPlotView::Convergence));
        QVERIFY(!CsvComplete(data, TPlotView::Accuracy));
        TAccuracyPoints point = EvaluateAccuracyPoints(request, TPointSet::Accuracy, {});
        data.Add({TPointSet::Accuracy, {0}, std::move(point.Points), std::move(point.Records)});
        QVERIFY(CsvComplete(data, TPlotView::Accuracy));
    }

    // The convergence's error curves are the records of its points: each
    // sample the magnitude of the record's figure (or its bound), a gap
    // where there is none; their boxes show on the convergence alone.
    void convergenceErrorCurvesAreTheRecords_data()
    {
        QTest::addColumn<TEntryTexts>("texts");
        QTest::addColumn<QString>("remark");  // in the status line's tool tip
        QTest::newRow("D = 1") << TEntryTexts{"1", "30000", "1", "1"} << QString();
        QTest::newRow("D = 0") << TEntryTexts{"0", "3000", "1", "1"}
                               << QString(
                                      "Истинные ошибки: при D = 0 ряд d²n/dx² не сходится: его частичные суммы "
                                      "не приближаются к решению.");
        QTest::newRow("x beyond pi/2") << TEntryTexts{"1", "1000", "2", "1"}
                                       << QString(
                                              "Истинные ошибки: при x вне отрезка 0 ≤ x ≤ π/2 решения для "
                                              "сравнения нет.");
    }

    void convergenceErrorCurvesAreTheRecords()
    {
        QFETCH(TEntryTexts, texts);
        QFETCH(QString, remark);
        QVERIFY(Draw(texts));
        Show(TPlotView::Convergence);
        QVERIFY(window_->NErrorBox->isVisible() && !window_->DerivativeBox->isVisible());
        window_->NErrorBox->setChecked(true);
        window_->NxxErrorBox->setChecked(true);
        QVERIFY(Computed());
        const TPlotRequest& request = window_->Data()->Request();
        const std::vector<TAccuracy> records =
            EvaluateConvergenceAccuracy(EvaluateConvergence(request.Params, request.TermCounts));
        const std::vector<TPlotCurve>& curves = window_->Canvas(TPlotView::Convergence)->Content().Curves;
        QCOMPARE(curves.size(), std::size_t(2 + 2 * 4));
        const char* const quantities[] = {"n", "d²n/dx²"};
        for (int k = 0; k < 2; ++k) {
            const std::size_t quantity = k == 0 ? kQuantityN : kQuantityNxx;
            const TPlotCurve* parts = &curves[2 + 4 * static_cast<std::size_t>(k)];
            const QString name = quantities[k];
            QCOMPARE(Q(parts[0].Name), "|ошибка " + name + "|");
            QCOMPARE(Q(parts[1].Name), "|ошибка усечения " + name + "|");
            QCOMPARE(Q(parts[3].Name), "|ошибка округления " + name + "|");
            bool anyBound = false;
            for (std::size_t j = 0; j < records.size(); ++j) {
                const TQuantityAccuracy& q = records[j].Quantities[quantity];
                const bool bound = !q.Truncation.Given() && q.TruncationBelow;
                anyBound = anyBound || bound;
                const double expected[] = {Drawn(q.Error), Drawn(q.Truncation), bound ? *q.TruncationBelow : NAN,
                                           Drawn(q.Rounding)};
                for (int part = 0; part < 4; ++part) {
                    QCOMPARE(parts[part].Samples[j].x(), double(request.TermCounts[j]));
                    QCOMPARE(Bits(parts[part].Samples[j].y()), Bits(expected[part]));
                }
            }
            QCOMPARE(Q(parts[2].Name), anyBound ? "граница |ошибки усечения " + name + "|" : QString());
        }
        if (remark.isEmpty())
            QVERIFY(!window_->StatusToolTip().contains("Истинные ошибки"));
        else
            QVERIFY2(window_->StatusToolTip().split('\n').contains(remark), qPrintable(window_->StatusToolTip()));
        Show(TPlotView::Profile);
        QVERIFY(!window_->NErrorBox->isVisible() && window_->DerivativeBox->isVisible());
    }

    // The values of a point of an error curve: which point of the grid it
    // is, its inputs, the shown text and the record's figures.
    void hoverShowsTheRecord()
    {
        QVERIFY(Draw({"1", "30000", "1", "1"}));
        Show(TPlotView::Convergence);
        window_->NxxErrorBox->setChecked(true);
        QVERIFY(Computed());
        TPlotCanvas* canvas = window_->Canvas(TPlotView::Convergence);
        const int sample = 200;
        const TSampleRef ref{2, sample};  // |ошибка d²n/dx²|
        const TPlotRequest& request = window_->Data()->Request();
        const TPoint point = window_->Data()->Points(TPointSet::ConvergenceAccuracy)[sample].value();
        const TQuantityAccuracy& q =
            window_->Data()->Accuracy(TPointSet::ConvergenceAccuracy)[sample]->Quantities[kQuantityNxx];
        const QStringList lines = Q(canvas->HoverText(ref)).split('\n');
        QCOMPARE(lines.mid(0, 5),
                 (QStringList{QString("Точка сетки № %1 из %2:").arg(sample + 1).arg(request.TermCounts.size()),
                              "членов ряда: " + QString::number(request.TermCounts[sample]), "x = 1", "t = 1",
                              "d²n/dx² = " + Q(*ResultText(point, TResultField::Nxx))}));
        QVERIFY(lines.contains("ошибка = " + WindowStyle(DecimalCell(q.Error))));
        QVERIFY(lines.contains("ошибка округления = " + WindowStyle(DecimalCell(q.Rounding))));
        QVERIFY(lines.contains("верных цифр: " + QString::number(*q.CorrectDigits) + " из 15"));
    }
};

RDCALC_QTEST_MAIN(TPlotAccuracyTest)
#include "plotaccuracy_test.moc"
