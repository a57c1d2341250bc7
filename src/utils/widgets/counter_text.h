#pragma once

#include "platform/base/event.h"
#include "platform/editor/editor.h"
#include "platform/timing/sequence.h"

#include <string>

class Text;

namespace Parts {

/// A text that counts its number up or down to a target.
class CounterText : public Behaviour, public ResetHandler {
public:
    /// Seconds a count takes, however far it goes.
    float countDuration = 1;
    /// Seconds before each count starts.
    float delay = 0;
    int Max = 0;
    std::string Format = "{current}/{max}";
    Ref<Text> scoreGui;

    /// Runs when a count arrives.
    Action afterFinish;

    // Each of these three replaces the count under way.
    void AddValue(int value);
    void Add(int newScore) { AddValue(newScore); }
    void SetTarget(int target);

    // These show the number at once, but a count under way goes on.
    void ForceNumbers(int target);
    void Zero() { ForceNumbers(0); }

    std::string FormattedText(int count) const;
    Sequence CountTo(float target);

    void OnReset() override;

protected:
    void OnFirstFrame() override { targetValue = score; }

private:
    void Recount(float target);

    float score = 0;
    float targetValue = 0;
    /// The count under way.
    SequenceHandle _C2T;
};

}  // namespace Parts
