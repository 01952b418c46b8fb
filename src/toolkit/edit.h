#pragma once
// TEdit: a single-line text field.
//
// Every character a key produces while the field has the focus passes
// OnKeyPress before the field sees it: Backspace as 8, Enter as 13,
// Escape as 27, Ctrl with a letter as 1 to 26. Keys that make no character
// (arrows, Home, End, Delete, Insert, function keys) and Tab do not.
// OnChange runs after every change of the text, by the user or the program.
//
// A paste or a drop gives the field its text up to the first line break,
// as a single-line field does; the rest of the text is dropped. What
// reaches the field so is not filtered.

#include <QClipboard>
#include <QLineEdit>
#include <optional>
#include <string>

#include "events.h"

class QMenu;

namespace rdcalc {

// The characters of the keys that OnKeyPress gets as control characters.
constexpr char32_t kBackspaceKey = 8;
constexpr char32_t kLineFeedKey = 10;  // Ctrl+Enter
constexpr char32_t kEnterKey = 13;
constexpr char32_t kEscapeKey = 27;
constexpr char32_t kDeleteKey = 127;  // Ctrl+Backspace

class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget* owner);

    // The whole text, UTF-8.
    std::string Text() const;
    // Setting the text the field holds does nothing; any other text runs
    // OnChange before SetText returns.
    void SetText(const std::string& text);

    // Gives the field the keyboard focus and selects its whole text.
    void SetFocus();

    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
    void SetColor(const QColor& background);
    void SetFontColor(const QColor& text);

    // Entering the field by the keyboard (Tab, Shift+Tab) selects the whole
    // text; entering it by a click does not.
    bool AutoSelect = true;

    TNotifyEvent OnChange;
    TKeyPressEvent OnKeyPress;

    // The character a key event produces, or nothing for keys that make none.
    static std::optional<char32_t> KeyCharacter(const QKeyEvent& event);

    // The text up to its first line break (CR, LF or CRLF); a text without
    // one, whole.
    static QString FirstLine(const QString& text);

    // The menu of a right click (the caller owns it): the field's standard
    // editing actions, its Paste ("edit-paste") giving the first line. A
    // shortcut whose key makes a character goes to OnKeyPress, which may
    // discard it: a field with a key handler names no such shortcut.
    QMenu* ContextMenu();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Passes the character through OnKeyPress; false when a failure escaped.
    bool FilterCharacter(char32_t& key);
    // Lets the field process the character as if a key had produced it.
    void TypeCharacter(char32_t key);
    // Lets the field process a key that has passed the filter, or made no
    // character.
    void PassOn(QKeyEvent* event);
    // Inserts the first line of the clipboard's text in place of the
    // selection.
    void PasteFirstLine(QClipboard::Mode mode);
};

}  // namespace rdcalc
