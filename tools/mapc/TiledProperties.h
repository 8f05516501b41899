#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Custom properties of a Tiled map, tile or object, read with their types
// checked. Every error names the context given (file and object).
class TiledProperties {
public:
    TiledProperties() = default;
    TiledProperties(const nlohmann::json& list, std::string context);

    bool has(const std::string& name) const;
    // Required properties: a missing one or one of another type is an error.
    int integer(const std::string& name) const;
    std::string text(const std::string& name) const;
    // Optional bool: false when absent.
    bool flag(const std::string& name) const;
    // Optional int: fallback when absent.
    int integerOr(const std::string& name, int fallback) const;
    const std::string& context() const { return context_; }

private:
    struct Property {
        std::string name;
        std::string type;
        nlohmann::json value;
    };
    const Property* find(const std::string& name) const;
    const Property& require(const std::string& name, const char* type) const;

    std::vector<Property> properties_;
    std::string context_;
};

// "1, 2,20" -> {1, 2, 20}; anything but whole numbers is an error.
std::vector<int> parseIdList(const std::string& text, const std::string& what);
