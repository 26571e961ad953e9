#pragma once

#include "engine/scene/event.h"
#include "engine/scene/node.h"

#include <optional>

namespace corvane::engine {

/// Holds the scene and runs its frames. There is one stage at a time, and every node needs it.
///
/// A frame is: start steps, fixed steps, per-frame steps, routines, late steps, routines waiting for the end of the
/// frame, destruction steps, `frameEnded`, and last a change of scene if one was asked for. Within a step, nodes
/// take turns in the order they were made.
class Stage {
public:
    /// Fills an empty root with a scene's nodes. Those it does not start itself start right after it.
    using SceneBuilder = std::function<void(Node& root)>;

    Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    static Stage& Current() { return *current; }

    Node& Scene() { return *scene; }
    const std::string& SceneName() const { return sceneName; }
    /// The root of what outlasts scenes.
    Node& Persistent() { return *persistent; }

    /// Replaces the scene at once, so never call it from inside a frame.
    void LoadScene(std::string name, const SceneBuilder& build);
    /// Replaces the scene at the end of the frame.
    void RequestScene(std::string name, SceneBuilder build);

    void RunFrame(float realStep);
    /// Tells every node, unless that is how it is already.
    void SetFocus(bool focused);
    bool HasFocus() const { return hasFocus; }

    /// Raised when everything destroyed in this frame is gone.
    Event<> frameEnded;
    /// Raised when a new scene's nodes have all started.
    Event<> sceneLoaded;

private:
    friend class Node;

    struct SceneRequest {
        std::string name;
        SceneBuilder build;
    };

    /// The nodes that take part in one of the three steps.
    struct StepList {
        void Run();

        void (Node::*step)();
        bool Node::*wanted;
        std::vector<Ref<Node>> nodes;
    };

    void Enrol(Node& node) { unstarted.emplace_back(&node); }
    void StartNewNodes();
    void RunFixedSteps();
    void ResumeRoutines(bool endOfFrame);
    void DestroyDoomed();

    static inline Stage* current = nullptr;

    std::unique_ptr<Node> persistent;
    std::unique_ptr<Node> scene;
    std::string sceneName;
    std::optional<SceneRequest> request;
    std::vector<Ref<Node>> unstarted;
    std::vector<Ref<Node>> doomed;
    std::vector<std::shared_ptr<RoutineState>> routines;
    StepList fixedSteps{&Node::OnFixedUpdate, &Node::wantsFixedUpdate};
    StepList frameSteps{&Node::OnUpdate, &Node::wantsUpdate};
    StepList lateSteps{&Node::OnLateUpdate, &Node::wantsLateUpdate};
    float fixedTimeOwed = 0;
    bool hasFocus = true;
};

} // namespace corvane::engine
