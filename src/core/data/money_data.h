#pragma once

/// The player's stored gold.
class MoneyData {
public:
    static float Amount();
    /// Tells nobody, unlike `Add` and `Spend`.
    static void SetAmount(float amount);

    static void Add(float amount);
    /// The caller tests `IsEnough` first.
    static void Spend(int amount);
    static bool IsEnough(int amount);
};
