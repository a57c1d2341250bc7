#pragma once

#include <span>
#include <string>
#include <vector>

namespace Utils {

struct IndexPercent {
    int Index;
    /// Its share of the draw: 0.25 is a quarter.
    float Percent;
    /// The sum of the shares up to and including this one.
    float Cumulative = 0;

    IndexPercent(int index, float percent) : Index(index), Percent(percent) {}

    std::string ToString() const;
};

/// Draws an index below `count`. Some have a given share; the others split what is left equally.
/// The given entries get their final share and running sum written back.
class RandomHelper {
public:
    explicit RandomHelper(int count, std::span<IndexPercent> percents = {}) { Init(count, percents); }

    void Init(int count, std::span<IndexPercent> percents);
    /// Throws when there is no index to draw.
    int GetRandom() const;

    /// Scales the shares up to a total of 1, never down. Shares that total nothing become equal.
    static std::span<IndexPercent> NormalizePercents(std::span<IndexPercent> percents);
    /// One entry for each index, in order.
    static std::vector<IndexPercent> DividePercents(int count, std::span<IndexPercent> custom);

private:
    std::vector<IndexPercent> _percents;
};

}  // namespace Utils
