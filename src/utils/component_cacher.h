#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace Utils {

/// Runs a lookup once and keeps its result, even when that is nothing.
template <class T> class ComponentCacher {
public:
    /// Only the first lookup given counts, so this may be called before every `Get`.
    void Init(std::function<T()> lookup) {
        if (!_getFunction) _getFunction = std::move(lookup);
    }

    const T& Get() {
        if (!_target) _target.emplace(_getFunction());
        return *_target;
    }

private:
    std::optional<T> _target;
    std::function<T()> _getFunction;
};

}  // namespace Utils
