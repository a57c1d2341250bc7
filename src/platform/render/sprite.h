#pragma once

#include "platform/base/color.h"
#include "platform/base/geometry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SpriteData;
struct SpriteLayer;

/// A handle to a picture: one drawing from assets/art, or several stacked. The default one is none.
/// Coordinates inside a sprite are those of its SVG: art units from the top left, y downwards.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const SpriteData> data) : _data(std::move(data)) {}

    /// The drawing with this file stem. Throws when there is none.
    static Sprite Named(std::string_view name);
    /// Layers drawn back to front in a box of `size`. It costs no texture memory.
    static Sprite Stack(std::string name, Vec2 size, std::vector<SpriteLayer> layers);

    /// This picture multiplied by `tint`, under the same name.
    Sprite Tinted(Color tint) const;

    explicit operator bool() const { return _data != nullptr; }
    /// Empty for none.
    const std::string& Name() const;
    Vec2 Size() const;
    const SpriteData* Data() const { return _data.get(); }

    bool operator==(const Sprite& other) const { return Name() == other.Name(); }

private:
    std::shared_ptr<const SpriteData> _data;
};

struct SpriteLayer {
    Sprite sprite;
    /// Where the layer's centre goes, counted from the centre of the stack, y downwards.
    Vec2 offset{0};
    /// The size it is stretched or nine-sliced to before scaling; zero keeps its own.
    Vec2 size{0};
    /// Negative mirrors.
    Vec2 scale{1};
    float rotation = 0;
    Color tint{};
};
