#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace corvane::engine {

/// Something a Ref can point at. It holds a slot whose generation moves on when it goes.
class Referent {
public:
    struct Identity {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;

        bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    };

    Referent();
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;
    virtual ~Referent() { Expire(); }

    Identity GetIdentity() const { return identity; }

protected:
    /// Empties every Ref to this ahead of the destructors, so that none of them meets half an object.
    void Expire();

private:
    static inline std::vector<std::uint32_t> generations;
    static inline std::vector<std::uint32_t> freeSlots;

    Identity identity;
};

/// A weak pointer to a node, or to an interface that a node implements. It reads as null once the node is gone,
/// so look at it again after every wait. It converts to and from `T*`, and may be declared for an incomplete `T`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) : target(target)
    {
        if (!target)
            return;
        if constexpr (std::is_base_of_v<Referent, U>)
            identity = target->GetIdentity();
        else
            identity = dynamic_cast<const Referent&>(*target).GetIdentity();
    }

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return identity.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    /// The target as a `U`, or null if it is gone or is none.
    template <class U>
    U* As() const
    {
        return dynamic_cast<U*>(Get());
    }

private:
    T* target = nullptr;
    Referent::Identity identity;
};

} // namespace corvane::engine
