/*
 * Reads the crates' settings once, on first use, and checks them while reading.
 */
#include "defence/crates/crate_data.h"

#include "engine/data/archive.h"

namespace corvane {

const CrateData& CrateData::Get()
{
    static const auto data = engine::LoadData<CrateData>("crates.json");
    return data;
}

void CrateData::Properties(Archive& archive)
{
    archive("dropArea", dropArea);
    archive("rotateMin", rotateMin);
    archive("rotateMax", rotateMax);
    archive("scaleAnimation", scaleAnimation);
    archive.Require(rotateMin <= rotateMax, "rotateMax", "must not be below rotateMin");
    // A scaling ends only when its curve reaches 1, and an emptied crate is destroyed at that end.
    archive.Require(scaleAnimation.Evaluate(1) == 1, "scaleAnimation", "must be 1 after one second");
}

} // namespace corvane
