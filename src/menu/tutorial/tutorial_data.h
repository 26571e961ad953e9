#pragma once

#include "feedback/lights/light_group.h"
#include "game_ui/dialogue/dialogue_box_controller.h"
#include "menu/tutorial/stage/mock_figure.h"
#include "menu/tutorial/tutorial_animation_controller.h"

#include <map>

namespace corvane {

/// The staging of the tutorial, in world units and seconds: assets/data/tutorial.json.
struct TutorialData {
    /// The camera's way through one phase.
    struct Tour {
        void Properties(Archive& archive);

        int phase = 0;
        /// Names of cameraStops.
        std::vector<std::string> stops;
        /// From each stop to the next.
        std::vector<float> seconds;
    };

    static const TutorialData& Get();
    void Properties(Archive& archive);

    /// Framed for the screen as it is now. Empty for a phase in which the camera rests.
    CameraAnimation TourOf(int phase) const;

    DialogueBoxController::Pace dialogue;
    std::map<std::string, Rect> cameraStops;
    std::vector<Tour> tours;

    float openingSeconds = 0;
    /// From the digger's setting out to the first spadeful.
    float walkToHeapSeconds = 0;
    /// From the zombie's coming to the last blow.
    float fightSeconds = 0;

    Vec2 heapPosition{};
    Sprite heapSprite;
    Rect gatherArea;
    /// Where the digger goes from the end of its route.
    Vec2 digPosition{};
    MockFigure::Template digger;
    MockFigure::Template zombie;
    MockFigure::Template knifeFighter;
    MockFigure::Template hunter;
    MockFigure::Template lumberjack;
    MockFigure::Template scavenger;
    LightGroupData baseLights;
    LightGroupData workshopLights;
};

} // namespace corvane
