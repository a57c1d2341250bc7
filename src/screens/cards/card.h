#pragma once

#include "core/records/card_records.h"
#include "platform/scene/behaviour.h"

class Animator;
class Image;
class Text;

/// One of the three cards on offer. Its object has a button, an animator and a name of its own.
class Card : public Behaviour {
public:
    Ref<Image> _image;
    Ref<Text> _title;
    Ref<Text> _description;
    /// The sparkle of the two rarer categories.
    Ref<SceneObject> _particleA;
    Ref<SceneObject> _particleB;

    void Initialize(const CardInfo& cardInfo);
    const CardInfo& Info() const { return _cardInfo; }

    void SelectCard();
    void TakeAllSelect();
    void Deselect();
    void CanSelectCard() { _canSelect = true; }
    void DisableSelect() { _canSelect = false; }

protected:
    void OnCreate() override;

private:
    Ref<Animator> _animator;
    CardInfo _cardInfo;
    bool _canSelect = false;
};
