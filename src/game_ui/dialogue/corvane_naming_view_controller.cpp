/*
 * Takes a name from a text field and raises nameConfirmed with it. Each edit rechecks the length
 * and sets the confirm button, and that button's state is the one gate for both ways of
 * confirming, the press and the Enter key. Confirming sets isConfirmed, which keeps the button off
 * from then on, and fades the panel out.
 */
#include "game_ui/dialogue/corvane_naming_view_controller.h"

#include "core/util/animation.h"
#include "engine/text/locale.h"
#include "engine/ui/text_field.h"
#include "game_ui/theme/dialogue_theme.h"

namespace corvane {

namespace {

const Curve FADE_IN = Curve::EaseInOut(0, 0, 1, 1);
const Curve FADE_OUT = Curve::EaseInOut(0, 1, 0.7f, 0);

} // namespace

CorvaneNamingViewController::CorvaneNamingViewController() : Singleton(Text("naming.title"), Shape::Dialog)
{
    using namespace Theme::Naming;
    // The panel offers no way round the question: confirming a name is the only exit it provides.
    GetCloseButton().SetActive(false);
    AppendIcon(Body(), Sprite::Named("ui/crow_vane"), EMBLEM_SIZE);
    AppendParagraph(Body(), "question", {}, Text("naming.question"), Theme::Dialogue::TEXT, Align::Centre);

    inputField = &Body()
                      .Append<Panel>("", FIELD, Theme::Panels::TEXT_CARD)
                      .Contents()
                      .Append<engine::TextField>("inputField", Theme::GROW, FIELD_TEXT, MAX_NAME_LENGTH);
    inputField->SetPlaceholder(Text("naming.placeholder"), PLACEHOLDER);
    inputField->changed.Add(this, &CorvaneNamingViewController::OnTextChange);
    inputField->submitted.Add(this, &CorvaneNamingViewController::OnConfirmPressed);

    confirmButton = &AppendButton(Body(), "confirmButton", Theme::Tall(Theme::BUTTON_HEIGHT), ButtonStyle::Confirm,
                                  Text("naming.confirm"));
    confirmButton->onPress.Add(this, &CorvaneNamingViewController::OnConfirmPressed);
    SetActive(false);
}

void CorvaneNamingViewController::OnEnable()
{
    // The length is checked here because no edit has happened yet: an empty field has to start
    // with the button off.
    MenuFrame::OnEnable();
    OnTextChange();
    FadeIn();
}

// Counts characters and not bytes, so accented letters do not use up the limit faster. Lengths
// from 1 to 20 pass.
void CorvaneNamingViewController::OnTextChange()
{
    const int length = engine::CountCharacters(inputField->GetText());
    confirmButton->SetInteractable(!isConfirmed && length >= MIN_NAME_LENGTH && length <= MAX_NAME_LENGTH);
}

void CorvaneNamingViewController::OnConfirmPressed()
{
    // Enter comes here too, whatever the button's state.
    if (!confirmButton->IsInteractable())
        return;
    // Set so that an edit during the fade, which runs OnTextChange, cannot switch the button on
    // again.
    isConfirmed = true;
    nameConfirmed.Raise(inputField->GetText());
    confirmButton->SetInteractable(false);
    FadeOut();
}

void CorvaneNamingViewController::FadeIn()
{
    Fade(FADE_IN);
}

void CorvaneNamingViewController::FadeOut()
{
    Fade(FADE_OUT);
}

// Stops the earlier fade, so that a quick confirmation does not leave fading in and fading out
// both writing the opacity.
void CorvaneNamingViewController::Fade(const Curve& curve)
{
    fade.Stop();
    fade = StartRoutine(Animation::OpacityFade(this, curve, {.ignoreTimeScale = true}));
}

} // namespace corvane
