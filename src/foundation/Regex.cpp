/*
 * Wraps PCRE2 to search, replace and split UTF-8 text with a ceiling on the work of a match call.
 * The constructor compiles the pattern into code_, or leaves it null and keeps the message in
 * error_; the matching methods test code_ first. replaceAll and split build their output from the
 * positions eachMatch hands to a callback, while search makes a single call. Each operation has
 * its own Matcher for buffers and limits.
 */
#include "foundation/Regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

namespace Foundation {
namespace {

// These bound one pcre2_match call, not a whole walk over a text. The heap limit counts KiB, so 64
// * 1024 is 64 MiB.
constexpr std::uint32_t kMatchLimit = 1'000'000;
constexpr std::uint32_t kDepthLimit = 10'000;
constexpr std::uint32_t kHeapLimitKiB = 64 * 1024;

pcre2_code* code(void* c) {
    return static_cast<pcre2_code*>(c);
}

// Owns the PCRE2 blocks of one operation; a copy would free them twice, so copying is deleted. The
// match data is sized from the pattern, which leaves room for every capture group.
struct Matcher {
    explicit Matcher(const pcre2_code* c)
        : data(pcre2_match_data_create_from_pattern(c, nullptr)),
          context(pcre2_match_context_create(nullptr)) {
        pcre2_set_match_limit(context, kMatchLimit);
        pcre2_set_depth_limit(context, kDepthLimit);
        pcre2_set_heap_limit(context, kHeapLimitKiB);
    }
    ~Matcher() {
        pcre2_match_data_free(data);
        pcre2_match_context_free(context);
    }
    Matcher(const Matcher&) = delete;
    Matcher& operator=(const Matcher&) = delete;
    pcre2_match_data* data;
    pcre2_match_context* context;
};

// Walks the matches of `c` in `text`, calling `f(start, end, ovector, count)`; false when the
// work limit was reached or the text is no valid UTF-8.
template <class F>
bool eachMatch(const pcre2_code* c, std::string_view text, F&& f) {
    Matcher m(c);
    const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.data());
    PCRE2_SIZE offset = 0;
    std::uint32_t options = 0;
    while (offset <= text.size()) {
        const int rc = pcre2_match(c, subject, text.size(), offset, options, m.data, m.context);
        if (rc == PCRE2_ERROR_NOMATCH) {
            if (options == 0) return true;
            // An empty match sat here: step one character on and try again.
            options = 0;
            if (offset >= text.size()) return true;
            ++offset;
            // Skips continuation bytes (10xxxxxx), because PCRE2 in UTF mode refuses a start
            // offset inside a character.
            while (offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80)
                ++offset;
            continue;
        }
        if (rc < 0) return false;
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(m.data);
        f(ov[0], ov[1], ov, rc);
        offset = ov[1];
        // After an empty match the next try stays at this offset but must find something non-empty
        // right here, or the same spot would be reported for ever. With x* on "axb" the walk
        // yields (0,0), (1,2), (2,2) and (3,3).
        options = ov[0] == ov[1] ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0;
    }
    return true;
}

}  // namespace

Regex::Regex(std::string_view pattern, unsigned flags) {
    std::uint32_t options = PCRE2_UTF | PCRE2_UCP;
    if (flags & IgnoreCase) options |= PCRE2_CASELESS;
    int err = 0;
    PCRE2_SIZE at = 0;
    pcre2_code* c = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options, &err,
                                  &at, nullptr);
    if (!c) {
        PCRE2_UCHAR buffer[256];
        pcre2_get_error_message(err, buffer, sizeof buffer);
        error_ = reinterpret_cast<const char*>(buffer);
        return;
    }
    code_ = c;
}

Regex::~Regex() {
    pcre2_code_free(code(code_));
}

Regex::Regex(Regex&& o) noexcept : code_(o.code_), error_(std::move(o.error_)) {
    // Leaves the source without a pattern, so its destructor frees nothing; pcre2_code_free
    // accepts null.
    o.code_ = nullptr;
}

Regex& Regex::operator=(Regex&& o) noexcept {
    if (this != &o) {
        pcre2_code_free(code(code_));
        code_ = o.code_;
        error_ = std::move(o.error_);
        o.code_ = nullptr;
    }
    return *this;
}

std::optional<bool> Regex::search(std::string_view text) const {
    if (!code_) return false;
    Matcher m(code(code_));
    const int rc = pcre2_match(code(code_), reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0,
                               m.data, m.context);
    if (rc == PCRE2_ERROR_NOMATCH) return false;
    if (rc < 0) return std::nullopt;
    return true;
}

std::optional<std::string> Regex::replaceAll(std::string_view text, std::string_view with) const {
    if (!code_) return std::string(text);
    std::string out;
    std::size_t last = 0;
    // Copies the gap before each match, then `with` as it stands: a $1 in it is not expanded.
    const bool ok = eachMatch(code(code_), text, [&](std::size_t s, std::size_t e, const PCRE2_SIZE*, int) {
        out.append(text.substr(last, s - last));
        out.append(with);
        last = e;
    });
    if (!ok) return std::nullopt;
    out.append(text.substr(last));
    return out;
}

std::optional<std::vector<std::string>> Regex::split(std::string_view text) const {
    std::vector<std::string> out;
    if (!code_) {
        out.emplace_back(text);
        return out;
    }
    std::size_t last = 0;
    const bool ok =
        eachMatch(code(code_), text, [&](std::size_t s, std::size_t e, const PCRE2_SIZE* ov, int count) {
            out.emplace_back(text.substr(last, s - last));
            // count is one more than the highest group that took part; a lower group may still be
            // unset. Splitting "a,b" by (,) gives "a", ",", "b".
            for (int g = 1; g < count; ++g)
                if (ov[2 * g] != PCRE2_UNSET)
                    out.emplace_back(text.substr(ov[2 * g], ov[2 * g + 1] - ov[2 * g]));
            last = e;
        });
    if (!ok) return std::nullopt;
    out.emplace_back(text.substr(last));
    return out;
}

}  // namespace Foundation
