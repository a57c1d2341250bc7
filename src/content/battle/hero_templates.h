#pragma once

#include "core/records/cat_records.h"

#include <vector>

struct Balance;

/// One for each kind of cat. `balance` must outlive them.
std::vector<HeroProperties> HeroTemplates(const Balance& balance);
