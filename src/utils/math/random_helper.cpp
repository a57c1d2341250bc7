/*
 * Draws an index by weight. Init turns the given shares into one entry for each index with a
 * running sum, and GetRandom takes the first entry whose sum exceeds a roll between 0 and 1.
 * Shares are scaled only when the list is as long as the count; in a shorter list, the rest goes
 * to the indices not named.
 */
#include "utils/math/random_helper.h"

#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace Utils {
namespace {

float TotalOf(std::span<const IndexPercent> percents) {
    return std::accumulate(percents.begin(), percents.end(), 0.0F,
                           [](float sum, const IndexPercent& entry) { return sum + entry.Percent; });
}

}  // namespace

std::string IndexPercent::ToString() const {
    return fmt::format("{} {}: {}", Index, NumberText(Percent), NumberText(Cumulative));
}

void RandomHelper::Init(int count, std::span<IndexPercent> percents) {
    // With a single index the given shares are ignored and it gets the whole 1. With a count of 0
    // no entries result, and GetRandom throws.
    if (count <= 1)
        percents = {};
    else if (std::ssize(percents) == count)
        NormalizePercents(percents);
    _percents = DividePercents(count, percents);
}

int RandomHelper::GetRandom() const {
    if (_percents.empty()) throw std::out_of_range("There is no index to draw");
    const float roll = Random().Float(0, 1);
    // The comparison is strict, so an entry without a share is passed over: shares of 0.5, 0 and
    // 0.5 have sums of 0.5, 0.5 and 1, and a roll of 0.5 gives index 2.
    auto drawn =
        std::ranges::find_if(_percents, [roll](const auto& entry) { return entry.Cumulative > roll; });
    // A roll past the total goes to the entry that completes it, never to one without a share.
    if (drawn == _percents.end()) drawn = std::ranges::max_element(_percents, {}, &IndexPercent::Cumulative);
    return drawn->Index;
}

std::span<IndexPercent> RandomHelper::NormalizePercents(std::span<IndexPercent> percents) {
    const float total = TotalOf(percents);
    // Shares of 0.2 and 0.3 become 0.4 and 0.6; four shares of 0 become 0.25 each.
    if (total >= 1) return percents;
    for (IndexPercent& entry : percents)
        entry.Percent = total > 0 ? entry.Percent / total : 1 / static_cast<float>(percents.size());
    Log::Info("Sum is {}, before: {}", NumberText(TotalOf(percents)), NumberText(total));
    return percents;
}

std::vector<IndexPercent> RandomHelper::DividePercents(int count, std::span<IndexPercent> custom) {
    // Repeated or stray entries can outnumber the indices and still leave one without a share.
    const int others = std::max(count - static_cast<int>(custom.size()), 1);
    // With a count of 4 and one given share of 0.4, the other three get 0.2 each.
    const float otherShare = (1 - TotalOf(custom)) / static_cast<float>(others);

    std::vector<IndexPercent> all;
    float sum = 0;
    for (int index = 0; index < count; ++index) {
        IndexPercent other{index, otherShare};
        const auto given = std::ranges::find(custom, index, &IndexPercent::Index);
        // This must be a reference, so that the sum set below also reaches the caller's entry. If
        // an index is given twice, its first entry counts.
        IndexPercent& entry = given != custom.end() ? *given : other;
        sum += entry.Percent;
        entry.Cumulative = sum;
        all.push_back(entry);
    }
    return all;
}

}  // namespace Utils
