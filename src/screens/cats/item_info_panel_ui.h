#pragma once

#include "core/records/presentation_records.h"
#include "screens/ui_panel.h"

#include <array>
#include <vector>

class Template;
class Text;
class TextWithUnderlay;

/// What a tap on a cat of the grid opens: that cat at each merge level, its own level marked.
class ItemInfoPanelUI : public UIPanel {
public:
    static constexpr std::size_t Columns = 4;
    template <class T> using PerColumn = std::array<Ref<T>, Columns>;

    static inline Ref<ItemInfoPanelUI> Instance;

    PerColumn<TextWithUnderlay> _nameTU;
    PerColumn<TextWithUnderlay> _levelText;
    std::vector<ItemInfo> _catsInfo;
    PerColumn<Text> _damageText;
    PerColumn<Text> _speedText;
    PerColumn<Text> _rangeText;
    PerColumn<Text> _cointText;
    PerColumn<Text> _shieldText;
    PerColumn<Text> _healthText;
    /// Each mark's parent is shown and hidden with it.
    PerColumn<SceneObject> _currenttlyHave;

    using UIPanel::Open;
    void Open(ItemType type, int level);
    void UpdateCardInfo();
    int GetLevelOfSelectedItem() const { return _level; }
    static Template GetHeroTemplate(ItemType type);

protected:
    void OnCreate() override;

private:
    void UpdateColumn(std::size_t column, const ItemInfo& cat);

    ItemType _type{};
    int _level = 1;
};
