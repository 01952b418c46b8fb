// TEdit on a shown, active window: which keys reach OnKeyPress with which
// code, what the field does with a kept, replaced or discarded character,
// when OnChange runs, and how entering the field selects its text.

#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "modalboxes.h"
#include "qtestmain.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"

using namespace rdcalc;
using rdcalc::test::TModalBoxes;

// Sends keys, pastes, drops and clicks to a TEdit and compares its text with what its two handlers
// recorded. Before each test or table row, init builds a fresh form with two fields and recording
// handlers, and cleanup deletes it. A key goes to OnKeyPress first, which may change the character
// by reference or set it to 0; OnChange runs when the text has changed. Tests that need another
// key handler replace the recording one, after which keys_ stays empty.
Q_DECLARE_METATYPE(Qt::Key)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class TEditTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm> form_;
    // Both fields belong to form_, so these pointers are valid from init to cleanup.
    TEdit* edit_ = nullptr;
    TEdit* other_ = nullptr;
    std::vector<char32_t> keys_;  // what OnKeyPress saw
    QStringList changes_;         // the text OnChange saw, each time it ran

private slots:
    // Qt Test calls this before each test function and each table row, so no text, focus or record
    // carries over. If the wait for the active window fails, the test itself is not run.
    void init()
    {
        form_ = std::make_unique<TForm>();
        form_->resize(300, 100);
        // This field is created first and so comes first in the tab order; Tab in it leads to
        // edit_.
        other_ = new TEdit(form_.get());
        other_->setGeometry(10, 10, 120, 30);
        edit_ = new TEdit(form_.get());
        edit_->setGeometry(10, 50, 120, 30);
        keys_.clear();
        changes_.clear();
        // The recorder leaves the character unchanged, so the field goes on to handle it as usual.
        edit_->OnKeyPress = [this](TObject*, char32_t& key) { keys_.push_back(key); };
        edit_->OnChange = [this](TObject*) { changes_ << QString::fromStdString(edit_->Text()); };
        form_->show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        // The focus is given once the window is active, so that keys and selection behave as for a
        // user.
        edit_->SetFocus();
    }

    // Runs after a failed test too. Deleting the form deletes the fields together with their
    // handlers, which refer to this object.
    void cleanup() { form_.reset(); }

    // A plain character arrives as its Unicode code. Ctrl with a letter arrives as the letter's
    // place in the alphabet: C is 3, H is 8, V is 22 and Z is 26. Ctrl+H therefore looks the same
    // to the handler as Backspace, and Ctrl+M the same as Enter.
    void keyCodes_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");  // -1: the handler is not called
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        QTest::newRow("digit") << Qt::Key_5 << none << "5" << int('5');
        QTest::newRow("letter") << Qt::Key_E << none << "e" << int('e');
        // The key itself is unknown here, so the code can come only from the text: U+044F.
        QTest::newRow("Cyrillic letter") << Qt::Key_unknown << none << "я" << 0x44F;
        QTest::newRow("blank") << Qt::Key_Space << none << " " << 32;
        QTest::newRow("comma") << Qt::Key_Comma << none << "," << 44;
        QTest::newRow("Backspace") << Qt::Key_Backspace << none << "\b" << 8;
        QTest::newRow("Enter") << Qt::Key_Return << none << "\r" << 13;
        QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << "\r" << 13;
        QTest::newRow("Escape") << Qt::Key_Escape << none << "\x1b" << 27;
        // Qt attaches the letter itself to Ctrl+letter under QTest.
        QTest::newRow("Ctrl+A") << Qt::Key_A << ctrl << "a" << 1;
        QTest::newRow("Ctrl+C") << Qt::Key_C << ctrl << "c" << 3;
        QTest::newRow("Ctrl+H") << Qt::Key_H << ctrl << "h" << 8;
        QTest::newRow("Ctrl+M") << Qt::Key_M << ctrl << "m" << 13;
        QTest::newRow("Ctrl+V") << Qt::Key_V << ctrl << "v" << 22;
        QTest::newRow("Ctrl+Shift+Z") << Qt::Key_Z << (ctrl | Qt::ShiftModifier) << "Z" << 26;
        // The text is already the control character. It has to arrive as 3 like the row above for
        // Ctrl+C, not converted a second time.
        QTest::newRow("Ctrl+C from X11") << Qt::Key_C << ctrl << "\x03" << 3;
        // Ctrl gives a code to letters only; a digit typed with it does not reach the handler,
        // although the event carries a text.
        QTest::newRow("Ctrl+digit") << Qt::Key_1 << ctrl << "1" << -1;
        QTest::newRow("Left") << Qt::Key_Left << none << "" << -1;
        QTest::newRow("Home") << Qt::Key_Home << none << "" << -1;
        // Delete carries a text as well, so a field that went by the text alone would wrongly
        // report 127.
        QTest::newRow("Delete") << Qt::Key_Delete << none << "\x7f" << -1;
        QTest::newRow("Insert") << Qt::Key_Insert << none << "" << -1;
        QTest::newRow("F2") << Qt::Key_F2 << none << "" << -1;
        QTest::newRow("Tab") << Qt::Key_Tab << none << "\t" << -1;
    }

    void keyCodes()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(int, code);
        // The event is built by hand, as the table needs exact control over its text, including
        // texts that QTest::keyClick would not produce.
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(edit_, &press);
        if (code < 0)
            QVERIFY(keys_.empty());
        else
            QCOMPARE(keys_, std::vector<char32_t>{static_cast<char32_t>(code)});
    }

    // A kept character is typed, a replaced one is typed in its place, a
    // discarded one never reaches the field, whatever the field would do
    // with it (Ctrl+A selects everything, Ctrl+V pastes).
    void keptReplacedDiscarded()
    {
        // The codes 1 and 22 are Ctrl+A and Ctrl+V, discarded here together with 'x'. A hyphen is
        // turned into 8, which has to act as Backspace.
        edit_->OnKeyPress = [](TObject*, char32_t& key) {
            if (key == U'a')
                key = U'б';
            else if (key == U'x' || key == 1 || key == 22)
                key = 0;
            else if (key == U'-')
                key = 8;
        };
        QGuiApplication::clipboard()->setText("PASTED");
        // 'a' is typed as 'б', 'x' is dropped and 'c' is kept, so the text changes twice and not
        // three times.
        QTest::keyClicks(edit_, "axc");
        QCOMPARE(edit_->Text(), std::string("бc"));
        QTest::keyClick(edit_, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(!edit_->hasSelectedText());
        QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit_->Text(), std::string("бc"));
        // The hyphen arrives as Backspace and deletes the 'c', leaving "б".
        QTest::keyClick(edit_, '-');
        QCOMPARE(edit_->Text(), std::string("б"));
        // Two typed characters and one deletion give three entries; the discarded keys left the
        // text alone and so added none.
        QCOMPARE(changes_, QStringList({"б", "бc", "б"}));
    }

    void keysWithoutCharacterKeepEditing()
    {
        edit_->SetText("123");
        // SetText has already run OnChange for "123", so the record is emptied before the keys are
        // sent.
        changes_.clear();
        QTest::keyClick(edit_, Qt::Key_Home);
        // The caret is before the '1' after Home, so Delete leaves "23" without the key handler
        // being called.
        QTest::keyClick(edit_, Qt::Key_Delete);
        QCOMPARE(edit_->Text(), std::string("23"));
        QVERIFY(keys_.empty());
        QCOMPARE(changes_, QStringList({"23"}));
    }

    void setTextRunsOnChangeOnlyForANewText()
    {
        edit_->SetText("7");
        QCOMPARE(changes_, QStringList({"7"}));  // seen inside SetText, with the new text
        // The selection is a witness: QLineEdit drops it when a text is set, so it survives only
        // if the second SetText does nothing.
        edit_->setSelection(0, 1);
        edit_->SetText("7");
        QCOMPARE(changes_.size(), 1);
        QVERIFY(edit_->hasSelectedText());  // nothing at all happened
        // An empty text counts as a new one when the field was not empty.
        edit_->SetText("");
        QCOMPARE(changes_, QStringList({"7", ""}));
    }

    // A paste that does not come from a key (the context menu's) is not
    // filtered, but it changes the text like any other edit.
    void pasteIsNotFilteredButRunsOnChange()
    {
        // This handler would discard every character, so the pasted text can appear only by going
        // round it.
        edit_->OnKeyPress = [](TObject*, char32_t& key) { key = 0; };
        QGuiApplication::clipboard()->setText("abc");
        edit_->paste();
        QCOMPARE(edit_->Text(), std::string("abc"));
        QCOMPARE(changes_, QStringList({"abc"}));
    }

    // A paste or a drop gives the field the text up to its first line
    // break, in place of the selection, whatever way it comes; no key
    // handler sees it, and the text changes once.
    void pasteKeepsTheFirstLine_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("overSelection");  // of "bc" in "abcd"; else at the caret after "ab"
        QTest::addColumn<QString>("text");
        // The caret is between 'b' and 'c', so the first line "1,5" goes in there and gives
        // "ab1,5cd".
        QTest::newRow("LF") << "Shift+Insert"
                            << "1,5\n"
                            << false << "ab1,5cd";
        QTest::newRow("CR") << "Shift+Insert"
                            << "1,5\r" << false << "ab1,5cd";
        QTest::newRow("CRLF") << "Shift+Insert"
                              << "1,5\r\n"
                              << false << "ab1,5cd";
        QTest::newRow("several lines") << "Shift+Insert"
                                       << "1,5\r\n2,5\n3,5\r4" << false << "ab1,5cd";
        // Blanks and tabs are not line breaks, and the whole text is kept.
        QTest::newRow("no line break") << "Shift+Insert"
                                       << "1,5 2,5\t3" << false << "ab1,5 2,5\t3cd";
        // QLineEdit holds 32767 characters by default, so this row also requires a higher limit.
        QTest::newRow("long, no line break")
            << "Shift+Insert" << QString(100000, '7') << false << "ab" + QString(100000, '7') + "cd";
        QTest::newRow("over a selection") << "Shift+Insert"
                                          << "1,5\n2" << true << "a1,5d";
        // The first line is empty, so nothing is inserted, the text stays "abcd" and OnChange is
        // not expected to run.
        QTest::newRow("line break first") << "Shift+Insert"
                                          << "\n1,5" << false << "abcd";
        // The first line is empty here too, but it still replaces the selected "bc", which leaves
        // "ad" and one change.
        QTest::newRow("line break first, over a selection") << "Shift+Insert"
                                                            << "\n1,5" << true << "ad";
        QTest::newRow("menu") << "menu"
                              << "1,5\r\n2" << false << "ab1,5cd";
        QTest::newRow("Ctrl+V, no key handler") << "Ctrl+V"
                                                << "1,5\n2" << false << "ab1,5cd";
        QTest::newRow("drop") << "drop"
                              << "1,5\n2" << false << "ab1,5cd";
        QTest::newRow("drop, no line break") << "drop"
                                             << "1,5" << false << "ab1,5cd";
    }

    void pasteKeepsTheFirstLine()
    {
        QFETCH(QString, way);
        QFETCH(QString, pasted);
        QFETCH(bool, overSelection);
        QFETCH(QString, text);
        edit_->SetText("abcd");
        if (overSelection)
            edit_->setSelection(1, 2);
        else
            edit_->setCursorPosition(2);
        // Setting the text above ran OnChange, and only the paste is to be counted.
        changes_.clear();
        QGuiApplication::clipboard()->setText(pasted);

        if (way == "Shift+Insert") {
            QTest::keyClick(edit_, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (way == "menu") {
            // The menu is handed to the caller, so the test has to delete it.
            std::unique_ptr<QMenu> menu(edit_->ContextMenu());
            // The action is found by its object name, because its visible text depends on the
            // language.
            QAction* paste = menu->findChild<QAction*>("edit-paste");
            QVERIFY(paste);
            paste->trigger();
        } else if (way == "Ctrl+V") {
            // With the recorder in place Ctrl+V would reach it as 22, and the check for an empty
            // keys_ at the end would fail.
            edit_->OnKeyPress = nullptr;
            QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
        } else {
            QMimeData data;
            data.setText(pasted);
            // A drop goes in at its own position and not at the caret. Aiming at the centre of the
            // caret puts it between 'b' and 'c', as in the other rows.
            const QPointF caret = edit_->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center();
            // A real drag enters the field before it drops, so both events are sent in that order,
            // with the same data.
            QDragEnterEvent enter(caret.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit_, &enter);
            QDropEvent drop(caret, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit_, &drop);
            QVERIFY(drop.isAccepted());
        }

        QCOMPARE(edit_->text(), text);
        // Replacing a selection removes and inserts, yet it has to be reported as one change; an
        // unchanged text is reported not at all.
        QCOMPARE(changes_, text == "abcd" ? QStringList() : QStringList({text}));
        QVERIFY(keys_.empty());
    }

    // The menu keeps every action, and names a shortcut only where its key
    // reaches the field: an entry field's key handler gets Ctrl with a
    // letter as a character, and may discard it.
    void menuShortcuts_data()
    {
        // An editable field has nine entries and a read-only one three, separators included.
        // Separators and Delete have no shortcut in any row, so their places are empty.
        QTest::addColumn<bool>("keyHandler");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QStringList>("shortcuts");  // of each action, separators included
        // With a key handler the letters go to it as characters, so all nine entries are expected
        // to be without a shortcut.
        QTest::newRow("entry field") << true << false << QStringList({"", "", "", "", "", "", "", "", ""});
        QTest::newRow("result field") << false << true << QStringList({"Ctrl+C", "", "Ctrl+A"});
        QTest::newRow("field without a key handler")
            << false << false << QStringList({"Ctrl+Z", "Ctrl+Y", "", "Ctrl+X", "Ctrl+C", "Ctrl+V", "", "", "Ctrl+A"});
    }

    void menuShortcuts()
    {
        QFETCH(bool, keyHandler);
        QFETCH(bool, readOnly);
        QFETCH(QStringList, shortcuts);
        if (!keyHandler)
            edit_->OnKeyPress = nullptr;
        edit_->SetReadOnly(readOnly);
        edit_->SetText("abc");
        edit_->selectAll();
        QGuiApplication::clipboard()->setText("1");

        // The text of an action is its name, then a tab and the shortcut. Without a tab, value(1)
        // gives an empty string where an index would be out of range.
        const auto texts = [](QMenu* menu) {
            QStringList names, keys;
            for (QAction* action : menu->actions()) {
                const QStringList parts = action->text().split(u'\t');
                names << parts[0];
                keys << parts.value(1);
            }
            return std::pair(names, keys);
        };
        // Qt's own menu serves as the reference for the names, so the test needs no list of them
        // and holds in any language.
        std::unique_ptr<QMenu> standard(edit_->createStandardContextMenu());
        std::unique_ptr<QMenu> menu(edit_->ContextMenu());
        QCOMPARE(texts(menu.get()).second, shortcuts);
        QCOMPARE(texts(menu.get()).first, texts(standard.get()).first);
    }

    void enteringSelectsByKeyboardAndProgramNotByClick()
    {
        edit_->SetText("1,25");
        other_->SetFocus();
        // Tab moves on to edit_, and entering it by keyboard selects all of its text.
        QTest::keyClick(other_, Qt::Key_Tab);
        QVERIFY(edit_->hasFocus());
        QCOMPARE(edit_->selectedText(), QString("1,25"));

        QTest::keyClick(edit_, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(other_->hasFocus());
        // The click lands inside the field near its left edge. It gives the focus and sets the
        // caret, and the text must not be selected as it was by Tab.
        QTest::mouseClick(edit_, Qt::LeftButton, {}, QPoint(5, 15));
        QVERIFY(edit_->hasFocus());
        QVERIFY(!edit_->hasSelectedText());

        // The focus has to leave first, since setting it on a field that already has it would not
        // enter the field again.
        other_->SetFocus();
        edit_->SetFocus();
        QCOMPARE(edit_->selectedText(), QString("1,25"));
    }

    // A failure in the key handler ends that keystroke in the error box; the
    // field goes on working.
    void failingKeyHandler()
    {
        edit_->OnKeyPress = [](TObject*, char32_t& key) {
            if (key == U'!')
                throw std::runtime_error("no exclamations");
        };
        // The error box opens during the keystroke, so the recorder has to exist before the keys
        // are sent.
        TModalBoxes boxes;
        QTest::keyClicks(edit_, "1!2!3");
        // Each '!' gives its own box, which shows that the field still took keys after the first
        // failure.
        QCOMPARE(boxes.Texts(), QStringList({"no exclamations.", "no exclamations."}));
        // The character whose handler failed is not typed, while the digits around it are.
        QCOMPARE(edit_->Text(), std::string("123"));
        QTRY_VERIFY(edit_->hasFocus());
    }
};

// The moc output below needs the complete class, so it comes last.
RDCALC_QTEST_MAIN(TEditTest)
#include "edit_test.moc"
