/*
 * Turns shapes given as offsets into matrix cells and sizes, and lists the whole matrix for scans.
 */
#include "grid/area.h"

std::vector<Vec2i> CellsOf(AreaView area, Vec2i start) {
    std::vector<Vec2i> cells;
    cells.reserve(area.size());
    for (const Vec2i& offset : area) cells.push_back(start + offset);
    return cells;
}

Vec2i ExtentOf(AreaView area) {
    Vec2i furthest{0};
    for (const Vec2i& offset : area) furthest = glm::max(furthest, offset);
    // Offsets count from 0, so {0, 0} and {1, 0} give {2, 1}.
    return furthest + 1;
}

std::span<const Vec2i> AllCells() {
    // Built on the first call and kept, so the returned span stays valid.
    static const std::vector<Vec2i> cells = [] {
        std::vector<Vec2i> all;
        for (int y = 0; y < MatrixSize; ++y)
            for (int x = 0; x < MatrixSize; ++x) all.emplace_back(x, y);
        return all;
    }();
    return cells;
}
