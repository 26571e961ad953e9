/*
 * Nodes form a tree in which a parent owns its children, and positions convert between spaces
 * along the parent chain. activeInHierarchy caches a node's own switch combined with its
 * ancestors', so a change to either must go through RefreshActive, which carries it down and calls
 * the hooks. Destroy only lists the node with the Stage; the destruction steps and Retire are
 * separate passes over the subtree.
 */
#include "engine/scene/node.h"

#include "engine/scene/routine_state.h"
#include "engine/scene/stage.h"

#include <cxxabi.h>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cstdlib>

namespace corvane::engine {

namespace {

Vec2 Rotated(Vec2 point, float degrees)
{
    if (degrees == 0)
        return point;
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

Routine CallAfter(float seconds, Action action)
{
    co_await Seconds(seconds);
    action();
}

} // namespace

Node::Node() = default;

Node::~Node()
{
    // Routine frames may hold references to children, so they are freed while the children still
    // exist.
    StopAllRoutines();
    // Later children may lean on earlier ones, as members do.
    while (!children.empty())
        children.pop_back();
}

Node& Node::Adopt(std::unique_ptr<Node> child)
{
    Node& adopted = *children.emplace_back(std::move(child));
    adopted.parent = this;
    Stage::Current().Enrol(adopted);
    // Both flags already agree here, so RefreshActive would return early and OnEnable would be
    // missed.
    if (activeInHierarchy && adopted.activeInHierarchy)
        adopted.OnEnable();
    else
        adopted.RefreshActive();
    return adopted;
}

void Node::MoveUnder(Node& newParent)
{
    // Read before the parent changes. Only the place is kept: the node's own scale and rotation
    // now apply under the new parent.
    const Vec2 place = WorldPosition();
    const auto owner = std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*owner);
    parent->children.erase(owner);
    newParent.children.push_back(std::move(self));
    parent = &newParent;
    SetWorldPosition(place);
    RefreshActive();
}

std::string Node::Path() const
{
    const std::string above = parent ? parent->Path() : "";
    return above.empty() || name.empty() ? above + name : above + '/' + name;
}

Vec2 Node::ToWorld(Vec2 localPoint) const
{
    for (const Node* node = this; node; node = node->parent)
        localPoint = node->position + Rotated(localPoint * node->scale, node->rotation);
    return localPoint;
}

Vec2 Node::ToLocal(Vec2 worldPoint) const
{
    // Undoes ToWorld in reverse order. With position (10, 0), rotation 90 and scale 2, local (1,
    // 0) is world (10, 2); back again, (0, 2) turns into (2, 0) and then (1, 0).
    const Vec2 scaled = Rotated((parent ? parent->ToLocal(worldPoint) : worldPoint) - position, -rotation);
    return {scale.x != 0 ? scaled.x / scale.x : 0, scale.y != 0 ? scaled.y / scale.y : 0};
}

void Node::SetActive(bool active)
{
    activeSelf = active;
    RefreshActive();
}

void Node::RefreshActive()
{
    const bool active = activeSelf && (!parent || parent->activeInHierarchy);
    if (active == activeInHierarchy)
        return;
    // Set before any hook runs, so a routine that OnDisable tries to start on this node is
    // refused.
    activeInHierarchy = active;
    if (!active)
        StopAllRoutines();
    // Children first, so that a hook finds all below it in the new state.
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->RefreshActive();
    if (active)
        OnEnable();
    else
        OnDisable();
}

void Node::Start()
{
    // The flag is set first, so a call to Start from within OnStart does nothing.
    if (!std::exchange(started, true))
        OnStart();
}

void Node::Destroy()
{
    if (!std::exchange(destroyed, true))
        Stage::Current().doomed.emplace_back(this);
}

void Node::DestroyAfter(float seconds)
{
    // The wait is a routine of this node, so switching the node off before it ends also drops the
    // destruction.
    After(seconds, [this] { Destroy(); });
}

RoutineHandle Node::StartRoutine(Routine routine)
{
    if (!activeInHierarchy || destructionStepRan)
        return {};
    std::erase_if(routines, [](const auto& state) { return state->hasEnded; });
    const auto state = std::make_shared<RoutineState>(std::move(routine));
    // Listed before its first step, so that StopAllRoutines called from inside that step reaches
    // it.
    routines.push_back(state);
    state->Resume();
    if (!state->hasEnded)
        Stage::Current().routines.push_back(state);
    return RoutineHandle(state);
}

RoutineHandle Node::After(float seconds, Action action)
{
    return StartRoutine(CallAfter(seconds, std::move(action)));
}

void Node::StopAllRoutines()
{
    // The list is emptied first, since freeing a frame runs destructors that may come back to this
    // node.
    for (const auto& state : std::exchange(routines, {}))
        state->Stop();
}

void Node::RunDestructionSteps()
{
    if (std::exchange(destructionStepRan, true))
        return;
    destroyed = true;
    OnDestroy();
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->RunDestructionSteps();
}

void Node::Retire()
{
    StopAllRoutines();
    // The whole subtree's Refs read as null before its destructors begin.
    Expire();
    for (const auto& child : children)
        child->Retire();
}

std::string ClassName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string qualified = readable ? readable.get() : type.name();
    // Without a colon, npos + 1 wraps to 0 and the whole name is kept.
    return qualified.substr(qualified.rfind(':') + 1);
}

} // namespace corvane::engine
