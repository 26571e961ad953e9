#pragma once

#include "core/engine_names.h"

namespace corvane {

/// The base of a node that a scene has once and that is reached through its class. A second one deletes itself.
template <class ClassType, class Base = Node>
class Singleton : public Base {
public:
    /// Null in a scene that has none.
    static ClassType* Instance() { return static_cast<ClassType*>(instance.Get()); }

protected:
    template <class... Args>
    explicit Singleton(Args&&... args) : Base(std::forward<Args>(args)...)
    {
        if (!instance) {
            instance = this;
            return;
        }
        Log::Warning("Multiple instances of the singleton type '{}' were found. Deleting this instance",
                     engine::ClassName(typeid(ClassType)));
        this->Destroy();
    }

private:
    static inline Ref<Singleton> instance;
};

} // namespace corvane
