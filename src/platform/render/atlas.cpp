/*
 * Reads the packed art's JSON index once and turns it into sprites, a font and a blank sprite that
 * share one static atlas. Pages are read first because each sprite region divides by its page's
 * size, and the font comes after the sprites because its glyphs are looked up among them by name.
 * A missing key or entry throws, and since the static is then not initialised, the next call reads
 * again.
 */
#include "platform/render/atlas.h"

#include "platform/storage/files.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

Vec2 PairAt(const Json& numbers, std::size_t first = 0) {
    return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

Sprite ReadSprite(const std::string& name, const Json& entry, const std::vector<Atlas::Page>& pages) {
    SpriteData data{name, PairAt(entry.at("size")), PairAt(entry.at("border")), entry.at("opaque")};
    // Each is: page, place on the page, size, place in the untrimmed picture, that picture's size.
    for (const Json& region : entry.at("regions")) {
        const int page = region.at(0);
        const Vec2 pageSize = pages.at(page).size;
        const Vec2 place = PairAt(region, 1);
        const Vec2 size = PairAt(region, 3);
        const Vec2 trimmed = PairAt(region, 5);
        // Picture pixels per art unit: a picture 200 pixels wide for a sprite 100 units wide gives
        // 2, so a trimmed offset of 20 pixels becomes 10 units in the area.
        const Vec2 density = PairAt(region, 7) / data.size;
        data.regions.push_back({page,
                                std::min(density.x, density.y),
                                {place / pageSize, (place + size) / pageSize},
                                {trimmed / density, (trimmed + size) / density}});
    }
    return Sprite{std::make_shared<const SpriteData>(std::move(data))};
}

Font ReadFont(const Json& entry, const Atlas& atlas) {
    Font font;
    font.middle = entry.at("middle");
    for (const Json& glyph : entry.at("glyphs")) {
        const std::uint32_t code = glyph.at(0);
        // Both sprites are found by the decimal character code, so code 65 needs "glyph/65" and
        // "outline/65" in the index.
        font.glyphs[code] = {atlas.sprites.at("glyph/" + std::to_string(code)),
                             atlas.sprites.at("outline/" + std::to_string(code)), glyph.at(1), glyph.at(2)};
    }
    for (const Json& pair : entry.at("kerning"))
        font.kerning[{pair.at(0).get<std::uint32_t>(), pair.at(1).get<std::uint32_t>()}] = pair.at(2);
    return font;
}

Atlas ReadAtlas(const std::filesystem::path& folder) {
    const Json index = Json::parse(ReadFile(folder / "index.json"));
    Atlas atlas;
    for (const Json& page : index.at("pages"))
        atlas.pages.push_back({folder / page.at("file").get<std::string>(), PairAt(page.at("size"))});
    for (const auto& [name, entry] : index.at("sprites").items())
        atlas.sprites[name] = ReadSprite(name, entry, atlas.pages);
    atlas.font = ReadFont(index.at("font"), atlas);
    atlas.blank = atlas.sprites.at("blank");
    return atlas;
}

}  // namespace

const Atlas& Atlas::Get() {
    static const Atlas atlas = ReadAtlas(AssetDirectory() / "atlas");
    return atlas;
}
