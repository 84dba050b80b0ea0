// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The libjpeg decoder: the program's own picture, and damaged or unsupported
// streams, which must come back as errors (libjpeg's defaults would end the
// process, or hand back a silently grey picture for a truncated one).

#include "ui/jpeg/jpegdecoder.h"

#include <gtest/gtest.h>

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
    }
}

}  // namespace
