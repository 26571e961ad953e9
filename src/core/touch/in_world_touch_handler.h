#pragma once

#include "core/singleton.h"

namespace corvane {

class TouchButton;

/// Turns a single touch on the world into the press and release of the button under it, while it is switched on.
class InWorldTouchHandler : public Singleton<InWorldTouchHandler> {
public:
    /// The button under the first touch, or null.
    TouchButton* DoRaycast() const;

    /// The camera clears this while a gesture moves it.
    bool checkInputs = true;

private:
    void OnUpdate() override;
    void OnDisable() override;
    void LetGo();

    Ref<TouchButton> pressed;
};

} // namespace corvane
