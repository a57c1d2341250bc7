#pragma once

#include "platform/timing/tween.h"
#include "utils/window/ready_notifier.h"

namespace Utils::Window {

/// One way to the alpha of its object's image or, failing that, of its canvas group. With neither,
/// every use throws.
class FadeAdapter : public ReadyNotifier {
public:
    /// Only the first call counts.
    void Init();

    void SetAlpha(float alpha) { Alpha() = alpha; }
    float GetAlpha() { return Alpha(); }
    /// On engine time.
    Tween Fade(float to, float time);

    void KeepDefaultAlpha() { _alpha = GetAlpha(); }
    float DefaultAlpha() const { return _alpha; }

protected:
    void OnCreate() override;

private:
    float& Alpha();

    Ref<Image> _image;
    Ref<CanvasGroup> _group;
    float _alpha = 0;
    bool _inited = false;
};

}  // namespace Utils::Window
