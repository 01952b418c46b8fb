// The progress box and the input block under it, and the silence of a
// command ended on request.

#include <QProgressBar>
#include <QTest>

#include "failingobject.h"
#include "modalboxes.h"
#include "foundation/failures.h"
#include "foundation/numericenvironment.h"
#include "qtestmain.h"
#include "toolkit/button.h"
#include "toolkit/dispatch.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/progressbox.h"

using namespace rdcalc;
using namespace rdcalc::test;

Q_DECLARE_METATYPE(std::function<void(QWidget*)>)

namespace {

using namespace std::chrono_literals;

// A window with a field and a button that count what reaches them.
struct TCountingForm {
    TForm form;
    TEdit* edit = new TEdit(&form);
    TButton* button = new TButton(&form);
    int clicks = 0;

    TCountingForm()
    {
        button->move(0, 40);
        button->OnClick = [this](TObject*) { ++clicks; };
        form.show();
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form))
            qFatal("the window did not become active");
        edit->SetFocus();
    }

    // Types "12" (to the field, then by way of the window as the window
    // system does), clicks the button and asks to close the window.
    void TryEverything()
    {
        QWindow* window = form.windowHandle();
        QTest::keyClick(edit, '1');
        QTest::keyClick(window, '2');
        QTest::mouseClick(window, Qt::LeftButton, {}, button->geometry().center());
        QCloseEvent close;
        QCoreApplication::sendEvent(window, &close);
    }
};

}  // namespace

class TProgressBoxTest : public QObject {
    Q_OBJECT

private slots:
    // A command ended on request shows nothing, by whichever way the
    // failure leaves its handler; the next failure is shown as ever.
    void abortIsShownToNobody()
    {
        TModalBoxes boxes;
        QVERIFY(!RunHandler([] { throw EAbort(); }));
        TFailingObject<EAbort> aborting;
        TFailingObject<EOverflow> failing;
        QCoreApplication::postEvent(&aborting, new QEvent(QEvent::User));
        QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
        QTRY_COMPARE(boxes.Texts(), QStringList({"Floating point overflow."}));
    }

    void noBoxBeforeTheDelay()
    {
        TModalBoxes boxes;
        TProgressBox progress("text", "Отмена", 1h);
        QVERIFY(progress.Step(1, 2));
        QVERIFY(progress.Step(2, 2));
        QVERIFY(boxes.Shown().empty());
    }

    void boxLooks()
    {
        int barValue = -1;
        TModalBoxes boxes(ClickCancel, [&] {
            barValue = QApplication::activeModalWidget()->findChild<QProgressBar*>()->value();
            return QString();
        });
        TProgressBox progress("Суммирование членов ряда", "Отмена", 0ms);
        QVERIFY(!progress.Step(1, 4));
        QCOMPARE(boxes.Shown().size(), std::size_t(1));
        const TShownBox& box = boxes.Shown()[0];
        QCOMPARE(box.title, QString("toolkit_progressbox_test"));
        QCOMPARE(box.text, QString("Суммирование членов ряда"));
        QCOMPARE(box.buttons, QStringList({"Отмена"}));
        QCOMPARE(barValue, 250);  // of 1000
    }

    // The cancel button, Escape and the close button cancel, and the run
    // stays cancelled; Enter does not cancel.
    void cancel_data()
    {
        QTest::addColumn<std::function<void(QWidget*)>>("close");
        QTest::addColumn<bool>("cancels");
        QTest::newRow("cancel button") << std::function<void(QWidget*)>(ClickCancel) << true;
        QTest::newRow("Escape") << std::function<void(QWidget*)>(PressEscape) << true;
        QTest::newRow("close button") << std::function<void(QWidget*)>(CloseWindow) << true;
        QTest::newRow("Enter") << std::function<void(QWidget*)>(PressEnter) << false;
    }

    void cancel()
    {
        QFETCH(std::function<void(QWidget*)>, close);
        QFETCH(bool, cancels);
        TModalBoxes boxes(close);
        TProgressBox progress("text", "Отмена", 0ms);
        QCOMPARE(progress.Step(1, 3), !cancels);
        QCOMPARE(progress.Step(2, 3), !cancels);
        QVERIFY(!boxes.Shown().empty());
        QCOMPARE(QApplication::activeModalWidget() != nullptr, !cancels);
    }

    // While the box object lives no input reaches the window, before the
    // box shows and while it is up; afterwards the window takes input again
    // and has its focus back.
    void inputIsBlockedWhileItLives()
    {
        TCountingForm window;
        {
            TProgressBox beforeTheBox("text", "Отмена", 1h);
            window.TryEverything();
            QVERIFY(beforeTheBox.Step(1, 2));
        }
        {
            TModalBoxes boxes(ClickCancel, [&] {
                window.TryEverything();
                return QString();
            });
            TProgressBox shown("text", "Отмена", 0ms);
            window.TryEverything();
            QVERIFY(!shown.Step(1, 2));
            QCOMPARE(boxes.Shown().size(), std::size_t(1));
        }
        QCOMPARE(window.edit->text(), QString());
        QCOMPARE(window.clicks, 0);
        QVERIFY(window.form.isVisible());
        QTRY_VERIFY(window.form.isActiveWindow());
        QVERIFY(window.edit->hasFocus());

        window.TryEverything();
        QCOMPARE(window.edit->text(), QString("12"));
        QCOMPARE(window.clicks, 1);
        QVERIFY(!window.form.isVisible());
    }

    // Whatever the window system does to the control word while the box
    // is made, shown and served, it is in force again after every step.
    void stepKeepsTheControlWord()
    {
        ApplyNumericEnvironment();
        const unsigned short environment = x87::ControlWord();
        TModalBoxes boxes([](QWidget* box) {
            x87::LoadControlWord(0x037F);
            ClickCancel(box);
        });
        TProgressBox progress("text", "Отмена", 0ms);
        QVERIFY(!progress.Step(1, 2));
        QCOMPARE(x87::ControlWord(), environment);
    }
};

RDCALC_QTEST_MAIN(TProgressBoxTest)
#include "progressbox_test.moc"
