#pragma once

#include "pack_art/bitmap.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <vector>

/// A picture on its way into the atlas.
struct Drawing {
    std::string name;
    /// In art units.
    Vec2 size;
    Bitmap pixels{Vec2i{0}};
    Vec2 border{0};
    bool isOpaque = false;
    /// Gets untrimmed pages of its own, which are in memory only while it is shown.
    bool standsAlone = false;
};

/// Throws, naming the file and the reason, when the rasteriser would get it wrong.
Drawing ReadSvg(const std::filesystem::path& file);

/// Adds each glyph's fill and outline to `drawings` and returns the font's measures.
nlohmann::json ReadFont(const std::filesystem::path& file, std::vector<Drawing>& drawings);

/// Writes the pages into `folder` and returns their index.
nlohmann::json WritePages(const std::vector<Drawing>& drawings, const std::filesystem::path& folder);
