#pragma once

#include "core/singleton.h"

namespace corvane {

/// Frames the settlement when the game scene starts: more of it with every heap that has been cleared.
class GameInitialCameraLocation : public Singleton<GameInitialCameraLocation> {
public:
    /// In hundredths of a world unit.
    struct Padding {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };

    GameInitialCameraLocation(const Rect& rect, Padding padding) : rect(rect), padding(padding) {}

private:
    void OnStart() override;

    Rect rect;
    Padding padding;
};

} // namespace corvane
