#pragma once

/// The silver of the current battle.
class SilverCoinData {
public:
    static constexpr int RerollPrice = 15;

    static inline float Amount = 0;

    static void Initialize();
    static void Add(float amount);
    /// The caller tests `IsEnough` first.
    static void Spend(int amount);
    static bool IsEnough(int amount) { return Amount >= static_cast<float>(amount); }
    static bool IsEnoughToReroll() { return IsEnough(RerollPrice); }
};
