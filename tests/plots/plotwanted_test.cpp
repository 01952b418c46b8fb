// What the plot window computes for a request: the curves of the profile,
// the evolution and the convergence always; the map's points and the
// accuracy records only once something wants them (the map's tab, the
// accuracy's tab, the convergence's error curves): in the request's run
// where they are wanted as it starts, else in a run of their own after it,
// the window computing until they have come. Once computed they stay for
// the request; a new request or closing the window stops their run as it
// stops the request's; a view never asked for is not written to a file.

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "command/evaluation.h"
#include "modalboxes.h"
#include "plotwindowfixture.h"
#include "pointbits.h"
#include "qtestmain.h"
#include "ui/plots/accuracytable.h"
#include "ui/plots/accuracyview.h"
#include "ui/chart/plotcanvas.h"
#include "ui/plots/plotcsv.h"
#include "ui/plots/plotexport.h"
#include "ui/plots/plotwindow.h"
#include "watchdog.h"

using namespace rdcalc;
using namespace rdcalc::test;

namespace {

// What asks for points that are computed on request.
enum class TAsk { MapTab, AccuracyTab, NErrors, NxxErrors };

// Inputs whose map and accuracy take a fraction of a second, and others
// of another map and other records.
const TEntryTexts kInputs = {"1", "30000", "1", "1"};
const TEntryTexts kOtherInputs = {"0,5", "30000", "1", "1"};

using TEnds = std::vector<TPlotComputation::TEnd>;
constexpr TPlotComputation::TEnd kDone = TPlotComputation::TEnd::Done;
constexpr TPlotComputation::TEnd kCancelled = TPlotComputation::TEnd::Cancelled;

// The point sets that the ask brings.
TPointSets Brought(TAsk ask)
{
    switch (ask) {
    case TAsk::MapTab: return {TPointSet::Map};
    case TAsk::AccuracyTab: return {TPointSet::Accuracy, TPointSet::ConvergenceAccuracy};
    case TAsk::NErrors:
    case TAsk::NxxErrors: return {TPointSet::ConvergenceAccuracy};
    }
    return {};
}

const char* AskName(TAsk ask)
{
    switch (ask) {
    case TAsk::MapTab: return "the map's tab";
    case TAsk::AccuracyTab: return "the accuracy's tab";
    case TAsk::NErrors: return "the error of n";
    case TAsk::NxxErrors: return "the error of d2n/dx2";
    }
    return "";
}

}  // namespace

Q_DECLARE_METATYPE(rdcalc::TEntryTexts)
Q_DECLARE_METATYPE(rdcalc::TPlotView)
Q_DECLARE_METATYPE(rdcalc::TExportFormat)
Q_DECLARE_METATYPE(rdcalc::TPointSets)
Q_DECLARE_METATYPE(TAsk)

class TPlotWantedTest : public QObject, TPlotWindowFixture {
    Q_OBJECT

    // Shows the tab, or the convergence with the error curve chosen (again
    // where it was chosen).
    void Ask(TAsk ask)
    {
        switch (ask) {
        case TAsk::MapTab: window_->ShowView(TPlotView::Map); break;
        case TAsk::AccuracyTab: window_->ShowView(TPlotView::Accuracy); break;
        case TAsk::NErrors:
        case TAsk::NxxErrors: {
            QCheckBox* box = ask == TAsk::NErrors ? window_->NErrorBox : window_->NxxErrorBox;
            window_->ShowView(TPlotView::Convergence);
            box->setChecked(false);
            box->setChecked(true);
            break;
        }
        }
    }

    // How many points of each point set have come, by TPointSet.
    QList<int> CameOfEach() const
    {
        QList<int> came;
        for (int s = 0; s < kPointSetCount; ++s)
            came << Came(static_cast<TPointSet>(s));
        return came;
    }

    // Every point of the point sets of the set, and none of the others.
    QList<int> AllOf(TPointSets sets) const
    {
        QList<int> all;
        for (int s = 0; s < kPointSetCount; ++s)
            all << (sets.Has(static_cast<TPointSet>(s)) ? window_->Data()->Request().GridSize(static_cast<TPointSet>(s))
                                                        : 0);
        return all;
    }

private slots:
    void init() { QVERIFY(OpenWindow()); }

    void cleanup() { window_.reset(); }

    // A request computes the curves and what the view shown and the curves
    // chosen want, in one run, and nothing else; only what came is complete.
    void drawComputesWhatIsWanted_data()
    {
        QTest::addColumn<TPlotView>("view");
        QTest::addColumn<int>("box");  // the error curve chosen: 1 of n, 2 of d²n/dx²
        QTest::addColumn<TPointSets>("extra");
        const TPointSets records = {TPointSet::ConvergenceAccuracy};
        QTest::newRow("profile") << TPlotView::Profile << 0 << TPointSets{};
        QTest::newRow("evolution") << TPlotView::Evolution << 0 << TPointSets{};
        QTest::newRow("convergence") << TPlotView::Convergence << 0 << TPointSets{};
        QTest::newRow("convergence, the error of n") << TPlotView::Convergence << 1 << records;
        QTest::newRow("convergence, the error of d2n/dx2") << TPlotView::Convergence << 2 << records;
        QTest::newRow("profile, an error curve chosen") << TPlotView::Profile << 2 << records;
        QTest::newRow("map") << TPlotView::Map << 0 << TPointSets{TPointSet::Map};
        QTest::newRow("accuracy") << TPlotView::Accuracy << 0 << (TPointSets{TPointSet::Accuracy} | records);
    }

    void drawComputesWhatIsWanted()
    {
        QFETCH(TPlotView, view);
        QFETCH(int, box);
        QFETCH(TPointSets, extra);
        window_->ShowView(view);
        if (box)
            (box == 1 ? window_->NErrorBox : window_->NxxErrorBox)->setChecked(true);
        QVERIFY(Draw(kInputs));
        QCOMPARE(ends_, TEnds{kDone});
        QCOMPARE(completes_, 1);
        QCOMPARE(CameOfEach(), AllOf(kCurvePointSets | extra));
        const TPlotData& data = *window_->Data();
        QVERIFY(window_->CsvButton->isEnabled());
        QCOMPARE(CsvComplete(data, TPlotView::Map), extra.Has(TPointSet::Map));
        QCOMPARE(CsvComplete(data, TPlotView::Accuracy), extra.Has(TPointSet::Accuracy));
        QCOMPARE(data.Complete(TPlotView::Convergence), extra.Has(TPointSet::ConvergenceAccuracy));
        QCOMPARE(window_->StatusText(), QString("Готово."));
    }

    // Asked for after the request's run, or while it goes: computed by a
    // run of their own (after the request's own points), said as a run is
    // said, until the window is complete; asked for again, or by switching
    // views back and forth, or for inputs of the same values, nothing is
    // computed again.
    void askingLaterComputesItOnce_data()
    {
        QTest::addColumn<TAsk>("ask");
        QTest::addColumn<bool>("during");
        for (const TAsk ask : {TAsk::MapTab, TAsk::AccuracyTab, TAsk::NErrors, TAsk::NxxErrors})
            for (const bool during : {false, true})
                QTest::newRow(qPrintable(QString("%1, %2").arg(AskName(ask), during ? "during the run" : "after it")))
                    << ask << during;
    }

    void askingLaterComputesItOnce()
    {
        QFETCH(TAsk, ask);
        QFETCH(bool, during);
        TEnds ends;
        if (during) {
            window_->Refresh(kInputs);
        } else {
            QVERIFY(Draw(kInputs));
            QCOMPARE(CameOfEach(), AllOf(kCurvePointSets));
            ends.push_back(kDone);
        }
        Ask(ask);
        QVERIFY(window_->Computing());
        QCOMPARE(window_->StatusText(), QString("Вычисление…"));
        if (ask == TAsk::MapTab) {
            const TPlotContent& map = window_->Canvas(TPlotView::Map)->Content();
            QVERIFY(map.Raster && map.Raster->Values.empty());
            QCOMPARE(map.EmptyText, std::string("Нет точек для построения"));
            QVERIFY(!window_->CsvButton->isEnabled());
        }
        if (ask == TAsk::AccuracyTab) {
            QCOMPARE(window_->AccuracyTab()->Table().Lines.back(), std::string("Вычисление…"));
            QVERIFY(!window_->CsvButton->isEnabled());
        }
        QVERIFY(Computed());
        ends.push_back(kDone);
        QCOMPARE(ends_, ends);
        QCOMPARE(completes_, static_cast<int>(ends.size()));
        QCOMPARE(CameOfEach(), AllOf(kCurvePointSets | Brought(ask)));
        QVERIFY(window_->CsvButton->isEnabled());
        QCOMPARE(window_->StatusText(), QString("Готово."));

        const TPlotData* data = window_->Data();
        for (int again = 0; again < 2; ++again) {
            window_->ShowView(TPlotView::Profile);
            QVERIFY(!window_->Computing());
            Ask(ask);
            QVERIFY(!window_->Computing());
        }
        window_->Refresh(kInputs);
        QVERIFY(!window_->Computing());
        Settle();
        QCOMPARE(window_->Data(), data);
        QCOMPARE(ends_, ends);
        QCOMPARE(CameOfEach(), AllOf(kCurvePointSets | Brought(ask)));
    }

    // The run of what was asked for later, stopped as it starts: by a new
    // request, which computes it for the new inputs from its start (nothing
    // of the stopped run taken), or by closing the window, which keeps the
    // curves and takes it up again when the same inputs are asked for.
    void stoppingTheLaterRun_data()
    {
        QTest::addColumn<TAsk>("ask");
        QTest::addColumn<bool>("close");
        for (const TAsk ask : {TAsk::MapTab, TAsk::AccuracyTab, TAsk::NErrors})
            for (const bool close : {false, true})
                QTest::newRow(qPrintable(QString("%1, %2").arg(AskName(ask), close ? "closing" : "a new request")))
                    << ask << close;
    }

    void stoppingTheLaterRun()
    {
        QFETCH(TAsk, ask);
        QFETCH(bool, close);
        QVERIFY(Draw(kInputs));
        const TPlotData* data = window_->Data();
        Ask(ask);
        QVERIFY(window_->Computing());
        {
            TWatchdog bound(std::chrono::milliseconds(kComputeBound), "stopping the later run");
            if (close)
                QVERIFY(window_->close());
            else
                window_->Refresh(kOtherInputs);
        }
        QCOMPARE(ends_, (TEnds{kDone, kCancelled}));
        QVERIFY(close ? !window_->Computing() : window_->Computing());
        Settle();
        if (close) {
            QCOMPARE(CameOfEach(), AllOf(kCurvePointSets));
            window_->show();
            window_->Refresh(kInputs);
            QVERIFY(window_->Computing());
        }
        QVERIFY(Computed());
        QCOMPARE(ends_, (TEnds{kDone, kCancelled, kDone}));
        QCOMPARE(CameOfEach(), AllOf(kCurvePointSets | Brought(ask)));
        if (close) {
            QCOMPARE(window_->Data(), data);
            return;
        }
        // The points of the new inputs, the coarse map's among them.
        const TPlotRequest& request = window_->Data()->Request();
        QCOMPARE(request.Params.D, 0.5);
        const std::vector<int> coarse = CoarseMapIndices(request);
        for (const TPointSet set : {TPointSet::Map, TPointSet::Accuracy, TPointSet::ConvergenceAccuracy}) {
            if (!Brought(ask).Has(set))
                continue;
            const int count = set == TPointSet::Map ? static_cast<int>(coarse.size()) : request.GridSize(set);
            for (int k = 0; k < count; ++k) {
                const int j = set == TPointSet::Map ? coarse[static_cast<std::size_t>(k)] : k;
                QCOMPARE(QString::fromStdString(PointBits(*window_->Data()->Points(set)[static_cast<std::size_t>(j)])),
                         QString::fromStdString(PointBits(EvaluatePoint(request.PointParams(set, j)))));
            }
        }
    }

    // A view whose points were never asked for is not written: the error
    // box says why, and nothing is computed; once its tab has been shown,
    // it is written.
    void unaskedViewIsNotWritten_data()
    {
        QTest::addColumn<TPlotView>("view");
        QTest::addColumn<TExportFormat>("format");
        QTest::addColumn<QString>("cause");
        const QString map = "карта ещё не вычислена — откройте вкладку «Карта»";
        QTest::newRow("map, PNG") << TPlotView::Map << TExportFormat::Png << map;
        QTest::newRow("map, CSV") << TPlotView::Map << TExportFormat::Csv << map;
        QTest::newRow("accuracy, CSV") << TPlotView::Accuracy << TExportFormat::Csv
                                       << QString("точность ещё не вычислена — откройте вкладку «Точность»");
    }

    void unaskedViewIsNotWritten()
    {
        QFETCH(TPlotView, view);
        QFETCH(TExportFormat, format);
        QFETCH(QString, cause);
        QVERIFY(Draw(kInputs));
        QTemporaryDir folder;
        const QString path = folder.filePath(QString("view.") + ExportSuffix(format));
        TModalBoxes boxes;
        QVERIFY(!window_->Export(view, format, path));
        QCOMPARE(boxes.Shown().size(), std::size_t(1));
        QCOMPARE(QString(boxes.Shown()[0].text).remove('\n'),
                 "Не удалось записать файл «" + path + "»: " + cause + ".");
        QVERIFY(!QFile::exists(path));
        QVERIFY(!window_->Computing());

        QVERIFY(Shown(view));
        window_->ShowView(TPlotView::Profile);
        QVERIFY(window_->Export(view, format, path));
        QCOMPARE(boxes.Shown().size(), std::size_t(1));
        QVERIFY(QFile(path).size() > 0);
    }
};

RDCALC_QTEST_MAIN(TPlotWantedTest)
#include "plotwanted_test.moc"
