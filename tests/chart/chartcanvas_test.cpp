// The canvas on a widget of its own, without a plot window: the sample
// under the mouse, the read-out of the values under the pointer, the menu
// of the right button (which moves nothing), the cursor that Shift and the
// arrows move along and across the curves (and the plot with it), Escape
// taking it away before anything else, and a runaway value left out until
// all values are asked for.

#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QToolTip>

#include "chartfixtures.h"
#include "chartmain.h"
#include "ui/chart/plotcanvas.h"

using namespace rdcalc;
using namespace rdcalc::test;

namespace {

// Holds the canvas and counts the keys that reach it past the canvas.
class TOwner : public QWidget {
public:
    int Escapes = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override { Escapes += event->key() == Qt::Key_Escape; }
};

// Three curves over 0..1 of 101 samples: y = x with a gap at 0,5, y = 2x, y = -x.
TPlotContent Lines()
{
    TPlotContent content;
    content.XName = "x";
    content.YName = "n";
    content.Curves.push_back(CurveOf("x", 101, 0, 1, [](double x) { return std::fabs(x - 0.5) < 0.001 ? NAN : x; }));
    content.Curves.push_back(CurveOf(
        "2x", 101, 0, 1, [](double x) { return 2 * x; }, Qt::red));
    content.Curves.push_back(CurveOf(
        "-x", 101, 0, 1, [](double x) { return -x; }, Qt::green));
    return content;
}

}  // namespace

class TChartCanvasTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TOwner> owner_;
    TPlotCanvas* canvas_ = nullptr;

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ShiftModifier)
    {
        QTest::keyClick(canvas_, Qt::Key(key), modifiers);
    }

private slots:
    void init()
    {
        owner_ = std::make_unique<TOwner>();
        owner_->resize(720, 480);
        canvas_ = new TPlotCanvas(owner_.get());
        canvas_->resize(720, 480);
        canvas_->SetContent(Lines(), false);
        canvas_->HoverText = [](TSampleRef sample) {
            return "curve " + std::to_string(sample.Curve) + ", sample " + std::to_string(sample.Sample);
        };
        owner_->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner_.get()));
        canvas_->setFocus();
    }

    void cleanup() { owner_.reset(); }

    // The sample nearest the mouse within a few pixels, none farther; none
    // for a sample the zoom leaves out; the read-out names the values of
    // the axes under the pointer to a pixel's precision.
    void underTheMouse()
    {
        const QPointF at = *canvas_->PositionOf({1, 30});
        QCOMPARE(canvas_->SampleAt(at + QPointF(3, 2)), std::optional(TSampleRef{1, 30}));
        QCOMPARE(canvas_->SampleAt(at + QPointF(0, -12)), std::nullopt);
        QCOMPARE(canvas_->PositionOf({0, 50}), std::nullopt);  // in the gap

        // Above every curve.
        const QPoint away = canvas_->Layout().Map(QPointF(0.3, 1.5)).toPoint();
        QTest::mouseMove(canvas_, away);
        const QPointF value = canvas_->Layout().Unmap(away);
        QTRY_COMPARE(canvas_->Readout(), QString("x = %1   n = %2")
                                             .arg(QString::number(value.x(), 'f', 3).replace('.', ','))
                                             .arg(QString::number(value.y(), 'f', 3).replace('.', ',')));
        QTest::mouseMove(canvas_, at.toPoint());
        QTRY_COMPARE(canvas_->Hovered(), std::optional(TSampleRef{1, 30}));
        QTRY_COMPARE(QToolTip::text(), QString("curve 1, sample 30"));

        canvas_->ZoomTo(canvas_->PositionOf({1, 10})->toPoint(), canvas_->PositionOf({1, 20})->toPoint());
        QVERIFY(canvas_->PositionOf({1, 15}).has_value());
        QCOMPARE(canvas_->PositionOf({1, 60}), std::nullopt);
    }

    // The right button opens the menu and leaves the zoom; its entries act.
    void theRightButtonOpensTheMenu()
    {
        int added = 0;
        canvas_->AddMenuEntries = [&added](QMenu& menu) {
            ++added;
            menu.addAction("Копировать рисунок");
        };
        canvas_->ZoomAbout(canvas_->Layout().Plot.center(), 2, TZoomAxes::Both);
        const QPoint at = canvas_->Layout().Plot.center().toPoint();
        QTest::mousePress(canvas_, Qt::RightButton, {}, at);
        QTest::mouseRelease(canvas_, Qt::RightButton, {}, at);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, canvas_->mapToGlobal(at));
        QApplication::sendEvent(canvas_, &menuEvent);
        QVERIFY(canvas_->Zoomed());
        QMenu* menu = canvas_->Menu();
        QVERIFY(menu);
        QCOMPARE(added, 1);
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << action->text();
        QCOMPARE(texts,
                 (QStringList{"Исходный масштаб\tHome", "Назад\tAlt+←", "Вперёд\tAlt+→", "", "Копировать рисунок"}));
        QVERIFY(menu->actions()[0]->isEnabled() && menu->actions()[1]->isEnabled() && !menu->actions()[2]->isEnabled());
        menu->actions()[0]->trigger();
        QVERIFY(!canvas_->Zoomed());
        menu->close();
    }

    // Shift with the arrows: the cursor starts at the middle, goes along
    // its curve over the gap, across to the curves above and below at the
    // same sample, and no farther than the ends; the plot moves to show it.
    void theCursorMovesAlongAndAcross()
    {
        // The middle of the plot, x = 0,5, lies in the gap of y = x: the
        // cursor starts at the sample there of the curve nearest the middle.
        Key(Qt::Key_Right);
        QCOMPARE(canvas_->Cursor(), std::optional(TSampleRef{1, 50}));
        QVERIFY2(canvas_->Readout().startsWith("2x:   x = 0,5000000") && canvas_->Readout().contains("n = 1,0000000"),
                 qPrintable(canvas_->Readout()));
        QTRY_COMPARE(QToolTip::text(), QString("curve 1, sample 50"));

        const std::pair<int, TSampleRef> steps[] = {
            {Qt::Key_Down, {2, 50}},   // -x below, y = x has no value here
            {Qt::Key_Up, {1, 50}},     //
            {Qt::Key_Right, {1, 51}},  //
            {Qt::Key_Down, {0, 51}},   // the nearest below
            {Qt::Key_Left, {0, 49}},   // over the gap
            {Qt::Key_Right, {0, 51}},  //
            {Qt::Key_Up, {1, 51}},     //
            {Qt::Key_Up, {1, 51}},     // nothing above 2x
            {Qt::Key_Down, {0, 51}},   //
            {Qt::Key_Down, {2, 51}},   //
        };
        for (const auto& [key, to] : steps) {
            Key(key);
            QCOMPARE(canvas_->Cursor(), std::optional(to));
        }

        // Zoomed in, the plot follows the cursor out of what it shows.
        canvas_->ZoomTo(canvas_->PositionOf({2, 45})->toPoint() - QPoint(0, 5),
                        canvas_->PositionOf({2, 55})->toPoint() + QPoint(0, 5));
        QCOMPARE(canvas_->PositionOf({2, 71}), std::nullopt);
        for (int step = 0; step < 20; ++step)
            Key(Qt::Key_Right);
        QCOMPARE(canvas_->Cursor(), std::optional(TSampleRef{2, 71}));
        QVERIFY(canvas_->PositionOf({2, 71}).has_value());
        for (int step = 0; step < 40; ++step)
            Key(Qt::Key_Right);
        QCOMPARE(canvas_->Cursor(), std::optional(TSampleRef{2, 100}));
        // The arrows alone still move the plot, not the cursor.
        const TAxisRange x = canvas_->XRange();
        Key(Qt::Key_Left, Qt::NoModifier);
        QVERIFY(canvas_->XRange().From < x.From);
        QCOMPARE(canvas_->Cursor(), std::optional(TSampleRef{2, 100}));
    }

    // Escape takes the cursor away and goes no farther; the next one goes on
    // to the owner (which closes the plot window there).
    void escapeTakesTheCursorFirst()
    {
        Key(Qt::Key_Right);
        QVERIFY(canvas_->Cursor().has_value());
        Key(Qt::Key_Escape, Qt::NoModifier);
        QVERIFY(!canvas_->Cursor());
        QCOMPARE(owner_->Escapes, 0);
        Key(Qt::Key_Escape, Qt::NoModifier);
        QCOMPARE(owner_->Escapes, 1);
    }

    // A runaway value of a curve that leaves it out: the plot shows the
    // rest, until all values are asked for (the menu's entry), which shows
    // the whole plot.
    void aRunawayValueUntilAllAreAskedFor()
    {
        TPlotContent content = Lines();
        content.Curves[1].LeavesOutliersOut = true;
        content.Curves[1].Samples[100].setY(1e6);
        canvas_->SetContent(content, false);
        QVERIFY(canvas_->LeavesValuesOut());
        QVERIFY(canvas_->YRange().To < 10);
        canvas_->ZoomAbout(canvas_->Layout().Plot.center(), 2, TZoomAxes::Both);
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QApplication::sendEvent(canvas_, &menuEvent);
        QAction* all = canvas_->Menu()->actions().value(3);
        QVERIFY(all && all->isCheckable() && !all->isChecked());
        QCOMPARE(all->text(), QString("Все значения на шкале"));
        all->trigger();
        canvas_->Menu()->close();
        QVERIFY(canvas_->AllValues() && !canvas_->Zoomed());
        QVERIFY(canvas_->YRange().To > 1e6);
        // New content asks for the rest again.
        canvas_->SetContent(content, false);
        QVERIFY(!canvas_->AllValues() && canvas_->YRange().To < 10);
    }
};

RDCALC_CHART_TEST_MAIN(TChartCanvasTest)
#include "chartcanvas_test.moc"
