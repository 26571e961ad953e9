#pragma once

#include "engine/graphics/text_style.h"
#include "engine/scene/event.h"
#include "engine/ui/widget.h"

#include <string>

namespace corvane::engine {

class Label;

/// One centred line that the player types into, with a blinking caret. It has the keyboard while it is switched on.
class TextField : public Widget {
public:
    TextField(TextStyle style, int maxCharacters);
    ~TextField() override;

    void SetText(std::string newText);
    const std::string& GetText() const;
    /// Shown while the field is empty.
    void SetPlaceholder(std::string text, Colour colour);

    Event<> changed;
    /// The player pressed Enter.
    Event<> submitted;

private:
    void Arrange(std::span<Widget* const> shown) const override;
    void OnUpdate() override;
    void OnEnable() override { Input::SetKeyboardWanted(true); }
    void OnDisable() override { Input::SetKeyboardWanted(false); }

    Label& placeholder;
    Label& label;
    Widget& caret;
    int maxCharacters;
};

} // namespace corvane::engine
