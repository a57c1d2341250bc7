#include "content/kit/cover.h"

#include "content/kit/widgets.h"

SceneObject& Kit::Cover(SceneObject& button) {
    SceneObject& cover = HiddenGroup(button, "Cover");
    auto& shade = cover.Add<Image>(Sprite::Named("ui_button_plum"));
    shade.style = button.Get<Image>().style;
    shade.color.a = 0.7F;
    return cover;
}
