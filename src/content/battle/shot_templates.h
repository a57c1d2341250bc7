#pragma once

#include "platform/scene/template.h"

class ZeusUltimate;

// The heroes' shots.
Template ArrowShot();
Template DaggerShot();
Template ShurikenShot();
/// Bursts over an area.
Template BoltShot();
Template BulletShot();
Template ChainLightning();

// Their ultimates.
Template GreatArrow();
Template GoldenDagger();
Template GreatShuriken();
Template GreatSpear();
Template TracerShot();
/// Adds the field, inactive, to a hero.
ZeusUltimate& AddLightningField(SceneObject& hero);

// The enemies' shots.
Template SeedShot();
Template HexShot();
