/*
 * Names the fields of the climate data for the archive and holds the one shared copy that the
 * weather code reads. Limits that the generators and the lightning rely on are checked right after
 * the values they concern have been read, so a new check must follow its fields.
 */
#include "world/weather/weather_data.h"

#include "engine/data/archive.h"

namespace corvane {

void WeatherOdds::Properties(Archive& archive)
{
    archive("startProbabilityByDay", startProbabilityByDay);
    archive("endProbabilityByDay", endProbabilityByDay);
    archive("maximumSeverityByDay", maximumSeverityByDay);
}

const WeatherData& WeatherData::Get()
{
    // Loaded on the first call and kept until the program ends, so references into it stay valid.
    static const auto data = engine::LoadData<WeatherData>("weather.json");
    return data;
}

void WeatherData::Properties(Archive& archive)
{
    archive("rain", rain);
    archive("snow", snow);
    archive("drought", drought);
    archive("eventMinHourLength", eventMinHourLength);
    archive("eventMaxHourLength", eventMaxHourLength);
    // Drawn lengths are raised to the minimum, so a minimum of 1 means that no event lasts 0
    // hours.
    archive.Require(eventMinHourLength > 0 && eventMinHourLength <= eventMaxHourLength, "eventMinHourLength",
                    "must be from 1 to eventMaxHourLength");
    archive("minSeverity", minSeverity);
    archive("maxSeverity", maxSeverity);
    // Both go to std::clamp as its bounds, whose behaviour is undefined when the lower is above
    // the upper.
    archive.Require(minSeverity <= maxSeverity, "minSeverity", "must not be above maxSeverity");
    archive("severityGenerationResolution", severityGenerationResolution);
    // With 0 sections to an hour, a severity curve would hold nothing but its two zero ends.
    archive.Require(severityGenerationResolution > 0, "severityGenerationResolution", "must be at least 1");
    archive("meanSeverityDeviationByHoursFromStartOrEnd", meanSeverityDeviationByHoursFromStartOrEnd);
    archive("severityDeviationDeviationDistribution", severityDeviationDeviationDistribution);
    archive("cloudShadowStrengthBySeverity", cloudShadowStrengthBySeverity);
    archive("sunIntensityDecreaseBySeverity", sunIntensityDecreaseBySeverity);
    archive("ambientThunderChancePerTickBySeverity", ambientThunderChancePerTickBySeverity);
    archive("lightningChargeGainPerSecondBySeverity", lightningChargeGainPerSecondBySeverity);
    archive("lightningStrikeChargeThreshold", lightningStrikeChargeThreshold);
    // The charge is compared with >=, so a threshold of 0 would be met by an empty charge and
    // bring a strike on every frame of rain.
    archive.Require(lightningStrikeChargeThreshold > 0, "lightningStrikeChargeThreshold", "must be above 0");
    archive("strikeArea", strikeArea);
    archive("rainParticleRateBySeverity", rainParticleRateBySeverity);
    archive("snowParticleRateBySeverity", snowParticleRateBySeverity);
    archive("rainParticles", rainParticles);
    archive("snowParticles", snowParticles);
}

} // namespace corvane
