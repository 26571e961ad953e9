/*
 * Small helpers for lists, of which the shuffle draws from the rules' generator.
 */
#pragma once

#include "core/engine_names.h"

#include <algorithm>
#include <vector>

namespace corvane::Utilities::ListTools {

/// The list must not be empty.
template <class T>
T PopFromList(std::vector<T>& list)
{
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

template <class T>
void Shuffle(std::vector<T>& list)
{
    // Swaps each item, from the last down, with one at or before it. Range has to leave out its
    // upper bound: for i = 3 it draws from 0 to 3, and 3 leaves the item in place.
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
        std::swap(list[i], list[RulesRandom().Range(0, i + 1)]);
}

template <class List, class T>
bool Contains(const List& list, const T& item)
{
    return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

template <class List, class T>
void AddOnce(List& list, const T& item)
{
    if (!Contains(list, item))
        list.push_back(item);
}

template <class List>
int Count(const List& list)
{
    return static_cast<int>(std::size(list));
}

} // namespace corvane::Utilities::ListTools

namespace corvane {
namespace ListTools = Utilities::ListTools;
}
