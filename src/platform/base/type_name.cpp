/*
 * Demangles type names through the C++ ABI, whose malloc'd result must go to free.
 */
#include "platform/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string TypeName(const std::type_info& type) { return Demangled(type.name()); }

std::string Demangled(const char* symbol) {
    const std::unique_ptr<char, decltype(&std::free)> readable{
        abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), &std::free};
    // Null means demangling failed.
    return readable ? readable.get() : symbol;
}
