#pragma once

#include "platform/timing/tween.h"

#include <string>
#include <string_view>
#include <vector>

/// Finds out who made a tween that was cut short.
namespace TweenHelper {

/// Logs an error, with the calls that led here, should the tween be killed before it completes. Set its
/// completion and kill callbacks first: later ones replace the watch.
Tween Capture(Tween tween);
Tween CapturedOnComplete(Tween tween);

/// Kills every tween, and reports none of them.
void KillAll();

std::string GetMessage(std::string_view message, std::string_view stackTrace);
/// Drops the diagnostics' own calls and turns source locations into links.
std::string GetNormalizedStackTrace(const std::vector<std::string>& lines);

}  // namespace TweenHelper
