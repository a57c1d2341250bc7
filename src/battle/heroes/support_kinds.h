/*
 * Names one hero class for each support role, adding no behaviour.
 */
#pragma once

#include "battle/heroes/gold.h"
#include "battle/heroes/healer.h"
#include "battle/heroes/shield.h"

class LuckyHero : public Gold {};
class MonashkaHero : public Healer {};
class ShieldHero : public Shield {};
