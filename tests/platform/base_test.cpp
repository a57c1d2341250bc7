/*
 * Pins down the listener order of `Event`, the text and rounding of numbers, and the range and
 * repeatability of `RandomStream`.
 */
#include "platform/base/event.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"

#include <gmock/gmock.h>

#include <set>

namespace {

struct Listener : Tracked {
    std::string& heard;
    char name;

    Listener(std::string& heardSoFar, char letter) : heard(heardSoFar), name(letter) {}
    void Hear() { heard += name; }
    void Shout() { heard += '!'; }
};

TEST(Event, RemovingAMethodRemovesAllItsRegistrationsAndNothingElse) {
    std::string heard;
    Listener a{heard, 'a'};
    Listener b{heard, 'b'};
    Event<int> event;
    // The listener a is added twice, so the first raise writes "aba!" in order of adding. One
    // `Remove` drops both of its `Hear` and leaves its `Shout`, so the second writes "b!".
    for (Listener* listener : {&a, &b, &a}) event.Add(listener, &Listener::Hear);
    event.Add(&a, &Listener::Shout);
    event.Raise(0);
    event.Remove(&a, &Listener::Hear);
    event.Raise(0);
    EXPECT_EQ(heard, "aba!b!");
}

TEST(Event, ARaiseFinishesWithTheListenersItBeganWith) {
    std::string heard;
    Listener a{heard, 'a'};
    Listener b{heard, 'b'};
    Event<> event;
    // The first raise still reaches b although the list was cleared under it. What was added
    // meanwhile is heard from the second raise on, as "a".
    event.Add(&a, [&] {
        event.Clear();
        event.Add(&a, &Listener::Hear);
    });
    event.Add(&b, &Listener::Hear);
    event.Raise();
    event.Raise();
    EXPECT_EQ(heard, "ba");
}

TEST(Numbers, ShowAsAPlayerExpects) {
    for (const auto& [value, text] : std::vector<std::pair<float, std::string>>{
             {0.1F + 0.2F, "0.3"}, {12, "12"}, {-0.0F, "0"}, {999999, "999999"}, {1.0F / 3, "0.3333333"}})
        EXPECT_EQ(NumberText(value), text);
    // As a float 1.005 lies just below the half, yet it goes up, and the exact tie 0.125 does too,
    // whereas `RoundHalfEven` takes a tie to the even digit.
    for (const auto& [value, text] : std::vector<std::pair<float, std::string>>{
             {1.005F, "1.01"}, {2.5F, "2.5"}, {100, "100"}, {-0.001F, "0"}, {0.125F, "0.13"}})
        EXPECT_EQ(NumberText(value, 2), text);
    EXPECT_FLOAT_EQ(RoundHalfEven(0.25F, 1), 0.2F);
    EXPECT_FLOAT_EQ(RoundHalfEven(0.75F, 1), 0.8F);
    EXPECT_EQ(WholePart(-12.9F), -12);
    // Clamped, because converting an out-of-range float to int is undefined.
    EXPECT_EQ(WholePart(1e30F), std::numeric_limits<int>::max());
}

TEST(RandomStream, CoversItsRangeAndRepeatsForASeed) {
    RandomStream first{7};
    RandomStream second{7};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int drawn = first.Int(-2, 2);
        seen.insert(drawn);
        ASSERT_EQ(drawn, second.Int(-2, 2));
    }
    // The upper bound is left out, except that equal bounds give that value.
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(first.Int(5, 5), 5);
}

}  // namespace
