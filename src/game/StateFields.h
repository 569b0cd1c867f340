#pragma once
// What a screen or level tells about its own data: named values, each already written
// as it reads in a line of JSON, in the order they were told. A name told again
// keeps its place and takes the new value.

#include <string>
#include <vector>

class StateFields {
public:
    struct Field {
        std::string name;
        std::string json;
    };

    void add(const std::string& name, bool value);
    void add(const std::string& name, int value);
    void add(const std::string& name, double value);
    void add(const std::string& name, const std::string& value);
    void add(const std::string& name, const char* value) { add(name, std::string(value)); }

    const std::vector<Field>& fields() const { return list; }
    // The value told for a name, as JSON; nullptr when nobody told it.
    const std::string* find(const std::string& name) const;

    // Numbers with six significant digits, as every line of the replay runner writes them.
    static std::string number(double value);
    static const char* boolean(bool value) { return value ? "true" : "false"; }
    // A string in JSON's quotes, with what must be escaped escaped.
    static std::string text(const std::string& value);

private:
    void set(const std::string& name, std::string json);

    std::vector<Field> list;
};
