// Texts of any size pasted into the entry fields: each is reported by its
// message, the error box showing the quoted text shortened in its middle
// when the whole would not fit the screen, and the program goes on.

#include <QClipboard>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>

#include "modalboxes.h"
#include "qtestmain.h"
#include "numbertext/decimalseparator.h"
#include "windowtesting.h"

using namespace rdcalc;
using namespace rdcalc::test;

namespace {

const QString kReal = "' is not a valid floating point value.";
const QString kInteger = "' is not a valid integer value.";

// Pastes the text over the whole text of the field, as Shift+Insert does.
void Paste(TEdit* field, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    field->SetFocus();
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
}

// The box shows the message of the field's text with the quoted text
// shortened: a start and an end of it around one ellipsis, in lines that
// joined give the text again.
void VerifyShortened(const QString& shown, const QString& fieldText, const QString& ending)
{
    const QString text = QString(shown).remove(u'\n');
    QVERIFY2(text.size() < fieldText.size(), qPrintable(text.left(200)));
    QVERIFY2(text.startsWith('\'') && text.endsWith(ending), qPrintable(text));
    const QStringList ends = text.mid(1, text.size() - 1 - ending.size()).split("…");
    QCOMPARE(ends.size(), 2);
    QVERIFY(!ends[0].isEmpty() && !ends[1].isEmpty());
    QVERIFY2(fieldText.startsWith(ends[0]) && fieldText.endsWith(ends[1]), qPrintable(text));
}

}  // namespace

class TLargeInputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;

    TEdit* Field(int number)
    {
        return std::array{form_->Edit1, form_->Edit2, form_->Edit3, form_->Edit4}.at(number - 1);
    }

private slots:
    void init()
    {
        SetDecimalSeparator(U',');
        form_ = ShownForm1();
        form_->Edit4->SetText("1");
    }

    void cleanup() { form_.reset(); }

    // A megabyte pasted into x: the box shows the start and the end of
    // what the field holds, fits the screen, and the next run computes.
    void megabytePaste()
    {
        const QString pasted = "<" + QString(1 << 20, '7') + ">";
        QElapsedTimer clock;
        clock.start();
        Paste(form_->Edit3, pasted);
        const qint64 pasting = clock.restart();
        TModalBoxes boxes;
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QVERIFY(CommandEnded(*form_));
        const qint64 reporting = clock.elapsed();
        qInfo("pasting %lld ms, reporting %lld ms, the field holds %lld characters", pasting, reporting,
              static_cast<long long>(form_->Edit3->text().size()));

        QCOMPARE(form_->Edit3->text(), pasted);
        QCOMPARE(boxes.Shown().size(), std::size_t(1));
        VerifyShortened(boxes.Shown()[0].text, pasted, kReal);
        QVERIFY(boxes.Shown()[0].text.startsWith("'<777"));
        QVERIFY(QString(boxes.Shown()[0].text).remove(u'\n').endsWith("777>" + kReal));
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(boxes.Shown()[0].frame));
        QCOMPARE(ResultTexts(*form_), kNoResults);

        Paste(form_->Edit3, "1");
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QVERIFY(CommandEnded(*form_));
        QCOMPARE(ResultTexts(*form_), CommandResults("1", "100000", "1", "1"));
        QCOMPARE(boxes.Shown().size(), std::size_t(1));
    }

    // Thousands of digits in each part of a number: a message for those
    // that are no number of their type, and the value for those that are.
    void longNumbers_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ending");          // of the message, or empty
        QTest::addColumn<QStringList>("equivalent");  // entries giving the same results
        const QStringList none;
        QTest::newRow("term count of 5000 digits") << 2 << QString(5000, '1') << kInteger << none;
        QTest::newRow("term count of 5000 digits, 4999 of them zeros") << 2 << QString(4999, '0') + "7"
                                                                       << "" << QStringList{"1", "7", "1", "1"};
        QTest::newRow("exponent of 5000 digits") << 3 << "1e" + QString(5000, '9') << kReal << none;
        QTest::newRow("exponent of 5000 digits, 4999 of them zeros") << 3 << "1e-" + QString(4999, '0') + "1"
                                                                     << "" << QStringList{"1", "100000", "0,1", "1"};
        QTest::newRow("negative exponent of 5000 digits") << 4 << "1e-" + QString(5000, '9') << kReal << none;
        QTest::newRow("mantissa of 10000 digits") << 1 << "1" + QString(9999, '0') << kReal << none;
        QTest::newRow("mantissa of 10000 digits, a fraction that rounds to 0")
            << 1 << "0," + QString(9998, '0') + "1"
            << "" << QStringList{"0", "100000", "1", "1"};
    }

    void longNumbers()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, ending);
        QFETCH(QStringList, equivalent);
        form_->Edit3->SetText("1");
        Paste(Field(field), text);
        QCOMPARE(Field(field)->text(), text);
        TModalBoxes boxes;
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QVERIFY(CommandEnded(*form_));
        if (ending.isEmpty()) {
            QCOMPARE(boxes.Texts(), QStringList());
            QCOMPARE(ResultTexts(*form_), CommandResults(equivalent[0].toStdString(), equivalent[1].toStdString(),
                                                         equivalent[2].toStdString(), equivalent[3].toStdString()));
        } else {
            QCOMPARE(boxes.Shown().size(), std::size_t(1));
            VerifyShortened(boxes.Shown()[0].text, text, ending);
            QCOMPARE(ResultTexts(*form_), kNoResults);
        }
    }
};

RDCALC_QTEST_MAIN(TLargeInputTest)
#include "largeinput_test.moc"
