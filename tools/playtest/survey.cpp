/*
 * Describes the running game in a form that scripts can use. LookAround walks the active nodes of
 * the scene and turns those in view into sights, FindButton picks one of them by its path, and
 * State gathers counters, the camera and the save as JSON. Sights are not cached: each call looks
 * at the scene as it stands, so a rectangle may be out of date once a frame has run.
 */
#include "survey.h"

#include "core/touch/in_world_touch_handler.h"
#include "core/touch/world_button.h"
#include "engine/data/archive.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text_renderer.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "menu/tutorial/tutorial_controller.h"
#include "run/saves/game_database_interface.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace corvane::playtest {

using engine::Camera;

namespace {

std::string TextOn(Node& button)
{
    std::string text;
    // The first active label with text wins; later ones are passed over.
    button.ForEach<engine::Label>([&](const engine::Label& label) {
        if (text.empty() && label.IsActive())
            text = label.GetText();
    });
    return text;
}

std::optional<Sight> SeeInWorld(const Node& node, const Rect& bounds)
{
    // The centre decides, so a node partly out of view still counts while its middle is seen.
    if (!Camera::Main() || !Camera::Main()->View().Contains(bounds.Centre()))
        return std::nullopt;
    return Sight{.name = node.Path(), .rect = Camera::Main()->WorldTransformToScreen()(bounds)};
}

std::optional<Sight> SeeWorldButton(const WorldButton& button)
{
    std::optional<Sight> sight = SeeInWorld(button, button.WorldBounds());
    if (sight) {
        const InWorldTouchHandler* taps = InWorldTouchHandler::Instance();
        sight->isButton = true;
        // A tap goes to the centre, so that point must be free: the touch handler is active, no
        // canvas covers the point, and the hit test there finds this button and not another.
        sight->interactable = button.IsInteractable() && taps && taps->IsActive() &&
                              !engine::Canvas::Covers(sight->rect.Centre()) &&
                              WorldButton::At(button.WorldBounds().Centre()) == &button;
    }
    return sight;
}

std::optional<Sight> See(Node& node)
{
    if (const auto* button = dynamic_cast<WorldButton*>(&node))
        return SeeWorldButton(*button);
    if (auto* button = dynamic_cast<TouchButton*>(&node); button && button->IsInView()) {
        const Rect rect = button->ScreenRect();
        const bool isOnTop = engine::Canvas::Main()->WidgetAt(rect.Centre()) == button;
        return Sight{node.Path(), TextOn(node), rect, true, button->IsInteractable() && isOnTop};
    }
    // A label on a button can show up twice, as the button's text and as a sight of its own.
    if (const auto* label = dynamic_cast<engine::Label*>(&node);
        label && !label->GetText().empty() && label->IsInView())
        return Sight{node.Path(), label->GetText(), label->ScreenRect()};
    if (const auto* words = dynamic_cast<engine::TextRenderer*>(&node))
        if (std::optional<Sight> sight = SeeInWorld(node, words->WorldBounds())) {
            sight->text = words->GetText();
            return sight;
        }
    return std::nullopt;
}

} // namespace

std::vector<Sight> LookAround()
{
    std::vector<Sight> sights;
    engine::Stage::Current().Scene().ForEach<Node>([&](Node& node) {
        if (const auto sight = node.IsActive() ? See(node) : std::nullopt)
            sights.push_back(*sight);
    });
    return sights;
}

Sight FindButton(const std::string& name)
{
    std::vector<Sight> matches = LookAround();
    // The leading slash makes whole parts of the path match: `Save` fits `Menu/Save` but not
    // `Menu/OldSave`.
    std::erase_if(matches,
                  [&](const Sight& sight) { return !sight.isButton || !('/' + sight.name).ends_with('/' + name); });
    // Usable buttons go before others, but with none usable a disabled one is still returned, so a
    // script can tap it.
    if (std::ranges::any_of(matches, &Sight::interactable))
        std::erase_if(matches, [](const Sight& sight) { return !sight.interactable; });
    if (matches.empty())
        throw std::runtime_error(fmt::format("no button \"{}\" is in view", name));
    // Newcomers and the like share a path, and any of them will do.
    for (const Sight& match : matches)
        if (match.name != matches.front().name)
            throw std::runtime_error(fmt::format("\"{}\" could be {} or {}", name, matches.front().name, match.name));
    return matches.front();
}

nlohmann::json State(bool withSave)
{
    const Camera* camera = Camera::Main();
    const Vec2 position = camera ? camera->position : Vec2();
    nlohmann::json state = {
        {"scene", engine::Stage::Current().SceneName()},
        {"frame", Time::Frame()},
        {"timeScale", Time::Scale()},
        {"camera", {{"x", position.x}, {"y", position.y}, {"size", camera ? camera->size : 0}}},
        {"errors", Log::ErrorCount()},
        {"phase", nullptr},
        {"save", nullptr},
    };
    // Both `phase` and `save` keep their null when the singleton behind them is absent.
    if (const TutorialController* tutorial = TutorialController::Instance())
        state["phase"] = tutorial->GetCurrentPhaseIndex();
    if (GameDatabaseInterface* saves = GameDatabaseInterface::Instance(); saves && withSave)
        state["save"] = nlohmann::json::parse(saves->CurrentBody());
    // Counted once the body above is made and read back.
    const GameDatabaseInterface::ReadBacks& readBacks = GameDatabaseInterface::BodiesReadBack();
    state["readBack"] = {
        {"bodies", readBacks.bodies}, {"refused", readBacks.refused}, {"clamped", engine::Archive::ValuesKept()}};
    // Read again because making and parsing the body may have logged errors since the first count.
    state["errors"] = Log::ErrorCount();
    return state;
}

} // namespace corvane::playtest
