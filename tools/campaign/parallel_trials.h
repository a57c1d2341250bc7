#pragma once

#include "support/trial.h"

#include <vector>

/// The trial once for each seed from 1 to `seeds`, on all cores.
std::vector<TrialResult> RunSeeds(Trial trial, int seeds);
