#pragma once

#include "feedback/lights/light_data.h"

namespace corvane {

namespace engine {
class Light;
}

enum class LightState { TurningOn, On, TurningOff, Off };

/// A few lights that come on together. It begins switched off; switching it on fades it in, in game time.
class LightGroup : public Node {
public:
    explicit LightGroup(const LightGroupData& data);

    int TurnOnHour() const { return kind.turnOnHour; }
    int TurnOffHour() const { return kind.turnOffHour; }
    bool IsLitAt(int hour) const;

    /// It switches itself off when it is dark.
    void FadeOut();
    void FinishFadeOut() { SetActive(false); }
    void SetOpacity(float opacity);

    LightState CurrentState = LightState::Off;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    float AdvanceFade();

    const LightKind& kind;
    std::vector<engine::Light*> lights;
    float fadeTimePassed = 0;
    /// On the flicker's clock, which starts below 0 and holds the flicker's first value until it reaches it.
    float timePassed = 0;
};

} // namespace corvane
