/*
 * Finds, builds and tints pictures. Their data is const and shared between handles, so a changed
 * picture gets data of its own.
 */
#include "platform/render/sprite.h"

#include "platform/render/atlas.h"

#include <stdexcept>

Sprite Sprite::Named(std::string_view name) {
    const auto& sprites = Atlas::Get().sprites;
    const auto found = sprites.find(std::string{name});
    if (found == sprites.end()) throw std::invalid_argument("no drawing is named " + std::string{name});
    return found->second;
}

Sprite Sprite::Stack(std::string name, Vec2 size, std::vector<SpriteLayer> layers) {
    return Sprite{std::make_shared<const SpriteData>(
        SpriteData{.name = std::move(name), .size = size, .layers = std::move(layers)})};
}

// The copy keeps its name, so it compares equal to the untinted sprite. Tints multiply: 0.5 on top
// of 0.5 leaves 0.25.
Sprite Sprite::Tinted(Color tint) const {
    if (!_data || tint == Color{}) return *this;
    SpriteData data = *_data;
    data.tint = data.tint * tint;
    return Sprite{std::make_shared<const SpriteData>(std::move(data))};
}

const std::string& Sprite::Name() const {
    // Static, because a reference to it is returned.
    static const std::string none;
    return _data ? _data->name : none;
}

Vec2 Sprite::Size() const { return _data ? _data->size : Vec2{0}; }
