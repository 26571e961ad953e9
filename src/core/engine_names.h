#pragma once

#include "engine/math/colour.h"
#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "engine/math/rect.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/system/log.h"

namespace corvane {

namespace engine {
class Archive;
class Sprite;
} // namespace engine

// The engine's words that the game uses on every page. Everything else is spelled with `engine::`.
using engine::Action;
using engine::Archive;
using engine::Clamp01;
using engine::Colour;
using engine::CosmeticRandom;
using engine::Curve;
using engine::EndOfFrame;
using engine::Event;
using engine::Lerp;
using engine::NextFrame;
using engine::Node;
using engine::RealSeconds;
using engine::Rect;
using engine::Ref;
using engine::Routine;
using engine::RoutineHandle;
using engine::RulesRandom;
using engine::Seconds;
using engine::Sprite;
using engine::Time;
using engine::Vec2;
namespace Log = engine::Log;

} // namespace corvane
