/*
 * Turns each new target into a coroutine that moves the score a step per frame and rewrites the
 * text. The target is kept apart from the score on show, so adding during a count builds on where
 * it was heading.
 */
#include "utils/widgets/counter_text.h"

#include "platform/timing/clock.h"
#include "platform/ui/text.h"
#include "utils/misc_helper.h"

#include <cmath>

namespace Parts {
namespace {

constexpr float CloseEnough = 0.1F;

void FillIn(std::string& text, std::string_view placeholder, int number) {
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
        text.replace(at, placeholder.size(), std::to_string(number));
}

}  // namespace

void CounterText::AddValue(int value) { Recount(targetValue + static_cast<float>(value)); }

void CounterText::SetTarget(int target) { Recount(static_cast<float>(target)); }

void CounterText::ForceNumbers(int target) {
    score = targetValue = static_cast<float>(target);
    scoreGui->text = FormattedText(target);
}

std::string CounterText::FormattedText(int count) const {
    std::string text = Format;
    FillIn(text, "{current}", count);
    FillIn(text, "{max}", Max);
    return text;
}

Sequence CounterText::CountTo(float target) {
    co_await Seconds{delay};
    // Measured once, so the speed stays even: 50 to go in 2 seconds, at 0.1 seconds a frame, gives
    // steps of 2.5.
    const float distance = std::abs(target - score);
    while (std::abs(target - score) > CloseEnough) {
        const float left = target - score;
        // Without a duration the step covers all that is left, so the count arrives in one frame.
        const float step = countDuration > 0 ? distance / countDuration * Clock::FrameTime() : std::abs(left);
        score = std::abs(left) <= step ? target : score + std::copysign(step, left);
        scoreGui->text = FormattedText(Utils::MiscHelper::ToInt(score));
        co_await NextFrame{};
    }
    // Also reached when the score was already at the target, but not by a count that was stopped.
    if (afterFinish) afterFinish();
}

void CounterText::OnReset() { scoreGui = Object().Find<Text>(); }

void CounterText::Recount(float target) {
    targetValue = target;
    // Two counts running at once would both write the score.
    _C2T.Stop();
    _C2T = Start(CountTo(target));
}

}  // namespace Parts
