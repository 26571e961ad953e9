/*
 * These are plain shared variables behind getters and setters: nothing here measures the window or
 * clamps a value, so callers read whatever was set last, and the safe area is the whole size.
 */
#include "engine/platform/screen.h"

namespace corvane::engine::Screen {

namespace {

Vec2 size = DEFAULT_SIZE;
int qualityLevel = 1;
int targetFrameRate = 60;

} // namespace

Vec2 Size()
{
    return size;
}

void SetSize(Vec2 pixels)
{
    size = pixels;
}

Rect SafeArea()
{
    return {{}, size};
}

int QualityLevel()
{
    return qualityLevel;
}

void SetQualityLevel(int level)
{
    qualityLevel = level;
}

int TargetFrameRate()
{
    return targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond)
{
    targetFrameRate = framesPerSecond;
}

} // namespace corvane::engine::Screen
