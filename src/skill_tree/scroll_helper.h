#pragma once

#include "platform/scene/behaviour.h"

class ScrollView;

namespace SkillTree::UI {

/// Keeps the tree's view near the highest bought row.
class ScrollHelper : public Behaviour {
public:
    /// The view aims half this many rows below that row.
    int ItemsInPage = 7;
    Ref<ScrollView> ScrollRect;
    Ref<SceneObject> TreeParent;

    /// Jumps there.
    void Inited();
    /// Glides there, unless it is within a row already.
    void StartAutoMove();
    /// Gives up the glide when the player is scrolling.
    void StartAutoScrolling();
    void EnableScroll();
    void DisableScroll();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    /// As a scroll position.
    float Progress() const;
    void Glide();

    float _moveTowards = 0;
    /// One row's share of the scroll range.
    float _oneItem = 0;
    bool _autoMove = false;
    bool _active = false;
};

}  // namespace SkillTree::UI
