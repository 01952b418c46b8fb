// The program's start and end: the exit codes, also when the window is
// closed during a run, the "Application Error" box of a failed start, the
// plain exit without a display, and the decimal separator read again on a
// change of the locale settings.

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTest>
#include <chrono>
#include <clocale>

#include "app/display.h"
#include "app/program.h"
#include "app/startupfailure.h"
#include "childprocess.h"
#include "environmentscope.h"
#include "modalboxes.h"
#include "foundation/failures.h"
#include "qtestmain.h"
#include "ui/form/form1.h"
#include "ui/plots/plotwindow.h"
#include "numbertext/decimalseparator.h"

using namespace rdcalc;
using namespace rdcalc::test;

// Runs the program's start and end inside the test process through RunMainWindow, and in
// noDisplayEndsWithOne as a child process. RunMainWindow returns only when its event loop has
// ended, so the closing tests start their timers beforehand: the handlers act on the windows from
// inside that loop and leave their findings in captured locals, which are checked after the
// return. The tests with a _data slot run once for each row of its table. The class has no fields,
// but the environment variables and the decimal separator that some tests set belong to the whole
// process.
class TStartupTest : public QObject {
    Q_OBJECT

private slots:
    // The window is closed from the event loop once it is active, with
    // the focus in x; past a bound it is closed all the same, and the test
    // fails instead of waiting for ever.
    void closingTheWindowEndsWithZero()
    {
        // Both pointers are only compared after the run, not dereferenced, since the form need not
        // outlive RunMainWindow.
        QWidget* focusWhenActive = nullptr;
        QWidget* xField = nullptr;
        const QDeadlineTimer bound(30000);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* form = dynamic_cast<TForm1*>(QApplication::activeWindow());
            // Waits for the next tick until a TForm1 is active. Once the bound has expired it goes
            // on with a null form, so xField stays null and the windows are closed below.
            if (!form && !bound.hasExpired())
                return;
            if (form) {
                // Read before the windows are closed, because closing them takes the focus away.
                focusWhenActive = QApplication::focusWidget();
                xField = form->Edit3;
            }
            for (QWidget* window : QApplication::topLevelWidgets())
                window->close();
        });
        // Must be started before RunMainWindow, which blocks; the first tick comes when its event
        // loop runs.
        poll.start(10);
        QCOMPARE(RunMainWindow([] { return std::make_unique<TForm1>(); }), 0);
        // Needed before the comparison below: had no form become active, both pointers would be
        // null and would compare equal.
        QVERIFY2(xField != nullptr, "the main window did not become active");
        QCOMPARE(focusWhenActive, xField);
    }

    // The plot window belongs to the main window: closing the main window
    // alone ends the program, with the plots open and computing.
    void closingTheMainWindowEndsWithThePlotsOpen()
    {
        // Set by the factory passed to RunMainWindow, so null until the form has been made.
        TForm1* main = nullptr;
        bool plotsShown = false;
        const QDeadlineTimer bound(30000);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!main && !bound.hasExpired())
                return;
            // The fallback closes the plot window too, so that the loop can end even if closing
            // the main window alone does not end it.
            if (!main || bound.hasExpired()) {
                for (QWidget* window : QApplication::topLevelWidgets())
                    window->close();
                return;
            }
            // Showing the plots and closing the window take separate ticks, so the event loop runs
            // in between. If the plots are not yet visible and computing, the next tick tries
            // again.
            if (!plotsShown) {
                // A term count this large keeps the plots computing when the close comes.
                main->Edit2->SetText("2147483647");
                main->Edit3->SetText("1");
                main->Edit4->SetText("1");
                main->ShowPlots();
                plotsShown = main->PlotWindow->isVisible() && main->PlotWindow->Computing();
                return;
            }
            // Only the main window is closed here; the plot window is left open on purpose, as
            // that is the case under test.
            main->close();
        });
        poll.start(10);
        QCOMPARE(RunMainWindow([&] {
                     auto form = std::make_unique<TForm1>();
                     // Keeps a plain pointer for the timer before the ownership passes to
                     // RunMainWindow.
                     main = form.get();
                     return form;
                 }),
                 0);
        QVERIFY2(plotsShown, "the plots were not shown");
        // The fallback would also lead to exit code 0, so the code alone does not prove that
        // closing the main window was enough.
        QVERIFY(!bound.hasExpired());
    }

    // A request to close the window during a long run cancels the run and
    // closes the window: the program ends with exit code 0. Past a bound
    // the run is cancelled and the window closed all the same, and the test
    // fails instead of waiting for ever.
    void closingDuringARunEndsWithZero()
    {
        TForm1* form = nullptr;
        bool started = false;
        bool askedDuringTheRun = false;
        const QDeadlineTimer bound(30000);
        QTimer start;
        QObject::connect(&start, &QTimer::timeout, [&] {
            if (started)
                return;
            form = dynamic_cast<TForm1*>(QApplication::activeWindow());
            if (!form)
                return;
            // Set before the click, so that a tick arriving while the click is still being handled
            // cannot start a second run.
            started = true;
            // With no delay the progress box shows at the first report, and the box is the sign
            // the other timer waits for.
            form->ProgressDelay = std::chrono::milliseconds(0);
            form->Edit2->SetText("2147483647");
            form->Edit3->SetText("1");
            form->Edit4->SetText("1");
            QTest::mouseClick(form->Button1, Qt::LeftButton);  // starts the run
        });
        // A second timer, so that watching for the box does not depend on the first handler having
        // returned from its click.
        QTimer close;
        QObject::connect(&close, &QTimer::timeout, [&] {
            QWidget* box = ShownBox();
            if (bound.hasExpired()) {
                if (IsProgressBox(box))
                    ClickCancel(box);
                for (QWidget* window : QApplication::topLevelWidgets())
                    window->close();
            } else if (IsProgressBox(box) && !askedDuringTheRun) {
                // The timer ticks on while the run is ending; the flag, set before the event is
                // delivered, keeps the request to a single one. The form is not null here, since
                // the box belongs to the run the first timer started.
                askedDuringTheRun = true;
                QCloseEvent request;
                // Sent to the native window, the way a window manager's request arrives, instead
                // of calling close() on the widget.
                QCoreApplication::sendEvent(form->windowHandle(), &request);
            }
        });
        start.start(10);
        close.start(10);
        QCOMPARE(RunMainWindow([] { return std::make_unique<TForm1>(); }), 0);
        QVERIFY(askedDuringTheRun);
        QVERIFY(!bound.hasExpired());
    }

    void failedStartShowsApplicationError()
    {
        TModalBoxes boxes;
        // The factory throws before there is a window. The return type is spelled out because a
        // body that only throws would be deduced as void.
        const int code = RunMainWindow([]() -> std::unique_ptr<QWidget> { throw EZeroDivide(); });
        QCOMPARE(code, 1);
        QCOMPARE(boxes.Shown().size(), std::size_t(1));
        const TShownBox& box = boxes.Shown()[0];
        QCOMPARE(box.title, QString("Application Error"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QStringList({"OK"}));
        // The module is the test's own executable. The address differs between builds, so any
        // eight upper-case hexadecimal digits will do.
        const QRegularExpression text(
            "^Exception EZeroDivide in module window_startup_test at [0-9A-F]{8}\\.\n"
            "Floating point division by zero\\.\n$");
        QVERIFY2(text.match(box.text).hasMatch(), qPrintable(box.text));
    }

    // A full stop is added unless the message already ends in one. Other end marks do not count,
    // so "why?" becomes "why?.", and an empty message leaves a line with the full stop alone.
    void startupFailureText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("secondLine");
        QTest::newRow("ends in a letter") << "Out of range"
                                          << "Out of range.";
        QTest::newRow("ends in a full stop") << "Out of range."
                                             << "Out of range.";
        QTest::newRow("ends in a question mark") << "why?"
                                                 << "why?.";
        QTest::newRow("ends in an exclamation mark") << "stop!"
                                                     << "stop!.";
        QTest::newRow("empty") << ""
                               << ".";
    }

    void startupFailureText()
    {
        QFETCH(QString, message);
        QFETCH(QString, secondLine);
        // The address is padded with zeros to eight digits: 0x1A2B gives 00001A2B.
        const std::string text = StartupFailureText(EConvertError(message.toStdString()), "rdcalc", 0x1A2Bu);
        QCOMPARE(QString::fromStdString(text),
                 "Exception EConvertError in module rdcalc at 00001A2B.\n" + secondLine + "\n");
    }

    // With no platform named, either display variable is enough. A named platform needs its own
    // one: xcb with only WAYLAND_DISPLAY set counts as missing. In a list one usable entry
    // suffices, offscreen needs none, and options after a colon do not change the platform.
    void missingDisplay_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<bool>("missing");
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << "" << true;
        QTest::newRow("X display") << ""
                                   << ":0"
                                   << "" << false;
        QTest::newRow("Wayland display") << ""
                                         << ""
                                         << "wayland-0" << false;
        QTest::newRow("xcb without X display") << "xcb"
                                               << ""
                                               << "wayland-0" << true;
        QTest::newRow("wayland without Wayland display") << "wayland"
                                                         << ":0"
                                                         << "" << true;
        QTest::newRow("fallback list") << "wayland;xcb"
                                       << ":0"
                                       << "" << false;
        QTest::newRow("offscreen") << "offscreen"
                                   << ""
                                   << "" << false;
        QTest::newRow("platform with options") << "xcb:nograb"
                                               << ":1"
                                               << "" << false;
    }

    void missingDisplay()
    {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(bool, missing);
        // An empty cell stands for a variable that is not set, which is passed on as a null
        // pointer and not as an empty string.
        auto value = [](const QString& text) -> std::optional<QByteArray> {
            return text.isEmpty() ? std::nullopt : std::optional(text.toUtf8());
        };
        // The byte arrays are kept in named variables because constData() points into them.
        const auto p = value(platform), d = value(display), w = value(wayland);
        EnvironmentScope a("QT_QPA_PLATFORM", p ? p->constData() : nullptr);
        EnvironmentScope b("DISPLAY", d ? d->constData() : nullptr);
        EnvironmentScope c("WAYLAND_DISPLAY", w ? w->constData() : nullptr);
        QCOMPARE(MissingDisplay().has_value(), missing);
    }

    // The program itself, without a display to open: a plain message and
    // exit code 1, also when the display named cannot be reached.
    void noDisplayEndsWithOne_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::newRow("no display set") << ""
                                        << "";
        // DISPLAY is set here, so a check of the variables alone finds nothing missing; the
        // failure has to come from opening the display.
        QTest::newRow("X display that is not there") << "xcb"
                                                     << ":917";
    }

    void noDisplayEndsWithOne()
    {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        std::map<std::string, std::string> environment = CurrentEnvironment();
        // Taken out of the copy first, so that the display of the session running the tests does
        // not reach the child; the test's own environment stays as it is.
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.erase(name);
        if (!platform.isEmpty())
            environment["QT_QPA_PLATFORM"] = platform.toStdString();
        if (!display.isEmpty())
            environment["DISPLAY"] = display.toStdString();
        const TChildRun program = RunChild(RDCALC_PROGRAM, {}, std::chrono::seconds(30), environment);
        // Checked before the exit code, which means something only for a program that has ended.
        QVERIFY2(program.Finished, "rdcalc did not end within 30 s");
        QCOMPARE(program.ExitCode, 1);
        QVERIFY(program.Err.find("rdcalc: cannot open a display") != std::string::npos);
    }

    // The separator follows the locale when the system reports a change.
    void separatorReadAgainOnLocaleChange_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QChar>("separator");
        QTest::newRow("C") << "C" << QChar('.');
        QTest::newRow("ru_RU") << "ru_RU.UTF-8" << QChar(',');
        QTest::newRow("de_DE") << "de_DE.UTF-8" << QChar(',');
    }

    void separatorReadAgainOnLocaleChange()
    {
        QFETCH(QString, locale);
        QFETCH(QChar, separator);
        // Only asks whether the locale is installed: newlocale returns null if it is not, and does
        // not change the locale in use. The object is freed at once.
        locale_t available = newlocale(LC_NUMERIC_MASK, qPrintable(locale), locale_t(nullptr));
        if (available == locale_t(nullptr))
            QSKIP("locale not installed");
        freelocale(available);
        auto* application = static_cast<TApplication*>(QCoreApplication::instance());
        SetUpApplication(*application);
        // LC_ALL takes precedence over LC_NUMERIC and LANG, so the outcome does not depend on the
        // settings of the machine.
        EnvironmentScope all("LC_ALL", qPrintable(locale));
        // None of the rows expects this character, so the comparison passes only if handling the
        // event has replaced it.
        SetDecimalSeparator(U'#');
        QEvent change(QEvent::LocaleChange);
        // sendEvent delivers the event before it returns, so the separator can be compared right
        // away.
        QCoreApplication::sendEvent(application, &change);
        QCOMPARE(QChar(DecimalSeparator()), separator);
    }
};

RDCALC_QTEST_MAIN(TStartupTest)
#include "startup_test.moc"
