#pragma once

#include "platform/scene/template.h"

/// A `DamageTextUI` for the battlefield, in world units. It pops, rises, fades and removes itself.
Template DamageNumberTemplate();
