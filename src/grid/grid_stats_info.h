#pragma once

/// What a squad does: damage, healing and shield per second, and silver per wave.
struct GridStatsInfo {
    float Damage = 0;
    float Health = 0;
    float Shield = 0;
    float Coin = 0;

    GridStatsInfo operator+(const GridStatsInfo& other) const {
        return {Damage + other.Damage, Health + other.Health, Shield + other.Shield, Coin + other.Coin};
    }
    GridStatsInfo operator-(const GridStatsInfo& other) const {
        return {Damage - other.Damage, Health - other.Health, Shield - other.Shield, Coin - other.Coin};
    }
};
