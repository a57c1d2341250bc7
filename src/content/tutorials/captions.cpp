/*
 * Builds the tutorials' speech bubbles: marked words become coloured rich text, the text is laid
 * on a panel, and a full caption sets the keeper beside it, with her gesture tied to the bubble's
 * entrance.
 */
#include "content/tutorials/captions.h"

#include "content/cats/keeper_rig.h"
#include "content/kit/motion.h"
#include "content/kit/widgets.h"

std::string Emphasised(std::string_view words) {
    std::string text;
    // Each asterisk flips between opening and closing the colour, so they must come in pairs, or
    // the last tag stays open. None can be shown as a character.
    for (bool isInside = false; const char letter : words) {
        if (letter != '*') {
            text += letter;
            continue;
        }
        text += isInside ? "</color>" : "<color=#D5364D>";
        isInside = !isInside;
    }
    return text;
}

Text& AddBubble(SceneObject& parent, const Rect& rect, std::string_view words, float size) {
    SceneObject& bubble = Kit::Panel(parent, "ui_bubble", rect).Object();
    return Kit::Prose(bubble, Emphasised(words), Rect::Stretched({38, 24}), size);
}

Caption AddCaption(SceneObject& layer, std::string name, float y, std::string_view words) {
    SceneObject& root = Kit::HiddenGroup(layer, std::move(name), Kit::FromTop(0, y, {Kit::Column.x, 250}));
    Animator& keeper = AddKeeperRig(Kit::Group(root, "Feet", Kit::FromBottom(-408, 0, {0, 0})), 0.9F);

    Text& text = AddBubble(root, Rect::At({-250, 0}, {764, 220}, Anchor::Centre, Anchor::Left), words);
    SceneObject& bubble = *text.Object().Parent();
    Kit::Picture(bubble, "ui_bubble_tail", Rect::At({-18, 0}, {80, 64}, Anchor::Left))
        .Object()
        .SetRotation(-90);

    Clip speak = Kit::PopIn(bubble);
    // The event refers to the keeper directly, which works because she stands under the same root
    // as the bubble.
    speak.events.push_back({0.5F, [&keeper] { keeper.SetTrigger("Attack_2"); }});
    Kit::Animate(bubble, std::move(speak));
    return {root, bubble, text};
}
