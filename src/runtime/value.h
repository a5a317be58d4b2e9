#pragma once
// A field that holds either a number or a text, such as the screen state
// (`global.Menu` is 0, 1, 3, 4, 5 or "Intro", "Parent", "Game").
#include <string>
#include <string_view>
#include <variant>

namespace rt {

class Value {
public:
    Value(double n = 0) : v_(n) {}
    Value(int n) : v_(static_cast<double>(n)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}

    // True while the value is a number.
    bool is_number() const { return std::holds_alternative<double>(v_); }
    // True while the value is a text.
    bool is_text() const { return !is_number(); }
    // The number (0 for a text).
    double number() const { return is_number() ? std::get<double>(v_) : 0.0; }
    // The text (empty for a number).
    const std::string& text() const;

    friend bool operator==(const Value& a, const Value& b) { return a.v_ == b.v_; }
    friend bool operator==(const Value& a, double n) { return a.is_number() && a.number() == n; }
    friend bool operator==(const Value& a, int n) { return a == static_cast<double>(n); }
    friend bool operator==(const Value& a, std::string_view s) { return a.is_text() && a.text() == s; }
    friend bool operator==(const Value& a, const char* s) { return a == std::string_view(s); }

private:
    std::variant<double, std::string> v_;
};

inline const std::string& Value::text() const {
    static const std::string empty;
    return is_text() ? std::get<std::string>(v_) : empty;
}

} // namespace rt
