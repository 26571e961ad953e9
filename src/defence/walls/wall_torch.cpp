/*
 * Starts with the unlit picture, hands its light to the LightController and then listens to the
 * hours. Each call asks the light group whether it is lit, and shows the flame to match. Without a
 * LightController it never subscribes and stays out.
 */
#include "defence/walls/wall_torch.h"

#include "core/constants/layers.h"
#include "core/time/time_controller.h"
#include "feedback/lights/light_controller.h"

namespace corvane {

WallTorch::WallTorch(Vec2 lightOffset)
    : SpriteRenderer(Sprite::Named("walls/torch#out"), Layer::GROUND_CHARACTERS),
      light(Add<LightGroup>(LightGroupData{"torch", {lightOffset}}))
{
}

void WallTorch::OnStart()
{
    LightController* lights = LightController::Instance();
    if (!lights)
        return;
    lights->AddLights({&light});
    TimeController::Instance()->AddHourlyListener(this, &WallTorch::OnNewHour, true);
}

void WallTorch::OnNewHour(int currentDay, int currentHour)
{
    if (light.IsLitAt(currentHour))
        Play(Sprite::Frames("walls/torch#burn"), {.phase = CosmeticRandom().Value()});
    else
        SetSprite(Sprite::Named("walls/torch#out"));
}

} // namespace corvane
