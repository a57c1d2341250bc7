#pragma once

#include "platform/scene/behaviour.h"
#include "platform/timing/curve.h"

class Image;
class Particles;
class Text;

enum class OpeningType { Shop, Upgrade, Collection, TalentTree };

/// Flies the icon of a newly unlocked feature to its menu button, then announces the unlock.
class IconToPlaceUI : public Behaviour {
public:
    OpeningType _openingType{};
    Curve _curve;
    /// The menu button.
    Ref<SceneObject> _aimPos;
    Ref<SceneObject> _icon;
    Ref<SceneObject> _boomParticleTransform;
    Ref<Particles> _boomParicle;
    /// Fades to `_fadeAim` once the icon has gone.
    Ref<Image> _image;
    Ref<Image> _newFeature;
    Ref<Text> _text;
    float _fadeAim = 0;

    void ToPos();

private:
    void AnnounceUnlock() const;
};
