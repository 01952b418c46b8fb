#include "edit.h"

#include <limits>

#include <QKeyEvent>

#include "dispatch.h"

namespace rdcalc {

namespace {

constexpr char32_t kBackspace = 8;
constexpr char32_t kLineFeed = 10;
constexpr char32_t kEnter = 13;
constexpr char32_t kEscape = 27;
constexpr char32_t kDelete = 127;

QString CharacterText(char32_t key) { return QString::fromUcs4(&key, 1); }

}  // namespace

TEdit::TEdit(QWidget* owner) : QLineEdit(owner)
{
    // No length limit: a field holds whatever is typed or pasted into it.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            RunHandler([this] { OnChange(this); });
    });
}

std::string TEdit::Text() const { return text().toStdString(); }

void TEdit::SetText(const std::string& text)
{
    const QString newText = QString::fromStdString(text);
    if (newText == this->text())
        return;
    setText(newText);
}

void TEdit::SetFocus()
{
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void TEdit::SetColor(const QColor& background)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, background);
    setPalette(colours);
}

void TEdit::SetFontColor(const QColor& text)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Text, text);
    setPalette(colours);
}

std::optional<char32_t> TEdit::KeyCharacter(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool control = (modifiers & Qt::ControlModifier) &&
                         !(modifiers & (Qt::AltModifier | Qt::MetaModifier));
    const int key = event.key();
    switch (key) {
    case Qt::Key_Backspace:
        return control ? kDelete : kBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return control ? kLineFeed : kEnter;
    case Qt::Key_Escape:
        return kEscape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return std::nullopt;
    default:
        break;
    }
    // Ctrl with a letter is the letter's control code, whatever text the
    // platform attached to the event.
    if (control && key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<char32_t>(key - Qt::Key_A + 1);
    const QList<uint> text = event.text().toUcs4();
    if (text.size() != 1)
        return std::nullopt;
    if (control && text[0] >= 0x20)
        return std::nullopt;  // Ctrl with a digit or a sign makes no character
    return static_cast<char32_t>(text[0]);
}

bool TEdit::FilterCharacter(char32_t& key)
{
    if (!OnKeyPress)
        return true;
    return RunHandler([&] { OnKeyPress(this, key); });
}

void TEdit::TypeCharacter(char32_t key)
{
    if (key >= 1 && key <= 26 && key != kBackspace && key != kEnter) {
        QKeyEvent control(QEvent::KeyPress, Qt::Key_A + static_cast<int>(key) - 1,
                          Qt::ControlModifier, CharacterText(key));
        QLineEdit::keyPressEvent(&control);
        return;
    }
    int code = Qt::Key_unknown;
    switch (key) {
    case kBackspace: code = Qt::Key_Backspace; break;
    case kEnter: code = Qt::Key_Return; break;
    case kEscape: code = Qt::Key_Escape; break;
    default: break;
    }
    QKeyEvent typed(QEvent::KeyPress, code, Qt::NoModifier, CharacterText(key));
    QLineEdit::keyPressEvent(&typed);
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    const std::optional<char32_t> typed = KeyCharacter(*event);
    if (!typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    char32_t key = *typed;
    if (!FilterCharacter(key) || key == 0) {
        event->accept();  // a failed handler ends the keystroke too
        return;
    }
    // The field gets the character, not the key: Ctrl+H is a Backspace and
    // Ctrl+M an Enter. Other keys go on as they came.
    if (key == *typed && key != kBackspace && key != kEnter)
        QLineEdit::keyPressEvent(event);
    else
        TypeCharacter(key);
}

void TEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (event->commitString().isEmpty() || !OnKeyPress) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // A composed text passes the filter character by character.
    QString accepted;
    for (uint character : event->commitString().toUcs4()) {
        char32_t key = character;
        if (FilterCharacter(key) && key != 0)
            accepted += CharacterText(key);
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(accepted, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    const bool byKeyboard = event->reason() == Qt::TabFocusReason ||
                            event->reason() == Qt::BacktabFocusReason;
    if (AutoSelect && byKeyboard)
        selectAll();
}

}  // namespace rdcalc
