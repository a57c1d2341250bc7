/*
 * Builds the shared UI pieces out of child objects that Group puts on the "UI" layer. Larger
 * pieces stack on smaller ones: Dialog uses Dimmer, Panel, Ribbon and PushButton, and PushButton
 * ends in MakeButton. Border thickness, text size and icon size are mostly worked out from Size()
 * of the object just added, so a piece keeps its proportions at different sizes. That also means
 * the parent needs its final size before a stretched child is measured. Nothing is kept between
 * calls; the returned references are the way back to what was built.
 */
#include "content/kit/widgets.h"

#include "content/kit/motion.h"

#include <array>

namespace Kit {
namespace {

/// The sunken well behind a bar or a counter.
SceneObject& Well(SceneObject& parent, std::string name, const Rect& rect) {
    SceneObject& well = Group(parent, std::move(name), rect);
    // The border is drawn at full scale on a well 64 high and shrinks in proportion, so a well 32
    // high gets 0.5.
    well.Add<Image>(Sprite::Named("ui_slot")).style.borderScale = well.Size().y / 64;
    return well;
}

// Centres the icon 0.12 of its size inside the well's left edge, so 0.38 of it sticks out. An
// empty name adds nothing, which is how Bar goes without an icon.
void PinIcon(SceneObject& well, std::string_view icon, float size) {
    if (!icon.empty()) Picture(well, icon, Rect::At({size * 0.12F, 0}, Vec2{size}, Anchor::Left));
}

}  // namespace

// Rect counts y upwards, hence the sign change here and none in FromBottom.
Rect FromTop(float x, float y, Vec2 size) { return Rect::At({x, -y}, size, Anchor::Top); }

Rect FromBottom(float x, float y, Vec2 size) { return Rect::At({x, y}, size, Anchor::Bottom); }

SceneObject& Group(SceneObject& parent, std::string name, const Rect& rect) {
    SceneObject& group = parent.AddChild(std::move(name), rect);
    group.layer = Layers::Named("UI");
    return group;
}

SceneObject& HiddenGroup(SceneObject& parent, std::string name, const Rect& rect) {
    SceneObject& group = Group(parent, std::move(name), rect);
    group.SetActive(false);
    return group;
}

Image& Panel(SceneObject& parent, std::string_view sprite, const Rect& rect, Color tint) {
    auto& image = Group(parent, std::string{sprite}, rect).Add<Image>(Sprite::Named(sprite));
    image.color = tint;
    return image;
}

Image& Picture(SceneObject& parent, Sprite sprite, const Rect& rect) {
    // The name has to be read here, before the sprite is moved into the Image below. An empty
    // sprite has no name to give, so the object is called "Picture".
    SceneObject& object = Group(parent, sprite ? sprite.Name() : "Picture", rect);
    auto& image = object.Add<Image>(std::move(sprite));
    image.style.keepsAspect = true;
    return image;
}

Image& Picture(SceneObject& parent, std::string_view sprite, const Rect& rect) {
    return Picture(parent, Sprite::Named(sprite), rect);
}

Text& Label(SceneObject& parent, std::string text, const Rect& rect, float size, Color color) {
    auto& label = Group(parent, "Label", rect)
                      .Add<Text>(std::move(text), TextStyle{.size = size, .outline = Palette::Ink});
    label.color = color;
    return label;
}

Text& Prose(SceneObject& parent, std::string text, const Rect& rect, float size) {
    auto& prose =
        Group(parent, "Prose", rect).Add<Text>(std::move(text), TextStyle{.size = size, .wraps = true});
    prose.color = Palette::Ink;
    return prose;
}

Button& PushButton(SceneObject& parent, std::string name, const Rect& rect, const ButtonStyle& style,
                   Action onClick) {
    constexpr std::array Faces{"ui_button_yellow", "ui_button_green", "ui_button_blue", "ui_button_red",
                               "ui_button_plum"};
    // The entries stand in the order of the Face enum, which serves as the index. A new face needs
    // its sprite at the same position; at() throws if the list is too short.
    Image& face = Panel(parent, Faces.at(static_cast<std::size_t>(style.face)), rect);
    SceneObject& object = face.Object();
    // Panel named the object after its sprite; callers and lookups get the button's own name
    // instead.
    object.name = std::move(name);
    const Vec2 size = object.Size();
    // Buttons 160 high or more keep the full border. Lower ones shrink it: the dialog's close
    // button, 124 high, gets 0.775.
    const float roundness = face.style.borderScale = std::min(1.0F, size.y / 160);

    // The lip takes the bottom of the picture, so the face's middle is above the button's.
    const Vec2 room = size - Vec2{44, 52} * roundness;
    // This holder is added before anything else, which keeps it at child 0, where callers such as
    // the chapter arrows look for it.
    SceneObject& holder = Group(object, "Face", Rect::At({0, 11 * roundness}, room));
    if (style.text.empty()) {
        if (!style.icon.empty()) Picture(holder, style.icon, Rect::Stretched());
    } else if (style.icon.empty()) {
        Label(holder, style.text, Rect::Stretched(), style.textSize);
    } else {
        // The icon is a little taller than the text but never taller than the face: text of 96
        // asks for 129.6, which fits the 158 of room on a button 210 high.
        const float icon = std::min(room.y, style.textSize * 1.35F);
        const float gap = icon * 0.1F;
        // Icon, gap and text are centred as one group. The label moves right by half of icon plus
        // gap, and the icon's place then follows from the fitted text width. With icon 130, gap 13
        // and text 400 wide, the label's centre is at 71.5 and the icon's at -206.5, so the group
        // spans -271.5 to 271.5.
        Text& label = Label(holder, style.text, Rect::At({(icon + gap) / 2, 0}, room - Vec2{icon + gap, 0}),
                            style.textSize);
        Picture(holder, style.icon, Rect::At({-(label.FittedWidth() + gap) / 2, 0}, Vec2{icon}));
    }
    return MakeButton(face, std::move(onClick));
}

Button& MakeButton(Image& image, Action onClick) {
    image.catchesPointer = true;
    auto& button = image.Object().Add<Button>();
    // Without an action no listener is added, and Clicked stays open for others to add to.
    if (onClick) button.Clicked.Add(&button, std::move(onClick));
    return button;
}

Image& Bar(SceneObject& parent, std::string name, const Rect& rect, Color color, std::string_view icon) {
    SceneObject& well = Well(parent, std::move(name), rect);
    const float height = well.Size().y;
    Image& fill = Panel(well, "ui_bar", Rect::Stretched(Vec2{height * 0.12F}), color);
    // This is measured on the fill after its inset, not on the well, so the border suits the
    // fill's own height.
    fill.style.borderScale = fill.Object().Size().y / 40;
    PinIcon(well, icon, height * 1.55F);
    return fill;
}

Text& Counter(SceneObject& parent, std::string name, const Rect& rect, std::string_view icon) {
    SceneObject& well = Well(parent, std::move(name), rect);
    const float height = well.Size().y;
    PinIcon(well, icon, height * 1.2F);
    Rect room = Rect::Stretched({height * 0.5F, 0});
    // The icon covers about 0.74 of the height at the left end, so the number's room is narrowed
    // above and moved right here to keep it centred in what remains.
    room.anchoredPosition.x = height * 0.27F;
    return Label(well, "0", room, height * 0.62F);
}

Text& Ribbon(SceneObject& parent, std::string title, const Rect& rect, std::string_view sprite) {
    Image& ribbon = Panel(parent, sprite, rect);
    const Vec2 size = ribbon.Object().Size();
    // The title's place and size are given in the sprite's own units and multiplied by this, so
    // the text stays on the band whatever height the ribbon is drawn at.
    const float scale = ribbon.style.borderScale = size.y / ribbon.sprite.Size().y;
    return Label(ribbon.Object(), std::move(title),
                 FromTop(0, 52 * scale, {size.x - 170 * scale, 80 * scale}), 64 * scale);
}

SceneObject& AlertDot(SceneObject& parent, const Rect& rect) {
    SceneObject& dot = Picture(parent, "icon_dot", rect).Object();
    dot.name = "Alert";
    Animate(dot, Pulse(dot, 1.2F));
    return dot;
}

Image& Dimmer(SceneObject& parent, Color color) {
    // The bleed is added on both sides, 9080 by 4800 in all, around the parent's middle. The
    // parent therefore has to be centred on the column.
    auto& dimmer = Group(parent, "Dimmer", Rect::At({0, 0}, Column + Bleed * 2.0F)).Add<Image>();
    dimmer.color = color;
    dimmer.catchesPointer = true;
    return dimmer;
}

DialogParts Dialog(SceneObject& parent, std::string name, Vec2 size, std::string title, Action onClose) {
    SceneObject& root = HiddenGroup(parent, std::move(name));
    // The dimmer goes in before the sheet so that it lies beneath it and doesn't take the sheet's
    // clicks.
    Dimmer(root);
    SceneObject& sheet = Panel(root, "ui_panel", Rect::At({0, 0}, size)).Object();
    sheet.name = "Sheet";
    Animate(sheet, PopIn(sheet));
    // The ribbon's centre is 14 below the sheet's top edge, so it rises 64 above it. Its width
    // stops growing at 760, reached by sheets 930 wide or more.
    Text& heading = Ribbon(sheet, std::move(title), FromTop(0, 14, {std::min(size.x - 170, 760.0F), 156}));
    if (onClose)
        PushButton(sheet, "Close", Rect::At({-28, -20}, Vec2{124}, Anchor::TopRight),
                   {.face = Face::Red, .icon = "icon_close"}, std::move(onClose));
    return {root, sheet, heading};
}

}  // namespace Kit
