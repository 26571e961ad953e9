#pragma once

#include "core/engine_names.h"
#include "engine/scene/stage.h"
#include "engine/system/data_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvane::test {

inline constexpr float FRAME = 1 / 60.0f;

/// An empty stage with the texts, a seeded generator, fresh preferences and a captured log.
/// A test fails if it leaves an error in the log that it did not take out with TakeLogged.
class StageTest : public testing::Test {
protected:
    StageTest();
    ~StageTest() override;

    Node& Scene() { return stage.Scene(); }
    void RunFrames(int count);
    /// Real seconds, in frames of a sixtieth.
    void RunFor(float seconds);
    /// Whether `condition` came to hold within so many real seconds.
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    /// Takes the lines that contain `text` out of the log, and returns how many there were.
    int TakeLogged(std::string_view text);

    engine::TemporaryFolder dataFolder;
    engine::Stage stage;

private:
    std::vector<std::pair<Log::Kind, std::string>> logged;
};

} // namespace corvane::test
