#pragma once

#include "core/engine_names.h"
#include "engine/platform/application.h"

namespace corvane::playtest {

/// The player's hands and the passing of time. Points are screen pixels; each gesture takes the frames it needs.
class Driver {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    Driver(engine::Application& application, bool drawsEveryFrame);

    void Step();
    void Wait(float seconds);
    /// Whether `condition` came to hold in time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);

    /// 0 seconds is a tap.
    void Hold(Vec2 point, float seconds);
    void Drag(Vec2 from, Vec2 to);
    /// About the middle of the screen; above 1 zooms in.
    void Pinch(float factor);
    /// "\b" stands for Backspace and "\n" for Enter.
    void Type(std::string_view text);

    /// Enters the game scene with that slot, and runs until the loading screen has gone.
    void Start(int slot);

    engine::Application& application;

private:
    bool drawsEveryFrame;
};

} // namespace corvane::playtest
