/*
 * Shows the sheet of one cat and carries out its upgrade. Open remembers the cat's type, and
 * UpdateCardInfo rebuilds the sheet for that type, on opening and again after an upgrade. Cat
 * cards reach the panel through Instance, which is set on creation.
 */
#include "screens/cats/cats_info_panel_ui.h"

#include "core/audio/sounds.h"
#include "core/data/cats_data.h"
#include "core/data/money_data.h"
#include "core/events_manager.h"
#include "core/instances.h"
#include "grid/squad_creator.h"
#include "platform/render/particles.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"
#include "platform/timing/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/cats/cat_facts.h"

#include <fmt/format.h>

namespace {

constexpr float PunchScale = 1.3F;
constexpr float PunchSeconds = 0.1F;

}  // namespace

void CatsInfoPanelUI::OnCreate() {
    Instance = this;
    EventsManager::OnCatsPanelSelected.Add(this, &CatsInfoPanelUI::Close);
}

void CatsInfoPanelUI::Open(ItemType type) {
    Sounds::Play(SoundTypes::UiClick, VolumeLevels::Medium);
    UIPanel::Open();
    _type = type;
    UpdateCardInfo();
}

void CatsInfoPanelUI::Close() {
    UIPanel::Close();
    Sounds::Play(SoundTypes::UiClick, VolumeLevels::Medium);
}

Template CatsInfoPanelUI::GetHeroTemplate(ItemType type) {
    return Instances::Instance->_SquadCreator->GetHeroTemplate(type);
}

void CatsInfoPanelUI::UpdateCardInfo() {
    const int level = CatsData::GetItemLevel(_type);
    // A skill is marked from its level on; the list of marks needs an entry for each of
    // SkillLevels.
    for (std::size_t mark = 0; mark < SkillLevels.size(); ++mark)
        _skillsSelectedList[mark]->SetActive(level >= SkillLevels[mark]);
    // The texts go by position, in the field order of PerStat: damage, speed, range, coins,
    // shield, heal. All are pointers to Text, so a swapped pair would compile and show lines in
    // the wrong place.
    CatFacts::ShowLines(
        CatFacts::ForCardLevel(GetHeroTemplate(_type).Inert(), level),
        {&*_damageText, &*_speedText, &*_rangeText, &*_cointText, &*_shieldText, &*_healthText});
    ShowCat();
    CatFacts::ShowCards(_type, *_levelText, *_cardAmountText, *_cardFillBar);
    _upgradeCostText->text = fmt::format("<sprite=0>{}", CatsData::GetItemCost(_type));
    _upgradeBtnFade->Object().SetActive(!CatsData::CanIUpgradeItem(_type));
}

void CatsInfoPanelUI::ShowCat() {
    // Goes through all the cats, since the one shown before has to be hidden.
    for (const CatsPanelInfo& cat : _catsInfo) {
        const bool shown = cat.Type == _type;
        cat.Visual->Object().SetActive(shown);
        cat.Abilities->SetActive(shown);
        if (shown) _nameText->text = cat.Name;
    }
}

void CatsInfoPanelUI::UpgradeCard() {
    if (!CatsData::CanIUpgradeItem(_type)) {
        Sounds::Play(SoundTypes::UpgradeUnavaible, VolumeLevels::Medium);
        return;
    }
    Sounds::Play(SoundTypes::Upgrade, VolumeLevels::Medium);
    // Cards and money are taken before the level rises, while both amounts are still those shown
    // on the sheet.
    CatsData::AddCard(_type, -CatsData::GetCardAmountToUpgrade(_type));
    MoneyData::Spend(CatsData::GetItemCost(_type));
    CatsData::LevelUpItem(_type);
    UpdateCardInfo();
    // Fired after the data has changed, so that listeners such as the cat cards read the new level
    // and card count.
    EventsManager::FireOnCatUpgrade();
    EventsManager::FireOnItemUpgrade(_type);
    Celebrate();
}

void CatsInfoPanelUI::Celebrate() {
    _catUpgradeParticle->Play();
    _catUpgradeParticle2->Play();
    Tween::Scale(_levelText->Object(), PunchScale, PunchSeconds);
    // The delay equals the first tween's length, so the text grows to 1.3 in 0.1 seconds and only
    // then shrinks back.
    Tween::Scale(_levelText->Object(), 1, PunchSeconds).Delay(PunchSeconds);
}
