#pragma once

#include <string>
#include <typeinfo>

/// The type's name as written in the code, for messages.
std::string TypeName(const std::type_info& type);
