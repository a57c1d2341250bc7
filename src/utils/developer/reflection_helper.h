#pragma once

#include "platform/base/ref.h"

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

/// Developers' access to private members by name. A class opts in from one of its own functions:
///
///     ReflectionHelper::Exposed<Cat>{}.Field("_lives", &Cat::_lives).Method("Purr", &Cat::Purr);
///
/// `isInstance` chooses between instance and static members. An instance, an argument or a result of
/// the wrong type throws `std::invalid_argument`.
namespace Utils::ReflectionHelper {

namespace Detail {

enum class Kind { Method, Field, Property };

struct Key {
    std::type_index type;
    Kind kind;
    std::string name;
    bool isInstance;

    auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr): the compiler's own "== 0"
};

using Access = std::function<std::any(Tracked* instance, const std::any& argument)>;

void Register(Key key, Access access);
/// Empty when there is no such member.
std::any Read(Key key, Tracked* instance);

template <class T> T As(const std::any& value) {
    const T* held = std::any_cast<T>(&value);
    if (held == nullptr) throw std::invalid_argument("The value is missing or of another type");
    return *held;
}

template <class T> T ReadAs(Kind kind, Tracked* instance, std::string name, bool isInstance) {
    const std::any value =
        Read({typeid(std::remove_pointer_t<T>), kind, std::move(name), isInstance}, instance);
    return value.has_value() ? As<T>(value) : T{};
}

}  // namespace Detail

/// Registers members of `Class`, which must be `Tracked` unless they are static.
template <class Class> class Exposed {
public:
    /// A method takes one argument or none.
    template <class Result, class... Args>
    Exposed& Method(std::string name, Result (Class::*method)(Args...)) {
        return AddMethod<Args...>(std::move(name), method);
    }
    template <class Result, class... Args>
    Exposed& Method(std::string name, Result (Class::*method)(Args...) const) {
        return AddMethod<Args...>(std::move(name), method);
    }
    template <class Result, class... Args> Exposed& Method(std::string name, Result (*method)(Args...)) {
        return AddMethod<Args...>(std::move(name), method);
    }

    template <class Pointer> Exposed& Field(std::string name, Pointer field) {
        return Add<Pointer>(Detail::Kind::Field, std::move(name),
                            [field](Tracked* instance, const std::any&) {
                                if constexpr (std::is_member_pointer_v<Pointer>)
                                    return std::any{Use(field, instance)};
                                else
                                    return std::any{*field};
                            });
    }

    template <class Pointer> Exposed& Property(std::string name, Pointer getter) {
        return Add<Pointer>(
            Detail::Kind::Property, std::move(name),
            [getter](Tracked* instance, const std::any&) { return std::any{Use(getter, instance)}; });
    }

private:
    template <class Pointer, class... Args> static auto Use(Pointer member, Tracked* instance, Args... args) {
        if constexpr (std::is_member_pointer_v<Pointer>) {
            auto* object = dynamic_cast<Class*>(instance);
            if (object == nullptr) throw std::invalid_argument("The instance does not have this member");
            return std::invoke(member, object, std::move(args)...);
        } else {
            return member(std::move(args)...);
        }
    }

    template <class... Args, class Pointer> Exposed& AddMethod(std::string name, Pointer method) {
        static_assert(sizeof...(Args) <= 1);
        return Add<Pointer>(Detail::Kind::Method, std::move(name),
                            [method](Tracked* instance, const std::any& value) {
                                if (sizeof...(Args) == 0 && value.has_value())
                                    throw std::invalid_argument("The method takes no value");
                                Use(method, instance, Detail::As<std::decay_t<Args>>(value)...);
                                return std::any{};
                            });
    }

    template <class Pointer> Exposed& Add(Detail::Kind kind, std::string name, Detail::Access access) {
        Detail::Register({typeid(Class), kind, std::move(name), std::is_member_pointer_v<Pointer>},
                         std::move(access));
        return *this;
    }
};

/// Logs whether `type` has the method, and calls it if so. An empty `value` is no argument.
void CallByReflection(std::type_index type, Tracked* instance, std::string key, const std::any& value,
                      bool isInstance);

/// These two look on the class that `T` is or points to, and then on the instance's own class. They give
/// the default of `T` when neither has the member.
template <class T> T GetFieldByReflection(Tracked* instance, std::string key, bool isInstance) {
    return Detail::ReadAs<T>(Detail::Kind::Field, instance, std::move(key), isInstance);
}

template <class T> T GetPropertyByReflection(Tracked* instance, std::string key, bool isInstance) {
    return Detail::ReadAs<T>(Detail::Kind::Property, instance, std::move(key), isInstance);
}

}  // namespace Utils::ReflectionHelper
