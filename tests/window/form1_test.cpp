// The main window driven by key and mouse events: its layout and start-up
// state, what it tells a screen reader, the keystroke rules of the entry fields, Enter, the emptying of
// the results, the pi/2 button and the compute command with its warning
// and error boxes; the plot window it opens by F2 or its button, which
// changes none of that and is drawn again after each compute.

#include <QAccessible>
#include <QClipboard>
#include <QFontInfo>
#include <QTest>

#include "modalboxes.h"
#include "foundation/numericenvironment.h"
#include "qtestmain.h"
#include "numbertext/decimalseparator.h"
#include "ui/chart/plotcanvas.h"
#include "ui/plots/plotwindow.h"
#include "windowtesting.h"

using namespace rdcalc;
using namespace rdcalc::test;

// The test data table keeps its cells as QVariant, so the types that keystrokes_data gives to
// addColumn and keystrokes fetches must be declared metatypes. The macro specialises a Qt
// template, which is why both lines stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Qt::Key)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// Finds an edit field by the number after the four letters of "Edit": "Edit11" gives 11 and so
// index 10. A name without a number there gives 0, the index wraps round below zero, and at()
// throws instead of reading outside the array.
TEdit* Field(TForm1& form, const QString& name)
{
    // The order is the lookup: the field with number n must stand at index n - 1.
    const std::array<TEdit*, 11> fields = {form.Edit1, form.Edit2, form.Edit3, form.Edit4,  form.Edit5, form.Edit6,
                                           form.Edit7, form.Edit8, form.Edit9, form.Edit10, form.Edit11};
    return fields.at(name.mid(4).toInt() - 1);
}

// Sends one key the way the keyboard would, with the text it produces.
void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // The caller chooses key and text separately, so a row can send a character that has no key
    // code of its own, such as "ж" with Key_unknown. sendEvent returns only after delivery, so the
    // events may live on the stack.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// SetFocus selects the field's whole text, as separatorOverASelection checks, so the first
// accepted character replaces what stood there. A test that wants to append must move the cursor
// to the end itself, as keystrokes does.
void Type(TEdit* field, const QString& text)
{
    field->SetFocus();
    QTest::keyClicks(field, text);
}

}  // namespace

// Drives one window per test. Qt Test runs init and cleanup around each test function and each
// data row, so form_ starts from the start-up state every time and no test may rely on what
// another one typed. The helpers stand outside the private slots because Qt Test would run them as
// tests there. A failed QVERIFY or QCOMPARE inside a helper leaves only the helper: the failure is
// recorded, but the calling test goes on.
class TForm1Test : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;

    QStringList EntryTexts() const
    {
        return {form_->Edit1->text(), form_->Edit2->text(), form_->Edit3->text(), form_->Edit4->text()};
    }

    // Fills the entry fields by typing and runs the command by Enter in t.
    void Compute(const QString& termCount, const QString& x, const QString& t)
    {
        // D is not set here, so it keeps the start-up value 1 unless the test changes it; that is
        // why the expected values are computed with "1" as the first argument.
        form_->Edit2->SetText(termCount.toStdString());
        // The separator rule looks at the text already in the field, even when it is selected.
        // Without the emptying, a value typed with a leading separator would lose it if the old
        // text held one.
        form_->Edit3->SetText("");
        form_->Edit4->SetText("");
        Type(form_->Edit3, x);
        Type(form_->Edit4, t);
        QTest::keyClick(form_->Edit4, Qt::Key_Return);
        // The results may be read only after this check. It comes after the key, so a test can
        // compare the fields as soon as Compute returns.
        QVERIFY(CommandEnded(*form_));
    }

    // Tab and Shift+Tab go round the controls in the tab order.
    void VerifyTabCycle()
    {
        // Thirteen controls, with Edit1 named again at the end so that the thirteenth Tab must
        // close the ring. Button3 is missing because its focus policy keeps it out of the tab
        // order. A new control that takes the focus belongs in this list.
        const QList<QWidget*> order = {form_->Edit1,  form_->Edit2,  form_->Edit3,   form_->Edit4, form_->Button1,
                                       form_->Edit5,  form_->Edit6,  form_->Edit7,   form_->Edit8, form_->Edit9,
                                       form_->Edit10, form_->Edit11, form_->Button2, form_->Edit1};
        form_->Edit1->SetFocus();
        for (int i = 1; i < order.size(); ++i) {
            // The key goes to whichever control has the focus now, not to the one expected. The
            // main window must be active, or there is no focus widget in it to send the key to; a
            // test that has opened the plots activates it first.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order[i]);
        }
        // The loop has ended on Edit1, so one step back must wrap round to the last control.
        // Shift+Tab reaches a widget as Key_Backtab.
        QTest::keyClick(form_->Edit1, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form_->Button2);
    }

private slots:
    // The separator outlives the window, and some tests set another one, so the comma is put back
    // before each test. It is set before the window is made, so that the window starts with it.
    void init()
    {
        SetDecimalSeparator(U',');
        form_ = ShownForm1();
    }

    // Runs after a failed check too, since such a check only returns from the test function. Box
    // watchers are locals of the test and are therefore gone before the window.
    void cleanup() { form_.reset(); }

    void startUpState()
    {
        QCOMPARE(form_->Edit1->text(), QString("1"));
        QCOMPARE(form_->Edit2->text(), QString("100000"));
        QCOMPARE(form_->Edit3->text(), QString());
        QCOMPARE(form_->Edit4->text(), QString());
        QCOMPARE(ResultTexts(*form_), kNoResults);
        QCOMPARE(QApplication::focusWidget(), form_->Edit3);

        QCOMPARE(form_->Edit2->palette().color(QPalette::Base), QColor(Qt::yellow));
        QCOMPARE(form_->Edit2->palette().color(QPalette::Text), QColor(Qt::red));
        QCOMPARE(form_->Edit1->palette().color(QPalette::Base), form_->palette().color(QPalette::Base));
        // Edit1 to Edit4 are the entries and can be written; Edit5 to Edit11 hold results and are
        // read-only.
        for (int i = 1; i <= 11; ++i)
            QCOMPARE(Field(*form_, QString("Edit%1").arg(i))->isReadOnly(), i >= 5);

        QVERIFY(form_->windowTitle().endsWith(".org  "));
        QCOMPARE(form_->font().pixelSize(), 21);
        // QFontInfo tells which font was really found, not which was asked for. If the family is
        // not installed, this check names the cause, while the label widths in geometry depend on
        // the same font.
        QCOMPARE(QFontInfo(form_->font()).family(), QString("Liberation Serif"));
        QCOMPARE(qRound(QFontMetricsF(form_->font()).height()), 23);
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("Edit1") << "Edit1" << QRect(48, 64, 73, 31);
        QTest::newRow("Edit2") << "Edit2" << QRect(520, 64, 121, 31);
        QTest::newRow("Edit3") << "Edit3" << QRect(424, 104, 265, 31);
        QTest::newRow("Edit4") << "Edit4" << QRect(424, 144, 265, 31);
        QTest::newRow("Button1") << "Button1" << QRect(8, 192, 185, 57);
        QTest::newRow("Edit5") << "Edit5" << QRect(464, 200, 305, 31);
        QTest::newRow("Edit6") << "Edit6" << QRect(496, 264, 281, 31);
        QTest::newRow("Edit7") << "Edit7" << QRect(536, 424, 249, 31);
        QTest::newRow("Edit8") << "Edit8" << QRect(552, 472, 233, 31);
        QTest::newRow("Edit9") << "Edit9" << QRect(496, 304, 281, 31);
        QTest::newRow("Edit10") << "Edit10" << QRect(80, 344, 697, 31);
        QTest::newRow("Edit11") << "Edit11" << QRect(80, 384, 697, 31);
        QTest::newRow("Button2") << "Button2" << QRect(704, 104, 73, 33);
        QTest::newRow("Button3") << "Button3" << QRect(8, 510, 121, 29);
        QTest::newRow("Label1") << "Label1" << QRect(48, 0, 705, 57);
        // The labels' widths are those of their captions in the window font.
        QTest::newRow("Label2") << "Label2" << QRect(16, 64, 0, 23);
        QTest::newRow("Label3") << "Label3" << QRect(136, 64, 0, 23);
        QTest::newRow("Label4") << "Label4" << QRect(88, 112, 0, 23);
        QTest::newRow("Label5") << "Label5" << QRect(248, 152, 0, 23);
        QTest::newRow("Label6") << "Label6" << QRect(216, 208, 0, 23);
        QTest::newRow("Label7") << "Label7" << QRect(64, 272, 0, 23);
        QTest::newRow("Label8") << "Label8" << QRect(192, 312, 0, 23);
        QTest::newRow("Label9") << "Label9" << QRect(80, 432, 0, 23);
        QTest::newRow("Label10") << "Label10" << QRect(8, 480, 0, 23);
    }

    void geometry()
    {
        QFETCH(QString, control);
        QFETCH(QRect, bounds);
        // A row added to the table needs its control here as well: at() throws for a name the map
        // does not hold.
        const std::map<QString, QWidget*> controls = {
            {"Edit1", form_->Edit1},     {"Edit2", form_->Edit2},     {"Edit3", form_->Edit3},
            {"Edit4", form_->Edit4},     {"Edit5", form_->Edit5},     {"Edit6", form_->Edit6},
            {"Edit7", form_->Edit7},     {"Edit8", form_->Edit8},     {"Edit9", form_->Edit9},
            {"Edit10", form_->Edit10},   {"Edit11", form_->Edit11},   {"Button1", form_->Button1},
            {"Button2", form_->Button2}, {"Button3", form_->Button3}, {"Label1", form_->Label1},
            {"Label2", form_->Label2},   {"Label3", form_->Label3},   {"Label4", form_->Label4},
            {"Label5", form_->Label5},   {"Label6", form_->Label6},   {"Label7", form_->Label7},
            {"Label8", form_->Label8},   {"Label9", form_->Label9},   {"Label10", form_->Label10}};
        QWidget* widget = controls.at(control);
        // Width 0 marks a row whose width is measured here instead of written in the table.
        // Label2, for instance, is listed as 16, 64, 0, 23 and gets the advance of its text,
        // rounded up to a whole pixel. The cast below holds only because the rows with width 0 are
        // all labels.
        if (bounds.width() == 0) {
            auto* label = static_cast<TLabel*>(widget);
            bounds.setWidth(qCeil(QFontMetricsF(form_->font()).horizontalAdvance(label->text())));
            // Ties the measured text to the caption. Label1 would not pass, as its text is broken
            // into two lines, but it has a fixed width in the table and does not come here.
            QCOMPARE(label->text().toStdString(), label->Caption());
        }
        QCOMPARE(widget->geometry(), bounds);
    }

    // The window system may place the frame some time after the window is shown, so the check is
    // repeated until it holds or times out.
    void windowBounds() { QTRY_COMPARE(form_->frameGeometry(), QRect(-4, -4, 808, 578)); }

    void problemStatementWrapsInItsBox()
    {
        // Two lines, so that the whole statement shows in the 57-pixel box;
        // a line may overhang the 705 pixels by the font's rounding.
        const QStringList lines = form_->Label1->text().split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith("Решение дифференциального уравнения"));
        QVERIFY(lines[1].startsWith("удовлетворяющего"));
        for (const QString& line : lines)
            QVERIFY(QFontMetricsF(form_->font()).horizontalAdvance(line) <= 705 + 2);
        // Blanks are removed from both sides because a line break may stand where the caption has
        // a blank. What remains must be equal, so wrapping neither loses nor adds any other
        // character.
        QCOMPARE(lines.join(' ').remove(' '), QString::fromStdString(form_->Label1->Caption()).remove(' '));
    }

    void tabOrderRoundTrip() { VerifyTabCycle(); }

    void plotsButtonBelowTheLastRow()
    {
        QCOMPARE(form_->Button3->text(), QString("Графики…"));
        QCOMPARE(form_->Button3->focusPolicy(), Qt::NoFocus);
        // QRect::bottom is top + height - 1. The button ends at 510 + 29 - 1 = 538, above the
        // limit of 578 - 32 = 546, and the lowest of the other rows, Edit8, ends at 472 + 31 - 1 =
        // 502, above the button's top of 510.
        const QRect button = form_->Button3->geometry();
        // Only direct children are compared, because their geometry is in the window's own
        // coordinates, like the button's.
        for (QWidget* control : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control != form_->Button3)
                QVERIFY2(control->geometry().bottom() < button.top(), qPrintable(control->objectName()));
        // Inside the client area the outer 808 x 578 leaves under a caption.
        QVERIFY(button.bottom() < 578 - 32);
    }

    // F2 from any control opens the plot window, whose title begins with
    // "Графики", without a keystroke reaching a field; the focus of the
    // main window stays where it was.
    void f2OpensThePlots_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* control : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit11", "Button1", "Button2"})
            QTest::newRow(control) << control;
    }

    void f2OpensThePlots()
    {
        QFETCH(QString, control);
        const std::map<QString, QWidget*> controls = {{"Edit1", form_->Edit1},     {"Edit2", form_->Edit2},
                                                      {"Edit3", form_->Edit3},     {"Edit4", form_->Edit4},
                                                      {"Edit5", form_->Edit5},     {"Edit11", form_->Edit11},
                                                      {"Button1", form_->Button1}, {"Button2", form_->Button2}};
        QWidget* focused = controls.at(control);
        // With x and t empty the plot window would have no data, and the request checked below
        // could not be read.
        form_->Edit3->SetText("1");
        form_->Edit4->SetText("1");
        // "r" is a text no computation writes, so emptying a result or computing it again would
        // both show. It is put in after the entries, because a change of an entry's text empties
        // the results.
        for (TEdit* result : ResultEdits(*form_))
            result->SetText("r");
        focused->setFocus();
        const QString before = EntryTexts().join('|');

        QTest::keyClick(focused, Qt::Key_F2);
        QVERIFY(form_->PlotWindow != nullptr);
        QVERIFY(form_->PlotWindow->isVisible());
        QVERIFY(form_->PlotWindow->windowTitle().startsWith("Графики"));
        // Read without waiting: the request must be there as soon as the key has been handled,
        // even if the computation for it still runs.
        QCOMPARE(form_->PlotWindow->Data()->Request().Params.X, 1.0);
        QCOMPARE(EntryTexts().join('|'), before);
        QCOMPARE(ResultTexts(*form_), QStringList(7, "r"));
        // The window's own focusWidget remembers the control while another window is active;
        // QApplication::focusWidget would follow the focus into the plot window. Activation comes
        // through the window system, hence the repeated check on the next line.
        QCOMPARE(form_->focusWidget(), focused);
        QTRY_VERIFY(form_->PlotWindow->isActiveWindow());
    }

    // The button opens the plots too and takes no focus; back in the main
    // window, Tab, Enter and the keystroke rules work as before, and F2
    // with the plots open draws them again for the inputs shown.
    void plotsButtonLeavesTheKeysAlone()
    {
        form_->Edit4->SetFocus();
        QTest::mouseClick(form_->Button3, Qt::LeftButton);
        QVERIFY(form_->PlotWindow && form_->PlotWindow->isVisible());
        QCOMPARE(form_->focusWidget(), form_->Edit4);
        // x and t are empty: the status line names the field, and nothing is drawn.
        QCOMPARE(form_->PlotWindow->StatusText(), QString("Координата x: поле пустое."));
        QVERIFY(form_->PlotWindow->Data() == nullptr);

        // The plot window may have taken the activation. Typing and the Tab round need the main
        // window active again, since they follow the application's focus.
        form_->activateWindow();
        QTRY_VERIFY(form_->isActiveWindow());
        VerifyTabCycle();
        // The full stop becomes the comma, and "e" and "-" are discarded, which leaves "1,5".
        Type(form_->Edit3, "1.5e-");
        QCOMPARE(form_->Edit3->text(), QString("1,5"));
        QTest::keyClick(form_->Edit3, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form_->Edit4);
        QTest::keyClicks(form_->Edit4, "2");
        QTest::keyClick(form_->Edit4, Qt::Key_F2);
        // The plots were opened with empty entries and had no data. F2 in the main window has now
        // given the window already open a request with the new x and t.
        QCOMPARE(form_->PlotWindow->Data()->Request().Params.X, 1.5);
        QCOMPARE(form_->PlotWindow->Data()->Request().Params.T, 2.0);
        QCOMPARE(form_->Edit4->text(), QString("2"));
    }

    // F2 and the button bring back plots that were minimised or closed, in
    // front and active; unchanged inputs compute nothing and keep the zoom.
    void plotsComeBackToTheFront()
    {
        form_->Edit3->SetText("1");
        form_->Edit4->SetText("1");
        form_->Edit2->SetText("1000");
        QTest::keyClick(form_->Edit4, Qt::Key_F2);
        TPlotWindow* plots = form_->PlotWindow;
        int ended = 0;
        // Counts the computations that end from here on. The one F2 has just begun must end after
        // this line, because the checks below expect the count to be exactly 1.
        plots->OnComputationEnd = [&ended](TPlotComputation::TEnd) { ++ended; };
        // The limit is five minutes, but the wait is over as soon as the computation ends. The
        // macro also runs the event loop meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(!plots->Computing(), 300000);
        TPlotCanvas* canvas = plots->Canvas(TPlotView::Profile);
        // Zooms to a square of 100 pixels about the centre. The zoom then serves as a mark: if it
        // is still there after the window comes back, the view has not been reset.
        canvas->ZoomTo(canvas->rect().center() - QPoint(50, 50), canvas->rect().center() + QPoint(50, 50));
        QVERIFY(canvas->Zoomed());

        // Minimised, then F2; closed, then the button.
        const std::pair<std::function<void()>, std::function<void()>> ways[] = {
            {[plots] { plots->showMinimized(); }, [this] { QTest::keyClick(form_->Edit4, Qt::Key_F2); }},
            {[plots] { plots->close(); }, [this] { QTest::mouseClick(form_->Button3, Qt::LeftButton); }},
        };
        // The two rounds share one window and one zoom, so the second also shows that the first
        // has changed nothing.
        for (const auto& [putAway, bringBack] : ways) {
            putAway();
            // The main window is made active first; otherwise the plots could be found active
            // below without having been brought to the front.
            form_->activateWindow();
            QTRY_VERIFY(form_->isActiveWindow());
            bringBack();
            QVERIFY(plots->isVisible() && !plots->isMinimized());
            QTRY_VERIFY(plots->isActiveWindow());
            // Not computing and a count still at 1 together mean that no computation has started,
            // whether finished or still running.
            QVERIFY(!plots->Computing());
            QCOMPARE(ended, 1);
            QVERIFY(canvas->Zoomed());
        }
    }

    // A compute that ends normally draws the open plots again for the
    // inputs it read (x too, when the range warning empties its field);
    // a failed one, or closed plots, are left as they are.
    void computeRedrawsTheOpenPlots()
    {
        // Must exist before the first compute that shows a box. It records the boxes and closes
        // them; an open modal box would hold up the command and with it the test.
        TModalBoxes boxes;
        form_->Edit3->SetText("1");
        form_->Edit4->SetText("1");
        form_->ShowPlots();
        TPlotWindow* plots = form_->PlotWindow;
        // -1 stands for no data. It cannot be mistaken for an x of this test, all of which are
        // positive.
        auto shownX = [plots] { return plots->Data() ? plots->Data()->Request().Params.X : -1.0; };
        QCOMPARE(shownX(), 1.0);

        Compute("100000", "0,5", "1");
        QCOMPARE(shownX(), 0.5);
        QCOMPARE(ResultTexts(*form_), CommandResults("1", "100000", "0,5", "1"));

        // 2 lies beyond pi/2, about 1.57, so the warning comes and the field is emptied. That the
        // plots show 2 proves they get the value the command read, not the text left in the field.
        Compute("1000", "2", "1");
        QCOMPARE(boxes.Texts(), QStringList({"Введите координату x<Pi/2"}));
        QCOMPARE(form_->Edit3->text(), QString());
        QCOMPARE(shownX(), 2.0);
        plots->ShowView(TPlotView::Evolution);
        QVERIFY(plots->StatusText().startsWith("Координата x = 2 вне отрезка"));

        // The run fails, so the plots must stay at x = 2 and not go to 0,25.
        Compute("0", "0,25", "1");  // the relative residual divides by zero
        QCOMPARE(boxes.Texts().last(), QString("Floating point division by zero."));
        QCOMPARE(shownX(), 2.0);

        // A closed plot window is hidden, not destroyed, so its data can still be read. It keeps x
        // = 2 although the compute for 0,75 succeeds.
        plots->close();
        Compute("100000", "0,75", "1");
        QCOMPARE(shownX(), 2.0);
        QVERIFY(!plots->Computing());
    }

    // What a screen reader says of each field: its name, and the label
    // beside it as the field's label.
    void accessibleNames_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("label");  // empty: none
        QTest::addColumn<QString>("name");
        QTest::newRow("Edit1") << "Edit1"
                               << "Label2"
                               << "Коэффициент D";
        QTest::newRow("Edit2") << "Edit2"
                               << "Label3"
                               << "Количество суммируемых членов ряда";
        QTest::newRow("Edit3") << "Edit3"
                               << "Label4"
                               << "Координата x, от 0 до Pi/2";
        QTest::newRow("Edit4") << "Edit4"
                               << "Label5"
                               << "Время t";
        QTest::newRow("Edit5") << "Edit5"
                               << "Label6"
                               << "Искомая функция n(x, t)";
        QTest::newRow("Edit6") << "Edit6"
                               << "Label7"
                               << "Производная по времени dn/dt";
        // The numbers of labels and fields do not run in step from here on. The pairs follow the
        // rows of the window: Label9 at height 432 belongs to Edit7 at 424, Label10 at 480 to
        // Edit8 at 472, and Label8 at 312 to Edit9 at 304.
        QTest::newRow("Edit7") << "Edit7"
                               << "Label9"
                               << "Производная по координате dn/dx";
        QTest::newRow("Edit8") << "Edit8"
                               << "Label10"
                               << "Вторая производная по координате d2n/dx2";
        QTest::newRow("Edit9") << "Edit9"
                               << "Label8"
                               << "Правая часть уравнения D*d2n/dx2-n+2*sin(x)*cos(3*x)";
        // Edit10 and Edit11 have no label beside them, so their accessible name is all a screen
        // reader has to go by.
        QTest::newRow("Edit10") << "Edit10"
                                << ""
                                << "Погрешность";
        QTest::newRow("Edit11") << "Edit11"
                                << ""
                                << "Относительная погрешность";
    }

    void accessibleNames()
    {
        QFETCH(QString, field);
        QFETCH(QString, label);
        QFETCH(QString, name);
        TEdit* edit = Field(*form_, field);
        // Qt owns the interface and keeps it with the widget, so the test must not delete it.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(edit);
        QVERIFY(reader != nullptr);
        QCOMPARE(reader->text(QAccessible::Name), name);

        // Stays null when the field has no label relation, which matches the entry for the empty
        // label name in the map below.
        QObject* labelledBy = nullptr;
        for (const auto& [other, relation] : reader->relations(QAccessible::Label))
            labelledBy = other->object();
        const std::map<QString, QObject*> labels = {{"", nullptr},
                                                    {"Label2", form_->Label2},
                                                    {"Label3", form_->Label3},
                                                    {"Label4", form_->Label4},
                                                    {"Label5", form_->Label5},
                                                    {"Label6", form_->Label6},
                                                    {"Label7", form_->Label7},
                                                    {"Label8", form_->Label8},
                                                    {"Label9", form_->Label9},
                                                    {"Label10", form_->Label10}};
        QCOMPARE(labelledBy, labels.at(label));
    }

    // The buttons are named by their captions and say what they do.
    void buttonsDescribeThemselves()
    {
        for (TButton* button : {form_->Button1, form_->Button2}) {
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(button);
            QCOMPARE(reader->text(QAccessible::Name), button->text());
            QVERIFY(!reader->text(QAccessible::Description).isEmpty());
        }
        QVERIFY(form_->Button2->accessibleDescription().contains("Pi/2"));
    }

    // Each key typed at the end of "12", and whether it reached the field;
    // only a change of the text empties the results.
    void keystrokes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        for (const QString field : {"Edit1", "Edit2", "Edit3", "Edit4"}) {
            // Edit2 holds the term count, a whole number, and takes no separator: after a comma or
            // full stop it still reads "12", while the other three read "12,".
            const bool real = field != "Edit2";
            // Starts a row and fills its first column, then hands back its address so that the
            // caller can stream the other four in the order key, modifiers, text, after. The table
            // owns the row, so the pointer stays good. The field in the name keeps the names
            // distinct.
            auto row = [&](const char* name) { return &(QTest::newRow(qPrintable(field + " " + name)) << field); };
            *row("digit") << Qt::Key_7 << none << "7"
                          << "127";
            *row("keypad digit") << Qt::Key_0 << Qt::KeyboardModifiers(Qt::KeypadModifier) << "0"
                                 << "120";
            *row("Backspace") << Qt::Key_Backspace << none << "\b"
                              << "1";
            *row("Ctrl+H") << Qt::Key_H << ctrl << "h"
                           << "1";
            *row("comma") << Qt::Key_Comma << none << "," << (real ? "12," : "12");
            *row("full stop") << Qt::Key_Period << none << "." << (real ? "12," : "12");
            *row("minus") << Qt::Key_Minus << none << "-"
                          << "12";
            *row("plus") << Qt::Key_Plus << none << "+"
                         << "12";
            *row("e") << Qt::Key_E << none << "e"
                      << "12";
            *row("E") << Qt::Key_E << Qt::KeyboardModifiers(Qt::ShiftModifier) << "E"
                      << "12";
            *row("blank") << Qt::Key_Space << none << " "
                          << "12";
            *row("Cyrillic letter") << Qt::Key_unknown << none << "ж"
                                    << "12";
            *row("Escape") << Qt::Key_Escape << none << "\x1b"
                           << "12";
            *row("Ctrl+C") << Qt::Key_C << ctrl << "c"
                           << "12";
            *row("Ctrl+V") << Qt::Key_V << ctrl << "v"
                           << "12";
            *row("Ctrl+X") << Qt::Key_X << ctrl << "x"
                           << "12";
            *row("Ctrl+Z") << Qt::Key_Z << ctrl << "z"
                           << "12";
            *row("Left") << Qt::Key_Left << none << ""
                         << "12";
        }
    }

    void keystrokes()
    {
        QFETCH(QString, field);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, after);
        TEdit* edit = Field(*form_, field);
        edit->SetText("12");
        edit->SetFocus();
        // Drops the selection made by SetFocus. Otherwise "7" would replace the text and give "7"
        // where the row expects "127".
        edit->end(false);
        // Gives Ctrl+V something to paste: if the field accepted it, the text would become "1299"
        // and not stay "12".
        QGuiApplication::clipboard()->setText("99");
        for (TEdit* result :
             {form_->Edit5, form_->Edit6, form_->Edit7, form_->Edit8, form_->Edit9, form_->Edit10, form_->Edit11})
            result->SetText("r");

        Press(edit, key, modifiers, text);
        QCOMPARE(edit->text(), after);
        const QStringList untouched(7, "r");
        // An unchanged "12" means the key was discarded or only moved the cursor, and the seven
        // marks must survive. Any other text is a change, and all seven must be empty.
        QCOMPARE(ResultTexts(*form_), after == "12" ? untouched : kNoResults);
        QCOMPARE(QApplication::focusWidget(), edit);
    }

    void resultFieldsTakeNoTyping()
    {
        form_->Edit6->SetText("0,5");
        form_->Edit6->SetFocus();
        QTest::keyClicks(form_->Edit6, "7,");
        QTest::keyClick(form_->Edit6, Qt::Key_Backspace);
        QCOMPARE(form_->Edit6->text(), QString("0,5"));
        // The selection made by SetFocus is still there too, so the discarded keys have not
        // touched it.
        QCOMPARE(form_->Edit6->selectedText(), QString("0,5"));
    }

    // "," and "." both type the separator, and a field takes one only.
    void separatorRule_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");  // with '#' for the separator
        for (const QChar separator : {QChar(','), QChar('.')}) {
            // Edit2 is left out because it accepts no separator at all.
            for (const QString field : {"Edit1", "Edit3", "Edit4"}) {
                const QString prefix = QString("'%1' %2 ").arg(separator, field);
                QTest::newRow(qPrintable(prefix + "1.5")) << separator << field << "1.5"
                                                          << "1#5";
                QTest::newRow(qPrintable(prefix + "1,5")) << separator << field << "1,5"
                                                          << "1#5";
                QTest::newRow(qPrintable(prefix + ".5")) << separator << field << ".5"
                                                         << "#5";
                // The full stop gives the separator; the comma and the second full stop are
                // discarded, but the digits after them are kept, so "1.5,2.3" ends as 1#523.
                QTest::newRow(qPrintable(prefix + "second one")) << separator << field << "1.5,2.3"
                                                                 << "1#523";
                // Backspace removes the first separator, so the full stop after it is accepted
                // again. The rule looks at what the field holds now, not at what was typed before.
                QTest::newRow(qPrintable(prefix + "again after deleting")) << separator << field << "1,\b.5"
                                                                           << "1#5";
            }
        }
        // A separator that is neither key is typed by way of both.
        QTest::newRow("'·' Edit3 1.5") << QChar(0xB7) << "Edit3"
                                       << "1.5"
                                       << "1#5";
        QTest::newRow("'·' Edit3 1,5") << QChar(0xB7) << "Edit3"
                                       << "1,5"
                                       << "1#5";
    }

    void separatorRule()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        SetDecimalSeparator(separator.unicode());
        TEdit* edit = Field(*form_, field);
        edit->SetText("");
        Type(edit, typed);
        QCOMPARE(edit->text(), shown.replace('#', separator));
    }

    // The keys for the separator are fixed as comma and full stop. With '·' set, both of them
    // produce it, but the character itself, when typed, is discarded like any other.
    void separatorTypedItselfIsDiscarded()
    {
        SetDecimalSeparator(0xB7);
        Press(form_->Edit3, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0xB7)));
        QCOMPARE(form_->Edit3->text(), QString());
    }

    // The whole text counts, not only what the typed character replaces.
    void separatorOverASelection()
    {
        form_->Edit3->SetText("1,5");
        form_->Edit3->SetFocus();
        QCOMPARE(form_->Edit3->selectedText(), QString("1,5"));
        // The whole text is selected and would be replaced, yet the full stop is refused because
        // the text still holds a comma.
        QTest::keyClick(form_->Edit3, '.');
        QCOMPARE(form_->Edit3->text(), QString("1,5"));
        // Selects just the comma. Typing a comma over it leaves "1,5" whether the key is discarded
        // or replaces the old one.
        form_->Edit3->setSelection(1, 1);
        QTest::keyClick(form_->Edit3, ',');
        QCOMPARE(form_->Edit3->text(), QString("1,5"));
    }

    void enterMovesTheFocus_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("D skips the term count") << "Edit1"
                                                << "Edit3";
        QTest::newRow("term count to x") << "Edit2"
                                         << "Edit3";
        QTest::newRow("x to t") << "Edit3"
                                << "Edit4";
    }

    void enterMovesTheFocus()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        TEdit* source = Field(*form_, from);
        TEdit* target = Field(*form_, to);
        // The target gets a text so that the check below can tell that Enter selects all of it on
        // arrival.
        target->SetText("0,25");
        source->SetText("3");
        source->SetFocus();
        source->end(false);
        // This is the Enter of the keypad; the other tests press Key_Return, so between them both
        // keys are covered.
        QTest::keyClick(source, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), target);
        QCOMPARE(target->selectedText(), QString("0,25"));
        QCOMPARE(source->text(), QString("3"));
    }

    // The example x = 1, t = 1: Enter in t computes, and again.
    void enterInTComputesTwice()
    {
        const QStringList expected = CommandResults("1", "100000", "1", "1");
        // Makes sure that the expected texts are real results; otherwise fields left empty could
        // pass the comparison.
        QVERIFY(!expected.contains(""));
        Compute("100000", "1", "1");
        QCOMPARE(ResultTexts(*form_), expected);
        QCOMPARE(QApplication::focusWidget(), form_->Edit4);
        QCOMPARE(form_->Edit4->text(), QString("1"));

        // Without the emptying, the texts of the first run would pass for those of the second.
        form_->ClearResults();
        QTest::keyClick(form_->Edit4, Qt::Key_Return);
        QVERIFY(CommandEnded(*form_));
        QCOMPARE(ResultTexts(*form_), expected);
        QCOMPARE(QApplication::focusWidget(), form_->Edit4);
    }

    void buttonComputesToo()
    {
        form_->Edit3->SetText("0,5");
        form_->Edit4->SetText("2");
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QVERIFY(CommandEnded(*form_));
        // D and the term count are untouched, so the expected run takes their start-up values, 1
        // and 100000.
        QCOMPARE(ResultTexts(*form_), CommandResults("1", "100000", "0,5", "2"));
    }

    void halfPiButton()
    {
        Compute("100000", "1", "1");
        QVERIFY(!ResultTexts(*form_).contains(""));
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
        // pi/2 is 1.5707963267948966..., cut here after fifteen decimals. Rounding would end in
        // 897 and give a value above pi/2, which would bring up the range warning.
        QCOMPARE(form_->Edit3->text(), QString("1,570796326794896"));
        QCOMPARE(ResultTexts(*form_), kNoResults);

        // Read with the comma it lies below pi/2: no warning.
        TModalBoxes boxes;
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QVERIFY(CommandEnded(*form_));
        QVERIFY(boxes.Shown().empty());
        const QStringList results = ResultTexts(*form_);
        QVERIFY(!results.contains(""));
        // The field already holds this text, so the second press changes nothing and the results
        // stay.
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
        QCOMPARE(ResultTexts(*form_), results);
    }

    // x beyond pi/2: x and the results are emptied before the warning, the
    // results for that x are written after it, and the focus is back where
    // the command was started.
    void rangeWarning_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Enter in t") << false;
        QTest::newRow("button") << true;
    }

    void rangeWarning()
    {
        QFETCH(bool, byButton);
        // The lambda's text is kept with each box as observed, so the test sees the fields as they
        // were when the box came up and not as they are after the command.
        TModalBoxes boxes(PressEscape, [this] { return form_->Edit3->text() + "|" + ResultTexts(*form_).join("|"); });
        form_->Edit3->SetText("2");
        form_->Edit4->SetText("1");
        // Puts a text where the start-up state has none, so that finding the field empty during
        // the warning proves it was emptied.
        form_->Edit5->SetText("old");
        if (byButton) {
            QTest::mouseClick(form_->Button1, Qt::LeftButton);
        } else {
            form_->Edit4->SetFocus();
            QTest::keyClick(form_->Edit4, Qt::Key_Return);
        }
        QVERIFY(CommandEnded(*form_));
        QCOMPARE(boxes.Texts(), QStringList({"Введите координату x<Pi/2"}));
        // Seven bars and nothing else: one after x and six between the seven results, so all eight
        // texts were empty.
        QCOMPARE(boxes.Shown()[0].observed, QString("|||||||"));
        QCOMPARE(ResultTexts(*form_), CommandResults("1", "100000", "2", "1"));
        QVERIFY(!form_->Edit11->text().isEmpty());
        QCOMPARE(form_->Edit3->text(), QString());
        // The focus may return only after the box has closed and the window is active again, hence
        // the repeated check. A mouse click gives Button1 the focus, so that is where the command
        // started in the button row.
        QTRY_COMPARE(QApplication::focusWidget(), byButton ? static_cast<QWidget*>(form_->Button1) : form_->Edit4);

        // Computing again without a new x fails at the empty x field.
        form_->Edit4->SetFocus();
        QTest::keyClick(form_->Edit4, Qt::Key_Return);
        QVERIFY(CommandEnded(*form_));
        QCOMPARE(boxes.Texts().last(), QString("'' is not a valid floating point value."));
        QCOMPARE(boxes.Shown().back().icon, QMessageBox::Critical);
        QTRY_COMPARE(QApplication::focusWidget(), form_->Edit4);
    }

    // x is empty at start-up, so both runs fail while reading the entries. The second box shows
    // that a failure leaves the command ready to run again.
    void twoFailuresInARow()
    {
        TModalBoxes boxes;
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QVERIFY(CommandEnded(*form_));
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QVERIFY(CommandEnded(*form_));
        QCOMPARE(boxes.Texts(), QStringList(2, "'' is not a valid floating point value."));
        QCOMPARE(ResultTexts(*form_), kNoResults);
        QCOMPARE(form_->Edit1->text(), QString("1"));
    }

    // No terms: dn/dt is zero and the relative residual divides by it. The
    // six fields before it stay written, and the next run gives exactly
    // what it gives before any fault.
    void faultLeavesWhatWasWritten()
    {
        // Sets the x87 control word before it is read, so that the comparison after the fault has
        // a defined value to refer to.
        ApplyNumericEnvironment();
        const unsigned short environment = x87::ControlWord();
        // Taken before the fault; a result computed afterwards could carry the same damage as the
        // run it is compared with.
        const QStringList fresh = CommandResults("1", "100000", "1", "1");
        TModalBoxes boxes;
        Compute("0", "1", "1");
        QCOMPARE(boxes.Texts(), QStringList({"Floating point division by zero."}));
        const QStringList written = ResultTexts(*form_);
        QCOMPARE(written.mid(0, 4), QStringList({"1", "0", "1", "0"}));
        QVERIFY(!written[4].isEmpty() && !written[5].isEmpty());
        // The fault comes before the last text is written, and the command does not take back the
        // earlier ones.
        QCOMPARE(written[6], QString());
        QCOMPARE(x87::ControlWord(), environment);

        // Only the term count needs a new value: the failed run has left x and t in their fields,
        // so Enter in t is enough to compute again.
        form_->Edit2->SetText("100000");
        QTest::keyClick(form_->Edit4, Qt::Key_Return);
        QVERIFY(CommandEnded(*form_));
        QCOMPARE(ResultTexts(*form_), fresh);
    }
};

// The class is defined in a source file, so the output of moc is included right after this line.
// Without it the meta-object, through which Qt Test finds the slots, would be undefined at link
// time.
RDCALC_QTEST_MAIN(TForm1Test)
#include "form1_test.moc"
