/*
 * Each add overload turns its value into JSON text and hands it to set. set overwrites a name
 * already in the list where it stands, or appends a new one, so order is that of first mention.
 * find scans the same list from the front.
 */
#include "StateFields.h"

#include <cstdio>
#include <utility>

void StateFields::add(const std::string& name, bool value) { set(name, boolean(value)); }

void StateFields::add(const std::string& name, int value) { set(name, std::to_string(value)); }

void StateFields::add(const std::string& name, double value) { set(name, number(value)); }

void StateFields::add(const std::string& name, const std::string& value) { set(name, text(value)); }

std::string StateFields::text(const std::string& value)
{
    std::string out = "\"";
    for (unsigned char c : value) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

const std::string* StateFields::find(const std::string& name) const
{
    for (const Field& field : list) {
        if (field.name == name) return &field.json;
    }
    return nullptr;
}

std::string StateFields::number(double value)
{
    char text[32];
    // Example: 3.14159265 prints as 3.14159, and 1234567 as 1.23457e+06.
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

void StateFields::set(const std::string& name, std::string json)
{
    for (Field& field : list) {
        if (field.name == name) {
            field.json = std::move(json);
            return;
        }
    }
    list.push_back({name, std::move(json)});
}
