/*
 * Holds the custom properties of one map, tile or object and hands them out by name and type. The
 * constructor checks only the shape of the list; the typed readers go through find() and require()
 * and check the value when it is asked for. So a wrong value in a property that is never read
 * raises no error. parseIdList() stands apart and splits a text into numbers.
 */
#include "tools/mapc/TiledProperties.h"

#include <cctype>
#include <climits>
#include <cstdlib>

#include "tools/mapc/MapcError.h"

TiledProperties::TiledProperties(const nlohmann::json& list, std::string context)
    : context_(std::move(context)) {
    // Callers pass null when the JSON has no "properties" key, which means an empty list.
    if (list.is_null()) return;
    if (!list.is_array()) throw MapcError(context_ + ": \"properties\" is not a list");
    for (const auto& entry : list) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
            throw MapcError(context_ + ": a property without a name");
        // Tiled leaves the type out for string properties.
        std::string type = entry.value("type", std::string("string"));
        // A missing value is stored as null, which the typed readers refuse.
        properties_.push_back({entry["name"].get<std::string>(), type, entry.value("value", nlohmann::json())});
    }
}

// The first of several properties with the same name wins. The pointer is into properties_, so it
// must not outlive this object.
const TiledProperties::Property* TiledProperties::find(const std::string& name) const {
    for (const Property& p : properties_)
        if (p.name == name) return &p;
    return nullptr;
}

bool TiledProperties::has(const std::string& name) const { return find(name) != nullptr; }

const TiledProperties::Property& TiledProperties::require(const std::string& name, const char* type) const {
    const Property* p = find(name);
    if (!p) throw MapcError(context_ + ": missing property \"" + name + "\" (" + type + ")");
    // The type must match exactly: a property Tiled marks as "file" is not accepted where "string"
    // is asked for.
    if (p->type != type)
        throw MapcError(context_ + ": property \"" + name + "\" must be of type " + type +
                        ", not " + p->type);
    return *p;
}

int TiledProperties::integer(const std::string& name) const {
    const Property& p = require(name, "int");
    if (!p.value.is_number_integer())
        throw MapcError(context_ + ": property \"" + name + "\" has no whole-number value");
    // Read wider than int so that 3000000000 is reported as out of range instead of being cut.
    long long value = p.value.get<long long>();
    if (value < INT_MIN || value > INT_MAX)
        throw MapcError(context_ + ": property \"" + name + "\" is out of range");
    return static_cast<int>(value);
}

int TiledProperties::integerOr(const std::string& name, int fallback) const {
    // The fallback covers only an absent property; one of the wrong type is still an error.
    return has(name) ? integer(name) : fallback;
}

std::string TiledProperties::text(const std::string& name) const {
    const Property& p = require(name, "string");
    if (!p.value.is_string())
        throw MapcError(context_ + ": property \"" + name + "\" has no text value");
    return p.value.get<std::string>();
}

bool TiledProperties::flag(const std::string& name) const {
    if (!has(name)) return false;
    const Property& p = require(name, "bool");
    if (!p.value.is_boolean())
        throw MapcError(context_ + ": property \"" + name + "\" has no true/false value");
    return p.value.get<bool>();
}

std::vector<int> parseIdList(const std::string& text, const std::string& what) {
    std::vector<int> ids;
    std::size_t at = 0;
    // The <= lets an empty last item be seen, so "1,2," and an empty text are errors. For "1,
    // 2,20" at takes the values 0, 2 and 5, then 8, which ends the loop.
    while (at <= text.size()) {
        std::size_t comma = text.find(',', at);
        if (comma == std::string::npos) comma = text.size();
        std::string item = text.substr(at, comma - at);
        std::size_t first = item.find_first_not_of(" \t");
        std::size_t last = item.find_last_not_of(" \t");
        item = first == std::string::npos ? "" : item.substr(first, last - first + 1);
        // At most nine digits, so atoi cannot overflow: 999999999 still fits an int. A sign is not
        // a digit, so "-1" is refused.
        bool digits = !item.empty() && item.size() <= 9;
        for (char c : item) digits = digits && std::isdigit(static_cast<unsigned char>(c));
        if (!digits) throw MapcError(what + " \"" + text + "\" is not a comma-separated list of numbers");
        ids.push_back(std::atoi(item.c_str()));
        at = comma + 1;
    }
    return ids;
}
