/*
 * Builds random strings and codes from short-lived Generators seeded from the clock.
 * GetRandomString and GetRandomCode pick from given characters or pieces, while the two check code
 * methods share checkCodeSeed, which mixes in rep, a counter that moves on with each call.
 */
#include "foundation/RandomUtils.h"

#include "foundation/DateTime.h"

const std::string RandomUtils::RandomString = "0123456789ABCDEFGHIJKMLNOPQRSTUVWXYZ";
int RandomUtils::rep = 0;

int RandomUtils::Generator::Next(int minValue, int maxValue) {
    // maxValue is exclusive, so Next(0, 3) gives 0, 1 or 2. An empty or reversed range must stop
    // here, as the distribution requires its lower bound not to exceed the upper.
    if (maxValue <= minValue) return minValue;
    std::uniform_int_distribution<long long> d(minValue, static_cast<long long>(maxValue) - 1);
    return static_cast<int>(d(engine_));
}

int RandomUtils::Generator::Next() {
    // Never negative, so callers can take a remainder as a digit or letter offset.
    std::uniform_int_distribution<int> d(0, 2147483646);
    return d(engine_);
}

double RandomUtils::Generator::NextDouble() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

RandomUtils::Generator RandomUtils::Random() {
    return Generator(DateTime::Now().Second());
}

std::string RandomUtils::GetRandomString(int count) {
    Generator g = Random();
    std::string out;
    for (int i = 0; i < count; ++i)
        out += RandomString[static_cast<std::size_t>(g.Next(0, static_cast<int>(RandomString.size())))];
    return out;
}

std::string RandomUtils::GetRandomCode(std::string_view allChar, int CodeCount) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t comma = allChar.find(',', start);
        // The pieces are views into allChar. Empty ones are kept: "a,,b" gives three, and an empty
        // text gives one.
        pieces.push_back(
            allChar.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    const int n = static_cast<int>(pieces.size());
    std::string out;
    // Matches no index, so the first draw is free.
    int previous = -1;
    for (int i = 0; i < CodeCount; ++i) {
        int drawn = 0;
        // With a single piece the redraw below would never end. Neighbours differ by index, so
        // equal pieces in the list can still follow each other.
        if (n > 1) {
            const auto t = static_cast<std::uint32_t>(static_cast<std::uint64_t>(DateTime::Now().ticks));
            // Multiplied unsigned, so an overflow wraps instead of being undefined.
            const auto seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(i) *
                                                        static_cast<std::uint32_t>(previous) * t);
            Generator g = i == 0 ? Random() : Generator(seed);
            drawn = g.Next(0, n);
            while (drawn == previous) drawn = g.Next(0, n);
        }
        out += pieces[static_cast<std::size_t>(drawn)];
        previous = drawn;
    }
    return out;
}

std::int32_t RandomUtils::checkCodeSeed() {
    const auto t = static_cast<std::uint64_t>(DateTime::Now().ticks + rep);
    rep = static_cast<int>(static_cast<unsigned>(rep) + 1u);
    // Keeps the shift within 0 to 63 even after rep has wrapped to negative: -1 gives 63.
    const int k = ((rep % 64) + 64) % 64;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(t & 0xFFFFFFFFu) |
                                     static_cast<std::uint32_t>(t >> k));
}

std::string RandomUtils::GenerateCheckCodeNum(int codeCount) {
    Generator g(checkCodeSeed());
    std::string out;
    for (int i = 0; i < codeCount; ++i) out += static_cast<char>('0' + g.Next() % 10);
    return out;
}

std::string RandomUtils::GetCheckCode(int codeCount) {
    Generator g(checkCodeSeed());
    std::string out;
    for (int i = 0; i < codeCount; ++i) {
        const int d = g.Next();
        // An odd draw gives a letter and an even one a digit: 27 becomes B, 14 becomes 4.
        out += d % 2 == 1 ? static_cast<char>('A' + d % 26) : static_cast<char>('0' + d % 10);
    }
    return out;
}
