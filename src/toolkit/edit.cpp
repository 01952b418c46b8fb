#include "edit.h"

#include <algorithm>
#include <limits>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "dispatch.h"

namespace rdcalc {

namespace {

QString CharacterText(char32_t key)
{
    return QString::fromUcs4(&key, 1);
}

// Whether the shortcut's key makes a character, which OnKeyPress gets.
bool MakesCharacter(const QKeySequence& shortcut)
{
    if (shortcut.isEmpty())
        return false;
    const QKeyEvent key(QEvent::KeyPress, shortcut[0].key(), shortcut[0].keyboardModifiers());
    return TEdit::KeyCharacter(key).has_value();
}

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

std::string TEdit::Text() const
{
    return text().toStdString();
}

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
    const bool control = (modifiers & Qt::ControlModifier) && !(modifiers & (Qt::AltModifier | Qt::MetaModifier));
    const int key = event.key();
    switch (key) {
    case Qt::Key_Backspace: return control ? kDeleteKey : kBackspaceKey;
    case Qt::Key_Return:
    case Qt::Key_Enter: return control ? kLineFeedKey : kEnterKey;
    case Qt::Key_Escape: return kEscapeKey;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return std::nullopt;
    default: break;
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

QString TEdit::FirstLine(const QString& text)
{
    const auto lineBreak = std::find_if(text.begin(), text.end(), [](QChar c) { return c == u'\r' || c == u'\n'; });
    return lineBreak == text.end() ? text : text.left(lineBreak - text.begin());
}

QMenu* TEdit::ContextMenu()
{
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        // The field's own paste would insert the whole text.
        if (QObject::disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) {
            action->setObjectName("edit-paste");
            connect(action, &QAction::triggered, this, [this] { PasteFirstLine(QClipboard::Clipboard); });
        }
        // The shortcut follows the action's name after a tab.
        const QString text = action->text();
        const qsizetype tab = text.indexOf(u'\t');
        if (tab >= 0 && OnKeyPress && MakesCharacter(QKeySequence(text.mid(tab + 1), QKeySequence::NativeText)))
            action->setText(text.left(tab));
    }
    return menu;
}

bool TEdit::FilterCharacter(char32_t& key)
{
    if (!OnKeyPress)
        return true;
    return RunHandler([&] { OnKeyPress(this, key); });
}

void TEdit::TypeCharacter(char32_t key)
{
    if (key >= 1 && key <= 26 && key != kBackspaceKey && key != kEnterKey) {
        QKeyEvent control(QEvent::KeyPress, Qt::Key_A + static_cast<int>(key) - 1, Qt::ControlModifier,
                          CharacterText(key));
        PassOn(&control);
        return;
    }
    int code = Qt::Key_unknown;
    switch (key) {
    case kBackspaceKey: code = Qt::Key_Backspace; break;
    case kEnterKey: code = Qt::Key_Return; break;
    case kEscapeKey: code = Qt::Key_Escape; break;
    default: break;
    }
    QKeyEvent typed(QEvent::KeyPress, code, Qt::NoModifier, CharacterText(key));
    PassOn(&typed);
}

void TEdit::PassOn(QKeyEvent* event)
{
    if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert pastes the selection where the system has one.
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               QGuiApplication::clipboard()->supportsSelection();
        PasteFirstLine(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::PasteFirstLine(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const QString line = FirstLine(QGuiApplication::clipboard()->text(mode));
    // As the field's own paste: an empty text only replaces a selection.
    if (!line.isEmpty() || hasSelectedText())
        insert(line);
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    const std::optional<char32_t> typed = KeyCharacter(*event);
    if (!typed) {
        PassOn(event);
        return;
    }
    char32_t key = *typed;
    if (!FilterCharacter(key) || key == 0) {
        event->accept();  // a failed handler ends the keystroke too
        return;
    }
    // The field gets the character, not the key: Ctrl+H is a Backspace and
    // Ctrl+M an Enter. Other keys go on as they came.
    if (key == *typed && key != kBackspaceKey && key != kEnterKey)
        PassOn(event);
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
    const bool byKeyboard = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (AutoSelect && byKeyboard)
        selectAll();
}

void TEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = ContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection where the system has one.
    if (event->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        PasteFirstLine(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TEdit::dropEvent(QDropEvent* event)
{
    const QString text = event->mimeData()->text();
    const QString line = FirstLine(text);
    if (line.size() == text.size()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // The field drops the same text, cut at its first line break.
    QMimeData firstLine;
    firstLine.setText(line);
    QDropEvent cut(event->position(), event->possibleActions(), &firstLine, event->buttons(), event->modifiers(),
                   event->type());
    cut.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&cut);
    event->setDropAction(cut.dropAction());
    event->setAccepted(cut.isAccepted());
}

}  // namespace rdcalc
