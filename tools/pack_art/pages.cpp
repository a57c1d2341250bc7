/*
 * Lays the drawings out on raw RGBA pages and returns the index that finds them again. Each
 * drawing becomes a chain of halved pieces, which either get a page each or are trimmed and packed
 * together on shelves. Book numbers pages by how many it has written, so a piece's page number is
 * right only if it is set before the page is written. Placement is stored in the pieces through
 * pointers, so the index entries are built after all the packing.
 */
#include "pack_art/drawing.h"
#include "platform/render/atlas.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <utility>

namespace {

constexpr int SizesPerDrawing = 4;
const Vec2i LargestPage{2048, 4096};
/// Each piece's edge is repeated once around it, so that filtering never reaches a neighbour.
constexpr int Gutter = 1;

/// One size of a drawing.
struct Piece {
    // The order of these fields matters: size is initialised from picture, and EntryOf unpacks the
    // fields by position.
    Bitmap picture;
    Vec2i corner{0};
    Vec2i size = picture.Size();
    int page = 0;
    Vec2i place{0};
};

class Book {
public:
    explicit Book(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // Starts as null, which counts as size 0, and becomes an array at the first push.
    nlohmann::json pages;

    void AddAlone(Piece& piece) {
        piece.page = static_cast<int>(pages.size());
        Write(piece.picture);
    }

    /// On shelves, the tallest first.
    void AddTogether(std::vector<Piece*> pieces) {
        for (Piece* piece : pieces) std::tie(piece->corner, piece->size) = piece->picture.InkBounds();
        // With heights falling, the first piece on a shelf is its tallest and later ones fit
        // beneath it. A stable sort keeps equal heights in the order given.
        std::ranges::stable_sort(pieces, std::greater{}, [](const Piece* piece) { return piece->size.y; });

        std::vector<Piece*> onPage;
        Vec2i next{0};
        int bottom = 0;
        for (Piece* piece : pieces) {
            // Room for the gutter on both sides: a 10 x 20 piece takes 12 x 22.
            const Vec2i room = piece->size + 2 * Gutter;
            if (next.x + room.x > LargestPage.x) next = {0, bottom};
            // A shelf at 4000 with a piece needing 100 would end at 4100, past 4096, so the page
            // is written out. The exchanges empty the list and the height for the next one.
            if (next.y + room.y > LargestPage.y) {
                Compose(std::exchange(onPage, {}), std::exchange(bottom, 0));
                next = Vec2i{0};
            }
            piece->page = static_cast<int>(pages.size());
            piece->place = next + Gutter;
            onPage.push_back(piece);
            next.x += room.x;
            bottom = std::max(bottom, next.y + room.y);
        }
        Compose(onPage, bottom);
    }

private:
    void Compose(const std::vector<Piece*>& pieces, int height) {
        Bitmap page{{LargestPage.x, height}};
        for (const Piece* piece : pieces)
            ForEachPoint(Vec2i{-Gutter}, piece->size + Gutter, [&](Vec2i point) {
                page.At(piece->place + point) = piece->picture.Clamped(piece->corner + point);
            });
        Write(page);
    }

    void Write(const Bitmap& page) {
        const std::string name = std::to_string(pages.size()) + ".rgba";
        std::ofstream file{_folder / name, std::ios::binary};
        file.write(reinterpret_cast<const char*>(page.Pixels().data()), std::ssize(page.Pixels()) * 4);
        // Flushing pushes out buffered bytes, so a failed open or write shows up here and not
        // silently in the destructor.
        if (!file.flush()) throw std::runtime_error("cannot write " + (_folder / name).string());
        pages.push_back({{"file", name}, {"size", {page.Size().x, page.Size().y}}});
    }

    std::filesystem::path _folder;
};

nlohmann::json EntryOf(const Drawing& drawing, const std::vector<Piece>& pieces) {
    nlohmann::json regions;
    for (const auto& [picture, corner, size, page, place] : pieces)
        regions.push_back(
            {page, place.x, place.y, size.x, size.y, corner.x, corner.y, picture.Size().x, picture.Size().y});
    return {{"size", {drawing.size.x, drawing.size.y}},
            {"border", {drawing.border.x, drawing.border.y}},
            {"opaque", drawing.isOpaque},
            {"regions", regions}};
}

}  // namespace

nlohmann::json WritePages(const std::vector<Drawing>& drawings, const std::filesystem::path& folder) {
    Book book{folder};
    // Sized up front, and each inner vector is filled before pointers into it are taken; growing
    // either later would leave those pointers dangling.
    std::vector<std::vector<Piece>> sizes(drawings.size());
    std::vector<Piece*> everyday;
    std::vector<Piece*> sharp;
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const Drawing& drawing = drawings[i];
        sizes[i].push_back({drawing.pixels});
        while (sizes[i].size() < SizesPerDrawing) sizes[i].push_back({sizes[i].back().picture.Halved()});
        for (Piece& piece : sizes[i]) {
            // Must be worked out before AddTogether trims piece.size. 1024 pixels over 512 art
            // units is a density of 2. Only the full size can count as sharp, and the lower axis
            // decides.
            const Vec2 density = Vec2{piece.size} / drawing.size;
            const bool isSharp =
                &piece == &sizes[i].front() && std::min(density.x, density.y) > Atlas::EverydayDensity;
            if (drawing.standsAlone)
                book.AddAlone(piece);
            else
                (isSharp ? sharp : everyday).push_back(&piece);
        }
    }
    // Packed in separate calls, so sharp pieces never share a page with everyday ones.
    book.AddTogether(everyday);
    book.AddTogether(sharp);

    nlohmann::json sprites;
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        if (sprites.contains(drawings[i].name))
            throw std::runtime_error("two drawings are named " + drawings[i].name);
        sprites[drawings[i].name] = EntryOf(drawings[i], sizes[i]);
    }
    return {{"pages", book.pages}, {"sprites", sprites}};
}
