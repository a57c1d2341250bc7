#pragma once

#include <array>
#include <cstddef>
#include <mutex>

/// Memory for the small objects that every frame walks: scene objects, their behaviours and the like.
/// A crowd of them runs to megabytes, and on the usual small pages each visit to one costs an address
/// translation of its own. These come out of blocks that the kernel is asked to back with large pages.
namespace LargePages {

/// Hands out pieces in steps of 64 bytes, aligned to 64. A freed piece waits for the next request of its
/// size; the blocks stay with the program until it ends.
class Pool {
public:
    static constexpr std::size_t Grain = 64;
    /// Larger pieces come from the ordinary heap.
    static constexpr std::size_t Largest = 4096;
    static constexpr std::size_t BlockSize = std::size_t{2} << 20U;

    Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool() = default;

    void* Allocate(std::size_t size);
    /// `size` is what was asked for when the piece was allocated.
    void Free(void* piece, std::size_t size) noexcept;

private:
    struct FreePiece {
        FreePiece* next;
    };

    static std::size_t ClassOf(std::size_t size) { return (size - 1) / Grain; }
    void StartBlock();

    std::mutex _mutex;
    std::array<FreePiece*, Largest / Grain> _free{};
    std::byte* _next = nullptr;
    std::size_t _left = 0;
};

void* Allocate(std::size_t size);
void Free(void* piece, std::size_t size) noexcept;

/// For the nodes of a container that a frame walks.
template <class T> struct Allocator {
    using value_type = T;

    Allocator() = default;
    // Implicit, as the standard containers rebind it by copying.
    template <class U> Allocator(const Allocator<U>& /*other*/) {}  // NOLINT(google-explicit-constructor)

    T* allocate(std::size_t count) { return static_cast<T*>(Allocate(count * sizeof(T))); }
    void deallocate(T* piece, std::size_t count) noexcept { Free(piece, count * sizeof(T)); }

    template <class U> bool operator==(const Allocator<U>& /*other*/) const { return true; }
};

}  // namespace LargePages
