#pragma once

/// What advertisements have bought for as long as the game runs.
class RewardedData {
public:
    /// Heroes fire their ultimates without a tap.
    static inline bool IsAutoUltimate = false;
};
