#pragma once

#include "engine/math/rect.h"

/// The part of the window that the game fills: all of it, less side bars where it is wider than 3:4.
/// Screen positions are in its pixels, from its top left corner, y down. Without a window it is 540 by 960.
namespace corvane::engine::Screen {

inline constexpr Vec2 REFERENCE_SIZE{1080, 1920};
inline constexpr Vec2 DEFAULT_SIZE{540, 960};

Vec2 Size();
/// For the application, as its window changes.
void SetSize(Vec2 pixels);
/// What no notch or rounded corner covers.
Rect SafeArea();

/// 0 draws fewer particles and a coarser light map; 1 is the full picture.
int QualityLevel();
void SetQualityLevel(int level);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

} // namespace corvane::engine::Screen
