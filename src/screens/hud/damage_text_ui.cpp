/*
 * Writes a hit's damage as a whole number behind a minus sign, and destroys its own object when
 * told to.
 */
#include "screens/hud/damage_text_ui.h"

#include "platform/base/numbers.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/text.h"

void DamageTextUI::Initialize(float damage) { _text->text = "-" + std::to_string(WholePart(damage)); }

void DamageTextUI::DestroyMe() { Object().Destroy(); }
