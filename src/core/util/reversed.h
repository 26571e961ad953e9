#pragma once

namespace corvane {

/// Walks a list from its end: `for (auto item : Reversed(list))`. Debian 12's clang tools cannot read
/// `std::views::reverse`.
template <class List>
class Reversed {
public:
    explicit Reversed(const List& list) : list(list) {}
    Reversed(const List&&) = delete;

    auto begin() const { return list.rbegin(); }
    auto end() const { return list.rend(); }

private:
    const List& list;
};

} // namespace corvane
