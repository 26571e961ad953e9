/*
 * Passes a heap's progress through the archive and refuses an id that the map does not know.
 */
#include "settlement/records/rubble_model.h"

#include "engine/data/archive.h"
#include "population/records/record_limits.h"
#include "world/map/map_data.h"

namespace corvane {

void RubbleModel::Properties(Archive& archive)
{
    archive("id", id);
    // This follows the id's own line because it tests the value just exchanged.
    archive.Require(MapData::Get().HasRubble(id), "id", "is no rubble heap of the map");
    RecordLimits::Count(archive, "amountOfClearingDone", amountOfClearingDone);
    archive("clearingStarted", clearingStarted);
    archive("canClear", canClear);
}

} // namespace corvane
