/*
 * Runs the frame loop over two node trees, one replaced with each scene and one that stays. New
 * nodes wait in `unstarted` until StartNewNodes starts them and enters them in the three step
 * lists; nodes to be destroyed wait in `doomed` until DestroyDoomed. These lists hold Refs that
 * turn null once a node is gone, so the loops test each entry before using it.
 */
#include "engine/scene/stage.h"

#include "engine/scene/routine_state.h"
#include "engine/scene/time.h"

#include <algorithm>

namespace corvane::engine {

namespace {

bool IsDue(const RoutineState& routine, bool endOfFrame)
{
    if (routine.waitKind == Wait::Kind::EndOfFrame || endOfFrame)
        return routine.waitKind == Wait::Kind::EndOfFrame && endOfFrame;
    const double now = routine.waitKind == Wait::Kind::GameTime ? Time::Now() : Time::RealNow();
    // The frame test holds back a wait of zero seconds: with `waitingSinceFrame` 7 it is first due
    // in frame 8.
    return now >= routine.wakeAt && Time::Frame() > routine.waitingSinceFrame;
}

} // namespace

Stage::Stage() : persistent(std::make_unique<Node>()), scene(std::make_unique<Node>())
{
    current = this;
    Time::Reset();
}

Stage::~Stage()
{
    scene->Retire();
    scene.reset();
    persistent->Retire();
    persistent.reset();
    current = nullptr;
}

void Stage::LoadScene(std::string name, const SceneBuilder& build)
{
    scene->Retire();
    scene = std::make_unique<Node>();
    sceneName = std::move(name);
    build(*scene);
    StartNewNodes();
    sceneLoaded.Raise();
}

void Stage::RequestScene(std::string name, SceneBuilder build)
{
    request = {std::move(name), std::move(build)};
}

void Stage::RunFrame(float realStep)
{
    Time::Advance(realStep);
    StartNewNodes();
    RunFixedSteps();
    frameSteps.Run();
    ResumeRoutines(false);
    StartNewNodes();
    lateSteps.Run();
    ResumeRoutines(true);
    DestroyDoomed();
    frameEnded.Raise();
    // The request is cleared before the load, so one made while the new scene builds or starts is
    // kept for the next frame's end.
    if (const auto next = std::exchange(request, std::nullopt))
        LoadScene(next->name, next->build);
}

void Stage::SetFocus(bool focused)
{
    if (std::exchange(hasFocus, focused) == focused)
        return;
    for (Node* root : {persistent.get(), scene.get()})
        root->ForEach<Node>([focused](Node& node) { node.OnFocusChange(focused); });
}

void Stage::StepList::Run()
{
    bool anyLeft = false;
    for (const Ref<Node>& entry : nodes) {
        Node* node = entry;
        if (node && node->activeInHierarchy)
            (node->*step)();
        // The flag is read after the call, so an active node gets the step at least once before a
        // false flag drops it.
        anyLeft |= !node || !(node->*wanted);
    }
    if (anyLeft)
        std::erase_if(nodes, [this](Node* node) { return !node || !(node->*wanted); });
}

void Stage::StartNewNodes()
{
    // A start step may make more nodes, so the list can grow under this loop.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Node* node = unstarted[i];
        if (!node)
            continue;
        node->Start();
        for (StepList* list : {&fixedSteps, &frameSteps, &lateSteps})
            list->nodes.emplace_back(node);
    }
    unstarted.clear();
}

void Stage::RunFixedSteps()
{
    // With 0.005 s owed, a delta of 0.05 gives two steps and leaves 0.015 for the next frame.
    for (fixedTimeOwed += Time::Delta(); fixedTimeOwed >= Time::FIXED_DELTA; fixedTimeOwed -= Time::FIXED_DELTA)
        fixedSteps.Run();
}

void Stage::ResumeRoutines(bool endOfFrame)
{
    bool anyEnded = false;
    // The count is taken first, so routines added meanwhile wait for a later pass. `routine`
    // refers to the shared state, not the vector's slot, so it stays valid if the vector grows.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RoutineState& routine = *routines[i];
        if (!routine.hasEnded && IsDue(routine, endOfFrame))
            routine.Resume();
        anyEnded |= routine.hasEnded;
    }
    if (anyEnded)
        std::erase_if(routines, [](const auto& routine) { return routine->hasEnded; });
}

void Stage::DestroyDoomed()
{
    // A destruction step may destroy more nodes and call back into earlier ones, so none is freed before all have run.
    for (std::size_t i = 0; i < doomed.size(); ++i)
        if (Node* node = doomed[i])
            node->RunDestructionSteps();

    std::vector<Ref<Node>> parents;
    for (const Ref<Node>& entry : std::exchange(doomed, {}))
        if (Node* node = entry) {
            // Comparing with the last parent alone is enough to merge siblings in a row; a parent
            // listed twice only gets a second sweep.
            if (parents.empty() || parents.back() != node->parent)
                parents.emplace_back(node->parent);
            node->Retire();
        }
    for (Node* parent : parents)
        if (parent)
            std::erase_if(parent->children, [](const auto& child) { return !child->GetIdentity().IsAlive(); });
}

} // namespace corvane::engine
