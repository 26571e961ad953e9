#pragma once

#include "engine/math/vec2.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace corvane::engine {

using Action = std::function<void()>;

/// One object of a scene. A node owns its children and its routines; everyone else holds a Ref to it.
///
/// Its constructor is its creation step: it may add children and start routines, but has no parent yet and cannot
/// count on other nodes. Those are all there by OnStart.
class Node : public Referent {
public:
    Node();
    ~Node() override;

    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// Names are for playtest scripts: every button and label has one.
    template <class T, class... Args>
    T& AddNamed(std::string childName, Args&&... args)
    {
        T& child = Add<T>(std::forward<Args>(args)...);
        child.Node::name = std::move(childName);
        return child;
    }

    Node& Adopt(std::unique_ptr<Node> child);
    /// Becomes the last child of `newParent`, staying where it is in the world.
    void MoveUnder(Node& newParent);

    Node* Parent() const { return parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    /// The names from the root down, joined by slashes. Nodes without a name are left out.
    std::string Path() const;

    /// Calls `visit` for this node and everything below it that is a `T`, parents first.
    template <class T, class Visitor>
    void ForEach(Visitor&& visit)
    {
        if (T* match = dynamic_cast<T*>(this))
            visit(*match);
        for (std::size_t i = 0; i < children.size(); ++i)
            children[i]->ForEach<T>(visit);
    }

    /// The nearest node above this one that is a `T`.
    template <class T>
    T* Ancestor() const
    {
        for (Node* node = parent; node; node = node->parent)
            if (T* match = dynamic_cast<T*>(node))
                return match;
        return nullptr;
    }

    Vec2 WorldPosition() const { return parent ? parent->ToWorld(position) : position; }
    void SetWorldPosition(Vec2 point) { position = parent ? parent->ToLocal(point) : point; }
    Vec2 WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }
    float WorldRotation() const { return parent ? parent->WorldRotation() + rotation : rotation; }
    Vec2 ToWorld(Vec2 localPoint) const;
    Vec2 ToLocal(Vec2 worldPoint) const;

    /// A node that is switched off, and all below it, is not drawn, gets no frames and loses its routines.
    void SetActive(bool active);
    /// Its own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// Its own switch and those of all its ancestors.
    bool IsActive() const { return activeInHierarchy; }

    /// Runs the start step now instead of before the next frame. A node starts once, switched on or not.
    void Start();

    /// At the end of this frame the destruction steps of this node and all below it run, and then they are freed.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Whether Destroy has been called on it.
    bool IsDestroyed() const { return destroyed; }

    /// Runs the routine to its first wait and keeps it going. Does nothing on a node that is switched off.
    RoutineHandle StartRoutine(Routine routine);
    /// Calls `action` after so much game time, as a routine of this node.
    RoutineHandle After(float seconds, Action action);
    void StopAllRoutines();

    std::string name;
    /// Relative to the parent.
    Vec2 position{};
    Vec2 scale{1, 1};
    /// Degrees, anticlockwise.
    float rotation = 0;

protected:
    virtual void OnStart() {}
    /// When it joins its parent switched on, and whenever it is switched on again.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// What leaving the world means to the game. It does not run when the whole scene is unloaded.
    virtual void OnDestroy() {}
    virtual void OnFocusChange(bool hasFocus) {}

private:
    friend class Stage;

    // A node that does not override a step is taken off that step's list by its first call.
    virtual void OnFixedUpdate() { wantsFixedUpdate = false; }
    virtual void OnUpdate() { wantsUpdate = false; }
    virtual void OnLateUpdate() { wantsLateUpdate = false; }

    void RefreshActive();
    void RunDestructionSteps();
    void Retire();

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::shared_ptr<RoutineState>> routines;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool started = false;
    bool destroyed = false;
    bool destructionStepRan = false;
    bool wantsFixedUpdate = true;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
};

/// A class's name without its namespaces, for the log.
std::string ClassName(const std::type_info& type);

} // namespace corvane::engine
