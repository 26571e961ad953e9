#pragma once

#include "core/singleton.h"
#include "world/weather/weather_event.h"
#include "world/weather/weather_sounds.h"

#include <optional>
#include <span>

namespace corvane {

class LightningController;
class Sky;

/// Rolls for rain, snow and drought each clear hour, and carries one such event at a time through to its end.
class WeatherController : public Singleton<WeatherController> {
public:
    struct DistributedWeatherEvent {
        Action eventAction;
        float prob = 0;
    };

    WeatherController();

    bool IsDrought() const { return CurrentType() == WeatherType::Drought; }
    /// The strength of the clouds' shadows, from 0 to 1.
    float GetCloudOpacity() const;
    bool IsRaining() const { return CurrentType() == WeatherType::Raining; }

    void OnNewHour(int day, int hour);
    /// The chances are not normalised: what they leave of 1 is the chance of a clear hour.
    static void StartRandomWeatherEventByDistribution(std::span<const DistributedWeatherEvent> distributionItemsArray);
    void StartRainEvent(int relativeDay) { StartEvent(WeatherType::Raining, relativeDay); }
    void StartSnowEvent(int relativeDay) { StartEvent(WeatherType::Snowing, relativeDay); }
    void StartDroughtEvent(int relativeDay);
    /// `rateParameter` is the chance that the event ends in any one hour.
    static int GenerateEventHourLength(float rateParameter);
    /// It rises from 0, wanders hour by hour, and is 0 again at the end.
    static Curve GenerateSeverityCurve(int hourLength);

    void SetActiveWeatherEvent(const ActiveWeatherEvent& weatherEvent);
    void LoadActiveWeatherEvent(const ActiveWeatherEvent& activeWeatherEvent);
    void EndActiveWeatherEvent();
    float GetCurrentSeverity() const;
    /// Hours.
    float CalculateTimeThroughCurrentEvent() const;

    void DoLightningStrike();
    void OnBuildingHitByLightning();
    void DisableAllParticleSystems();

    void DroughtGrassFadeIn() { FadeDroughtGrass(0, 1); }
    void DroughtGrassFadeOut() { FadeDroughtGrass(1, 0); }
    void ForceDroughtGrassOpacity(bool isVisible);

    std::optional<ActiveWeatherEvent> CurrentActiveWeatherEvent;
    /// It keeps its last value when an event ends.
    float CurrentSeverity = 0;
    float LightningCharge = 0;
    int LightningStrikeBuildingCount = 0;
    LightningController& lightningController;

    /// For the scenery: how parched the grass is, from 0 to 1.
    Event<float> droughtGrassChanged;

private:
    void OnStart() override;
    void OnUpdate() override;
    WeatherType CurrentType() const;
    void StartEvent(WeatherType type, int relativeDay);
    void ChargeLightning();
    void FadeDroughtGrass(float from, float to);
    Routine RunGrassFade(float from, float to);

    Sky& sky;
    WeatherSounds sounds;
    RoutineHandle grassFade;
};

} // namespace corvane
