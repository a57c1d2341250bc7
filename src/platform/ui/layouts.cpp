/*
 * Positions an object's active children in a grid or in a single row or column. Both layouts
 * collect the members, work out the room left over, share it out by `alignment`, and hand `Place`
 * a top left corner measured downwards. `Place` alone converts that to the scene's upward y and
 * the child's pivot.
 */
#include "platform/ui/layouts.h"

#include "platform/scene/scene_object.h"

#include <algorithm>

namespace {

std::vector<SceneObject*> Members(const SceneObject& parent) {
    std::vector<SceneObject*> members = parent.Children();
    std::erase_if(members, [](const SceneObject* child) { return !child->IsActive() || !child->HasRect(); });
    return members;
}

/// `corner` is the child's top left, counted from the parent's with y downwards.
void Place(SceneObject& child, Vec2 corner, Vec2 size) {
    // Corner (10, 20), size (100, 40) and a central pivot give the position (60, -40).
    const Vec2 pivot = child.Pivot();
    child.SetRect(Rect::At({corner.x + size.x * pivot.x, -corner.y - size.y * (1 - pivot.y)}, size,
                           Anchor::TopLeft, pivot));
}

/// The share of the spare room that goes to the left and to the top.
Vec2 LeadingShare(Vec2 alignment) { return {alignment.x, 1 - alignment.y}; }

}  // namespace

void GridLayout::Arrange() {
    const auto members = Members(Object());
    if (members.empty()) return;

    const int count = static_cast<int>(members.size());
    const Vec2 room = Object().Size();
    const Vec2 pitch = glm::max(cellSize + spacing, 1.0F);
    // The extra 0.01 keeps rounding from losing a column that fits exactly: width 320, cells of
    // 100 and spacing 10 give 330.01 / 110, so 3. The clamp needs `count` to be at least 1, which
    // the early return ensures.
    const int perRow = std::clamp(
        columns > 0 ? columns : static_cast<int>((room.x + spacing.x + 0.01F) / pitch.x), 1, count);
    const int rows = (count + perRow - 1) / perRow;

    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const int inRow = alignsLastRow ? std::min(perRow, count - row * perRow) : perRow;
        // The last cell has no spacing after it, so one is taken off. Spare room is negative when
        // the cells overflow, and `alignment` then shares out the overhang.
        const Vec2 spare = room - (Vec2{inRow, rows} * pitch - spacing);
        const Vec2 cell{i % perRow, startsAtBottom ? rows - 1 - row : row};
        Place(*members[i], spare * LeadingShare(alignment) + cell * pitch, cellSize);
    }
}

void StackLayout::Arrange() {
    const auto members = Members(Object());
    const int along = axis == Axis::Row ? 0 : 1;
    // Starts one spacing short because the loop adds one per member: three of 50 with spacing 10
    // and padding 5 and 5 make 180.
    float length = padding.x + padding.y - (members.empty() ? 0 : spacing);
    for (const SceneObject* member : members) length += member->Size()[along] + spacing;

    Vec2 room = Object().Size();
    if (hugsContent) {
        room[along] = length;
        Object().SetSize(room);
    }

    float next = (room[along] - length) * LeadingShare(alignment)[along] + padding.x;
    for (SceneObject* member : members) {
        const Vec2 size = member->Size();
        // Only the component across the stack survives; the next line replaces the other.
        Vec2 corner = (room - size) * LeadingShare(alignment);
        corner[along] = next;
        Place(*member, corner, size);
        next += size[along] + spacing;
    }
}
