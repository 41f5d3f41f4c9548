/*
 * Resamples a texture by copying its pixels into an array, letting several threads fill separate
 * rows of a second array, and building the result from that. Point and Bilinear both lead to
 * ThreadedScale, which computes the ratios, has Bands divide the rows and runs one band function
 * per range. The textures are touched only by the calling thread, before the workers start and
 * after they are joined.
 */
#include "framework/util/TextureScaleThread.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace Foundation {

using engine::Color;

namespace {

// One resample's inputs and output; bands read the source and write rows of their own.
struct Job {
    // Borrowed from ThreadedScale's locals, which stay alive because it joins every worker before
    // returning.
    const std::vector<Color>* texColors;
    std::vector<Color>* newColors;
    int w;   // source width
    int h;   // source height
    int w2;  // new width
    float ratioX;
    float ratioY;
};

void pointBand(const Job& j, const TextureScaleThread::ThreadData& band) {
    for (int y = band.start; y < band.end; ++y) {
        // The row is cut to a whole number before it is multiplied by the width, so the index
        // starts at the beginning of a source row.
        const int rowStart = static_cast<int>(float(y) * j.ratioY) * j.w;
        for (int x = 0; x < j.w2; ++x) {
            // The limit keeps a rounded-up product from reading past the last pixel.
            const int i = std::min(static_cast<int>(float(rowStart) + float(x) * j.ratioX),
                                   static_cast<int>(j.texColors->size()) - 1);
            (*j.newColors)[static_cast<std::size_t>(y) * j.w2 + x] =
                (*j.texColors)[static_cast<std::size_t>(i)] * band.color;
        }
    }
}

void bilinearBand(const Job& j, const TextureScaleThread::ThreadData& band) {
    const auto& src = *j.texColors;
    // Neighbours beyond the last row or column are the edge's own pixels.
    auto at = [&](int row, int col) {
        // Needed for a source one pixel wide or high, where the ratio is 0 and the neighbour would
        // be at index 1.
        return src[static_cast<std::size_t>(std::min(row, j.h - 1)) * j.w + std::min(col, j.w - 1)];
    };
    for (int y = band.start; y < band.end; ++y) {
        // The whole part picks the upper source row and the fraction weighs the row after it: 2.25
        // takes rows 2 and 3, with a quarter of row 3.
        const int yFloor = static_cast<int>(std::floor(float(y) * j.ratioY));
        const float yLerp = float(y) * j.ratioY - float(yFloor);
        for (int x = 0; x < j.w2; ++x) {
            const int xFloor = static_cast<int>(std::floor(float(x) * j.ratioX));
            const float xLerp = float(x) * j.ratioX - float(xFloor);
            const Color top =
                TextureScaleThread::ColorLerpUnclamped(at(yFloor, xFloor), at(yFloor, xFloor + 1), xLerp);
            const Color bottom = TextureScaleThread::ColorLerpUnclamped(at(yFloor + 1, xFloor),
                                                                        at(yFloor + 1, xFloor + 1), xLerp);
            (*j.newColors)[static_cast<std::size_t>(y) * j.w2 + x] =
                TextureScaleThread::ColorLerpUnclamped(top, bottom, yLerp) * band.color;
        }
    }
}

}  // namespace

TextureScaleThread::Texture2D TextureScaleThread::Point(const Texture2D& tex, int newWidth, int newHeight,
                                                        Color color) {
    return ThreadedScale(tex, newWidth, newHeight, color, false);
}

TextureScaleThread::Texture2D TextureScaleThread::Bilinear(const Texture2D& tex, int newWidth, int newHeight,
                                                           Color color) {
    return ThreadedScale(tex, newWidth, newHeight, color, true);
}

std::vector<TextureScaleThread::ThreadData> TextureScaleThread::Bands(int processors, int newHeight,
                                                                      Color color) {
    // No more bands than rows, so none is empty.
    const int n = std::max(1, std::min(processors, newHeight));
    std::vector<ThreadData> bands;
    if (n <= 1) {
        bands.push_back({0, newHeight, color});
        return bands;
    }
    const int s = newHeight / n;
    for (int i = 0; i < n - 1; ++i) bands.push_back({i * s, (i + 1) * s, color});
    // The last band takes the remainder: 10 rows for 4 processors give s = 2 and the bands 0-2,
    // 2-4, 4-6 and 6-10.
    bands.push_back({(n - 1) * s, newHeight, color});
    return bands;
}

TextureScaleThread::Texture2D TextureScaleThread::ThreadedScale(const Texture2D& tex, int newWidth,
                                                                int newHeight, Color color,
                                                                bool useBilinear) {
    // Keeps the ratios below from dividing by zero and gives Bands at least one row.
    newWidth = std::max(1, newWidth);
    newHeight = std::max(1, newHeight);
    const std::vector<Color> texColors = tex.getPixels();
    // Sized in full beforehand, so workers assign to separate elements and need no lock.
    std::vector<Color> newColors(static_cast<std::size_t>(newWidth) * newHeight);
    Job job{&texColors, &newColors, tex.width(), tex.height(), newWidth, 0, 0};
    if (useBilinear) {
        // Counts the gaps between pixels, not the pixels, to leave room for the right-hand
        // neighbour: 4 columns to 6 give 0.5, so the last sample lies at 2.5, between columns 2
        // and 3. Point sampling has no neighbour and uses the full size.
        job.ratioX = float(tex.width() - 1) / float(newWidth);
        job.ratioY = float(tex.height() - 1) / float(newHeight);
    } else {
        job.ratioX = float(tex.width()) / float(newWidth);
        job.ratioY = float(tex.height()) / float(newHeight);
    }
    const auto work = useBilinear ? bilinearBand : pointBand;
    // hardware_concurrency may return 0 when the count is unknown.
    const auto bands =
        Bands(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())), newHeight, color);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i + 1 < bands.size(); ++i) threads.emplace_back(work, std::cref(job), bands[i]);
    work(job, bands.back());
    // Must come before newColors is read below.
    for (auto& t : threads) t.join();

    Texture2D out(newWidth, newHeight);
    out.setPixels(newColors);
    out.apply();
    return out;
}

}  // namespace Foundation
