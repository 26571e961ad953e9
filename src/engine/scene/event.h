#pragma once

#include "engine/scene/node.h"

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace corvane::engine {

/// A list of listeners, called in the order they were added. Each belongs to a node and is forgotten with it.
/// The list may be changed while it is being raised; the change counts from the next time.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// `listener` is a method of `owner` or any callable. It takes either all of the event's arguments or none.
    template <class Owner, class Callable>
    void Add(Owner* owner, Callable listener)
    {
        Append(owner, Adapt(owner, std::move(listener)));
    }

    /// Calls the listener with `args` first if `callNow` is set.
    template <class Owner, class Callable>
    void Add(Owner* owner, Callable listener, bool callNow, Args... args)
    {
        Listener adapted = Adapt(owner, std::move(listener));
        if (callNow)
            adapted(args...);
        Append(owner, std::move(adapted));
    }

    /// Takes out every listener of `owner`.
    void Remove(const Node* owner)
    {
        std::erase_if(Writable(), [owner](const Entry& entry) { return entry.owner.Get() == owner; });
    }

    void Clear() { entries.reset(); }

    void Raise(Args... args) const
    {
        if (const auto pass = entries)
            for (const Entry& entry : *pass)
                if (entry.owner)
                    entry.listener(args...);
    }

    /// Like Raise, but a listener that throws is reported with its owner and the rest still run.
    void RaiseGuarded(const std::function<void(const Node&, const std::exception&)>& onFailure, Args... args) const
    {
        if (const auto pass = entries)
            for (const Entry& entry : *pass) {
                try {
                    if (entry.owner)
                        entry.listener(args...);
                } catch (const std::exception& failure) {
                    onFailure(*entry.owner, failure);
                }
            }
    }

private:
    struct Entry {
        Ref<const Node> owner;
        Listener listener;
    };

    template <class Owner, class Callable>
    static Listener Adapt(Owner* owner, Callable listener)
    {
        if constexpr (std::is_member_function_pointer_v<Callable>)
            return Adapt(owner, std::bind_front(listener, owner));
        else if constexpr (std::is_invocable_v<Callable, Args...>)
            return listener;
        else
            return [listener](Args...) mutable { listener(); };
    }

    void Append(const Node* owner, Listener listener)
    {
        if (!listener)
            return;
        std::vector<Entry>& list = Writable();
        if (list.size() == list.capacity())
            std::erase_if(list, [](const Entry& entry) { return !entry.owner; });
        list.push_back({owner, std::move(listener)});
    }

    /// A pass that is running keeps the list it began with.
    std::vector<Entry>& Writable()
    {
        if (!entries)
            entries = std::make_shared<std::vector<Entry>>();
        else if (entries.use_count() > 1)
            entries = std::make_shared<std::vector<Entry>>(*entries);
        return *entries;
    }

    std::shared_ptr<std::vector<Entry>> entries;
};

} // namespace corvane::engine
