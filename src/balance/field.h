#pragma once

#include "balance/place.h"
#include "platform/base/geometry.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

/// A value in a balance file. Asking it for what it is not throws a `BalanceError` that names it.
///
///     const Field file = Field::Open(directory / "cats.json");
///     const auto damage = file.Items()[0]["Damage"].List(&Field::Number);
class Field {
public:
    static Field Open(const std::filesystem::path& file);

    const Place& Where() const { return _place; }

    bool Has(std::string_view member) const;
    Field operator[](std::string_view member) const;
    std::vector<Field> Items() const;

    template <class Read> auto List(Read read) const {
        std::vector<std::invoke_result_t<Read, const Field&>> list;
        for (const Field& item : Items()) list.push_back(std::invoke(read, item));
        return list;
    }

    /// Always finite.
    float Number() const;
    int Integer() const;
    bool Flag() const;
    std::string String() const;
    /// Written `[min, max]`.
    Vec2 Pair() const;
    Vec2i IntegerPair() const;

    /// Written as the member's name.
    template <NamedEnum Enum> Enum Member() const {
        const auto member = MemberNamed<Enum>(String());
        if (!member) _place.Fail(fmt::format("names nothing known: \"{}\"", String()));
        return *member;
    }

private:
    Field(std::shared_ptr<const nlohmann::json> value, Place place)
        : _value(std::move(value)), _place(std::move(place)) {}

    std::vector<Field> TwoItems() const;

    /// Keeps the whole document alive.
    std::shared_ptr<const nlohmann::json> _value;
    Place _place;
};
