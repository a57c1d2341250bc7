#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

class Image;
class Text;

namespace SkillTree::UnlockConditions::Level {

/// A gate: the badge on the top row of the group of rows that it closes.
class LevelConditionView : public Behaviour {
public:
    Ref<::Text> Text;
    Ref<Image> Icon;
    Sprite Locked;
    Sprite Unlocked;

    /// The game level that opens it.
    int Condition = 0;

    /// Also decides whether it is open, for the rest of the scene.
    void SetText(int level);
    bool IsUnlocked() const { return _isUnlocked; }

private:
    bool _isUnlocked = false;
};

/// Gives each full group of rows a gate: the lowest opens at level 2, the next at level 3, and so on.
class LevelConditionManager : public Behaviour {
public:
    /// Rows per gate.
    int LockEvery = 5;
    /// Its root carries a `LevelConditionView`.
    ::Template Template;

    void Init();

protected:
    void OnFirstFrame() override;
};

}  // namespace SkillTree::UnlockConditions::Level
