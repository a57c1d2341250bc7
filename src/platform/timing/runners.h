#pragma once

#include "platform/base/ref.h"
#include "platform/base/sole.h"
#include "platform/timing/sequence.h"
#include "platform/timing/tween.h"

#include <memory>
#include <vector>

class Behaviour;

class SequenceRunner : public Sole<SequenceRunner> {
public:
    SequenceHandle Start(Behaviour& owner, Sequence sequence);
    void Advance();

private:
    std::vector<std::shared_ptr<SequenceHandle::State>> _running;
};

class TweenRunner : public Sole<TweenRunner> {
public:
    struct Entry {
        /// Of the tween's target, which never changes, so that a kill by target reads this list alone.
        Liveness target;
        std::shared_ptr<Tween::State> state;
    };
    /// In the order they were made.
    std::vector<Entry> tweens;

    void Advance();
};
