#pragma once

/// The experience bar of the current battle.
class XpManager {
public:
    /// The bar's fill; 1 is full.
    static inline float Amount = 0;
    /// Keeps the bar drawn full while cards are on offer.
    static inline bool ShowFillBarFull = false;

    static void Initialize();
    /// Fills the bar at most once; any more stays for the next call.
    static void Add(float amount);
};
