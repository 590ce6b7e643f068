/*
 * Edits a string from typed input while a flag set by a press is on, and mirrors it in a label
 * with a bar as the cursor.
 */
#include "platform/ui/widgets/TextInput.h"

#include <utility>

#include "platform/core/text/Utf8.h"
#include "platform/input/Input.h"
#include "platform/ui/widgets/Label.h"

namespace platform {

void TextInput::Describe(TypeBuilder<TextInput>& type) {
    type.Base<Control>().Field("Text", &TextInput::m_text).Field("Label", &TextInput::m_label);
}

void TextInput::SetText(std::string text) {
    if (text == m_text) return;
    m_text = text;
    ShowText();
    // Passes the parameter, not the member, so a listener that sets the text again does not alter
    // the string being handed out.
    ValueChanged.Raise(text);
}

void TextInput::OnPointerDown(const PointerEvent&) {
    m_isEditing = m_wasJustPressed = Interactable;
    ShowText();
}

void TextInput::OnUpdate() {
    if (!m_isEditing) return;
    // The press that began the editing must not count as one elsewhere and end it at once.
    const bool wasJustPressed = std::exchange(m_wasJustPressed, false);
    if (Input::PointerWentDown() && !wasJustPressed) return EndEdit();
    SetText(m_text + Input::TypedText());
    if (Input::KeyWentDown(Key::Backspace)) SetText(WithoutLastCharacter(m_text));
    if (Input::KeyWentDown(Key::Enter)) EndEdit();
}

void TextInput::EndEdit() {
    // Clearing the flag first removes the cursor and lets EditEnded be raised just once.
    if (!std::exchange(m_isEditing, false)) return;
    ShowText();
    EditEnded.Raise(std::string(m_text));
}

void TextInput::ShowText() {
    if (m_label) m_label->SetText(m_isEditing ? m_text + "|" : m_text);
}

}  // namespace platform
