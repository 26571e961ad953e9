#pragma once

#include "core/singleton.h"
#include "feedback/lights/light_group.h"

namespace corvane {

/// Lights the scene: the sun's colour through the day, and each registered group of lamps at its hours.
class LightController : public Singleton<LightController> {
public:
    void OnNewHour(int currentDay, int currentHour);
    /// Negative under clouds, and 0 under a clear sky.
    void SetSunIntensityOffset(float intensityIncrease) { sunIntensity = 1 + intensityIncrease; }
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

    std::vector<Ref<LightGroup>> lightsToControl;
    float sunIntensity = 1;
    float flash = 0;
};

} // namespace corvane
