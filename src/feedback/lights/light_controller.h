#pragma once

#include "core/singleton.h"
#include "feedback/lights/light_group.h"

namespace corvane {

/// Lights the scene: the sun's colour through the day, and each registered group of lamps at its hours.
class LightController : public Singleton<LightController> {
public:
    void OnNewHour(int currentDay, int currentHour);
    /// Negative under clouds, and 0 under a clear sky. By night as by day.
    void SetSunIntensityOffset(float intensityIncrease) { sunIntensity = BASE_SUN_INTENSITY + intensityIncrease; }
    /// How far the scene is washed towards white, from 0 to 1.
    void SetFlash(float strength) { flash = strength; }

    void AddLights(const std::vector<LightGroup*>& lightGroups);
    /// They go dark at once.
    void RemoveLights(const std::vector<LightGroup*>& lightGroups);
    void RefreshAllLights();
    static void TurnOnLightGroup(LightGroup& lightGroup);
    static void TurnOffLightGroup(LightGroup& lightGroup);

private:
    void OnStart() override;
    void OnLateUpdate() override { RefreshSunColour(); }
    void RefreshSunColour() const;

    /// The sun at full strength multiplies the colour of the hour by this.
    static constexpr float BASE_SUN_INTENSITY = 1;

    std::vector<Ref<LightGroup>> lightsToControl;
    float sunIntensity = BASE_SUN_INTENSITY;
    float flash = 0;
};

} // namespace corvane
