// The main window during a long series, which runs off its thread: it
// paints on, takes no input of the user, shows the progress box after half
// a second and ends the run without a word when the box is cancelled,
// leaving the fields as they stood; a request to close the window cancels
// the run, and the window closes when it has ended.

#include <utility>
#include <QLabel>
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

using namespace std::chrono_literals;

const QString kLongRun = "2147483647";

// Everything the user can change of the window, as one text.
QString WindowTexts(const TForm1& form)
{
    return QStringList({form.Edit1->text(), form.Edit2->text(), form.Edit3->text(), form.Edit4->text()}).join('|') +
           "||" + ResultTexts(form).join('|');
}

// What the user could do to the window during a run, by way of the window
// as the window system does it and straight to the fields: type, press
// Enter in t and click both buttons.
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
}

// Asks to close the window, as the window manager does.
void AskToClose(TForm1& form)
{
    QCloseEvent close;
    QCoreApplication::sendEvent(form.windowHandle(), &close);
}

// Posts Enter to the field twice, as if typed before the first one was
// handled: the first starts a run, the second arrives while it runs.
void PostTwoEnters(QWidget* field)
{
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::postEvent(field, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r"));
        QCoreApplication::postEvent(field, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r"));
    }
}

// Notes when a field receives Enter, before the field handles it: from
// then on a run is going, until the key's delivery returns.
class TEnterSeen : public QObject {
public:
    explicit TEnterSeen(QWidget* field) { field->installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return)
            seen = true;
        return false;
    }
};

// Delivers every event still waiting, so that a run one of them would
// start has started, and waits until it has ended.
void DeliverWaitingEvents(const TForm1& form)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(CommandEnded(form));
}

// The text of the progress box's count when it first shows, which is that
// of the report it shows at.
class TFirstCount : public QObject {
public:
    TFirstCount() { QCoreApplication::instance()->installEventFilter(this); }
    ~TFirstCount() override { QCoreApplication::instance()->removeEventFilter(this); }
    QString text;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Show && text.isEmpty() && receiver->isWidgetType() &&
            IsProgressBox(static_cast<QWidget*>(receiver)))
            text = static_cast<QWidget*>(receiver)->findChild<QLabel*>("done")->text();
        return false;
    }
};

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

    // Starts the command and waits until it has ended.
    void Start(bool byButton)
    {
        if (byButton) {
            QTest::mouseClick(form_->Button1, Qt::LeftButton);
        } else {
            form_->Edit4->SetFocus();
            QTest::keyClick(form_->Edit4, Qt::Key_Return);
        }
        QVERIFY(CommandEnded(*form_));
    }

private slots:
    void init()
    {
        SetDecimalSeparator(U',');
        ApplyNumericEnvironment();
        form_ = ShownForm1();
        form_->ProgressDelay = 0ms;  // the box shows at the first report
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
        QTest::newRow("close button") << std::function<void(QWidget*)>(CloseWindow) << false << "1" << progressOnly;
        QTest::newRow("after the range warning") << std::function<void(QWidget*)>(PressEscape) << false << "2"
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

        TFirstCount doneText;
        TModalBoxes boxes(close, [&] { return WindowTexts(*form_); });
        const QString before = WindowTexts(*form_);
        Start(byButton);
        QCOMPARE(doneText.text, QString("Просуммировано членов: 262144 из 2147483647"));  // the first report

        QCOMPARE(boxes.Texts(), boxTexts);
        const TShownBox& progress = boxes.Shown().back();
        QCOMPARE(progress.title, QString("window_progress_test"));
        QCOMPARE(progress.buttons, QStringList({"Отмена"}));
        const QString expectedX = x == "2" ? "" : x;
        QCOMPARE(form_->Edit3->text(), expectedX);
        QCOMPARE(ResultTexts(*form_), x == "2" ? kNoResults : QStringList({"left", "", "", "", "", "", ""}));
        if (x != "2")
            QCOMPARE(WindowTexts(*form_), before);
        QCOMPARE(progress.observed, WindowTexts(*form_));  // nothing written after the box showed
        QCOMPARE(x87::ControlWord(), environment);
        QTRY_COMPARE(QApplication::focusWidget(), byButton ? static_cast<QWidget*>(form_->Button1) : form_->Edit4);
        QVERIFY(form_->isVisible());

        // The program goes on: a short run gives the usual texts, no box.
        const std::size_t shown = boxes.Shown().size();
        Enter("100000", "1", "1");
        Start(false);
        QCOMPARE(ResultTexts(*form_), CommandResults("1", "100000", "1", "1"));
        QCOMPARE(boxes.Shown().size(), shown);
    }

    // Nothing the user does to the window during a run reaches it before
    // the box shows, nor input queued before the run began: no field
    // changes, and the window stays.
    void inputBeforeTheBoxIsDropped()
    {
        form_->ProgressDelay = 1h;
        Enter("1000000", "1", "1");  // a few progress reports
        const QString before = WindowTexts(*form_);
        form_->Edit4->SetFocus();
        TEnterSeen enter(form_->Edit4);
        PostTwoEnters(form_->Edit4);

        QStringList seen;
        QTimer duringTheRun;
        QObject::connect(&duringTheRun, &QTimer::timeout, [&] {
            if (!enter.seen || !seen.isEmpty() || !form_->Computing())
                return;
            seen << (ShownBox() ? "box" : "no box");
            TryEverything(*form_);
            seen << WindowTexts(*form_);
        });
        duringTheRun.start(0);
        QTRY_VERIFY(!form_->Edit5->text().isEmpty());
        DeliverWaitingEvents(*form_);

        QCOMPARE(seen, QStringList({"no box", before}));
        QCOMPARE(ResultTexts(*form_), CommandResults("1", "1000000", "1", "1"));
        QCOMPARE(form_->Edit3->text(), QString("1"));
        QVERIFY(form_->isVisible());
        QCOMPARE(QApplication::focusWidget(), form_->Edit4);
    }

    // Nor while the box is up: no second run starts (its box would show),
    // no field changes, and the window stays.
    void inputWhileTheBoxIsUpIsDropped()
    {
        Enter(kLongRun, "1", "1");
        form_->Edit5->SetText("left");
        const QString before = WindowTexts(*form_);
        form_->Edit4->SetFocus();
        PostTwoEnters(form_->Edit4);

        QStringList seen;
        int boxes = 0;
        QTimer whileShown;
        QObject::connect(&whileShown, &QTimer::timeout, [&] {
            QWidget* box = ShownBox();
            if (!IsProgressBox(box) || !box->isVisible())
                return;
            ++boxes;
            TryEverything(*form_);
            seen << WindowTexts(*form_);
            ClickCancel(box);
        });
        whileShown.start(0);
        QTRY_VERIFY(boxes > 0);
        DeliverWaitingEvents(*form_);

        QCOMPARE(boxes, 1);
        QCOMPARE(seen, QStringList({before}));
        QCOMPARE(WindowTexts(*form_), before);
        QVERIFY(form_->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), form_->Edit4);
    }

    // A request to close the window, before the box shows or while it is
    // up, ends the run without a word, leaving the fields as they stood,
    // and the window closes once the run has ended.
    void closeRequestEndsTheRunAndClosesTheWindow_data()
    {
        QTest::addColumn<bool>("boxShown");
        QTest::newRow("before the box") << false;
        QTest::newRow("while the box is up") << true;
    }

    void closeRequestEndsTheRunAndClosesTheWindow()
    {
        QFETCH(bool, boxShown);
        if (!boxShown)
            form_->ProgressDelay = 1h;
        Enter(kLongRun, "1", "1");
        form_->Edit5->SetText("left");
        const QString before = WindowTexts(*form_);
        form_->Edit4->SetFocus();
        TEnterSeen enter(form_->Edit4);
        PostTwoEnters(form_->Edit4);

        QStringList seen;
        TModalBoxes boxes([](QWidget*) {});  // nobody cancels from the box
        QTimer duringTheRun;
        QObject::connect(&duringTheRun, &QTimer::timeout, [&] {
            const bool box = IsProgressBox(ShownBox());
            if (!enter.seen || box != boxShown || !seen.isEmpty())
                return;
            // The window system drops a request to close a window that a
            // modal one blocks: the box must block by the window blocks alone.
            seen << (QGuiApplication::modalWindow() ? "blocked" : "not blocked");
            AskToClose(*form_);
            seen << WindowTexts(*form_) << (form_->isVisible() ? "open" : "closed");
        });
        duringTheRun.start(0);
        QTRY_VERIFY(!form_->isVisible());
        DeliverWaitingEvents(*form_);

        QCOMPARE(seen, QStringList({"not blocked", before, "open"}));
        QCOMPARE(WindowTexts(*form_), before);
        QCOMPARE(boxes.Shown().size(), std::size_t(boxShown ? 1 : 0));
        QCOMPARE(ShownBox(), nullptr);
    }

    // The box is for long runs only: a run that ends before the delay shows
    // none and gives the texts of the command itself, also when it reports
    // its progress on the way.
    void shortRunsShowNoBox_data()
    {
        QTest::addColumn<QString>("termCount");
        QTest::newRow("default") << "100000";
        QTest::newRow("a few progress reports") << "1000000";
    }

    void shortRunsShowNoBox()
    {
        QFETCH(QString, termCount);
        form_->ProgressDelay = 1h;
        TModalBoxes boxes;
        Enter(termCount, "1", "1");
        Start(false);
        QVERIFY(boxes.Shown().empty());
        QCOMPARE(ResultTexts(*form_), CommandResults("1", termCount.toStdString(), "1", "1"));
    }
};

RDCALC_QTEST_MAIN(TProgressTest)
#include "progress_test.moc"
