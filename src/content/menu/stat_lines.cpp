/*
 * Builds a column of icon-and-text lines, one per statistic, and returns their texts for the
 * caller to fill. Each line starts empty.
 */
#include "content/menu/stat_lines.h"

#include "content/kit/widgets.h"
#include "platform/ui/layouts.h"

CatFacts::PerStat<Text*> AddStatLines(SceneObject& parent, const Rect& rect, float textSize) {
    const float height = textSize * 1.5F;
    SceneObject& column = Kit::Group(parent, "Statistics", rect);
    column.Add<StackLayout>(StackLayout::Axis::Column, textSize * 0.25F).alignment = Anchor::Right;

    const auto addLine = [&](std::string_view icon) {
        Text& line = Kit::Prose(column, "", Rect::At({}, {rect.size.x - height * 1.2F, height}), textSize);
        line.style.align = TextStyle::Align::Left;
        line.style.wraps = false;
        // The icon is a child of its line and hides with it. At a height of 54 it spans 64.8 to
        // 10.8 units left of the text, just the width taken off the line.
        Kit::Picture(line.Object(), icon, Rect::At({height * -0.7F, 0}, Vec2{height}, Anchor::Left));
        return &line;
    };
    CatFacts::PerStat<Text*> lines;
    // The order of these calls is the order of the lines from top to bottom.
    lines.damage = addLine("icon_damage");
    lines.shield = addLine("icon_shield");
    lines.heal = addLine("icon_heal");
    lines.coins = addLine("coin_silver");
    lines.range = addLine("icon_range");
    lines.speed = addLine("icon_clock");
    return lines;
}
