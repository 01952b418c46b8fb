// The progress box and the window blocks under it, and the silence of a
// command ended on request.

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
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

TProgressTexts Texts()
{
    return {"Суммирование членов ряда", "Просуммировано членов: %1 из %2", "Прошло: %1", "Осталось около: %1",
            "Отмена"};
}

// Tells the box how far the command has come and lets the program's events
// run, as the event loop does between two reports; whether the command
// goes on.
bool Step(TProgressBox& progress, std::int64_t done, std::int64_t total)
{
    progress.Report(done, total);
    QCoreApplication::processEvents();
    return !progress.Cancelled();
}

QString LabelText(QWidget* box, const char* name)
{
    return box->findChild<QLabel*>(name)->text();
}

// Counts the events of a type that reach an object.
class TEventCount : public QObject {
public:
    TEventCount(QObject* watched, QEvent::Type type) : type_(type) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == type_ ? 1 : 0;
        return false;
    }

private:
    QEvent::Type type_;
};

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
    // system does) and clicks the button.
    void TryEverything()
    {
        QWindow* window = form.windowHandle();
        QTest::keyClick(edit, '1');
        QTest::keyClick(window, '2');
        QTest::mouseClick(window, Qt::LeftButton, {}, button->geometry().center());
    }

    // Asks to close the window, as the window system does.
    void AskToClose()
    {
        QCloseEvent close;
        QCoreApplication::sendEvent(form.windowHandle(), &close);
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
        TProgressBox progress(Texts(), {}, 1h);
        QVERIFY(Step(progress, 1, 2));
        QVERIFY(Step(progress, 2, 2));
        QVERIFY(boxes.Shown().empty());
    }

    void boxLooks()
    {
        int barValue = -1;
        QStringList texts;
        bool cancelFocusedAndDefault = false;
        TModalBoxes boxes(ClickCancel, [&] {
            QWidget* box = ShownBox();
            barValue = box->findChild<QProgressBar*>()->value();
            texts << LabelText(box, "done") << LabelText(box, "elapsed") << LabelText(box, "remaining");
            auto* cancel = box->findChild<QPushButton*>();
            cancelFocusedAndDefault = box->focusWidget() == cancel && cancel->isDefault();
            return QString();
        });
        TProgressBox progress(Texts(), {}, 0ms);
        QVERIFY(!Step(progress, 262144, 1048576));
        QCOMPARE(boxes.Shown().size(), std::size_t(1));
        const TShownBox& box = boxes.Shown()[0];
        QCOMPARE(box.title, QString("toolkit_progressbox_test"));
        QCOMPARE(box.text, QString("Суммирование членов ряда"));
        QCOMPARE(box.buttons, QStringList({"Отмена"}));
        QCOMPARE(barValue, 250);  // of 1000
        QCOMPARE(texts, QStringList({"Просуммировано членов: 262144 из 1048576", "Прошло: 0:00", ""}));
        QVERIFY(cancelFocusedAndDefault);
    }

    // The cancel button, Enter, Escape and the close button cancel, and
    // the run stays cancelled: its owner is told once.
    void cancel_data()
    {
        QTest::addColumn<std::function<void(QWidget*)>>("close");
        QTest::newRow("cancel button") << std::function<void(QWidget*)>(ClickCancel);
        QTest::newRow("Enter") << std::function<void(QWidget*)>(PressEnter);
        QTest::newRow("Escape") << std::function<void(QWidget*)>(PressEscape);
        QTest::newRow("close button") << std::function<void(QWidget*)>(CloseWindow);
    }

    void cancel()
    {
        QFETCH(std::function<void(QWidget*)>, close);
        TModalBoxes boxes(close);
        int cancels = 0;
        TProgressBox progress(
            Texts(), [&cancels] { ++cancels; }, 0ms);
        QVERIFY(!Step(progress, 1, 3));
        QVERIFY(!Step(progress, 2, 3));
        QCOMPARE(boxes.Shown().size(), std::size_t(1));
        QCOMPARE(ShownBox(), nullptr);
        QCOMPARE(cancels, 1);
    }

    // The repeats of an Enter held down since the command began cancel
    // nothing; pressing it again does.
    void heldEnterDoesNotCancel()
    {
        TProgressBox progress(Texts(), {}, 0ms);
        int repeats = 0;
        TModalBoxes boxes([&](QWidget* box) {
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
            QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &repeat);
            ++repeats;
        });
        QTRY_VERIFY(Step(progress, 1, 3) && repeats >= 3);
        QVERIFY(ShownBox() != nullptr);
        PressEnter(ShownBox());
        QVERIFY(!Step(progress, 2, 3));
    }

    // The texts after the steps given, as (seconds from the start, done):
    // what is done, the time taken and, once the rate has been steady for
    // the last second, three seconds into the run, about how long is left.
    void texts_data()
    {
        QTest::addColumn<QList<double>>("seconds");
        QTest::addColumn<QList<qint64>>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QStringList>("texts");
        const auto steady = [](double upTo, double rate) {
            QList<double> seconds;
            QList<qint64> done;
            for (double time = 0; time <= upTo; time += 0.25) {
                seconds << time;
                done << static_cast<qint64>(time * rate);
            }
            return std::pair(seconds, done);
        };
        const auto [atTheStart, noneDone] = steady(0, 100);
        QTest::newRow("at the start") << atTheStart << noneDone << qint64(1000)
                                      << QStringList({"0 из 1000", "0:00", ""});
        const auto [early, earlyDone] = steady(2.75, 100);
        QTest::newRow("steady, under three seconds")
            << early << earlyDone << qint64(1000) << QStringList({"275 из 1000", "0:02", ""});
        const auto [three, threeDone] = steady(3, 100);
        QTest::newRow("steady, three seconds")
            << three << threeDone << qint64(1000) << QStringList({"300 из 1000", "0:03", "0:07"});
        // 700 left at 300 in 3.25 seconds: 7.58 seconds, rounded up.
        QTest::newRow("left rounded up") << (QList<double>(three) << 3.25) << (QList<qint64>(threeDone) << 300)
                                         << qint64(1000) << QStringList({"300 из 1000", "0:03", "0:08"});
        // From 2.5 seconds on at a third of the rate: the last second's rate
        // is not within a fifth of the whole run's.
        QList<double> slowing = early;
        QList<qint64> slowingDone = earlyDone;
        for (double time = 3; time <= 5; time += 0.25) {
            slowing << time;
            slowingDone << static_cast<qint64>(250 + (time - 2.5) * 100 / 3);
        }
        QTest::newRow("unsteady") << slowing << slowingDone << qint64(1000) << QStringList({"333 из 1000", "0:05", ""});
        // Once steady, the estimate stays and follows the rate since the start.
        QList<double> steadyThenSlow = three;
        QList<qint64> steadyThenSlowDone = threeDone;
        steadyThenSlow << 4 << 5;
        steadyThenSlowDone << 310 << 320;
        QTest::newRow("steady, then slower")
            << steadyThenSlow << steadyThenSlowDone << qint64(1000) << QStringList({"320 из 1000", "0:05", "0:11"});
        const auto [minute, minuteDone] = steady(70, 1000000);
        QTest::newRow("minutes") << minute << minuteDone << qint64(2147483647)
                                 << QStringList({"70000000 из 2147483647", "1:10", "34:38"});
        const auto [hour, hourDone] = steady(3723, 100);
        QTest::newRow("hours") << hour << hourDone << qint64(1000000)
                               << QStringList({"372300 из 1000000", "1:02:03", "1:44:37"});
    }

    void texts()
    {
        QFETCH(QList<double>, seconds);
        QFETCH(QList<qint64>, done);
        QFETCH(qint64, total);
        QFETCH(QStringList, texts);
        const auto start = std::chrono::steady_clock::time_point{} + 1h;
        auto now = start;
        TProgressBox progress(Texts(), {}, 0ms, [&now] { return now; });
        for (qsizetype step = 0; step < seconds.size(); ++step) {
            now = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(seconds[step]));
            QVERIFY(Step(progress, done[step], total));
        }
        QWidget* box = ShownBox();
        QVERIFY(IsProgressBox(box));
        const QStringList prefixes = {"Просуммировано членов: ", "Прошло: ", "Осталось около: "};
        QStringList shown;
        for (const char* name : {"done", "elapsed", "remaining"}) {
            const QString text = LabelText(box, name);
            shown << (text.isEmpty() ? text : text.mid(prefixes[shown.size()].size()));
        }
        QCOMPARE(shown, texts);
    }

    // While the box object lives no input reaches the window, before the
    // box shows and while it is up; afterwards the window takes input again
    // and has its focus back. No filter of the whole program does it: the
    // window's own block.
    void inputIsBlockedWhileItLives()
    {
        TCountingForm window;
        {
            TProgressBox beforeTheBox(Texts(), {}, 1h);
            window.TryEverything();
            QVERIFY(Step(beforeTheBox, 1, 2));
        }
        {
            TModalBoxes boxes(ClickCancel, [&] {
                window.TryEverything();
                return QString();
            });
            TProgressBox shown(Texts(), {}, 0ms);
            window.TryEverything();
            QVERIFY(!Step(shown, 1, 2));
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
    }

    // A request to close a window of the program, before the box shows or
    // while it is up, cancels; the window closes once the box object has
    // gone, not before.
    void closeRequestCancels_data()
    {
        QTest::addColumn<bool>("boxShown");
        QTest::newRow("before the box") << false;
        QTest::newRow("while the box is up") << true;
    }

    void closeRequestCancels()
    {
        QFETCH(bool, boxShown);
        TCountingForm window;
        {
            TModalBoxes boxes([](QWidget*) {});  // nobody cancels from the box
            TProgressBox progress(Texts(), {}, boxShown ? 0ms : 1h);
            QVERIFY(Step(progress, 1, 3));
            QCOMPARE(boxes.Shown().size(), std::size_t(boxShown ? 1 : 0));
            window.AskToClose();
            QVERIFY(!Step(progress, 2, 3));
            QVERIFY(!Step(progress, 3, 3));
            QVERIFY(window.form.isVisible());
        }
        QTRY_VERIFY(!window.form.isVisible());
    }

    // The box keeps the activation, as a modal box would: the window
    // behind it hands it back.
    void boxKeepsTheActivation()
    {
        TCountingForm window;
        TModalBoxes boxes([](QWidget*) {});
        TProgressBox progress(Texts(), {}, 0ms);
        QVERIFY(Step(progress, 1, 2));
        QWidget* box = ShownBox();
        QVERIFY(IsProgressBox(box));
        QTRY_VERIFY(box->isActiveWindow());
        TEventCount activations(&window.form, QEvent::WindowActivate);
        window.form.activateWindow();
        QTRY_COMPARE(activations.count, 1);
        QTRY_VERIFY(box->isActiveWindow());
        QVERIFY(Step(progress, 2, 2));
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
        TProgressBox progress(Texts(), {}, 0ms);
        QVERIFY(!Step(progress, 1, 2));
        QCOMPARE(x87::ControlWord(), environment);
    }
};

RDCALC_QTEST_MAIN(TProgressBoxTest)
#include "progressbox_test.moc"
