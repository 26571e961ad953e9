#pragma once

#include "core/singleton.h"
#include "game_ui/parts/menu_frame.h"

namespace corvane {

namespace engine {
class TextField;
}

/// Asks for the settlement's name, and hands it over once, exactly as it was typed. It runs in real time.
class CorvaneNamingViewController : public Singleton<CorvaneNamingViewController, MenuFrame> {
public:
    static constexpr int MIN_NAME_LENGTH = 1;
    static constexpr int MAX_NAME_LENGTH = 20;

    /// It starts hidden.
    CorvaneNamingViewController();

    void OnTextChange();
    void OnConfirmPressed();
    void FadeIn();
    void FadeOut();

    Event<const std::string&> nameConfirmed;

private:
    void OnEnable() override;
    void Fade(const Curve& curve);

    engine::TextField* inputField = nullptr;
    Button* confirmButton = nullptr;
    RoutineHandle fade;
    bool isConfirmed = false;
};

} // namespace corvane
