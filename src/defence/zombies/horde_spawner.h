#pragma once

namespace corvane {

/// How far the latest horde has come: enough to go on with it after a load.
struct HordeSpawner {
    int hordePathId = 0;
    /// 0 walks from the path's start line to its end line, 1 the other way.
    int direction = 0;
    /// Where on the two lines the horde's way lies, from 0 to 1.
    float startPosInterpolValue = 0;
    float endPosInterpolValue = 0;
    int totalZombieNumber = 0;
    int smallZombiesLeftToSpawn = 0;
    int bigZombiesLeftToSpawn = 0;
};

} // namespace corvane
