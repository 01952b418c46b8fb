#pragma once
// TEdit: a single-line text field.
//
// Every character a key produces while the field has the focus passes
// OnKeyPress before the field sees it: Backspace as 8, Enter as 13,
// Escape as 27, Ctrl with a letter as 1 to 26. Keys that make no character
// (arrows, Home, End, Delete, Insert, function keys) and Tab do not.
// OnChange runs after every change of the text, by the user or the program.

#include <QLineEdit>
#include <optional>
#include <string>

#include "events.h"

namespace rdcalc {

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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Passes the character through OnKeyPress; false when a failure escaped.
    bool FilterCharacter(char32_t& key);
    // Lets the field process the character as if a key had produced it.
    void TypeCharacter(char32_t key);
};

}  // namespace rdcalc
