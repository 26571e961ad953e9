#include "settlement/records/rubble_model.h"

#include "engine/data/archive.h"

namespace corvane {

void RubbleModel::Properties(Archive& archive)
{
    archive("id", id);
    archive("amountOfClearingDone", amountOfClearingDone);
    archive("clearingStarted", clearingStarted);
    archive("canClear", canClear);
    archive.Require(amountOfClearingDone >= 0, "amountOfClearingDone", "must not be negative");
}

} // namespace corvane
