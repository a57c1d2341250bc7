/*
 * Holds the table of the cats' looks and stacks their drawings into still pictures. `CatFigure`
 * and `CatPortrait` look up a cat by its kind, add its layers from back to front and finish them
 * as one sprite. The level decides which trims are added and how scarf and cape are tinted.
 */
#include "content/cats/cat_looks.h"

#include "content/kit/palette.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

constexpr std::string_view Tabby = "cat_mark_tabby";

/// Collects the parts of one cat, back to front.
class Stacker {
public:
    Stacker(Vec2 offset, float scale) : _offset(offset), _scale(scale) {}

    void Add(Sprite sprite) {
        _layers.push_back({.sprite = std::move(sprite), .offset = _offset, .scale = Vec2{_scale}});
    }
    void Add(std::string_view drawing) { Add(Sprite::Named(drawing)); }

    // Shared by figure and portrait, so a cat has the same head in both. The marking lies over the
    // tinted fur but under the face, and the crown comes last, over the hat.
    void AddHead(const CatLook& look, int level) {
        Add(look.Fur("cat_head"));
        if (!look.marking.empty()) Add(look.marking);
        Add("cat_face");
        Add(look.Gear("hat"));
        if (level >= CrownLevel) Add("trim_crown");
    }

    Sprite Finish(std::string name, Vec2 size) {
        // The layers are moved out, so this has to be the last call on a stacker.
        return Sprite::Stack(std::move(name), size, std::move(_layers));
    }

private:
    std::vector<SpriteLayer> _layers;
    Vec2 _offset;
    float _scale;
};

}  // namespace

Sprite CatLook::Gear(std::string_view piece) const {
    // The stem "archer" and the piece "hat" give "archer_hat".
    return Sprite::Named(fmt::format("{}_{}", stem, piece));
}

Sprite CatLook::FreeArm() const { return Fur(type == ItemType::Lucky ? "lucky_arm_free" : "cat_arm_free"); }

std::span<const CatLook> CatLooks() {
    using enum ItemType;
    using enum Strike;
    // Built on the first call and kept for the rest of the run, so the span and the references
    // from `LookOf` stay valid. The size is fixed: a new cat needs a new number here too.
    static const std::array<CatLook, 11> looks{{
        {Archer, "Archer", "archer", Color::Hex(0xFFB05A), Tabby, {306, 205}, Recoil},
        {Axe, "Viking", "axe", Color::Hex(0xE8845A), Tabby, {264, 175}, Swing},
        {Dagger, "Pirate", "dagger", Color::Hex(0x9AA0B8), {}, {286, 156}, Swing},
        {Lucky, "Lucky", "lucky", Color::Hex(0xFFFFFF), "cat_mark_patch", {274, 200}, Swing},
        {Monashka, "Healer", "monashka", Color::Hex(0xFFEEDD), {}, {270, 131}, Swing},
        {Shield, "Knight", "shield", Color::Hex(0xC99B78), {}, {242, 244}, Recoil},
        {Spear, "Lancer", "spear", Color::Hex(0xFFE08A), {}, {292, 16}, Swing},
        {Shuriken, "Ninja", "shuriken", Color::Hex(0x8890AC), {}, {268, 210}, Swing},
        {Wizard, "Wizard", "wizard", Color::Hex(0xD5D0F0), {}, {267, 150}, Swing},
        {Zeus, "Zeus", "zeus", Color::Hex(0xCFEAFF), {}, {306, 107}, Swing},
        {Sniper, "Sniper", "sniper", Color::Hex(0xC9C08A), Tabby, {314, 226}, Recoil},
    }};
    return looks;
}

const CatLook& LookOf(ItemType type) {
    const auto looks = CatLooks();
    // Searching by kind, not indexing, lets a kind without a look be told apart and refused.
    const auto found = std::ranges::find(looks, type, &CatLook::type);
    if (found == looks.end())
        throw std::out_of_range(fmt::format("item kind {} is no cat", static_cast<int>(type)));
    return *found;
}

// Level 1 is at index 0. Level 0 would wrap round to a huge index, and `at` throws for that as for
// a level beyond the table.
Color LevelColor(int level) { return Palette::LevelTrim.at(static_cast<std::size_t>(level - 1)); }

Sprite CatFigure(ItemType type, int level) {
    const CatLook& look = LookOf(type);
    Stacker cat{Vec2{0}, 1};
    cat.Add("shadow");
    if (level >= CrownLevel) cat.Add("trim_aura");
    if (level >= CapeLevel) cat.Add(Sprite::Named("trim_cape").Tinted(LevelColor(level)));
    cat.Add(look.Fur("cat_tail"));
    cat.Add(look.Fur("cat_body"));
    cat.Add(look.Gear("outfit"));
    cat.Add(look.FreeArm());
    cat.Add(Sprite::Named("trim_scarf").Tinted(LevelColor(level)));
    cat.AddHead(look, level);
    // A weapon normally lies under the paw that holds it. The shield instead goes on after the arm
    // and the gold trim, and covers both.
    if (!look.HoldsWeaponInFront()) cat.Add(look.Gear("weapon"));
    cat.Add(look.Fur("cat_arm"));
    if (level >= GoldLevel) cat.Add("trim_gold");
    if (look.HoldsWeaponInFront()) cat.Add(look.Gear("weapon"));
    // The stem and the level keep the names apart: an archer of level 3 becomes "archer_figure_3".
    return cat.Finish(fmt::format("{}_figure_{}", look.stem, level), FigureBox);
}

Sprite CatPortrait(ItemType type, int level) {
    const CatLook& look = LookOf(type);
    // All layers move by the same 28 units, so hat and face still fit the head in the smaller box.
    Stacker cat{{0, 28}, 1};
    cat.AddHead(look, level);
    return cat.Finish(fmt::format("{}_portrait_{}", look.stem, level), Vec2{256});
}
