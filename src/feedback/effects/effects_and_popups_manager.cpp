/*
 * Places bars, popups, noise rings and fires in the world, with their styles taken from
 * EffectsData. Job bars need bookkeeping, since several may be asked for at one spot:
 * DrawJobProgressBar gives each a level in that spot's stack, and RemoveSlider, called as the bar
 * is destroyed, hands the level back. jobBarStacks knows the levels of each spot and jobBarsInUse
 * leads from a bar's position to its level, so the two must change together.
 */
#include "feedback/effects/effects_and_popups_manager.h"

#include "core/goods/resource_struct.h"
#include "engine/data/archive.h"
#include "feedback/effects/bars/build_progress_bar.h"
#include "feedback/effects/bars/job_progress_slider.h"
#include "feedback/effects/effects_data.h"
#include "feedback/effects/overlay.h"
#include "feedback/effects/popups/resource_popup.h"
#include "feedback/effects/popups/value_popup.h"

#include <algorithm>

namespace corvane {

namespace {

// Also tells stacked bars apart: jobBarsInUse looks them up by position, so with an offset of 0
// they would share a key.
constexpr float SLIDER_STACK_OFFSET = 0.01f;
constexpr float MIN_NOISE_RADIUS = 0.15f;
/// A fire outlasts its animation by this much.
constexpr float FIRE_LINGER_SECONDS = 0.01f;

constexpr std::array<std::string_view, 4> NOISE_TYPE_NAMES = {"generic", "knifeFighter", "sniper", "guard"};
// DrawResourcePopups stacks from the bottom up in this order. A resource that is not listed gets
// no popup there.
constexpr std::array POPUP_ORDER = {Resource::MEAT,    Resource::WHEAT,   Resource::WOOD,
                                    Resource::STONE,   Resource::SCRAP,   Resource::METALSHEETS,
                                    Resource::BULLET1, Resource::BULLET2, Resource::BULLET3};

Rect ProgressBarAreaOf(const Rect& gameView)
{
    // Taking off a whole bar keeps one that is centred on the area's edge inside the view: a view
    // 20 wide and a bar 2 wide leave 18. A view smaller than the bar leaves 0, which puts bars at
    // the centre.
    const Vec2 room = gameView.Size() - EffectsData::Get().jobBar.LargestSize();
    return Rect::Around(gameView.Centre(), glm::max(room, 0.0f));
}

} // namespace

void EffectsAndPopupsManager::Noise::Properties(Archive& archive)
{
    archive.Named("noiseType", noiseType, NOISE_TYPE_NAMES);
    archive("rings", rings);
}

EffectsAndPopupsManager::EffectsAndPopupsManager(const Rect& gameView) : progressBarArea(ProgressBarAreaOf(gameView)) {}

// The position is set after the constructor has run, so an effect that depends on it has to read
// it later, such as in its Initialise.
template <class Effect, class... Args>
Effect& EffectsAndPopupsManager::Place(Vec2 pos, Args&&... args)
{
    auto& effect = Add<Effect>(std::forward<Args>(args)...);
    effect.position = pos;
    return effect;
}

void EffectsAndPopupsManager::DrawJobProgressBar(Vec2 pos, int milliseconds, int divisions,
                                                 JobKilledCheck linkedJobKilled, int initialTimeThroughSlider)
{
    // SteppedProgressBar::Begin divides by the milliseconds, so 0 must not get there. Leaving
    // before a level is taken also means there is none to give back.
    if (milliseconds == 0)
        return;
    // The stack's key is the spot after clamping, so requests from outside the area that end up at
    // the same edge point share a stack.
    const Vec2 asked = progressBarArea.ClosestPoint(pos);
    JobBarStack& stack = jobBarStacks[asked];
    std::size_t level = stack.heights.size();
    // A freed level is used before the stack grows. With levels 0 to 2 taken and 1 given back, the
    // next bar gets 1.
    if (!stack.freed.empty()) {
        level = *stack.freed.begin();
        stack.freed.erase(stack.freed.begin());
    } else {
        stack.heights.push_back(level == 0 ? asked.y : stack.heights.back() + SLIDER_STACK_OFFSET);
        stack.isTaken.push_back(false);
    }
    stack.isTaken[level] = true;
    pos = {asked.x, stack.heights[level]};
    // RemoveSlider finds the entry by the bar's exact position, so nothing may move the bar during
    // its life.
    jobBarsInUse.insert({pos, {asked, level}});
    Place<JobProgressSlider>(pos, EffectsData::Get().jobBar)
        .InitialiseSlider(milliseconds, divisions, initialTimeThroughSlider,
                          std::bind_front(&EffectsAndPopupsManager::RemoveSlider, this), std::move(linkedJobKilled));
}

void EffectsAndPopupsManager::DrawBuildProgressBar(Vec2 pos, int milliseconds, int divisions,
                                                   int initialTimeThroughSlider)
{
    if (milliseconds != 0)
        Place<BuildProgressBar>(pos, EffectsData::Get().buildBar)
            .InitialiseSlider(milliseconds, divisions, initialTimeThroughSlider);
}

void EffectsAndPopupsManager::RemoveSlider(const JobProgressSlider& slider)
{
    const auto place = jobBarsInUse.find(slider.position);
    if (place == jobBarsInUse.end())
        return;
    // Copies both parts, because the next line erases the entry they come from.
    const auto [asked, level] = place->second;
    jobBarsInUse.erase(place);
    JobBarStack& stack = jobBarStacks.at(asked);
    stack.isTaken[level] = false;
    stack.freed.insert(level);
    // The top of the stack comes down as far as nothing stands there.
    while (!stack.isTaken.empty() && !stack.isTaken.back()) {
        // A level that leaves the stack must leave the freed ones too, or a later bar would be
        // given an index past the end of heights. If 1 was freed earlier and 2, the top, goes now,
        // both are dropped and only 0 remains.
        stack.freed.erase(stack.isTaken.size() - 1);
        stack.isTaken.pop_back();
        stack.heights.pop_back();
    }
    // Spots without bars are forgotten, so the map does not grow with every place ever used. The
    // reference to the stack is dead after this.
    if (stack.isTaken.empty())
        jobBarStacks.erase(asked);
}

void EffectsAndPopupsManager::DrawValuePopup(Vec2 pos, int amount)
{
    if (amount != 0)
        Place<ValuePopup>(pos, EffectsData::Get().valuePopup).SetValue(amount);
}

void EffectsAndPopupsManager::DrawCriticalValuePopup(Vec2 pos, int amount)
{
    if (amount != 0)
        Place<ValuePopup>(pos, EffectsData::Get().criticalValuePopup).SetValue(amount);
}

void EffectsAndPopupsManager::DrawResourcePopup(Vec2 pos, int amount, Resource resourceType, bool useRandomXPos)
{
    if (amount != 0)
        Place<ResourcePopup>(pos, EffectsData::Get().resourcePopup).Initialise(amount, resourceType, useRandomXPos);
}

void EffectsAndPopupsManager::DrawResourcePopups(Vec2 pos, const ResourceStruct& resourceAmounts)
{
    // Each stands a line above the last, so that all can be read.
    const float line = ResourcePopup::LineHeight(EffectsData::Get().resourcePopup) * Overlay::Scale();
    for (const Resource resource : POPUP_ORDER)
        if (const int amount = static_cast<int>(resourceAmounts[resource]); amount != 0) {
            DrawResourcePopup(pos, amount, resource, true);
            // Moves up only after a popup was drawn, so absent resources leave no gap: with just
            // meat and stone, stone stands one line above meat.
            pos.y += line;
        }
}

void EffectsAndPopupsManager::DrawZombieAlertPopup(Node& zombie, float headHeight)
{
    // Made a child of the zombie and not of this manager, so it goes along with the zombie.
    zombie.Add<ZombieAlertPopup>(EffectsData::Get().zombieAlert, headHeight);
}

TextPopup* EffectsAndPopupsManager::DrawTextPopup(Vec2 pos, const std::string& text, TextPopupOptions options)
{
    // Callers must expect null. The executeOnFinish action is then dropped without being run.
    if (text.empty())
        return nullptr;
    auto& popup = Place<TextPopup>(pos, EffectsData::Get().textPopup);
    popup.SetValue(text, options.colour, options.allCaps, std::move(options.executeOnFinish));
    if (options.parentObject)
        popup.SetParent(*options.parentObject);
    return &popup;
}

void EffectsAndPopupsManager::DrawNoiseEffect(Vec2 pos, float avgRadius, NoiseType type, bool alertZombies)
{
    for (const Noise& noise : EffectsData::Get().noises)
        if (noise.noiseType == type) {
            // The radius varies by half either way: an average of 4 gives 2 to 6. An average of
            // 0.2 can give 0.1, which the minimum lifts to 0.15. Every entry of the matching type
            // draws its own radius.
            const float radius = avgRadius + RulesRandom().Range(-avgRadius / 2, avgRadius / 2);
            Place<NoiseRadius>(pos, noise.rings).Initialise(alertZombies, std::max(MIN_NOISE_RADIUS, radius));
        }
}

// The fire removes itself, so the returned reference must not be used after that: 5 seconds asked
// for means gone after about 5.01.
Node& EffectsAndPopupsManager::CreateFireEffect(Vec2 pos, float destroyAfterSeconds)
{
    auto& fire = Place<FireEffect>(pos, EffectsData::Get().fire, destroyAfterSeconds);
    fire.DestroyAfter(destroyAfterSeconds + FIRE_LINGER_SECONDS);
    return fire;
}

} // namespace corvane
