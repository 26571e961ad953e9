/*
 * Reads the tutorial's staging from tutorial.json and checks that its camera tours hold together.
 * Get loads the file on the first call and hands out the same object afterwards. TourOf then turns
 * the named stops and durations of one phase into a camera animation.
 */
#include "menu/tutorial/tutorial_data.h"

#include "engine/data/archive.h"

#include <algorithm>

namespace corvane {

void TutorialData::Tour::Properties(Archive& archive)
{
    archive("phase", phase);
    archive("stops", stops);
    archive("seconds", seconds);
    // The seconds lie between stops: three stops need two entries, a single stop needs none.
    archive.Require(seconds.size() + 1 == stops.size(), "seconds", "must have one entry fewer than the stops");
}

const TutorialData& TutorialData::Get()
{
    static const auto data = engine::LoadData<TutorialData>("tutorial.json");
    return data;
}

void TutorialData::Properties(Archive& archive)
{
    archive("dialogue", dialogue);
    archive("cameraStops", cameraStops);
    archive("tours", tours);
    // TourOf looks each stop up with at(), which throws on an unknown name. The check needs both
    // the stops and the tours, so it follows them.
    for (const Tour& tour : tours)
        for (const std::string& stop : tour.stops)
            archive.Require(cameraStops.contains(stop), "tours", "names the unknown stop " + stop);

    archive("openingSeconds", openingSeconds);
    archive("walkToHeapSeconds", walkToHeapSeconds);
    archive("fightSeconds", fightSeconds);
    archive("heapPosition", heapPosition);
    archive("heapSprite", heapSprite);
    archive("gatherArea", gatherArea);
    archive("digPosition", digPosition);
    archive("digger", digger);
    archive("zombie", zombie);
    archive("knifeFighter", knifeFighter);
    archive("hunter", hunter);
    archive("lumberjack", lumberjack);
    archive("scavenger", scavenger);
    archive("baseLights", baseLights);
    archive("workshopLights", workshopLights);
}

CameraAnimation TutorialData::TourOf(int phase) const
{
    CameraAnimation animation;
    const auto tour = std::ranges::find(tours, phase, &Tour::phase);
    if (tour == tours.end())
        return animation;
    for (const std::string& stop : tour->stops)
        animation.locations.emplace_back(cameraStops.at(stop));
    // One curve for each leg, running from 0 to 1 over that leg's seconds.
    for (const float seconds : tour->seconds)
        animation.curves.push_back(Curve::EaseInOut(0, 0, seconds, 1));
    return animation;
}

} // namespace corvane
