#pragma once

#include "content/kit/palette.h"
#include "platform/base/event.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <string>
#include <string_view>

/// The pieces that screens are made of. Each adds a child to `parent` and returns what the rules need.
namespace Kit {

/// Every screen is laid out in this column, which stands in the middle of the window.
inline const Vec2 Column{1080, 2400};
/// Backdrops, dimmers and trays reach this far past the column, so that no window shape bares a margin.
inline const Vec2 Bleed{4000, 1200};
/// World units per art unit: the camera shows the column's 2400 as 10.
inline constexpr float ArtUnit = 1.0F / 240;

/// A rectangle by its centre, with y counted down from the top of the parent as on a mock-up, and x
/// from the parent's middle.
Rect FromTop(float x, float y, Vec2 size);
/// The same with y counted up from the bottom.
Rect FromBottom(float x, float y, Vec2 size);

/// An empty rectangle, by default as large as its parent.
SceneObject& Group(SceneObject& parent, std::string name, const Rect& rect = Rect::Stretched());
/// The same, inactive: the root of a panel that starts closed.
SceneObject& HiddenGroup(SceneObject& parent, std::string name, const Rect& rect = Rect::Stretched());

/// A stretched or nine-sliced drawing. The object takes the sprite's name.
Image& Panel(SceneObject& parent, std::string_view sprite, const Rect& rect, Color tint = {});
/// A picture fitted into `rect` in its own proportions.
Image& Picture(SceneObject& parent, Sprite sprite, const Rect& rect);
Image& Picture(SceneObject& parent, std::string_view sprite, const Rect& rect);

/// White with an ink outline, for anywhere but paper.
Text& Label(SceneObject& parent, std::string text, const Rect& rect, float size, Color color = {});
/// Plain ink that wraps, for paper.
Text& Prose(SceneObject& parent, std::string text, const Rect& rect, float size = 40);

enum class Face { Yellow, Green, Blue, Red, Plum };

struct ButtonStyle {
    Face face = Face::Yellow;
    std::string text{};
    /// A sprite name. Alone it is centred; with a text it stands to the left.
    std::string icon{};
    float textSize = 56;
};

/// A raised button named `name`. Its object carries the face's `Image`; its child 0 is the centred
/// holder of the icon and the label.
Button& PushButton(SceneObject& parent, std::string name, const Rect& rect, const ButtonStyle& style,
                   Action onClick = {});
/// Turns any image into a button.
Button& MakeButton(Image& image, Action onClick = {});

/// A sunken bar, with `icon` (if any) overlapping its left end. Returns the fill, whose parent is the bar.
Image& Bar(SceneObject& parent, std::string name, const Rect& rect, Color color, std::string_view icon = {});
/// A sunken number with `icon` overlapping its left end. The text's parent is the counter.
Text& Counter(SceneObject& parent, std::string name, const Rect& rect, std::string_view icon);
/// A title on a ribbon, which is the text's parent.
Text& Ribbon(SceneObject& parent, std::string title, const Rect& rect, std::string_view sprite = "ui_ribbon");
/// The pulsing red dot on something that waits for the player.
SceneObject& AlertDot(SceneObject& parent, const Rect& rect);

/// Covers the whole window in `color` and swallows the pointer.
Image& Dimmer(SceneObject& parent, Color color = Palette::Dimmer);

struct DialogParts {
    /// Inactive; holds the dimmer and the sheet.
    SceneObject& root;
    /// The framed paper, which pops in whenever the root is shown.
    SceneObject& sheet;
    Text& title;
};

/// A modal sheet with a title ribbon over its top edge and, given `onClose`, a red button named "Close".
DialogParts Dialog(SceneObject& parent, std::string name, Vec2 size, std::string title, Action onClose = {});

}  // namespace Kit
