#include "platform/base/large_pages.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>
#include <utility>

namespace LargePages {

void* Pool::Allocate(std::size_t size) {
    if (size == 0) size = 1;
    if (size > Largest) return ::operator new (size, std::align_val_t{Grain});
    const std::lock_guard lock{_mutex};
    FreePiece*& waiting = _free[ClassOf(size)];
    if (waiting) return std::exchange(waiting, waiting->next);
    const std::size_t bytes = (ClassOf(size) + 1) * Grain;
    if (_left < bytes) StartBlock();
    _left -= bytes;
    return std::exchange(_next, _next + bytes);
}

void Pool::Free(void* piece, std::size_t size) noexcept {
    if (!piece) return;
    if (size == 0) size = 1;
    if (size > Largest) return ::operator delete (piece, std::align_val_t{Grain});
    const std::lock_guard lock{_mutex};
    FreePiece*& waiting = _free[ClassOf(size)];
    waiting = new (piece) FreePiece{waiting};
}

/// The rest of the current block, less than the piece that did not fit, is given up.
void Pool::StartBlock() {
    // Twice the size, so that a whole aligned block lies within it wherever the kernel puts it.
    void* mapping = mmap(nullptr, 2 * BlockSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) throw std::bad_alloc{};
    const auto start = reinterpret_cast<std::uintptr_t>(mapping);
    const std::uintptr_t block = (start + BlockSize - 1) & ~(BlockSize - 1);
    if (block > start) munmap(mapping, block - start);
    munmap(reinterpret_cast<void*>(block + BlockSize), start + BlockSize - block);
    // Refused, it costs only speed.
    madvise(reinterpret_cast<void*>(block), BlockSize, MADV_HUGEPAGE);
    _next = reinterpret_cast<std::byte*>(block);
    _left = BlockSize;
}

namespace {

// Under the address sanitizer the ordinary heap keeps its checks of every piece, leaks included.
#ifdef __SANITIZE_ADDRESS__
constexpr bool Pooled = false;
#else
constexpr bool Pooled = true;
#endif

/// Never destroyed: objects may still be freed while the program's statics end.
Pool& Shared() {
    static Pool* const pool = new Pool;
    return *pool;
}

}  // namespace

void* Allocate(std::size_t size) {
    if constexpr (!Pooled) return ::operator new (size, std::align_val_t{Pool::Grain});
    return Shared().Allocate(size);
}

void Free(void* piece, std::size_t size) noexcept {
    if constexpr (!Pooled) return ::operator delete (piece, std::align_val_t{Pool::Grain});
    Shared().Free(piece, size);
}

}  // namespace LargePages
