#pragma once

#include "feedback/effects/popups/floating_popup.h"

namespace corvane {

/// A short message that floats up.
class TextPopup : public FloatingPopup {
public:
    explicit TextPopup(const Style& style);

    /// The action runs only if the popup reaches its end, not if it goes with its parent.
    void SetValue(const std::string& text, Colour colour, bool allCaps, Action onFinish);
    /// From now on it travels and dies with `parentObject`.
    void SetParent(Node& parentObject) { MoveUnder(parentObject); }
    void OnAnimationFinished() override;

private:
    Action executeOnFinish;
};

} // namespace corvane
