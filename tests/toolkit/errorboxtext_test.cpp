// What the error box shows of a message: the whole message whenever its
// lines fit two thirds of the screen, broken at blanks and, inside a word
// wider than a line, where they must; a longer one with its quoted text
// shortened in the middle to what fits, both of its ends and the rest of
// the message kept, the full-stop rule decided by the whole message.

#include <QScreen>
#include <QTest>

#include "modalboxes.h"
#include "foundation/failures.h"
#include "qtestmain.h"
#include "toolkit/errorbox.h"
#include "toolkit/messagedialog.h"
#include "toolkit/messageshortening.h"
#include "toolkit/textwrap.h"

using namespace rdcalc;
using namespace rdcalc::test;

Q_DECLARE_METATYPE(rdcalc::TLongWords)

namespace {

const QString kReal = "' is not a valid floating point value";
const QString kInteger = "' is not a valid integer value";

QString Repeated(const QString& piece, int times)
{
    return piece.repeated(times);
}

// Fits a room of so many characters, as the code points of the text.
TFitsRoom CharactersFit(int room)
{
    return
        [room](std::string_view text) { return QString::fromUtf8(text.data(), text.size()).toUcs4().size() <= room; };
}

QString Shorten(const QString& message, int room)
{
    return QString::fromStdString(ShortenToFit(message.toStdString(), CharactersFit(room)));
}

QString QuotedDigits(int count, const QString& rest = kReal)
{
    return "'" + Repeated("0123456789", count / 10 + 1).left(count) + rest;
}

}  // namespace

class TErrorBoxTextTest : public QObject {
    Q_OBJECT

    const QFontMetricsF metrics_{MessageFont()};

private slots:
    // Which part of a message gives up characters, and how many, with a
    // room of so many characters.
    void shortening_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("shown");
        const QString digits = Repeated("0123456789", 100);
        const QString fortyOne = "'" + digits.left(41) + kReal;

        QTest::newRow("fits") << fortyOne << int(fortyOne.size()) << fortyOne;
        // One character less: 20 of the start, the ellipsis and 19 of the end.
        QTest::newRow("one character over")
            << fortyOne << int(fortyOne.size()) - 1 << "'" + digits.left(20) + "…" + digits.mid(22, 19) + kReal;
        QTest::newRow("a thousand digits")
            << "'" + digits + kReal << int(kReal.size()) + 41 << "'" + digits.left(20) + "…" + digits.right(19) + kReal;
        QTest::newRow("integer message") << "'" + digits + kInteger << int(kInteger.size()) + 41
                                         << "'" + digits.left(20) + "…" + digits.right(19) + kInteger;
        // Characters of two, three and four bytes count as one and stay whole.
        QTest::newRow("wide characters") << "'" + Repeated("жx€😀", 300) + kReal << int(kReal.size()) + 41
                                         << "'" + Repeated("жx€😀", 5) + "…x€😀" + Repeated("жx€😀", 4) + kReal;
        QTest::newRow("quoted text with apostrophes") << "'" + Repeated("a'", 500) + kReal << int(kReal.size()) + 41
                                                      << "'" + Repeated("a'", 10) + "…'" + Repeated("a'", 9) + kReal;
        // Nothing quoted: the whole message gives up characters.
        QTest::newRow("no quote") << Repeated("x", 1000) << 160 << Repeated("x", 80) + "…" + Repeated("x", 79);
        QTest::newRow("one apostrophe") << "'" + Repeated("x", 1000) << 160
                                        << "'" + Repeated("x", 79) + "…" + Repeated("x", 79);
        // The rest leaves the quoted text no room: the whole message is
        // shortened.
        QTest::newRow("long rest") << "'1'" + Repeated("y", 1000) << 160
                                   << "'1'" + Repeated("y", 77) + "…" + Repeated("y", 79);
        QTest::newRow("no room at all") << "'1'" + kReal << 0 << "…";
    }

    void shortening()
    {
        QFETCH(QString, message);
        QFETCH(int, room);
        QFETCH(QString, shown);
        QCOMPARE(Shorten(message, room), shown);
    }

    // Every cut of a text of characters of one to four bytes leaves whole
    // characters, as many as the room holds.
    void noCharacterIsCut()
    {
        const QString message = "'" + Repeated("€x😀ж", 50) + kReal;
        const int rest = int(kReal.size()) + 2;  // the apostrophe and the ellipsis
        for (int room = rest; room < rest + 60; ++room) {
            const std::string shown = ShortenToFit(message.toStdString(), CharactersFit(room));
            QVERIFY2(QString::fromStdString(shown).toStdString() == shown, qPrintable(QString::number(room)));
            QCOMPARE(QString::fromStdString(shown).toUcs4().size(), room);
        }
    }

    // Lines no wider than the width, each ending at the last blank before
    // which it fits, or inside a word wider than the width where it must;
    // the lines joined give the text again, less its line breaks.
    void breakLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TLongWords>("longWords");
        QTest::addColumn<int>("paragraphs");
        const QString words = Repeated("word ", 40).trimmed();
        const QString digits = Repeated("0123456789", 30);
        QTest::newRow("words") << words << TLongWords::Broken << 1;
        QTest::newRow("one long word") << digits << TLongWords::Broken << 1;
        QTest::newRow("long word among words")
            << "a few words " + digits + " and more words" << TLongWords::Broken << 1;
        QTest::newRow("runs of blanks") << Repeated("two  blanks   three ", 12) << TLongWords::Broken << 1;
        QTest::newRow("characters of two UTF-16 units") << Repeated("😀", 200) << TLongWords::Broken << 1;
        QTest::newRow("LF, CR, CRLF") << "one\ntwo\rthree\r\nfour" << TLongWords::Broken << 4;
        QTest::newRow("empty lines") << "\n\n" + digits << TLongWords::Broken << 3;
        QTest::newRow("long word on a line of its own")
            << "a few words " + digits + " and more words" << TLongWords::OwnLine << 1;
    }

    void breakLines()
    {
        QFETCH(QString, text);
        QFETCH(TLongWords, longWords);
        QFETCH(int, paragraphs);
        const qreal width = 20 * metrics_.horizontalAdvance('0');
        const QStringList lines = BreakLines(text, metrics_, width, longWords);

        QString joined = text;
        joined.remove('\r').remove('\n');
        QCOMPARE(lines.join(""), joined);
        QStringList paragraphTexts = QString(text).replace("\r\n", "\n").replace('\r', '\n').split('\n');
        QCOMPARE(paragraphTexts.size(), paragraphs);
        int line = 0;
        for (const QString& paragraph : paragraphTexts) {
            QString rest = paragraph;
            do {
                const QString shown = lines.at(line++);
                QVERIFY2(rest.startsWith(shown), qPrintable(shown));
                rest = rest.mid(shown.size());
                const QString word = shown.trimmed();
                const bool brokenWord = !shown.endsWith(' ') && !rest.isEmpty();
                if (brokenWord && longWords == TLongWords::Broken) {
                    // Broken inside a word only where no blank would do, after
                    // its last character that fits, and never inside a pair.
                    QVERIFY2(!word.contains(' '), qPrintable(shown));
                    QVERIFY(!rest.front().isLowSurrogate());
                    const QString nextCharacter = rest.left(rest.front().isHighSurrogate() ? 2 : 1);
                    QVERIFY(metrics_.horizontalAdvance(word + nextCharacter) > width);
                }
                if (metrics_.horizontalAdvance(word) > width) {
                    QCOMPARE(longWords, TLongWords::OwnLine);
                    QVERIFY2(!word.contains(' '), qPrintable(shown));
                } else if (!brokenWord && !rest.isEmpty()) {
                    // The next word would not have fitted after this one.
                    const QString next = rest.left(rest.indexOf(' ') < 0 ? rest.size() : rest.indexOf(' '));
                    QVERIFY2(metrics_.horizontalAdvance(shown + next) > width, qPrintable(shown + next));
                }
            } while (!rest.isEmpty());
        }
        QCOMPARE(line, lines.size());
    }

    // A message whose lines just fit the room is shown whole; one character
    // more and its quoted text is shortened to what fills the room.
    void threshold_data()
    {
        QTest::addColumn<QString>("quoted");  // repeated in the quoted text
        QTest::addColumn<QString>("rest");
        QTest::newRow("digits") << "0123456789" << kReal;
        QTest::newRow("words") << "word " << kReal;
        QTest::newRow("Cyrillic, integer message") << "жёлтый" << kInteger;
    }

    void threshold()
    {
        QFETCH(QString, quoted);
        QFETCH(QString, rest);
        const TTextRoom room{300, 4};
        const auto message = [&](int characters) { return "'" + Repeated(quoted, 200).left(characters) + rest; };
        const auto lines = [&](const QString& text) {
            return BreakLines(text, metrics_, room.Width, TLongWords::Broken).size();
        };
        int fitting = 1;
        while (lines(message(fitting + 1) + ".") <= room.Lines)
            ++fitting;

        const QString whole = message(fitting);
        QCOMPARE(QString::fromStdString(ErrorBoxText(whole.toStdString(), metrics_, room)), whole + ".");

        const QString over = message(fitting + 1);
        const QString shown = QString::fromStdString(ErrorBoxText(over.toStdString(), metrics_, room));
        QCOMPARE(lines(shown), room.Lines);
        QVERIFY2(shown.endsWith(rest + "."), qPrintable(shown));
        const QStringList ends = shown.mid(1, shown.size() - rest.size() - 2).split("…");
        QCOMPARE(ends.size(), 2);
        QVERIFY2(over.startsWith("'" + ends[0]) && over.endsWith(ends[1] + rest), qPrintable(shown));
        QVERIFY(ends[0].size() - ends[1].size() <= 1);
    }

    // On the screen: a quoted text of a few hundred characters shows whole;
    // a megabyte shows its two ends, and the box fits the screen. The
    // failure keeps its message.
    void onTheScreen_data()
    {
        QTest::addColumn<int>("quoted");
        QTest::addColumn<bool>("whole");
        QTest::newRow("200 characters") << 200 << true;
        QTest::newRow("500 characters") << 500 << true;
        QTest::newRow("a megabyte") << (1 << 20) << false;
    }

    void onTheScreen()
    {
        QFETCH(int, quoted);
        QFETCH(bool, whole);
        const QString message = QuotedDigits(quoted);
        const EConvertError failure(message.toStdString());
        TModalBoxes boxes;
        ShowErrorBox(failure);
        QCOMPARE(boxes.Shown().size(), std::size_t(1));
        const QString text = QString(boxes.Shown()[0].text).remove('\n');
        if (whole) {
            QCOMPARE(text, message + ".");
        } else {
            QVERIFY(text.size() < 10000);
            QVERIFY(text.startsWith("'01234"));
            const QString rest = message.mid(message.lastIndexOf('\''));
            QVERIFY(text.endsWith(message.right(rest.size() + 4) + "."));
            QCOMPARE(text.count("…"), 1);
        }
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(boxes.Shown()[0].frame));
        QCOMPARE(QString::fromStdString(failure.Message()), message);
    }
};

RDCALC_QTEST_MAIN(TErrorBoxTextTest)
#include "errorboxtext_test.moc"
