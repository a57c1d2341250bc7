/*
 * Collects the return addresses of the current thread's calls and describes each through the
 * dynamic linker.
 */
#include "platform/editor/call_stack.h"

#include "platform/base/type_name.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <array>
#include <span>

namespace {

std::string Describe(const void* address) {
    Dl_info found{};
    // Zero means that the address lies in no loaded object, so the bare address is all there is to
    // print.
    if (dladdr(address, &found) == 0) return fmt::format("at {}\n", address);
    return fmt::format("at {} ({}+{:#x})\n", found.dli_sname != nullptr ? Demangled(found.dli_sname) : "?",
                       found.dli_fname,
                       static_cast<const char*>(address) - static_cast<const char*>(found.dli_fbase));
}

}  // namespace

std::string CallStackText() {
    // Of a deeper stack, the outermost calls are left out.
    constexpr int DeepestCall = 64;
    std::array<void*, DeepestCall> addresses{};
    const auto count = static_cast<std::size_t>(backtrace(addresses.data(), DeepestCall));
    std::string text;
    for (const void* address : std::span{addresses}.first(count)) text += Describe(address);
    return text;
}
