// TButton, TLabel and TForm on shown windows.

#include <QFontMetricsF>
#include <QTest>
#include <QWindow>
#include <memory>

#include "modalboxes.h"
#include "qtestmain.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/errorbox.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/plainmessage.h"

using namespace rdcalc;
using rdcalc::test::TModalBoxes;

// Drives buttons, labels and forms with simulated input on real windows, then counts handler runs
// or compares sizes with font metrics. Most handlers are lambdas that count into a local variable,
// so they also show when something ran twice. Window activation and geometry arrive from the
// window system later, so checks that depend on them wait. The metatype lets a key be a table
// column.
Q_DECLARE_METATYPE(Qt::Key)

namespace {

// Activation is requested but not awaited. A test that needs the active window has to wait for it,
// as buttonClicksByKey does.
std::unique_ptr<TForm> ShownForm()
{
    auto form = std::make_unique<TForm>();
    form->resize(400, 200);
    form->show();
    form->activateWindow();
    return form;
}

}  // namespace

// Controls are created with the form as parent and deleted by it, so the raw pointers hold as long
// as the form does.
class TControlsTest : public QObject {
    Q_OBJECT

private slots:
    void buttonClicksByMouse()
    {
        auto form = ShownForm();
        auto* button = new TButton(form.get());
        button->setGeometry(10, 10, 80, 30);
        // A child added to a form that is already shown stays hidden until it is shown itself.
        button->show();
        int clicks = 0;
        // The comparison adds 1 or 0, so a run with the wrong sender is not counted and the test
        // fails.
        button->OnClick = [&](TObject* sender) { clicks += sender == button; };
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
    }

    // A key click is a press and a release. The expected 1 therefore also rules out a handler that
    // runs at both.
    void buttonClicksByKey_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Enter") << Qt::Key_Return << 1;
        QTest::newRow("keypad Enter") << Qt::Key_Enter << 1;
        QTest::newRow("Space") << Qt::Key_Space << 1;
        QTest::newRow("Escape") << Qt::Key_Escape << 0;
        QTest::newRow("a letter") << Qt::Key_A << 0;
    }

    void buttonClicksByKey()
    {
        QFETCH(Qt::Key, key);
        QFETCH(int, clicks);
        auto form = ShownForm();
        auto* button = new TButton(form.get());
        button->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        button->setFocus();
        int seen = 0;
        button->OnClick = [&](TObject*) { ++seen; };
        QTest::keyClick(button, key);
        QCOMPARE(seen, clicks);
    }

    void autoSizedLabelFitsItsCaption()
    {
        // The form is not shown yet: the label has to take its size as soon as the caption is set.
        TForm form;
        QFont font("Times New Roman");
        font.setPixelSize(21);
        form.setFont(font);
        auto* label = new TLabel(&form);
        label->SetCaption("Введите время  t = ");
        const QFontMetricsF metrics(font);
        // The width is rounded up, so the last character is not cut off, while the height is
        // rounded to the nearest pixel.
        QCOMPARE(label->width(), qCeil(metrics.horizontalAdvance(label->text())));
        QCOMPARE(label->height(), qRound(metrics.height()));
        form.show();
        label->resize(500, 100);  // an auto-sized label keeps its text's size
        QTRY_COMPARE(label->width(), qCeil(metrics.horizontalAdvance(label->text())));
    }

    // Breaks fall at blanks only, the blanks at a break go, and no line is
    // wider than the box.
    void wrappedLabelBreaksAtBlanksWithinItsWidth()
    {
        TForm form;
        auto* label = new TLabel(&form);
        // With auto-sizing on, the label would follow its text and there would be no fixed width
        // to wrap in.
        label->SetAutoSize(false);
        label->resize(150, 200);
        label->SetWordWrap(true);
        // The hyphen, the comma and the double blank are places where a general line breaker might
        // split or leave blanks behind.
        const QString caption = "one two-three four,five  six seven eight nine ten";
        label->SetCaption(caption.toStdString());
        const QStringList lines = label->text().split('\n');
        QVERIFY(lines.size() > 1);
        const QFontMetricsF metrics(label->font());
        for (const QString& line : lines) {
            QVERIFY2(metrics.horizontalAdvance(line) <= 150, qPrintable(line));
            QVERIFY(!line.startsWith(' ') && !line.endsWith(' '));
        }
        // Joining the lines with blanks has to give the same words again. A break inside
        // "two-three" would turn one word into two and fail here.
        QCOMPARE(lines.join(' ').split(' ', Qt::SkipEmptyParts), caption.split(' ', Qt::SkipEmptyParts));
        QCOMPARE(label->size(), QSize(150, 200));
    }

    void formHasItsOuterBounds()
    {
        TForm form;
        form.SetBounds(-4, -4, 808, 578);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The bounds include the window frame, whose size may be known only after the window is on
        // screen, hence the wait.
        QTRY_COMPARE(form.frameGeometry(), QRect(-4, -4, 808, 578));
    }

    // OnActivate runs at the first activation only: not when a box closes,
    // not when the user comes back from another window.
    void onActivateRunsOnce()
    {
        TForm form;
        auto* edit = new TEdit(&form);
        int activations = 0;
        form.OnActivate = [&](TObject* sender) { activations += sender == &form; };
        form.show();
        // Showing the form is not enough to run the handler; no activation has been delivered yet.
        QCOMPARE(activations, 0);
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(activations, 1);

        // The focus is set here so that the last line can check that it survives two boxes and a
        // change of window.
        edit->SetFocus();
        {
            // The boxes take the activation away and give it back, which must not count as another
            // first activation.
            TModalBoxes boxes;
            ShowPlainMessage("a message");
            ShowErrorBox("a failure");
            QCOMPARE(boxes.Shown().size(), std::size_t(2));
        }
        TForm other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(activations, 1);
        QVERIFY(edit->hasFocus());
    }
};

RDCALC_QTEST_MAIN(TControlsTest)
#include "controls_test.moc"
