#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/ui/widgets/Control.h"

namespace platform {

class Label;

// One line that the player types into, shown in the label named by "Label". A press on it starts the
// editing; Enter, a press elsewhere or being switched off ends it.
class TextInput : public Control {
public:
    static void Describe(TypeBuilder<TextInput>& type);

    // Raised by every change, whether the player or the code made it.
    Event<const std::string&> ValueChanged;
    Event<const std::string&> EditEnded;

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    bool IsEditing() const { return m_isEditing; }

    void OnPointerDown(const PointerEvent&) override;

protected:
    void OnWake() override { ShowText(); }
    void OnDisable() override { EndEdit(); }

private:
    void OnUpdate() override;
    void EndEdit();
    void ShowText();

    std::string m_text;
    Ref<Label> m_label;
    bool m_isEditing = false;
    bool m_wasJustPressed = false;
};

}  // namespace platform
