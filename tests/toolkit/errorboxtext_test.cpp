// What the error box shows of a message too long for the screen: the
// quoted text shortened in its middle, both of its ends and the rest of
// the message kept, the full-stop rule decided by the whole message; and
// the box itself on the screen with a megabyte quoted.

#include <QScreen>
#include <QTest>

#include "modalboxes.h"
#include "foundation/failures.h"
#include "qtestmain.h"
#include "toolkit/errorbox.h"

using namespace rdcalc;
using namespace rdcalc::test;

namespace {

// 40 characters a line, 4 lines.
constexpr TTextRoom kRoom{40, 4};

const QString kReal = "' is not a valid floating point value";
const QString kInteger = "' is not a valid integer value";

QString Repeated(const QString& piece, int times) { return piece.repeated(times); }

}  // namespace

class TErrorBoxTextTest : public QObject {
    Q_OBJECT

private slots:
    void shownText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        const QString digits = Repeated("0123456789", 100);

        QTest::newRow("fault message") << "Floating point division by zero"
                                       << "Floating point division by zero.";
        QTest::newRow("empty quote") << "''" + kReal << "''" + kReal + ".";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("quoted text fills its line") << "'" + digits.left(40) + kReal
                                                    << "'" + digits.left(40) + kReal + ".";
        // One more: 20 characters of the start, the ellipsis and 19 of the end.
        QTest::newRow("one character over") << "'" + digits.left(41) + kReal
                                            << "'" + digits.left(20) + "…" + digits.mid(22, 19) + kReal + ".";
        QTest::newRow("a thousand digits") << "'" + digits + kReal
                                           << "'" + digits.left(20) + "…" + digits.right(19) + kReal + ".";
        QTest::newRow("integer message") << "'" + digits + kInteger
                                         << "'" + digits.left(20) + "…" + digits.right(19) + kInteger + ".";
        // Characters of two, three and four bytes count as one and stay whole.
        QTest::newRow("wide characters") << "'" + Repeated("жx€😀", 300) + kReal
                                         << "'" + Repeated("жx€😀", 5) + "…x€😀" + Repeated("жx€😀", 4) + kReal + ".";
        // A line break takes a whole line: none shows in the quoted line.
        QTest::newRow("line breaks") << "'" + Repeated("ab\n", 300) + "cd" + kReal
                                     << "'ab…cd" + kReal + ".";
        QTest::newRow("quoted text with apostrophes") << "'" + Repeated("a'", 500) + kReal
                                                      << "'" + Repeated("a'", 10) + "…'" + Repeated("a'", 9) + kReal + ".";
        // Nothing quoted: the whole message keeps the four lines.
        QTest::newRow("no quote") << Repeated("x", 1000) << Repeated("x", 80) + "…" + Repeated("x", 79) + ".";
        QTest::newRow("one apostrophe") << "'" + Repeated("x", 1000) << "'" + Repeated("x", 79) + "…" + Repeated("x", 79) + ".";
        // The full stop follows the whole message's last character.
        QTest::newRow("ends in an exclamation mark") << Repeated("x", 1000) + "!"
                                                     << Repeated("x", 80) + "…" + Repeated("x", 78) + "!";
        QTest::newRow("ends in an apostrophe") << "'" + digits + "'"
                                               << "'" + digits.left(20) + "…" + digits.right(19) + "'";
        QTest::newRow("ends in a line break") << Repeated("x", 1000) + "\n"
                                              << Repeated("x", 80) + "…" + Repeated("x", 39) + "\n";
        // The rest of the message leaves the quoted text no line: the whole
        // message is shortened.
        QTest::newRow("long rest") << "'1'" + Repeated("y", 1000)
                                   << "'1'" + Repeated("y", 77) + "…" + Repeated("y", 79) + ".";
    }

    void shownText()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(ErrorBoxText(message.toStdString(), kRoom)), shown);
    }

    // Every cut of a text of characters of one to four bytes leaves whole
    // characters, whatever the room.
    void noCharacterIsCut()
    {
        const std::string message = ("'" + Repeated("€x😀ж", 50) + kReal).toStdString();
        for (std::size_t length = 1; length <= 60; ++length) {
            const std::string shown = ShortenToRoom(message, {length, 1});
            QVERIFY2(QString::fromStdString(shown).toStdString() == shown, qPrintable(QString::number(length)));
            QVERIFY(shown.size() < message.size());
        }
    }

    // A megabyte quoted: the box shows a short text with both ends of the
    // quoted text, and fits the screen; the failure keeps its message.
    void megabyteMessageFitsTheScreen()
    {
        const std::string quoted = "<" + std::string(1 << 20, '7') + ">";
        const EConvertError failure(("'" + QString::fromStdString(quoted) + kReal).toStdString());
        TModalBoxes boxes;
        ShowErrorBox(failure);
        QCOMPARE(boxes.Shown().size(), std::size_t(1));
        const QString text = boxes.Shown()[0].text;
        QVERIFY(text.size() < 1000);
        QVERIFY(text.startsWith("'<777"));
        QVERIFY(text.endsWith("777>" + kReal + "."));
        QCOMPARE(text.count("…"), 1);
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(boxes.Shown()[0].frame));
        QCOMPARE(failure.Message().size(), quoted.size() + 1 + kReal.size());
    }
};

RDCALC_QTEST_MAIN(TErrorBoxTextTest)
#include "errorboxtext_test.moc"
