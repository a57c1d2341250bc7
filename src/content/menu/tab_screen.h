#pragma once

#include "content/kit/widgets.h"

#include <string>

/// The room between a tab screen's title and the tab bar, even while a banner lifts that.
inline Rect TabContentRect() { return Kit::FromTop(0, 1215, {Kit::Column.x, 1650}); }

/// The sky, hills and clouds, as wide as any window.
void AddMenuBackdrop(SceneObject& parent);
/// The backdrop at dusk, so that cards stand out from it, and a title.
void DressTabScreen(SceneObject& root, std::string title);

/// A closed screen, whose panel sits on the object above its root.
template <class Panel> Panel& AddTabScreen(SceneObject& layer, std::string name) {
    SceneObject& holder = Kit::Group(layer, std::move(name));
    auto& panel = holder.Add<Panel>();
    panel._mainPanel = Kit::HiddenGroup(holder, "Root");
    return panel;
}
