#include "utils/timing/tween_helper.h"

#include "platform/base/log.h"
#include "platform/editor/call_stack.h"

#include <algorithm>
#include <memory>
#include <regex>
#include <sstream>
#include <utility>

namespace TweenHelper {
namespace {

bool skipInterruptions = false;

struct Watch {
    Action onComplete;
    Action onKill;
    std::string objectName;
    std::string stackTrace;
    bool finished = false;

    void Completed() {
        if (onComplete) onComplete();
        finished = true;
    }

    void Killed() const {
        if (onKill) onKill();
        if (skipInterruptions || finished) return;
        Log::Write(Log::Level::Error, GetMessage("Tween of " + objectName + " is killed", stackTrace));
    }
};

std::vector<std::string> NonEmptyLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream{text};
    for (std::string line; std::getline(stream, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

/// A line that names no source file comes back as it is.
std::string Linked(std::string line) {
    static const std::regex lineNumber{R"((\.cpp|\.h):(\d+))"};
    static const std::regex location{R"(([A-Za-z]:\\|/)[^:()]*(\.cpp|\.h):\d+)"};
    static const std::regex filler{R"( in |^\s+|\s+$)"};

    std::smatch match;
    if (!std::regex_search(line, match, lineNumber)) return line;
    const std::string number = match[2];
    if (Contains(line, "at") && Contains(line, ") ") && std::regex_search(line, match, location))
        line = match.str();
    const std::string target = std::regex_replace(std::regex_replace(line, filler, ""), lineNumber, "$1");
    return fmt::format(R"(<a href="{}" line="{}">{},</a>)", target, number, line);
}

}  // namespace

Tween Capture(Tween tween) {
    const std::string name = tween.TargetName();
    const auto watch =
        std::make_shared<Watch>(Watch{.onComplete = tween.CompleteCallback(),
                                      .onKill = tween.KillCallback(),
                                      .objectName = name.empty() ? "Unknown object" : name,
                                      .stackTrace = GetNormalizedStackTrace(NonEmptyLines(CallStackText()))});
    return tween.OnComplete([watch] { watch->Completed(); }).OnKill([watch] { watch->Killed(); });
}

Tween CapturedOnComplete(Tween tween) { return Capture(std::move(tween)); }

void KillAll() {
    // A kill callback may throw, which must not silence the reports for good.
    struct Silence {
        bool before = std::exchange(skipInterruptions, true);
        ~Silence() { skipInterruptions = before; }
    };
    const Silence silence;
    Tween::KillAll();
}

std::string GetMessage(std::string_view message, std::string_view stackTrace) {
    return fmt::format("<color=#FF0000>{}</color>\n{}", message, stackTrace);
}

std::string GetNormalizedStackTrace(const std::vector<std::string>& lines) {
    static const std::regex bracketed{R"(\[\w+\])"};
    std::string trace;
    for (const std::string& line : lines) {
        if (Contains(line, "TweenHelper")) continue;
        const std::string plain = std::regex_replace(line, bracketed, "");
        trace += Linked(plain.substr(0, plain.find("at CallStackText"))) + '\n';
    }
    return trace;
}

}  // namespace TweenHelper
