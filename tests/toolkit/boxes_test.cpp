// The application title, the error box, the plain message box and the
// dispatch that shows every failure escaping an event handler.

#include <QClipboard>
#include <QScreen>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "failingobject.h"
#include "modalboxes.h"
#include "foundation/failures.h"
#include "foundation/numericenvironment.h"
#include "qtestmain.h"
#include "toolkit/applicationtitle.h"
#include "toolkit/edit.h"
#include "toolkit/errorbox.h"
#include "toolkit/form.h"
#include "toolkit/plainmessage.h"

using namespace rdcalc;
using namespace rdcalc::test;

// Checks the string rules behind the title and the error text directly, and the two boxes as real
// modal windows. A slot ending in _data fills a table, and the slot of the same name runs once for
// each row. ShowPlainMessage and ShowErrorBox block until their box is closed, so a TModalBoxes is
// set up before the call and its record is read after it. The closing action can be passed in,
// which is why std::function needs a metatype here: it is a table column.
Q_DECLARE_METATYPE(std::function<void(QWidget*)>)
Q_DECLARE_METATYPE(Qt::Key)

class TBoxesTest : public QObject {
    Q_OBJECT

private slots:
    // The expected title is the file name after the last slash or backslash, cut at its first full
    // stop, with the first character kept and the rest in lower case. "D:\tools\my.calc.exe"
    // becomes "my.calc.exe" and then "my". Both separators have to be recognised, whatever
    // platform the test runs on.
    void applicationTitle_data()
    {
        QTest::addColumn<QString>("programFile");
        QTest::addColumn<QString>("title");
        QTest::newRow("upper case") << "C:\\Calc\\SOLVER.EXE"
                                    << "Solver";
        QTest::newRow("lower case") << "C:\\Calc\\solver.exe"
                                    << "solver";
        QTest::newRow("two full stops") << "D:\\tools\\Calc.beta.exe"
                                        << "Calc";
        QTest::newRow("my.calc") << "D:\\tools\\my.calc.exe"
                                 << "my";
        QTest::newRow("Linux path") << "/usr/local/bin/rdcalc"
                                    << "rdcalc";
        QTest::newRow("no full stop") << "/opt/Tools/RDCALC"
                                      << "Rdcalc";
        QTest::newRow("no directory") << "Rd.Calc"
                                      << "Rd";
        // The directory has to go before the cut at a full stop, or this path would end at
        // "/home/a".
        QTest::newRow("full stop in a directory") << "/home/a.b/Calc"
                                                  << "Calc";
        // The paths are UTF-8, so lower case has to work on characters; a conversion of single
        // bytes would leave these letters as they are.
        QTest::newRow("Cyrillic") << "/opt/РЕШАТЕЛЬ.bin"
                                  << "Решатель";
        // The first full stop is also the first character, so nothing is left before it and the
        // title is empty.
        QTest::newRow("hidden file") << "/tmp/.rdcalc"
                                     << "";
    }

    void applicationTitle()
    {
        QFETCH(QString, programFile);
        QFETCH(QString, title);
        QCOMPARE(QString::fromStdString(ApplicationTitle(programFile.toStdString())), title);
    }

    // The file name has 300 letters and the title 255: the first one kept as it is, then 254 in
    // lower case.
    void applicationTitleKeeps255Characters()
    {
        const std::string title = ApplicationTitle("/bin/" + std::string(300, 'A'));
        QCOMPARE(title, "A" + std::string(254, 'a'));
    }

    // The rows agree with comparing the last character with the full stop, code 46. Those above it
    // get a full stop added: '7' is 55, ':' is 58 and '?' is 63. Those at or below it are left
    // alone: '-' is 45, ',' is 44, '!' is 33 and the blank is 32.
    void errorBoxText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Floating point division by zero"
                                << "Floating point division by zero.";
        QTest::newRow("digit") << "code 7"
                               << "code 7.";
        QTest::newRow("colon") << "see:"
                               << "see:.";
        QTest::newRow("question mark") << "why?"
                                       << "why?.";
        // The last byte of this UTF-8 text is above 127. Read as a signed char it would be
        // negative and sort below the full stop, and the row would fail.
        QTest::newRow("Cyrillic letter") << "ошибка"
                                         << "ошибка.";
        QTest::newRow("full stop") << "done."
                                   << "done.";
        QTest::newRow("exclamation mark") << "stop!"
                                          << "stop!";
        QTest::newRow("parenthesis") << "(x)"
                                     << "(x)";
        QTest::newRow("comma") << "a,"
                               << "a,";
        QTest::newRow("minus") << "a-"
                               << "a-";
        QTest::newRow("apostrophe") << "''"
                                    << "''";
        QTest::newRow("blank") << "a "
                               << "a ";
        // There is no last character to look at, and the text has to stay empty instead of
        // becoming a lone full stop.
        QTest::newRow("empty") << ""
                               << "";
    }

    void errorBoxText()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(ErrorBoxText(message.toStdString())), shown);
    }

    void errorBoxLooks()
    {
        TModalBoxes boxes;
        // The box gets the exception object itself; its message passes through the same full stop
        // rule as a plain text.
        ShowErrorBox(EInvalidOp());
        QCOMPARE(boxes.Shown().size(), std::size_t(1));
        const TShownBox& box = boxes.Shown()[0];
        QCOMPARE(box.text, QString("Invalid floating point operation."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QStringList({"OK"}));
        QCOMPARE(box.title, QString::fromStdString(TApplication::Title()));
        // The title comes from the name of the test program, so renaming that program breaks this
        // comparison and the one in copyingTheText.
        QCOMPARE(box.title, QString("toolkit_boxes_test"));
    }

    void plainMessageCloses_data()
    {
        QTest::addColumn<std::function<void(QWidget*)>>("close");
        QTest::newRow("OK") << std::function<void(QWidget*)>(ClickOk);
        QTest::newRow("Enter") << std::function<void(QWidget*)>(PressEnter);
        QTest::newRow("Escape") << std::function<void(QWidget*)>(PressEscape);
        QTest::newRow("close button") << std::function<void(QWidget*)>(CloseWindow);
    }

    void plainMessageCloses()
    {
        QFETCH(std::function<void(QWidget*)>, close);
        // The close action from the table runs while the box is up. Each of the four has to make
        // ShowPlainMessage return, or the test hangs.
        TModalBoxes boxes(close);
        ShowPlainMessage("Введите координату x<Pi/2");
        QCOMPARE(boxes.Shown().size(), std::size_t(1));
        const TShownBox& box = boxes.Shown()[0];
        // The text ends in '2', which would earn a full stop in the error box, but a plain message
        // is shown as given.
        QCOMPARE(box.text, QString("Введите координату x<Pi/2"));
        QCOMPARE(box.title, QString::fromStdString(TApplication::Title()));
        QCOMPARE(box.buttons, QStringList({"OK"}));
    }

    void plainMessageWrapsAtHalfTheScreenAndIsCentred()
    {
        // This is the whole screen and not the area left free by task bars; both the width limit
        // and the centre are taken from it.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QString text;
        for (int i = 0; i < 60; ++i)
            text += "word ";
        TModalBoxes boxes;
        ShowPlainMessage(text.trimmed().toStdString());
        const TShownBox& box = boxes.Shown().at(0);
        // The box wraps by putting line breaks into its text, so the lines can be read back by
        // splitting it.
        const QStringList lines = box.text.split('\n');
        QVERIFY(lines.size() > 1);
        // Widths are measured in the font the application gives to QMessageBox, which may differ
        // from its general font.
        const QFontMetricsF metrics(QApplication::font("QMessageBox"));
        for (const QString& line : lines)
            QVERIFY(metrics.horizontalAdvance(line) <= screen.width() / 2);
        // Two pixels of tolerance absorb the rounding of the centre, which falls between pixels
        // when a side is even.
        QVERIFY(qAbs(box.frame.center().x() - screen.center().x()) <= 2);
        QVERIFY(qAbs(box.frame.center().y() - screen.center().y()) <= 2);
    }

    // Ctrl+C and Ctrl+Insert put the caption and the message, as the box
    // was given it, on the clipboard, and the box stays open.
    void copyingTheText_data()
    {
        QTest::addColumn<bool>("errorBox");
        QTest::addColumn<QString>("message");
        QTest::addColumn<Qt::Key>("key");
        // The number alone has 1048576 digits. Whatever the box shows of it, the copy is expected
        // to hold the complete message.
        const QString megabyte = "'" + QString(1 << 20, '7') + "' is not a valid floating point value";
        QTest::newRow("error box, Ctrl+C") << true << "Floating point division by zero" << Qt::Key_C;
        QTest::newRow("error box, Ctrl+Insert") << true << "Floating point division by zero" << Qt::Key_Insert;
        QTest::newRow("error box, shortened") << true << megabyte << Qt::Key_C;
        QTest::newRow("error box, line breaks") << true << "'1\n2' is not a valid floating point value" << Qt::Key_C;
        QTest::newRow("plain box, Ctrl+C") << false << "Введите координату x<Pi/2" << Qt::Key_C;
        QTest::newRow("plain box, Ctrl+Insert") << false << "Введите координату x<Pi/2" << Qt::Key_Insert;
    }

    void copyingTheText()
    {
        QFETCH(bool, errorBox);
        QFETCH(QString, message);
        QFETCH(Qt::Key, key);
        // A known text goes in first, so a key that copies nothing is noticed instead of passing
        // on an older clipboard.
        QGuiApplication::clipboard()->setText("before");
        QString copied;
        bool stayedOpen = false;
        // The lambda only gathers results. A failing QCOMPARE in it would return from the lambda
        // before the Escape and leave the box open.
        TModalBoxes boxes([&](QWidget* box) {
            // Keys reach the box once it is the active window.
            if (QTest::qWaitForWindowActive(box)) {
                QTest::keyClick(box, key, Qt::ControlModifier);
                copied = QGuiApplication::clipboard()->text();
                stayedOpen = box->isVisible() && QApplication::activeModalWidget() == box;
            }
            // This runs even when the box never became active, since otherwise the blocking call
            // below would not return.
            PressEscape(box);
        });
        if (errorBox)
            ShowErrorBox(message.toStdString());
        else
            ShowPlainMessage(message.toStdString());
        QCOMPARE(boxes.Shown().size(), std::size_t(1));
        // This also fails when the box never became active, because the flag then keeps its
        // initial false.
        QVERIFY(stayedOpen);
        // The copy has no added full stop, not even from the error box: it holds the message as
        // passed, below the caption.
        QCOMPARE(copied, "toolkit_boxes_test\n" + message);
    }

    // After either box the window that was active is active again, with
    // the focus in the control that had it.
    void focusReturnsAfterABox()
    {
        TForm form;
        // Two fields are needed, with the focus in the second: a form that merely focused its
        // first control after a box would fail.
        auto* first = new TEdit(&form);
        auto* second = new TEdit(&form);
        second->move(0, 40);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        second->SetFocus();
        TModalBoxes boxes;
        ShowPlainMessage("one");
        // The window system hands activation back in its own time, so this waits, while the focus
        // can be checked at once afterwards.
        QTRY_VERIFY(form.isActiveWindow());
        QVERIFY(second->hasFocus());
        ShowErrorBox("two");
        QTRY_VERIFY(form.isActiveWindow());
        QVERIFY(second->hasFocus());
        QVERIFY(!first->hasFocus());
    }

    // Whatever the window system does to the control word while a box is
    // up, the numeric environment is in force again when the box returns.
    void boxesKeepTheControlWord()
    {
        ApplyNumericEnvironment();
        const unsigned short environment = x87::ControlWord();
        TModalBoxes boxes([](QWidget* box) {
            // The word is overwritten while the box is still up, so setting the environment before
            // the box opens would not be enough to pass.
            x87::LoadControlWord(0x037F);
            PressEscape(box);
        });
        ShowPlainMessage("one");
        QCOMPARE(x87::ControlWord(), environment);
        ShowErrorBox("two");
        QCOMPARE(x87::ControlWord(), environment);
    }

    // A failure escaping any event handler is shown, and the program goes
    // on: two failures give two boxes, one after the other.
    void failuresEscapingHandlersAreShown()
    {
        TFailingObject<EZeroDivide> failing;
        TModalBoxes boxes;
        // Posted events have to be on the heap, because the queue deletes them. Both wait there
        // until QTRY_COMPARE runs the event loop.
        QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
        QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
        QTRY_COMPARE(boxes.Texts(),
                     QStringList({"Floating point division by zero.", "Floating point division by zero."}));
    }

    void settingChangeRunsItsHandler()
    {
        // The cast is unchecked and relies on the test's main function having created a
        // TApplication.
        auto* application = static_cast<TApplication*>(QCoreApplication::instance());
        int runs = 0;
        application->OnSettingChange = [&] { ++runs; };
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(application, &change);
        // The handler refers to a local variable and the application outlives this slot. It is
        // removed before the comparison, which returns early on failure.
        application->OnSettingChange = nullptr;
        QCOMPARE(runs, 1);
    }
};

// The Q_OBJECT class is defined in this source file, so the moc output is included after it, where
// the class is complete.
RDCALC_QTEST_MAIN(TBoxesTest)
#include "boxes_test.moc"
