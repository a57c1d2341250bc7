/*
 * Turns a card's bare numbers into what the player sees. WithFace asks FaceOf for a picture name,
 * a title and a sentence chosen by card type, then stacks the picture on a frame chosen by
 * category. Small helpers write the amounts and factors in a colour that stands out.
 */
#include "content/hud/card_faces.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <stdexcept>

namespace {

// Indexed by the card's category, so the order must follow that enum; a category past the third
// makes `at` throw.
constexpr std::array Frames{"ui_card_a", "ui_card_b", "ui_card_c"};

struct CardFace {
    std::string picture;
    std::string title;
    std::string text;
};

std::string Stressed(const std::string& words) { return "<color=#2A8A45>" + words + "</color>"; }

std::string Plus(int amount) { return Stressed(fmt::format("+{}", amount)); }

/// A factor of 1.15 reads "+15%", one of 0.9 "-10%".
std::string Change(float factor) {
    // The sign is chosen apart because `abs` drops it: 0.9 gives "-" and 10. A factor of exactly 1
    // gets "+".
    return Stressed((factor < 1 ? "-" : "+") + NumberText(std::abs(factor - 1) * 100, 1) + "%");
}

// The amounts come from the card, but the caps in brackets are typed into the text and must be
// kept in step with the rules by hand.
CardFace FaceOf(const CardInfo& card) {
    switch (card.Type) {
        case CardType::Gold: return {"card_gold", "Windfall", Plus(card.GoldAmount) + " silver right now"};
        case CardType::EachWaveGold:
            return {"card_wave_gold", "Bounty", Plus(card.EachWaveGold) + " silver after every wave"};
        case CardType::AttakSpeed:
            return {"card_attack_speed", "Zoomies",
                    Change(card.AttackSpeed) + " attack speed (up to +25% in all)"};
        case CardType::AllDamage:
            return {"card_all_damage", "Claws Out", Change(card.AllDamage) + " damage for all cats"};
        case CardType::ArcherMultishot:
            return {"card_multishot", "Volley",
                    fmt::format("Archers hit {} target{} with each attack", Plus(card.ArcherMultishot),
                                card.ArcherMultishot == 1 ? "" : "s")};
        case CardType::MonsterMoveSpeed:
            return {"card_slow", "Snail Pace",
                    Change(card.MonsterMoveSpeed) + " enemy speed (up to -25% in all)"};
        case CardType::MaxHP: return {"card_max_hp", "Stout Wall", Change(card.MaxHP) + " wall health"};
        case CardType::ArmorAmount:
            return {"card_armor", "Thick Fur", Change(card.ArmorAmount) + " shield from Shield cats"};
        case CardType::RandomlyLevelUpOneItem:
            return {"card_level_up", "Catnip", Plus(1) + " level for a random cat on the grid (up to 4)"};
        // A card type added to the balance needs a case above, or building the card offer throws.
        default: throw std::invalid_argument(fmt::format("a {} card has no face", NameOf(card.Type)));
    }
}

}  // namespace

CardInfo WithFace(CardInfo card) {
    CardFace face = FaceOf(card);
    const std::string frame = Frames.at(static_cast<std::size_t>(card.Category));
    // Frame and picture together name the stack, so one picture on two frames gives two names.
    card.Visual = Sprite::Stack(frame + "_" + face.picture, CardSize,
                                {{.sprite = Sprite::Named(frame), .size = CardSize},
                                 {.sprite = Sprite::Named(face.picture), .offset = {0, -160}}});
    card.Title = std::move(face.title);
    card.Description = std::move(face.text);
    return card;
}
