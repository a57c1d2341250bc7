// gallery FOLDER [WIDTHxHEIGHT [TOUR...]]: renders the game's screens into a folder.

#include "gallery/gallery.h"
#include "platform/base/guard.h"

#include <set>
#include <sstream>

namespace {

// Tours in other files register before main runs, in no fixed order between files. A static inside
// the function is created on first use, so the map exists for whichever comes first. Being sorted,
// it also runs the tours by name.
std::map<std::string, Tour::Walk>& Tours() {
    static std::map<std::string, Tour::Walk> tours;
    return tours;
}

Vec2 ParseSize(const std::string& text) {
    Vec2 size;
    char times = 0;
    // "540x1200" is read as 540, the character x and 1200. A missing part or another separator is
    // refused.
    if (!(std::istringstream{text} >> size.x >> times >> size.y) || times != 'x')
        throw std::invalid_argument("not a size such as 540x1200: " + text);
    return size;
}

}  // namespace

// A name that is already taken keeps its first walk, because emplace doesn't replace.
Tour::Tour(std::string name, Walk walk) { Tours().emplace(std::move(name), walk); }

int main(int argc, char** argv) try {
    if (argc < 2) throw std::invalid_argument("usage: gallery FOLDER [WIDTHxHEIGHT [TOUR...]]");
    const Photographer photographer{argv[1], ParseSize(argc > 2 ? argv[2] : "540x1200")};
    // With fewer than three arguments both ends meet at argv + argc, and the empty set means all
    // tours.
    const std::set<std::string> wanted(argv + std::min(argc, 3), argv + argc);
    // Names are checked before the folder is created, so a misspelt tour leaves nothing behind.
    for (const std::string& name : wanted)
        if (!Tours().contains(name)) throw std::invalid_argument("no tour is named " + name);

    std::filesystem::create_directories(argv[1]);
    // Each tour runs guarded, so one that throws doesn't stop the rest but still makes the exit
    // code 1.
    for (const auto& [name, walk] : Tours())
        if (wanted.empty() || wanted.contains(name)) Guarded(name, std::bind_front(walk, photographer));
    return CaughtExceptionCount() == 0 ? 0 : 1;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return 1;
}
