// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A JPEG decoder on libjpeg, straight from bytes in memory to 24-bit RGB at full
// scale, or shrunk to a smaller size while it is decoded. A corrupt or
// truncated stream is an error for the caller, never an exit of the process
// (libjpeg's default) and never a silently grey picture.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace jpeg {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3, rows top to bottom
};

struct Result {
    bool ok = false;
    std::string error;  // libjpeg's message when !ok
    Image image;
};

// Where the pixels go: the first row, and the distance between rows in bytes
// (at least width * 3). Asked for once the picture's size is known.
struct Target {
    std::uint8_t *firstRow = nullptr;
    std::size_t stride = 0;
};
using TargetFor = Target (*)(void *context, int width, int height);

// Decodes into the caller's buffer; returns libjpeg's message, empty on success.
std::string decodeTo(const std::uint8_t *data, std::size_t size, TargetFor target, void *context);

// Decodes into a fresh Image.
Result decode(const std::uint8_t *data, std::size_t size);

// Decodes at full scale but keeps only a width x height picture: each of its
// pixels is the average of the area of the full picture it covers, worked out
// as libjpeg hands over the rows, so the full-size picture is never held (at
// start-up, fresh memory is what a large picture costs most). Written as 32-bit
// words in the machine's byte order, 0xffRRGGBB (Qt's RGB32); `target` is asked
// for width x height. For a picture at least as large as the target either way.
std::string decodeShrunkTo(const std::uint8_t *data, std::size_t size, int width, int height, TargetFor target,
                           void *context);

}  // namespace jpeg
