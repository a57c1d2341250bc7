#pragma once

#include "platform/base/color.h"
#include "platform/base/geometry.h"

#include <array>
#include <cstdint>
#include <vector>

/// One frame as triangles, ready for a renderer.
struct DrawList {
    struct Vertex {
        /// Pixels from the top left.
        Vec2 position;
        /// Premultiplied. Without alpha it adds light.
        std::array<std::uint8_t, 4> color;
        Vec2 texture;
    };

    enum class Mode {
        Blend,
        Opaque,
        /// Onto a clear sheet, which is laid over the picture before the next call of the first two kinds.
        OntoSheet,
        EraseFromSheet,
    };

    /// A run of triangles that share an atlas page and a mode.
    struct Call {
        int page;
        Mode mode;
        std::size_t firstVertex;
        std::size_t firstIndex;
        std::size_t vertexCount = 0;
        std::size_t indexCount = 0;
    };

    Color background;
    std::vector<Vertex> vertices;
    /// Counted from their call's first vertex.
    std::vector<int> indices;
    std::vector<Call> calls;

    void Clear() {
        vertices.clear();
        indices.clear();
        calls.clear();
    }
};
