/*
 * Lays out children in a row or a column. Lengths settles how much each child gets along the
 * stack, and Arrange then walks a pen over those lengths to set the boxes. PreferredSize works the
 * other way, adding the children's sizes up along the stack and taking the largest across it.
 */
#include "engine/ui/stack.h"

namespace corvane::engine {

Stack::Stack(Direction direction, float gap, Align align) : direction(direction), gap(gap), align(align) {}

Vec2 Stack::Padding() const
{
    return {padding.left + padding.right, padding.top + padding.bottom};
}

std::vector<float> Stack::Lengths(std::span<Widget* const> shown, float width, float length) const
{
    const int along = Axis();
    std::vector<float> lengths;
    // One gap too many is added because the loop takes one off after the last child as well. Three
    // children of 100 with gaps of 10 in a length of 400 leave 410 - 330 = 80.
    float spare = length + gap;
    float growth = 0;
    float yielding = 0;
    const auto yields = [along](const Widget* child) { return child->slot.size[along] == 0 && child->slot.grow == 0; };
    for (const Widget* child : shown) {
        const Vec2 size = child->slot.size;
        lengths.push_back(yields(child) ? child->PreferredSize(size.x > 0 ? size.x : width)[along] : size[along]);
        spare -= lengths.back() + gap;
        growth += child->slot.grow;
        yielding += yields(child) ? lengths.back() : 0;
    }
    // When there is too little room, those that were given no size of their own give way.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // A spare 80 between children that grow by 1 and 3 adds 20 and 60. If 50 are missing and
        // the yielding children want 200 together, each keeps 0.75 of its length, and none goes
        // below 0.
        if (spare > 0 && growth > 0)
            lengths[i] += spare * shown[i]->slot.grow / growth;
        else if (spare < 0 && yielding > 0 && yields(shown[i]))
            lengths[i] *= std::max(1 + spare / yielding, 0.0f);
    }
    return lengths;
}

void Stack::Arrange(std::span<Widget* const> shown) const
{
    const int along = Axis();
    const int across = 1 - along;
    const Vec2 room = box.Size() - Padding();
    const std::vector<float> lengths = Lengths(shown, room.x, room[along]);
    // Counted afresh from the final lengths: children that grew have used the room up, and then
    // `align` has nothing left to shift.
    float spare = room[along] + gap;
    for (const float length : lengths)
        spare -= length + gap;

    Vec2 pen(padding.left, padding.top);
    pen[along] += spare * Share(align);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        Vec2 size = shown[i]->slot.size;
        size[along] = lengths[i];
        if (size[across] == 0)
            size[across] = room[across];
        Vec2 corner = pen;
        corner[across] += (room[across] - size[across]) * Share(crossAlign);
        SetBox(*shown[i], {corner, corner + size});
        pen[along] += lengths[i] + gap;
    }
}

Vec2 Stack::PreferredSize(float width) const
{
    const int along = Axis();
    const std::vector<Widget*> shown = ShownChildren();
    const float room = width - Padding().x;
    // In a row, how tall a child is depends on its share of the width.
    const std::vector<float> widths = along == 0 ? Lengths(shown, room, room) : std::vector(shown.size(), room);
    Vec2 total{};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Vec2 given = shown[i]->slot.size;
        // `width` includes the padding, so children are measured against what remains of it. One
        // with both sizes given is not measured at all.
        const Vec2 wanted =
            given.x > 0 && given.y > 0 ? given : shown[i]->PreferredSize(given.x > 0 ? given.x : widths[i]);
        const Vec2 size(given.x > 0 ? given.x : wanted.x, given.y > 0 ? given.y : wanted.y);
        total[along] += size[along] + (i > 0 ? gap : 0);
        total[1 - along] = std::max(total[1 - along], size[1 - along]);
    }
    return total + Padding();
}

} // namespace corvane::engine
