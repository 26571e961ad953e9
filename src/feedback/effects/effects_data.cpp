/*
 * Loads the look of the effects from one JSON file on the first call to Get, then hands out the
 * same object for the rest of the run.
 */
#include "feedback/effects/effects_data.h"

#include "engine/data/archive.h"

namespace corvane {

const EffectsData& EffectsData::Get()
{
    static const auto data = engine::LoadData<EffectsData>("effects.json");
    return data;
}

void EffectsData::Properties(Archive& archive)
{
    archive("scaleByCameraSize", scaleByCameraSize);
    archive("valuePopup", valuePopup);
    archive("criticalValuePopup", criticalValuePopup);
    archive("resourcePopup", resourcePopup);
    archive("textPopup", textPopup);
    archive("zombieAlert", zombieAlert);
    archive("jobBar", jobBar);
    archive("buildBar", buildBar);
    archive("fire", fire);
    archive("noises", noises);
    // Popups divide their lift by this scale, so a curve that starts at 0 is refused.
    archive.Require(scaleByCameraSize.Evaluate(0) > 0, "scaleByCameraSize", "must be above 0");
}

} // namespace corvane
