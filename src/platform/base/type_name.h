#pragma once

#include <string>
#include <typeinfo>

/// The type's name as written in the code, for messages.
std::string TypeName(const std::type_info& type);

/// The same for any name that the compiler has encoded. One that it has not comes back as it is.
std::string Demangled(const char* symbol);
