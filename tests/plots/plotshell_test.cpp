// The plot window's shell on real widgets: Escape in a drop-down or a
// menu closes that first and the window only after; Ctrl+Tab and
// Ctrl+Shift+Tab change the view from any control; the plot stays put as
// the progress bar comes and goes; no tab widens the window by itself; the
// accuracy table puts its columns into bands rather than scroll them out
// of a narrow tab; the right button opens the plot's menu with the
// window's entries; at D = 0 the runaway end of d²n/dx² squeezes no curve.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <map>

#include "foundation/numericenvironment.h"
#include "plotwindowfixture.h"
#include "qtestmain.h"
#include "ui/chart/plotcanvas.h"
#include "ui/plots/accuracyview.h"
#include "ui/plots/plotwindow.h"

using namespace rdcalc;
using namespace rdcalc::test;

Q_DECLARE_METATYPE(rdcalc::TPlotView)

namespace {

const TEntryTexts kDefault = {"1", "30000", "1", "1"};
const TEntryTexts kLongRun = {"1", "2147483647", "1", "1"};

}  // namespace

class TPlotShellTest : public QObject, TPlotWindowFixture {
    Q_OBJECT

    bool Active()
    {
        window_->activateWindow();
        return QTest::qWaitForWindowActive(window_.get());
    }

private slots:
    void init() { QVERIFY(OpenWindow()); }

    void cleanup() { window_.reset(); }

    // Escape in the open drop-down of the map closes the drop-down and
    // leaves the window; once it is closed, Escape closes the window.
    void escapeClosesTheDropDownFirst()
    {
        QVERIFY(Draw(kDefault));
        window_->ShowView(TPlotView::Map);
        QVERIFY(Computed());
        QVERIFY(Active());
        window_->MapQuantityBox->setFocus();
        window_->MapQuantityBox->showPopup();
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        QTest::keyClick(popup, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(window_->isVisible());
        QCOMPARE(window_->MapQuantityBox->currentIndex(), 0);
        QTest::keyClick(window_->MapQuantityBox, Qt::Key_Escape);
        QVERIFY(!window_->isVisible());
    }

    // The same for the menu of a plot.
    void escapeClosesTheMenuFirst()
    {
        QVERIFY(Draw(kDefault));
        QVERIFY(Active());
        TPlotCanvas* canvas = window_->Canvas(TPlotView::Profile);
        canvas->setFocus();
        // As the menu key brings it.
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), canvas->mapToGlobal(QPoint()));
        QApplication::sendEvent(canvas, &key);
        QTRY_VERIFY(canvas->Menu());
        QTest::keyClick(canvas->Menu(), Qt::Key_Escape);
        QTRY_VERIFY(!canvas->Menu());
        QVERIFY(window_->isVisible());
    }

    // Ctrl+Tab and Ctrl+Shift+Tab from a box, a button below the plot, the
    // drop-down and the plot itself: the next and the previous view, round.
    void ctrlTabFromAnyControl_data()
    {
        QTest::addColumn<TPlotView>("view");
        QTest::addColumn<QString>("control");
        QTest::newRow("a box") << TPlotView::Profile << "DerivativeBox";
        QTest::newRow("a button, after an export") << TPlotView::Convergence << "PngButton";
        QTest::newRow("the zoom's button") << TPlotView::Evolution << "ResetZoomButton";
        QTest::newRow("the drop-down") << TPlotView::Map << "MapQuantityBox";
        QTest::newRow("the plot") << TPlotView::Profile << "canvas";
    }

    void ctrlTabFromAnyControl()
    {
        QFETCH(TPlotView, view);
        QFETCH(QString, control);
        QVERIFY(Draw(kDefault));
        QVERIFY(Active());
        window_->ShowView(view);
        Settle();
        const std::map<QString, QWidget*> controls = {{"DerivativeBox", window_->DerivativeBox},
                                                      {"PngButton", window_->PngButton},
                                                      {"ResetZoomButton", window_->ResetZoomButton},
                                                      {"MapQuantityBox", window_->MapQuantityBox},
                                                      {"canvas", window_->Canvas(view)}};
        QWidget* widget = controls.at(control);
        widget->setFocus();
        QCOMPARE(QApplication::focusWidget(), widget);
        const int at = static_cast<int>(view);
        QTest::keyClick(widget, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(static_cast<int>(window_->CurrentView()), (at + 1) % kPlotViewCount);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(static_cast<int>(window_->CurrentView()), (at + kPlotViewCount - 1) % kPlotViewCount);
    }

    // The plot and the buttons stay where they are while the progress bar
    // shows and after it has gone.
    void theProgressBarMovesNothing()
    {
        QVERIFY(Draw(kDefault));
        Settle();
        const TPlotCanvas* canvas = window_->Canvas(TPlotView::Profile);
        const QRect plot = canvas->geometry(), button = window_->PngButton->geometry();
        window_->Refresh(kLongRun);
        QVERIFY(window_->Computing());
        Settle();
        QCOMPARE(canvas->geometry(), plot);
        QCOMPARE(window_->PngButton->geometry(), button);
        QVERIFY(window_->close());
    }

    // The smallest window is the same on every tab and with every choice
    // of curves: showing one does not widen the window. At that width the
    // controls wrap below each other, none cut.
    void noTabWidensTheWindow()
    {
        QVERIFY(Draw(kDefault));
        window_->NErrorBox->setChecked(true);
        window_->NxxErrorBox->setChecked(true);
        QVERIFY(Computed());
        int smallest = -1;
        for (int v = 0; v < kPlotViewCount; ++v) {
            window_->ShowView(static_cast<TPlotView>(v));
            Settle();
            const int width = window_->minimumSizeHint().width();
            if (smallest < 0)
                smallest = width;
            QCOMPARE(width, smallest);
        }
        // Narrow enough for a laptop's screen beside the main window.
        QVERIFY2(smallest <= 520, qPrintable(QString::number(smallest)));
        window_->ShowView(TPlotView::Convergence);
        window_->resize(smallest, 700);
        Settle();
        Settle();
        const auto inWindow = [this](QWidget* w) { return QRect(w->mapTo(window_.get(), QPoint()), w->size()); };
        for (QWidget* control :
             std::initializer_list<QWidget*>{window_->NErrorBox, window_->NxxErrorBox, window_->BackButton,
                                             window_->ResetZoomButton, window_->PngButton, window_->CsvButton})
            QVERIFY(window_->rect().contains(inWindow(control)) &&
                    control->width() >= control->minimumSizeHint().width());
        QVERIFY(!inWindow(window_->PngButton).intersects(inWindow(window_->ResetZoomButton)));
        QVERIFY(!inWindow(window_->NxxErrorBox).intersects(inWindow(window_->BackButton)));
    }

    // A tab too narrow for the table: its columns in bands, two and two,
    // each whole; wide again, one table.
    void theAccuracyTableKeepsEveryColumnInView()
    {
        QVERIFY(Draw(kDefault));
        window_->ShowView(TPlotView::Accuracy);
        QVERIFY(Computed());
        TAccuracyView* view = window_->AccuracyTab();
        window_->resize(1400, 700);
        Settle();
        QCOMPARE(view->Bands(), 1);
        QCOMPARE(view->Band(0)->columnCount(), 4);
        window_->resize(640, 700);
        Settle();
        QCOMPARE(view->Bands(), 2);
        for (int band = 0; band < 2; ++band) {
            const QTableWidget* grid = view->Band(band);
            QCOMPARE(grid->columnCount(), 2);
            QVERIFY(grid->isVisible() && !grid->horizontalScrollBar()->isVisible());
            QCOMPARE(grid->horizontalHeaderItem(0)->text(),
                     QString::fromStdString(view->Table().Rows[0][std::size_t(band * 2 + 1)]));
            QCOMPARE(grid->item(5, 1)->text(),
                     QString::fromStdString(view->Table().Rows[6][std::size_t(band * 2 + 2)]));
        }
        QVERIFY(!view->Band(2)->isVisible());
    }

    // The right button on a plot opens its menu, the zoom kept, with the
    // window's entries after the plot's.
    void theRightButtonOpensTheMenu()
    {
        QVERIFY(Draw(kDefault));
        Settle();
        TPlotCanvas* canvas = window_->Canvas(TPlotView::Profile);
        canvas->ZoomAbout(canvas->Layout().Plot.center(), 2, TZoomAxes::Both);
        const QPoint at = canvas->Layout().Plot.center().toPoint();
        QTest::mouseClick(canvas, Qt::RightButton, {}, at);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, canvas->mapToGlobal(at));
        QApplication::sendEvent(canvas, &click);
        QVERIFY(canvas->Zoomed());
        QTRY_VERIFY(canvas->Menu());
        QStringList texts;
        for (const QAction* action : canvas->Menu()->actions())
            if (!action->isSeparator())
                texts << action->text().section('\t', 0, 0);
        QCOMPARE(texts, (QStringList{"Исходный масштаб", "Назад", "Вперёд", "Копировать рисунок", "Сохранить как PNG…",
                                     "Сохранить как SVG…", "Сохранить как PDF…", "Сохранить как CSV…"}));
        canvas->Menu()->close();
    }

    // At D = 0 the partial sums of d²n/dx² run away at π/2: the curve goes
    // to an axis of its own, the runaway value is marked rather than
    // shown, and n and its companions keep the left axis to themselves.
    void theRunawayEndSqueezesNoCurve()
    {
        window_->SecondDerivativeBox->setChecked(true);
        QVERIFY(Draw({"0", "3000", "1", "1"}));
        Settle();
        const TPlotCanvas* canvas = window_->Canvas(TPlotView::Profile);
        QVERIFY(canvas->Y2Range().has_value());
        QVERIFY(canvas->YRange().From > -3 && canvas->YRange().To < 3);
        QVERIFY(canvas->LeavesValuesOut());
        const TPlotLayout& layout = canvas->Layout();
        QCOMPARE(layout.Outliers.size(), std::size_t(1));
        QCOMPARE(layout.Outliers[0].Sample, 256);  // at π/2
        QCOMPARE(layout.Legend.back().Text, canvas->Content().Curves.back().Name + " (правая ось)");
        // At D = 1 the derivatives share the left axis as before.
        QVERIFY(Draw({"1", "3000", "1", "1"}));
        QVERIFY(!canvas->Y2Range() && !canvas->LeavesValuesOut());
    }
};

RDCALC_QTEST_MAIN(TPlotShellTest)
#include "plotshell_test.moc"
