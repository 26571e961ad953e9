/*
 * Runs one round of decisions per second of game time, from letting people in to buying, and does
 * nothing in between.
 */
#include "autoplay/autoplayer.h"

#include "autoplay/builder.h"
#include "autoplay/captain.h"
#include "autoplay/foreman.h"
#include "autoplay/menus.h"
#include "autoplay/scholar.h"

namespace corvane::playtest {

namespace {

constexpr double SECONDS_BETWEEN_THOUGHTS = 1;

} // namespace

void Autoplayer::Act()
{
    if (Time::Now() < nextThoughtAt)
        return;
    nextThoughtAt = Time::Now() + SECONDS_BETWEEN_THOUGHTS;

    Menus::LetNewcomersIn();
    Scholar::Study();
    Captain::Command();
    // Both calls share one builder, so people are assigned for the wishes it will try to buy.
    const Builder builder;
    Foreman(builder.Bill()).AssignPeople();
    builder.Buy();
}

} // namespace corvane::playtest
