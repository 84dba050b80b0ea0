// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The libjpeg decoder: the program's own picture, shrunk while it is decoded,
// and damaged or unsupported streams, which must come back as errors (libjpeg's
// defaults would end the process, or hand back a silently grey picture for a
// truncated one).

#include "ui/jpeg/jpegdecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

const std::vector<std::uint8_t> &splash()
{
    static const auto bytes = readFile(PENSION_RESOURCES "/splash.jpg");
    return bytes;
}

TEST(JpegDecoder, decodesTheSplashPictureAtFullSize)
{
    ASSERT_FALSE(splash().empty());
    const jpeg::Result r = jpeg::decode(splash().data(), splash().size());
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.image.width, 845);
    EXPECT_EQ(r.image.height, 850);
    EXPECT_EQ(r.image.rgb.size(), 845u * 850u * 3u);
}

TEST(JpegDecoder, acceptsGreyAndProgressiveAsRgb)
{
    for (const char *name : {"gray.jpg", "progressive.jpg"}) {
        const auto bytes = readFile(std::string(PENSION_TEST_DATA "/") + name);
        const jpeg::Result r = jpeg::decode(bytes.data(), bytes.size());
        ASSERT_TRUE(r.ok) << name << ": " << r.error;
        EXPECT_EQ(r.image.width, 16);
        EXPECT_EQ(r.image.rgb.size(), 16u * 12u * 3u);
    }
}

struct Shrunk {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0xffRRGGBB
    int targetsAsked = 0;
};

std::string decodeShrunk(const std::vector<std::uint8_t> &bytes, int width, int height, Shrunk &out)
{
    auto target = [](void *context, int w, int h) {
        auto *s = static_cast<Shrunk *>(context);
        ++s->targetsAsked;
        s->width = w;
        s->height = h;
        s->pixels.assign(std::size_t(w) * h, 0);
        return jpeg::Target{reinterpret_cast<std::uint8_t *>(s->pixels.data()), std::size_t(w) * 4};
    };
    return jpeg::decodeShrunkTo(bytes.data(), bytes.size(), width, height, target, &out);
}

// The same average worked out the plain way: for each target pixel, every
// source pixel it overlaps, weighted by the overlap (a source pixel is
// width x height units, a target pixel sourceWidth x sourceHeight), rounded
// half up in integers.
std::vector<std::uint32_t> areaAverage(const jpeg::Image &source, int width, int height)
{
    const std::int64_t sw = source.width, sh = source.height, area = sw * sh;
    auto overlap = [](std::int64_t lo1, std::int64_t hi1, std::int64_t lo2, std::int64_t hi2) {
        return std::max<std::int64_t>(0, std::min(hi1, hi2) - std::max(lo1, lo2));
    };
    std::vector<std::uint32_t> out;
    for (std::int64_t y = 0; y < height; ++y) {
        for (std::int64_t x = 0; x < width; ++x) {
            std::uint64_t sum[3] = {};
            for (std::int64_t j = y * sh / height; j < sh && j * height < (y + 1) * sh; ++j) {
                const std::int64_t wy = overlap(j * height, (j + 1) * height, y * sh, (y + 1) * sh);
                for (std::int64_t i = x * sw / width; i < sw && i * width < (x + 1) * sw; ++i) {
                    const std::int64_t w = wy * overlap(i * width, (i + 1) * width, x * sw, (x + 1) * sw);
                    for (int c = 0; c < 3; ++c)
                        sum[c] += std::uint64_t(w) * source.rgb[std::size_t(j * sw + i) * 3 + c];
                }
            }
            std::uint32_t pixel = 0xff000000u;
            for (int c = 0; c < 3; ++c)
                pixel |= std::uint32_t((2 * sum[c] + area) / (2 * area)) << (16 - 8 * c);
            out.push_back(pixel);
        }
    }
    return out;
}

TEST(JpegDecoder, shrinkingWhileDecodingAveragesEachTargetPixelsArea)
{
    struct Case {
        const char *file;
        int width, height;
    };
    const Case cases[] = {
        {"splash.jpg", 617, 609},  // the splash's box
        {"splash.jpg", 845, 850},  // its own size: the picture itself
        {"splash.jpg", 422, 425},  // about half: rows and columns straddle
        {"splash.jpg", 1, 1},      // one pixel: the whole picture's mean
        {"splash.jpg", 845, 1},
        {"splash.jpg", 1, 850},
        {"gray.jpg", 5, 4},
        {"progressive.jpg", 7, 5},
    };
    for (const Case &c : cases) {
        const std::string path = std::string(c.file) == "splash.jpg" ? PENSION_RESOURCES "/splash.jpg"
                                                                     : std::string(PENSION_TEST_DATA "/") + c.file;
        const auto bytes = readFile(path);
        const jpeg::Result full = jpeg::decode(bytes.data(), bytes.size());
        ASSERT_TRUE(full.ok) << c.file << ": " << full.error;
        Shrunk shrunk;
        ASSERT_EQ(decodeShrunk(bytes, c.width, c.height, shrunk), "") << c.file << " " << c.width << "x" << c.height;
        EXPECT_EQ(shrunk.targetsAsked, 1);
        EXPECT_EQ(shrunk.width, c.width);
        EXPECT_EQ(shrunk.height, c.height);
        EXPECT_EQ(shrunk.pixels, areaAverage(full.image, c.width, c.height)) << c.file << " " << c.width << "x"
                                                                              << c.height;
    }
}

TEST(JpegDecoder, shrinkingToALargerOrEmptySizeIsAnError)
{
    for (auto [width, height] : {std::pair{846, 850}, {845, 851}, {0, 609}, {617, -1}}) {
        Shrunk shrunk;
        EXPECT_NE(decodeShrunk(splash(), width, height, shrunk), "") << width << "x" << height;
        EXPECT_EQ(shrunk.targetsAsked, 0) << width << "x" << height;
    }
}

struct Damaged {
    const char *name;
    std::vector<std::uint8_t> bytes;
};

std::vector<Damaged> damagedStreams()
{
    const auto &s = splash();
    std::vector<std::uint8_t> flipped = s;
    for (std::size_t i = 2000; i < flipped.size(); i += 97)
        flipped[i] ^= 0xFF;
    return {
        {"empty", {}},
        {"garbage", {'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'e', 'g'}},
        {"header only", {s.begin(), s.begin() + 300}},
        {"truncated in the scan", {s.begin(), s.begin() + 1000}},
        {"truncated at half", {s.begin(), s.begin() + s.size() / 2}},
        {"missing end marker", {s.begin(), s.end() - 2}},
        {"four components", readFile(PENSION_TEST_DATA "/cmyk.jpg")},
        {"scan data overwritten", flipped},
    };
}

TEST(JpegDecoder, damagedOrUnsupportedStreamsAreErrors)
{
    for (const Damaged &d : damagedStreams()) {
        const jpeg::Result r = jpeg::decode(d.bytes.data(), d.bytes.size());
        EXPECT_FALSE(r.ok) << d.name;
        EXPECT_FALSE(r.error.empty()) << d.name;
        EXPECT_TRUE(r.image.rgb.empty()) << d.name;
        Shrunk shrunk;
        EXPECT_NE(decodeShrunk(d.bytes, 8, 8, shrunk), "") << d.name << ", shrunk";
    }
}

}  // namespace
