// Regular expressions over UTF-8 text with bounded work: a pattern that would backtrack for
// ever on hostile input gives up instead, and nothing recurses on the stack.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Foundation {

class Regex {
public:
    enum Flags : unsigned { None = 0, IgnoreCase = 1 };
    // An invalid pattern gives a regex that matches nothing; error() tells why.
    explicit Regex(std::string_view pattern, unsigned flags = None);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    bool valid() const { return code_ != nullptr; }
    const std::string& error() const { return error_; }

    // Whether it matches anywhere; none when the work limit was reached.
    std::optional<bool> search(std::string_view text) const;
    // Every match replaced by `with`; none when the work limit was reached.
    std::optional<std::string> replaceAll(std::string_view text, std::string_view with) const;
    // The text split at each match, with the text of each capture group of the match between
    // the pieces; none when the work limit was reached.
    std::optional<std::vector<std::string>> split(std::string_view text) const;

private:
    void* code_ = nullptr;
    std::string error_;
};

}  // namespace Foundation
