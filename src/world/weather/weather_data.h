#pragma once

#include "core/engine_names.h"
#include "engine/graphics/particle_emitter.h"

namespace corvane {

/// When one kind of weather comes and how hard. The curves run over the day of the year.
struct WeatherOdds {
    void Properties(Archive& archive);

    /// For each hour.
    Curve startProbabilityByDay;
    Curve endProbabilityByDay;
    Curve maximumSeverityByDay;
};

/// The climate: assets/data/weather.json.
struct WeatherData {
    static const WeatherData& Get();
    void Properties(Archive& archive);

    WeatherOdds rain;
    WeatherOdds snow;
    WeatherOdds drought;

    int eventMinHourLength = 0;
    int eventMaxHourLength = 0;
    float minSeverity = 0;
    float maxSeverity = 0;
    /// Sections of the severity curve to an hour.
    int severityGenerationResolution = 1;
    Curve meanSeverityDeviationByHoursFromStartOrEnd;
    /// From a uniform number between 0 and 1.
    Curve severityDeviationDeviationDistribution;

    Curve cloudShadowStrengthBySeverity;
    Curve sunIntensityDecreaseBySeverity;
    Curve ambientThunderChancePerTickBySeverity;
    Curve lightningChargeGainPerSecondBySeverity;
    float lightningStrikeChargeThreshold = 0;
    Rect strikeArea;

    /// Particles a second within the camera's view.
    Curve rainParticleRateBySeverity;
    Curve snowParticleRateBySeverity;
    engine::ParticleStyle rainParticles;
    engine::ParticleStyle snowParticles;
};

} // namespace corvane
