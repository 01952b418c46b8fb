// The main window during a long series: it paints on, takes no input of
// the user, shows the progress box after half a second and ends the run
// without a word when the box is cancelled, leaving the fields as they
// stood.

#include <QElapsedTimer>
#include <utility>
#include <QProgressBar>
#include <QTest>

#include "modalboxes.h"
#include "foundation/numericenvironment.h"
#include "qtestmain.h"
#include "numbertext/decimalseparator.h"
#include "windowtesting.h"

using namespace rdcalc;
using namespace rdcalc::test;

Q_DECLARE_METATYPE(std::function<void(QWidget*)>)

namespace {

const QString kLongRun = "2147483647";

// Cancels the progress box; any other box is closed by Escape.
void ClickCancel(QWidget* box)
{
    for (QPushButton* button : box->findChildren<QPushButton*>())
        if (button->text() == "Отмена")
            return button->click();
    PressEscape(box);
}

bool IsProgressBox(QWidget* box) { return box->findChild<QProgressBar*>() != nullptr; }

// Everything the user can change of the window, as one text.
QString WindowTexts(const TForm1& form)
{
    return QStringList({form.Edit1->text(), form.Edit2->text(), form.Edit3->text(),
                        form.Edit4->text()}).join('|') + "||" + ResultTexts(form).join('|');
}

// What the user could do to the window during a run, by way of the window
// as the window system does it and straight to the fields: type, press
// Enter in t, click both buttons and ask to close the window.
void TryEverything(TForm1& form)
{
    QWindow* window = form.windowHandle();
    QTest::keyClick(window, '5');
    QTest::keyClick(window, Qt::Key_Return);
    QTest::keyClick(window, Qt::Key_Backspace);
    QTest::keyClicks(form.Edit3, "5");
    QTest::keyClick(form.Edit4, Qt::Key_Return);
    QTest::mouseClick(window, Qt::LeftButton, {}, form.Button1->geometry().center());
    QTest::mouseClick(window, Qt::LeftButton, {}, form.Button2->geometry().center());
    QCloseEvent close;
    QCoreApplication::sendEvent(window, &close);
}

}  // namespace

class TProgressTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;

    void Enter(const QString& termCount, const QString& x, const QString& t)
    {
        form_->Edit2->SetText(termCount.toStdString());
        form_->Edit3->SetText(x.toStdString());
        form_->Edit4->SetText(t.toStdString());
    }

    void Start(bool byButton)
    {
        if (byButton) {
            QTest::mouseClick(form_->Button1, Qt::LeftButton);
        } else {
            form_->Edit4->SetFocus();
            QTest::keyClick(form_->Edit4, Qt::Key_Return);
        }
    }

private slots:
    void init()
    {
        SetDecimalSeparator(U',');
        ApplyNumericEnvironment();
        form_ = ShownForm1();
    }

    void cleanup() { form_.reset(); }

    // A long run cancelled from the box ends like a failure no one is told
    // of: nothing is written, the fields keep what they had, the focus is
    // back where the run was started, and the next run is a normal one.
    void cancelEndsTheRunSilently_data()
    {
        QTest::addColumn<std::function<void(QWidget*)>>("close");
        QTest::addColumn<bool>("byButton");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QStringList>("boxTexts");
        const QStringList progressOnly = {"Суммирование членов ряда"};
        QTest::newRow("Cancel, started by Enter")
            << std::function<void(QWidget*)>(ClickCancel) << false << "1" << progressOnly;
        QTest::newRow("Escape, started by the button")
            << std::function<void(QWidget*)>(PressEscape) << true << "1" << progressOnly;
        QTest::newRow("close button")
            << std::function<void(QWidget*)>(CloseWindow) << false << "1" << progressOnly;
        QTest::newRow("after the range warning")
            << std::function<void(QWidget*)>(PressEscape) << false << "2"
            << QStringList({"Введите координату x<Pi/2", progressOnly[0]});
    }

    void cancelEndsTheRunSilently()
    {
        QFETCH(std::function<void(QWidget*)>, close);
        QFETCH(bool, byButton);
        QFETCH(QString, x);
        QFETCH(QStringList, boxTexts);
        const unsigned short environment = x87::ControlWord();
        Enter(kLongRun, x, "1");
        form_->Edit5->SetText("left");  // not by the run: it must stay

        QElapsedTimer clock;
        qint64 shownAfter = -1;
        QString fieldsWhileShown;
        TModalBoxes boxes(close, [&] {
            if (IsProgressBox(QApplication::activeModalWidget()))
                shownAfter = clock.elapsed();
            return WindowTexts(*form_);
        });
        const QString before = WindowTexts(*form_);
        clock.start();
        Start(byButton);

        QCOMPARE(boxes.Texts(), boxTexts);
        const TShownBox& progress = boxes.Shown().back();
        QCOMPARE(progress.title, QString("window_progress_test"));
        QCOMPARE(progress.buttons, QStringList({"Отмена"}));
        QVERIFY(shownAfter >= 500);
        const QString expectedX = x == "2" ? "" : x;
        QCOMPARE(form_->Edit3->text(), expectedX);
        QCOMPARE(ResultTexts(*form_), x == "2" ? kNoResults : QStringList({"left", "", "", "", "", "", ""}));
        if (x != "2")
            QCOMPARE(WindowTexts(*form_), before);
        QCOMPARE(progress.observed, WindowTexts(*form_));  // nothing written after the box showed
        QCOMPARE(x87::ControlWord(), environment);
        QTRY_COMPARE(QApplication::focusWidget(),
                     byButton ? static_cast<QWidget*>(form_->Button1) : form_->Edit4);
        QVERIFY(form_->isVisible());

        // The program goes on: a short run gives the usual texts, no box.
        const std::size_t shown = boxes.Shown().size();
        Enter("100000", "1", "1");
        Start(false);
        QCOMPARE(ResultTexts(*form_), CommandResults("1", "100000", "1", "1"));
        QCOMPARE(boxes.Shown().size(), shown);
    }

    // Nothing the user does to the window during a run reaches it, before
    // the box shows and while it is up, nor input queued before the run
    // began: no second run starts, no field changes, and the window stays.
    void inputDuringARunIsDropped()
    {
        Enter(kLongRun, "1", "1");
        form_->Edit5->SetText("left");
        const QString before = WindowTexts(*form_);
        form_->Edit4->SetFocus();
        // Two Enters queued: the first starts the run, the second is
        // delivered while it runs.
        for (int i = 0; i < 2; ++i) {
            QCoreApplication::postEvent(form_->Edit4, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return,
                                                                  Qt::NoModifier, "\r"));
            QCoreApplication::postEvent(form_->Edit4, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return,
                                                                  Qt::NoModifier, "\r"));
        }

        // Each on a timer of its own: a run started by mistake from one of
        // them still has its box cancelled by the last one.
        QStringList seen;
        QTimer early;
        early.setSingleShot(true);
        QObject::connect(&early, &QTimer::timeout, [&] {
            seen << (QApplication::activeModalWidget() ? "box" : "no box");
            TryEverything(*form_);
            seen << WindowTexts(*form_);
        });
        early.start(100);
        bool tried = false;
        QTimer whileShown;
        QObject::connect(&whileShown, &QTimer::timeout, [&] {
            if (!QApplication::activeModalWidget() || std::exchange(tried, true))
                return;
            TryEverything(*form_);
            seen << WindowTexts(*form_);
        });
        whileShown.start(10);
        int cancelled = 0;
        QTimer cancel;
        QObject::connect(&cancel, &QTimer::timeout, [&] {
            if (QWidget* box = QApplication::activeModalWidget(); box && tried) {
                ++cancelled;
                ClickCancel(box);
            }
        });
        cancel.start(10);
        QTRY_VERIFY(cancelled > 0);
        QTest::qWait(50);

        QCOMPARE(cancelled, 1);
        QCOMPARE(seen, QStringList({"no box", before, before}));
        QCOMPARE(WindowTexts(*form_), before);
        QVERIFY(form_->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), form_->Edit4);
    }

    // The box is for long runs only: a run that ends within half a second
    // shows none and gives the texts of the command itself, also when it
    // reports its progress on the way.
    void shortRunsShowNoBox_data()
    {
        QTest::addColumn<QString>("termCount");
        QTest::newRow("default") << "100000";
        QTest::newRow("a few progress reports") << "1000000";
    }

    void shortRunsShowNoBox()
    {
        QFETCH(QString, termCount);
        TModalBoxes boxes;
        Enter(termCount, "1", "1");
        Start(false);
        QVERIFY(boxes.Shown().empty());
        QCOMPARE(ResultTexts(*form_), CommandResults("1", termCount.toStdString(), "1", "1"));
    }
};

RDCALC_QTEST_MAIN(TProgressTest)
#include "progress_test.moc"
