#pragma once

#include "core/records/presentation_records.h"
#include "screens/ui_panel.h"

#include <array>
#include <vector>

class Image;
class Particles;
class Template;
class Text;

/// One cat's page: its statistics, its cards, and the button that upgrades it.
class CatsInfoPanelUI : public UIPanel {
public:
    /// The card levels at which the marks of `_skillsSelectedList` light up.
    static constexpr std::array SkillLevels{5, 10, 15};

    static inline Ref<CatsInfoPanelUI> Instance;

    Ref<Text> _nameText;
    Ref<Text> _cardAmountText;
    Ref<Text> _levelText;
    Ref<Text> _upgradeCostText;
    std::vector<CatsPanelInfo> _catsInfo;
    std::array<Ref<SceneObject>, SkillLevels.size()> _skillsSelectedList;
    Ref<Image> _cardFillBar;
    Ref<Image> _upgradeBtnFade;
    Ref<Text> _damageText;
    Ref<Text> _speedText;
    Ref<Text> _rangeText;
    Ref<Text> _cointText;
    Ref<Text> _shieldText;
    Ref<Text> _healthText;
    Ref<Particles> _catUpgradeParticle;
    Ref<Particles> _catUpgradeParticle2;

    using UIPanel::Open;
    void Open(ItemType type);
    void Close() override;
    void UpgradeCard();
    void UpdateCardInfo();
    static Template GetHeroTemplate(ItemType type);

protected:
    void OnCreate() override;

private:
    void ShowCat();
    void Celebrate();

    ItemType _type{};
};
