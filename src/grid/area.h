#pragma once

#include "platform/base/geometry.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

/// The side of a cell in the grid screen's units.
inline constexpr float CellSize = 200;
/// No grid is larger than this many cells a side.
inline constexpr int MatrixSize = 10;

/// A shape: the non-negative offsets of its cells from its anchor cell. y counts upwards.
using AreaView = std::span<const Vec2i>;

/// The cells that `area` covers with its anchor on `start`.
std::vector<Vec2i> CellsOf(AreaView area, Vec2i start);
/// Columns and rows, each at least 1.
Vec2i ExtentOf(AreaView area);

inline bool IsInMatrix(Vec2i cell) {
    return cell.x >= 0 && cell.y >= 0 && cell.x < MatrixSize && cell.y < MatrixSize;
}

/// Every cell of the matrix, row by row from the bottom.
std::span<const Vec2i> AllCells();

/// One `T` for every cell. A cell outside the matrix throws.
template <class T> class CellMatrix {
public:
    T& operator[](Vec2i cell) { return _columns.at(Index(cell.x)).at(Index(cell.y)); }
    const T& operator[](Vec2i cell) const { return _columns.at(Index(cell.x)).at(Index(cell.y)); }

private:
    static std::size_t Index(int coordinate) { return static_cast<std::size_t>(coordinate); }

    std::array<std::array<T, MatrixSize>, MatrixSize> _columns{};
};
