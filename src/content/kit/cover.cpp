#include "content/kit/cover.h"

#include "content/kit/widgets.h"

SceneObject& Kit::Cover(SceneObject& button) {
    SceneObject& cover = HiddenGroup(button, "Cover");
    auto& shade = cover.Add<Image>(Sprite::Named("ui_button_plum"));
    shade.style = button.Get<Image>().style;
    // Dark enough to read as "off", light enough to leave the price legible.
    shade.color = Palette::Ink.WithAlpha(0.5F);
    return cover;
}
