/*
 * Edits a line of text held by a label. Each update applies the frame's backspaces and typed
 * characters to the old text and passes the result through SetText, which filters and shortens it.
 * The events follow, `changed` before `submitted`, so a listener to Enter finds the final text in
 * place.
 */
#include "engine/ui/text_field.h"

#include "engine/scene/time.h"
#include "engine/text/locale.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace corvane::engine {

namespace {

constexpr float CARET_WIDTH = 4;
constexpr double BLINK_SECONDS = 1;

} // namespace

TextField::TextField(TextStyle style, int maxCharacters)
    : placeholder(AddNamed<Label>("placeholder", "", style, Align::Centre)),
      label(AddNamed<Label>("text", "", style, Align::Centre)),
      caret(Add<Image>(style.colour)),
      maxCharacters(maxCharacters)
{
    takesTouches = true;
}

TextField::~TextField()
{
    Input::SetKeyboardWanted(false);
}

void TextField::SetText(std::string newText)
{
    std::u32string characters = ToCodePoints(newText);
    // Control characters go before the cut, so they take up none of the permitted length. Both
    // work on code points, so no UTF-8 sequence is split.
    std::erase_if(characters, [](char32_t character) { return character < ' ' || character == 0x7F; });
    label.SetText(ToUtf8(characters.substr(0, maxCharacters)));
    placeholder.SetActive(characters.empty());
}

const std::string& TextField::GetText() const
{
    return label.GetText();
}

void TextField::SetPlaceholder(std::string text, Colour colour)
{
    placeholder.SetText(std::move(text));
    placeholder.style.colour = colour;
}

void TextField::OnUpdate()
{
    caret.opacity = std::fmod(Time::RealNow(), BLINK_SECONDS) < BLINK_SECONDS / 2 ? 1 : 0;
    // A copy, because GetText returns a reference and the old text is compared after SetText.
    const std::string before = GetText();
    std::u32string characters = ToCodePoints(before);
    // The signed subtraction lets more backspaces than characters end at 0 instead of wrapping
    // round.
    characters.resize(std::max<std::ptrdiff_t>(std::ssize(characters) - Input::PressCount(Key::Backspace), 0));
    SetText(ToUtf8(characters) + Input::TypedText());
    if (GetText() != before)
        changed.Raise();
    if (Input::WasPressed(Key::Enter))
        submitted.Raise();
}

void TextField::Arrange(std::span<Widget* const> shown) const
{
    Widget::Arrange(shown);
    const Vec2 size = box.Size();
    // The text is centred, so its end lies half its width from the middle. In a field of 300, a
    // text of 100 puts the caret at 150 + 54 = 204; an empty field has it left of the placeholder.
    const float reach =
        std::min((GetText().empty() ? placeholder : label).PreferredSize(size.x).x, size.x) / 2 + CARET_WIDTH;
    SetBox(caret, Rect::Around({size.x / 2 + (GetText().empty() ? -reach : reach), size.y / 2},
                               {CARET_WIDTH, label.style.size}));
}

} // namespace corvane::engine
