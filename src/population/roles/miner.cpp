/*
 * Shrinks a miner to nothing when an underground step starts and grows him back when it finishes.
 * Both hooks use the same test, so a descent and its ascent belong to the same step.
 */
#include "population/roles/miner.h"

#include "core/util/animation.h"
#include "population/citizens/figure.h"

namespace corvane {

namespace {

constexpr Vec2 ABOVE_GROUND{1, 1};
constexpr Vec2 UNDERGROUND{0, 0};
constexpr float LADDER_SECONDS = 0.5f;

/// Only the first pass begins with a step at the entrance.
bool IsUndergroundStep(int stepNum, int loopNum)
{
    // Pass 0 goes underground at step 1, later passes at step 0.
    return stepNum == (loopNum == 0 ? 1 : 0);
}

} // namespace

void Miner::OnStartStep(int stepNum, int loopNum)
{
    if (IsUndergroundStep(stepNum, loopNum))
        Climb(ABOVE_GROUND, UNDERGROUND);
}

void Miner::OnFinishStep(int stepNum, int loopNum)
{
    if (IsUndergroundStep(stepNum, loopNum))
        Climb(UNDERGROUND, ABOVE_GROUND);
}

void Miner::OnJobInterrupted()
{
    // Without this, a miner interrupted underground would keep a scale of zero.
    scale = ABOVE_GROUND;
}

void Miner::Climb(Vec2 fromScale, Vec2 toScale)
{
    figure.PlayOnce("climb");
    StartRoutine(Animation::ScaleAnimation(this, fromScale, toScale,
                                           {.animationCurve = Curve::EaseInOut(0, 0, LADDER_SECONDS, 1)}));
}

} // namespace corvane
