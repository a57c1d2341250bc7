#pragma once

#include "core/records/enums.h"
#include "platform/base/ref.h"
#include "support/test_game.h"

#include <map>
#include <stdexcept>

class Instances;

/// Something happened that no way of playing should bring about.
struct Foul : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Watches every frame of a game for as long as it lives, and throws a `Foul` out of the frame that
/// breaks a rule.
class Referee : public Tracked {
public:
    struct Tally {
        int waves = 0;
        int revives = 0;
        int wins = 0;
        int losses = 0;
    };

    explicit Referee(TestGame& game);
    ~Referee() override { _game.afterEachFrame = nullptr; }

    const Tally& Seen() const { return _seen; }

    /// The test itself has changed what lies on the table.
    void ExpectDeal() { _battle.wasDealt = true; }

    /// Draws the frame as a window would, and returns a digest of the picture.
    std::size_t CheckPicture();

private:
    /// Counted so that no move changes it: cats in level-1 cats of their kind, pieces in cells.
    using Worth = std::map<ItemType, int>;

    struct Battle {
        int starts = 0;
        int outcomes = 0;
        bool isInWave = false;
        /// It announces the first wave once more.
        bool isIntroductionDue = false;
        /// The table was refilled, or a card raised a cat, in this frame.
        bool wasDealt = false;
        bool wasRaised = false;
        Worth onTable{};
        Worth kept{};
    };

    void CheckFrame();
    void FollowNewScene();
    void CheckBattle() const;
    void CheckWorth();
    void CheckPlaces();

    TestGame& _game;
    const int _exceptionsBefore;
    /// Below zero only when the save began in debt.
    const float _leastGold;
    Ref<Instances> _scene;
    Battle _battle;
    Tally _seen;
    /// What a listener saw, kept for the end of the frame because the loop swallows exceptions.
    std::string _complaint;
    float _secondsAtRest = 0;
};
