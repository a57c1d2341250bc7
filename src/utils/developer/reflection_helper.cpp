/*
 * Keeps one registry from a member's key to a function that reads or calls it. Exposed fills it
 * through Register, and the lookups by name then go through Find, so a class must have registered
 * its members before they can be reached.
 */
#include "utils/developer/reflection_helper.h"

#include "platform/base/log.h"

#include <map>

namespace Utils::ReflectionHelper {
namespace {

std::map<Detail::Key, Detail::Access>& Registry() {
    // Being local, the map is built at its first use, so even a registration during static
    // initialisation finds it ready.
    static std::map<Detail::Key, Detail::Access> registry;
    return registry;
}

const Detail::Access* Find(const Detail::Key& key) {
    const auto found = Registry().find(key);
    return found != Registry().end() ? &found->second : nullptr;
}

const char* TextOf(bool value) { return value ? "True" : "False"; }

}  // namespace

// Registering the same key again replaces the earlier access.
void Detail::Register(Key key, Access access) { Registry()[std::move(key)] = std::move(access); }

std::any Detail::Read(Key key, Tracked* instance) {
    const Access* read = Find(key);
    // A member registered for a derived class is still found when the caller named its base.
    if (read == nullptr && instance != nullptr) {
        key.type = typeid(*instance);
        read = Find(key);
    }
    if (key.kind == Kind::Field) Log::Info("isNull {}", TextOf(read == nullptr));
    return read != nullptr ? (*read)(instance, {}) : std::any{};
}

void CallByReflection(std::type_index type, Tracked* instance, std::string key, const std::any& value,
                      bool isInstance) {
    // Unlike Read, this looks on the given type only.
    const Detail::Access* call = Find({type, Detail::Kind::Method, std::move(key), isInstance});
    Log::Info("Found: {}", TextOf(call != nullptr));
    if (call != nullptr) (*call)(instance, value);
}

}  // namespace Utils::ReflectionHelper
