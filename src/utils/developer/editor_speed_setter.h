#pragma once

#include "platform/base/event.h"
#include "platform/scene/behaviour.h"

namespace Utils {

enum class GameSpeed { X1 = 0, X1_5 = 1, X2 = 2, X3 = 3, X4 = 4, X5 = 5, X6 = 6 };

/// Lets the number keys 1 to 6 choose the engine's time scale. It never overrides a pause.
class EditorSpeedSetter : public Behaviour {
public:
    /// Raised on the first frame and by `Set`, but not by the keys.
    Event<GameSpeed> OnSpeedSet;

    GameSpeed CurrentGameSpeed() const { return _currentGameSpeed; }
    float GetSpeed() const;
    void Set(GameSpeed speed);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    GameSpeed _currentGameSpeed = GameSpeed::X1;
};

}  // namespace Utils
