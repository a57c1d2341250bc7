/*
 * Wraps a parsed JSON document so that each value carries its place and a failed check can name
 * it. Open makes the root; [] and Items hand out children that share the document. The typed
 * getters check the kind of a value before they convert it.
 */
#include "balance/field.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>

Field Field::Open(const std::filesystem::path& file) {
    const Place place{file.filename().string()};
    std::ifstream stream{file};
    if (!stream) place.Fail(fmt::format("cannot be read from {}", file.parent_path().string()));
    try {
        return {std::make_shared<const nlohmann::json>(nlohmann::json::parse(stream)), place};
    } catch (const std::exception& error) {
        place.Fail(fmt::format("is not valid JSON: {}", error.what()));
    }
}

bool Field::Has(std::string_view member) const { return _value->contains(member); }

Field Field::operator[](std::string_view member) const {
    _place.Require(_value->is_object(), "must be an object");
    _place[member].Require(Has(member), "is missing");
    // Points at the child but shares ownership of the whole document, so a Field may outlive its
    // parent.
    return {{_value, &_value->at(member)}, _place[member]};
}

std::vector<Field> Field::Items() const {
    _place.Require(_value->is_array(), "must be a list");
    std::vector<Field> items;
    // The size before the insertion is the item's index, starting at 0.
    for (const auto& item : *_value) items.push_back({{_value, &item}, _place[items.size()]});
    return items;
}

float Field::Number() const {
    _place.Require(_value->is_number(), "must be a number");
    // Compared as a double, because the limit can no longer be tested once the value is narrowed.
    _place.Require(std::abs(_value->get<double>()) <= std::numeric_limits<float>::max(), "is too large");
    return _value->get<float>();
}

int Field::Integer() const {
    // 3.0 is refused, since the parser keeps it as a floating-point number.
    _place.Require(_value->is_number_integer(), "must be a whole number");
    _place.Require(std::abs(_value->get<double>()) <= std::numeric_limits<int>::max(), "is too large");
    return _value->get<int>();
}

bool Field::Flag() const {
    _place.Require(_value->is_boolean(), "must be true or false");
    return _value->get<bool>();
}

std::string Field::String() const {
    _place.Require(_value->is_string(), "must be a text");
    return _value->get<std::string>();
}

std::vector<Field> Field::TwoItems() const {
    auto items = Items();
    _place.Require(items.size() == 2, "must hold two numbers");
    return items;
}

Vec2 Field::Pair() const {
    const auto items = TwoItems();
    return {items[0].Number(), items[1].Number()};
}

Vec2i Field::IntegerPair() const {
    const auto items = TwoItems();
    return {items[0].Integer(), items[1].Integer()};
}
