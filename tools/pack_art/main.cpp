// pack-art ART_FOLDER FONT_FILE OUT_FOLDER: checks and rasterises the drawings and the font into atlas pages.

#include "pack_art/drawing.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"

#include <nlohmann/json.hpp>

#include <future>
#include <set>

namespace {

std::vector<Drawing> ReadDrawings(const std::filesystem::path& folder) {
    // The set sorts the paths, so the drawings come out in the same order whatever order the
    // directory is listed in.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder})
        if (entry.path().extension() == ".svg") files.insert(entry.path());

    std::vector<std::future<Drawing>> jobs;
    // Each file gets its own task, so ReadSvg must be able to run concurrently. Collecting in the
    // order of launch keeps the sorting, and get rethrows a task's exception here.
    for (const auto& file : files) jobs.push_back(std::async(std::launch::async, ReadSvg, file));
    std::vector<Drawing> drawings;
    for (auto& job : jobs) drawings.push_back(job.get());
    return drawings;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 4) throw std::invalid_argument("usage: pack-art ART_FOLDER FONT_FILE OUT_FOLDER");
    const std::filesystem::path out = argv[3];

    std::vector<Drawing> drawings = ReadDrawings(argv[1]);
    // Solid white, 8 pixels across 16 art units.
    drawings.push_back({"blank", Vec2{16}, Bitmap{Vec2i{8}, Bitmap::Pixel{255}}});
    const nlohmann::json font = ReadFont(argv[2], drawings);

    std::filesystem::create_directories(out);
    // The index is written last, after its pages, so a failure while packing leaves any earlier
    // index in place.
    nlohmann::json index = WritePages(drawings, out);
    index["font"] = font;
    ReplaceFile(out / "index.json", index.dump());
    return 0;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return 1;
}
