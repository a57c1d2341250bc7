/*
 * Compares the screen with the last known size and orientation on each frame, and adapts canvas
 * and camera to what has changed. A new size only raises the event, whose listener here rescales
 * both. A new orientation also copies the matching layout onto the live canvas and picks the
 * landscape or portrait set of values.
 */
#include "screens/adaptation/screen_manager.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_view.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "screens/adaptation/ui_converter.h"

#include <algorithm>

namespace {

const Vec2 PortraitReference{1080, 2400};
const Vec2 LandscapeReference{1920, 1080};

}  // namespace

void ScreenManager::OnCreate() {
    Instance = this;
    _camera = Camera::Main();
}

void ScreenManager::OnFirstFrame() {
    OnScreenChange.Add(this, &ScreenManager::ChangeCanvasScaler);
    // Taking the size first lets the next call skip the resize branch; the orientation is still
    // None, so the first layout is set up at once.
    _oldSize = Screen::Size();
    Initialize();
}

void ScreenManager::Initialize() {
    const Vec2 size = Screen::Size();
    if (size != _oldSize) {
        _oldSize = size;
        OnScreenChange.Raise(_currentOrientation);
        return;
    }
    // A square screen counts as portrait.
    const auto orientation = size.y < size.x ? ScreenOrieantation::Landscape : ScreenOrieantation::Portrait;
    if (orientation != _currentOrientation) SwitchTo(orientation);
}

void ScreenManager::SwitchTo(ScreenOrieantation orientation) {
    _currentOrientation = orientation;
    // Raised before the layout is copied and the four values below are set, though
    // CurrentOrientation() already gives the new side.
    OnScreenChange.Raise(orientation);

    const bool isWide = orientation == ScreenOrieantation::Landscape;
    const SceneObject& layout = isWide ? *LandscapeCanvas : *PortraitCanvas;
    UIConverter::CopyRectTransform(*baseCanvas, layout);
    UIConverter::CopyImage(*baseCanvas, layout);
    // The copy has overwritten the canvas's own rectangle too.
    ChangeCanvasScaler(orientation);
    for (const auto& [target, land, port] : _convertList)
        UIConverter::CopyRectTransform(*target, isWide ? *land : *port);
    for (const auto& [target, land, port] : _convertImageList) target->sprite = isWide ? land : port;

    _enemyScale = isWide ? _enemyScaleLand : _enemyScalePort;
    _projectileScale = isWide ? _projectileScaleLand : _projectileScalePort;
    _particleScale = isWide ? _particleScaleLand : _particleScalePort;
    _enemySpawnWidth = isWide ? _enemySpawnWidthLand : _enemySpawnWidthPort;
}

void ScreenManager::ChangeCanvasScaler(ScreenOrieantation orientation) {
    const bool isPortrait = orientation == ScreenOrieantation::Portrait;
    // The smaller ratio wins, so the reference area fits whole: 1080 x 1920 in portrait gives 1
    // and 0.8, and the canvas scales by 0.8.
    const Vec2 fit = Screen::Size() / (isPortrait ? PortraitReference : LandscapeReference);
    baseCanvas->Get<Canvas>().SetScaleFactor(std::min(fit.x, fit.y));
    if (isPortrait)
        ChangeCameraSizePortrait();
    else
        ChangeCameraSizeLandscape();
}

void ScreenManager::ChangeCameraSizePortrait() { FitCamera(baseWidthPortrait / baseHeightPortrait); }

void ScreenManager::ChangeCameraSizeLandscape() { FitCamera(baseWidthLandscape / baseHeightLandscape); }

// With the default portrait aspect of 0.45, a screen of 0.36 gives 1.25 and a size of 6.25; a
// wider one of 0.5 gives 0.9, which the floor of 1 holds at 5.
void ScreenManager::FitCamera(float referenceAspect) {
    // A narrower screen keeps the field's width and shows more height.
    _camera->size = baseOrthographicSize * std::max(referenceAspect / Camera::Aspect(), 1.0F);
}
