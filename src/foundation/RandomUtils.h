// Random numbers, texts, check codes and shuffles from generators seeded by the clock.
//
// Generators come from the seed alone, so two made with one seed draw the same sequence.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class RandomUtils {
public:
    class Generator {
    public:
        explicit Generator(std::int32_t seed) : engine_(static_cast<std::uint32_t>(seed)) {}
        // [min, max); min when the range is empty or reversed.
        int Next(int minValue, int maxValue);
        // [0, max); 0 when max is 0 or less.
        int Next(int maxValue) { return Next(0, maxValue); }
        // [0, 2^31 - 2].
        int Next();
        // [0, 1).
        double NextDouble();

    private:
        std::mt19937 engine_;
    };

    static const std::string RandomString;
    static int rep;

    // A new generator seeded with the current second (0 to 59) of the local clock.
    static Generator Random();
    static int GetRandom(int minimum, int maximal) { return Random().Next(minimum, maximal); }
    static int GetRandomInt() { return Random().Next(); }
    static int GetRandomInt(int maxNum) { return Random().Next(maxNum); }
    static int GetRandomInt(int minNum, int maxNum) { return Random().Next(minNum, maxNum); }
    static double GetRandomDouble() { return Random().NextDouble(); }
    static double GetRandomDouble(double maxNum) { return Random().NextDouble() * maxNum; }
    static double GetRandomDouble(double minNum, double maxNum) {
        return (maxNum - minNum) * Random().NextDouble() + minNum;
    }
    static std::string GetRandomString(int count);
    // Pieces of the comma-separated list, no piece twice in a row; a one-piece list gives that
    // piece repeated.
    static std::string GetRandomCode(std::string_view allChar, int CodeCount);
    static std::string GenerateCheckCodeNum(int codeCount);
    static std::string GetCheckCode(int codeCount);
    template <class T>
    static void GetRandomArray(std::vector<T>& arr) {
        const int n = static_cast<int>(arr.size());
        Generator g = Random();
        for (int i = 0; i < n; ++i) {
            const int a = g.Next(0, n);
            const int b = g.Next(0, n);
            std::swap(arr[static_cast<std::size_t>(a)], arr[static_cast<std::size_t>(b)]);
        }
    }

private:
    static std::int32_t checkCodeSeed();
};
