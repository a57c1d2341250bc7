#pragma once

#include "platform/base/event.h"
#include "platform/base/geometry.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"

#include <vector>

class Camera;
class SpriteView;

enum class ScreenOrieantation { None, Landscape, Portrait };

/// An object outside the canvas, and the two objects whose placement it takes.
struct Landscape {
    Ref<SceneObject> target;
    Ref<SceneObject> land;
    Ref<SceneObject> port;
};

struct LandscapeImage {
    Ref<SpriteView> target;
    Sprite land;
    Sprite port;
};

/// Fits the canvas and the camera to the screen, and swaps layouts when the screen is turned.
class ScreenManager : public Behaviour {
public:
    static inline Ref<ScreenManager> Instance;

    Ref<SceneObject> baseCanvas;
    Ref<SceneObject> LandscapeCanvas;
    Ref<SceneObject> PortraitCanvas;
    std::vector<Landscape> _convertList;
    std::vector<LandscapeImage> _convertImageList;
    float _enemyScaleLand = 0;
    float _enemyScalePort = 0;
    float _projectileScaleLand = 0;
    float _projectileScalePort = 0;
    float _particleScaleLand = 0;
    float _particleScalePort = 0;
    float _enemySpawnWidthLand = 0;
    float _enemySpawnWidthPort = 0;
    /// The camera's size on a screen of the reference shape.
    float baseOrthographicSize = 5;
    float baseWidthLandscape = 1920;
    float baseHeightLandscape = 1080;
    float baseWidthPortrait = 1080;
    float baseHeightPortrait = 2400;

    // The values in force, set from the pairs above.
    float _enemyScale = 0;
    float _projectileScale = 0;
    float _particleScale = 0;
    float _enemySpawnWidth = 0;

    /// A new size is reported at once, with the old orientation; a turn follows a frame later.
    Event<ScreenOrieantation> OnScreenChange;

    ScreenOrieantation CurrentOrientation() const { return _currentOrientation; }

    /// Looks at the screen and adapts to whatever has changed.
    void Initialize();
    void ChangeCanvasScaler(ScreenOrieantation orientation);
    void ChangeCameraSizePortrait();
    void ChangeCameraSizeLandscape();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override { Initialize(); }

private:
    void SwitchTo(ScreenOrieantation orientation);
    void FitCamera(float referenceAspect);

    ScreenOrieantation _currentOrientation = ScreenOrieantation::None;
    Vec2 _oldSize{0};
    Ref<Camera> _camera;
};
