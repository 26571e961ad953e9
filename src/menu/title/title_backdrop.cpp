/*
 * Stages the scene behind the menu from title_scene.json, with a sprite renderer for each copy of
 * a piece. The constructor sets the camera's background and places the pieces from back to front;
 * those that drift get a routine of their own that moves them frame by frame. The data is in
 * pixels with y down, and is turned into world units with y up on placing.
 */
#include "menu/title/title_backdrop.h"

#include "core/camera/camera_location.h"
#include "engine/data/archive.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/screen.h"

namespace corvane {

namespace {

constexpr float PIXEL = 1 / Sprite::UNITS_PER_WORLD_UNIT;
/// Out of sight on the widest screen.
constexpr float DRIFT_LIMIT = 920 * PIXEL;
constexpr float FRAMES_PER_SECOND = 5;

} // namespace

void TitleBackdrop::Piece::Properties(Archive& archive)
{
    Sprite sprite;
    std::string animation;
    archive.Optional("sprite", sprite);
    archive.Optional("animation", animation);
    archive.Require(sprite || Sprite::Exists(animation + "_0"), "animation", "must be known where there is no sprite");
    const auto shown = sprite ? std::span<const Sprite>(&sprite, 1) : Sprite::Frames(animation);
    // Copied, because for a still picture the span only looks at the local sprite.
    frames.assign(shown.begin(), shown.end());

    archive("at", at);
    archive.Optional("scale", scale);
    archive.Optional("widen", widen);
    archive.Optional("tint", tint);
    archive.Optional("flip", flip);
    archive.Optional("additive", additive);
    archive.Optional("drift", drift);
    archive.Optional("copies", copies);
    archive.Optional("spacing", spacing);
}

const TitleBackdrop::Staging& TitleBackdrop::Staging::Get()
{
    static const auto staging = engine::LoadData<Staging>("title_scene.json");
    return staging;
}

void TitleBackdrop::Staging::Properties(Archive& archive)
{
    archive("zenith", zenith);
    archive("pieces", pieces);
}

TitleBackdrop::TitleBackdrop() : camera(Add<engine::Camera>())
{
    camera.background = Staging::Get().zenith;
    camera.glow = 1;
    int layer = 0;
    for (const Piece& piece : Staging::Get().pieces) {
        for (int copy = 0; copy < piece.copies; ++copy)
            Place(piece, copy, layer);
        // Goes up once per piece, so that all copies of a piece share a layer.
        ++layer;
    }
}

void TitleBackdrop::Place(const Piece& piece, int copy, int layer)
{
    auto& picture = Add<engine::SpriteRenderer>(piece.frames.front(), layer);
    // A random phase keeps copies of an animated piece from moving in step.
    if (piece.frames.size() > 1)
        picture.Play(piece.frames, {.framesPerSecond = FRAMES_PER_SECOND, .phase = CosmeticRandom().Range(0.0f, 1.0f)});
    // With at {100, -300} and spacing 50, copy 2 lands 200 pixels right of the middle and 300
    // above the bottom edge.
    picture.position = Vec2(piece.at.x + static_cast<float>(copy) * piece.spacing, -piece.at.y) * PIXEL;
    picture.scale = Vec2(piece.widen, 1) * piece.scale;
    picture.colour = piece.tint;
    picture.flipX = piece.flip;
    picture.additive = piece.additive;
    if (piece.drift != 0)
        StartRoutine(Drift(&picture, piece.drift * PIXEL));
}

Routine TitleBackdrop::Drift(Node* picture, float speed)
{
    while (true) {
        co_await NextFrame();
        picture->position.x += speed * Time::Delta();
        if (picture->position.x > DRIFT_LIMIT)
            picture->position.x = -DRIFT_LIMIT;
    }
}

void TitleBackdrop::OnLateUpdate()
{
    // Scaled like the canvas, so that the wall stays just above the save slots in any window.
    camera.size = SizeAround(engine::Screen::REFERENCE_SIZE * PIXEL);
    // Lifted by its own size, the camera has world y 0, from which pieces are measured, on the
    // bottom edge of its view.
    camera.position.y = camera.size;
}

} // namespace corvane
