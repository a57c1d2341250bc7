/*
 * Reads one SVG file into a Drawing. The text is first searched for constructs that must be
 * refused, then the root element's attributes give the size, border, scale and flags, and last the
 * picture is rasterised at size times scale. The text is searched with patterns, not parsed as
 * XML, so what is accepted depends on how it is written. ReadSvg runs on several threads at once,
 * and the shared patterns are constant after their first use.
 */
#include "pack_art/drawing.h"
#include "platform/desktop/sdl.h"
#include "platform/storage/files.h"

#include <SDL_image.h>

#include <regex>
#include <sstream>

namespace {

/// The rasteriser passes over all of these in silence, or draws them wrongly.
void RefuseUnsupported(const std::string& svg) {
    // The last pattern lets a gradient through if its tag says userSpaceOnUse or its coordinates
    // are percentages: x1="10%" passes and x1="12" does not.
    static const std::vector<std::pair<std::regex, const char*>> traps{
        {std::regex{R"(<(use|clipPath|mask|filter|text|style|image|pattern)\b)"}, "this element is ignored"},
        {std::regex{R"(\s(class|paint-order)=)"}, "this attribute is ignored"},
        {std::regex{R"(rgba\(|currentColor|"#[0-9A-Fa-f]{8}")"}, "colours must be #RRGGBB"},
        {std::regex{R"(<g\b[^>]*\sopacity=)"}, "a group's opacity is applied shape by shape"},
        {std::regex{R"(<\w+Gradient\b(?![^>]*userSpaceOnUse)[^>]*\s(x1|y1|x2|y2|cx|cy|r)="[^"%]*")"},
         "a gradient needs percentages or userSpaceOnUse"}};
    for (const auto& [pattern, reason] : traps)
        if (std::smatch found; std::regex_search(svg, found, pattern))
            throw std::runtime_error(found.str() + ": " + reason);

    static const std::regex reference{R"(url\(#([^)]+)\))"};
    // A missing id gives npos, which is greater than any position, so a reference to nothing is
    // refused as well.
    for (std::sregex_iterator use{svg.begin(), svg.end(), reference}; use != std::sregex_iterator{}; ++use)
        if (svg.find("id=\"" + use->str(1) + '"') > static_cast<std::size_t>(use->position()))
            throw std::runtime_error(use->str() + ": a gradient must precede its use");
}

std::string RootAttribute(const std::string& svg, const std::string& name, const std::string& fallback = {}) {
    const std::size_t start = svg.find("<svg");
    const std::size_t at = svg.find(name + "=\"", start);
    // A match past the first > belongs to a later element and does not count. The npos test is
    // still needed for when neither search finds anything.
    if (at > svg.find('>', start) || at == std::string::npos) return fallback;
    const std::size_t value = at + name.size() + 2;
    return svg.substr(value, svg.find('"', value) - value);
}

Drawing Rasterise(const std::string& name, const std::string& svg) {
    /// In square art units: the fields, the islands and the like.
    constexpr float LargestShared = 280'000;

    Drawing drawing{name};
    Vec2 origin;
    // The four numbers must be separated by white space; a missing viewBox or one with commas
    // throws. The origin is read only to reach the size.
    if (!(std::istringstream{RootAttribute(svg, "viewBox")} >> origin.x >> origin.y >> drawing.size.x >>
          drawing.size.y))
        throw std::runtime_error("no viewBox");
    // One number serves both axes: "12" gives 12 and 12, "12 8" gives 12 and 8.
    std::istringstream border{RootAttribute(svg, "data-border", "0")};
    border >> drawing.border.x;
    if (!(border >> drawing.border.y)) drawing.border.y = drawing.border.x;
    const float scale = std::stof(RootAttribute(svg, "data-scale", "1"));
    drawing.isOpaque = RootAttribute(svg, "data-opaque") == "true";
    // The limit itself still shares: 700 x 400 is exactly 280,000 and is packed with others, 700 x
    // 401 stands alone.
    drawing.standsAlone = drawing.isOpaque || RootAttribute(svg, "data-alone") == "true" ||
                          drawing.size.x * drawing.size.y > LargestShared;

    const Vec2i pixels = glm::round(drawing.size * scale);
    // The stream reads svg's own memory without copying it, so the string must outlive the stream.
    const SdlHandle<SDL_RWops, SDL_FreeRW> stream{
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()))};
    const SdlSurface surface{
        OrThrow(IMG_LoadSizedSVG_RW(stream.get(), pixels.x, pixels.y), "cannot be drawn")};
    drawing.pixels = Bitmap{*surface};
    if (drawing.isOpaque) drawing.pixels.MakeOpaque();
    return drawing;
}

}  // namespace

Drawing ReadSvg(const std::filesystem::path& file) try {
    const std::string svg = ReadFile(file);
    RefuseUnsupported(svg);
    // The name is the file name without folder or extension, so files of the same name in two
    // folders collide, which WritePages refuses.
    return Rasterise(file.stem(), svg);
} catch (const std::exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
}
