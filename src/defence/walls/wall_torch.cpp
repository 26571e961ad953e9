#include "defence/walls/wall_torch.h"

#include "core/constants/layers.h"
#include "core/time/time_controller.h"

namespace corvane {

WallTorch::WallTorch() : SpriteRenderer(Sprite::Named("walls/torch#out"), Layer::GROUND_CHARACTERS) {}

void WallTorch::OnStart()
{
    if (TimeController* clock = TimeController::Instance())
        clock->AddHourlyListener(this, &WallTorch::OnNewHour, true);
}

void WallTorch::OnNewHour(int currentDay, int currentHour)
{
    if (TimeController::Instance()->IsNight())
        Play(Sprite::Frames("walls/torch#burn"), {.phase = CosmeticRandom().Value()});
    else
        SetSprite(Sprite::Named("walls/torch#out"));
}

} // namespace corvane
