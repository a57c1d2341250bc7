#pragma once

#include "platform/base/color.h"
#include "platform/render/sprite.h"

#include <map>
#include <string>
#include <string_view>

/// Named floats shared by the images that wear it. While "_Scroll" lies between 0 and 1, a band of
/// light in its colour stands that far across each of them.
class Material {
public:
    Color color;
    /// Where the light falls, fitted to each image's box as its own sprite is; none lights that sprite.
    /// A shape inside the outline keeps the light off the ink.
    Sprite litArea;

    void SetFloat(std::string name, float value) { _floats[std::move(name)] = value; }

    float GetFloat(std::string_view name) const {
        const auto found = _floats.find(name);
        return found == _floats.end() ? 0 : found->second;
    }

private:
    std::map<std::string, float, std::less<>> _floats;
};
