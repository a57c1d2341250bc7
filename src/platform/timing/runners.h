#pragma once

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
    /// In the order they were made.
    std::vector<std::shared_ptr<Tween::State>> tweens;

    void Advance();
};
