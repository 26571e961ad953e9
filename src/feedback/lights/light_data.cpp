/*
 * Reads the lighting tables from light.json once, on first use, and checks them on the way in, so
 * that the lamps can count on real hours and a flicker that lasts. The data of a light group is
 * checked against the same table, so reading a group loads the table first if nothing else has.
 */
#include "feedback/lights/light_data.h"

#include "core/constants/global_variables.h"
#include "engine/data/archive.h"

namespace corvane {

void LightKind::Properties(Archive& archive)
{
    archive("colour", colour);
    archive("intensity", intensity);
    archive("radius", radius);
    // Midnight has to be given as 0, since an hour equal to HOURS_PER_DAY is refused.
    for (const auto& [property, hour] : {std::pair{"turnOnHour", &turnOnHour}, {"turnOffHour", &turnOffHour}}) {
        archive(property, *hour);
        archive.Require(*hour >= 0 && *hour < GlobalVariables::HOURS_PER_DAY, property, "is no hour of the day");
    }
    archive.Optional("flicker", flicker);
    archive.Optional("maxRandomFlickerDelay", maxRandomFlickerDelay);
    archive.Require(maxRandomFlickerDelay >= 0, "maxRandomFlickerDelay", "must not be below 0");
}

const LightData& LightData::Get()
{
    static const auto data = engine::LoadData<LightData>("light.json");
    return data;
}

void LightData::Properties(Archive& archive)
{
    archive("dayNightCycleGradient", dayNightCycleGradient);
    archive("hordeNightCycleGradient", hordeNightCycleGradient);
    archive("nightVignette", nightVignette);
    archive("glowByHour", glowByHour);
    archive("fadeInCurve", fadeInCurve);
    archive("fadeOutCurve", fadeOutCurve);
    archive("flickerCurve", flickerCurve);
    // LightGroup wraps its flicker clock with fmod by this duration, and a duration of 0 would
    // give NaN.
    archive.Require(flickerCurve.Duration() > 0, "flickerCurve", "must last for some time");
    archive("kinds", kinds);
}

void LightGroupData::Properties(Archive& archive)
{
    archive("kind", kind);
    archive.Require(LightData::Get().kinds.contains(kind), "kind", "is none of the kinds in light.json");
    archive.Optional("at", at);
}

} // namespace corvane
