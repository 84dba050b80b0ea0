// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/jpeg/jpegdecoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include <jpeglib.h>

namespace jpeg {
namespace {

struct ErrorManager {
    jpeg_error_mgr pub;  // first member: libjpeg hands back a pointer to it
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void onError(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<ErrorManager *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings (a truncated stream is only one) are counted by libjpeg; keep the
// first one's text instead of printing it.
void onMessage(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<ErrorManager *>(cinfo->err);
    if (err->message[0] == '\0')
        (*cinfo->err->format_message)(cinfo, err->message);
}

// Exact area averaging, one source row at a time. Positions are counted in
// units that put every pixel edge on an integer: a source pixel is `width`
// units wide and a target pixel `sourceWidth` (heights likewise), so a weight
// is the exact overlap of two pixels and a target pixel's weights add up to
// sourceWidth * sourceHeight. Rows are first summed down into the target row
// they fall in, then across once that row is complete; one rounding, at the
// end. A source pixel overlaps at most two target pixels either way.
class Shrinker {
public:
    Shrinker(int width, int height) : m_width(width), m_height(height) {}

    int width() const { return m_width; }
    int height() const { return m_height; }

    // False if the picture is smaller than the target either way, or so large
    // that the sums could overflow 32 bits (larger than 16 megapixels).
    bool start(int sourceWidth, int sourceHeight)
    {
        m_sourceWidth = sourceWidth;
        m_sourceHeight = sourceHeight;
        const auto area = std::uint64_t(sourceWidth) * std::uint64_t(sourceHeight);
        if (m_width < 1 || m_height < 1 || sourceWidth < m_width || sourceHeight < m_height || area > kMaxArea)
            return false;
        m_scale = 1.0 / double(area);
        try {
            m_column.resize(std::size_t(sourceWidth));
            m_leftWeight.resize(std::size_t(sourceWidth));
            for (int i = 0; i < sourceWidth; ++i) {
                const std::uint64_t lo = std::uint64_t(i) * m_width;
                m_column[i] = std::uint32_t(lo / sourceWidth);
                m_leftWeight[i] = std::uint32_t(std::min<std::uint64_t>(m_width, (m_column[i] + 1ull) * sourceWidth - lo));
            }
            m_down.assign(std::size_t(sourceWidth) * 3, 0);
            m_across.assign(std::size_t(m_width + 1) * 3, 0);  // one spare for the last column's empty share
        } catch (const std::bad_alloc &) {
            return false;
        }
        return true;
    }

    // The next source row, as RGB; finished target rows go to `out`.
    void addRow(const JSAMPLE *rgb, const Target &out)
    {
        const std::uint64_t lo = std::uint64_t(m_sourceRow++) * m_height, hi = lo + m_height;
        const std::uint64_t rowEnd = (m_row + 1ull) * m_sourceHeight;
        const std::size_t n = m_down.size();
        std::uint32_t *down = m_down.data();
        if (hi < rowEnd) {
            for (std::size_t k = 0; k < n; ++k)
                down[k] += std::uint32_t(m_height) * rgb[k];
            return;
        }
        const auto before = std::uint32_t(rowEnd - lo), after = std::uint32_t(hi - rowEnd);
        for (std::size_t k = 0; k < n; ++k)
            down[k] += before * rgb[k];
        finishRow(out);
        for (std::size_t k = 0; k < n; ++k)
            down[k] = after * rgb[k];
    }

private:
    // 255 * area fits in 32 bits. A sum / area is then either exactly halfway
    // between two levels or at least 1 / (2 * area) > 2.9e-8 from it; the
    // product with the reciprocal is off by under 1e-13, so the bias rounds
    // exact halves up and moves nothing else.
    static constexpr std::uint64_t kMaxArea = 0xffffffffu / 255;
    static constexpr double kTieBias = 1e-9;

    void finishRow(const Target &out)
    {
        std::uint32_t *across = m_across.data();
        std::fill(m_across.begin(), m_across.end(), 0);
        const std::uint32_t *down = m_down.data();
        for (int i = 0; i < m_sourceWidth; ++i, down += 3) {
            std::uint32_t *left = across + 3 * std::size_t(m_column[i]);
            const std::uint32_t a = m_leftWeight[i], b = std::uint32_t(m_width) - a;
            for (int c = 0; c < 3; ++c) {
                left[c] += a * down[c];
                left[c + 3] += b * down[c];
            }
        }
        auto *row = reinterpret_cast<std::uint32_t *>(out.firstRow + out.stride * std::size_t(m_row));
        const auto level = [this](std::uint32_t sum) { return std::uint32_t(double(sum) * m_scale + 0.5 + kTieBias); };
        for (int x = 0; x < m_width; ++x, across += 3)
            row[x] = 0xff000000u | level(across[0]) << 16 | level(across[1]) << 8 | level(across[2]);
        ++m_row;
    }

    int m_width, m_height;
    int m_sourceWidth = 0, m_sourceHeight = 0;
    int m_sourceRow = 0;
    std::uint32_t m_row = 0;
    double m_scale = 0;
    std::vector<std::uint32_t> m_column;      // the target column a source column starts in
    std::vector<std::uint32_t> m_leftWeight;  // its overlap with that column; the rest goes to the next
    std::vector<std::uint32_t> m_down;        // the current target row, summed down, per source column
    std::vector<std::uint32_t> m_across;      // and then across, per target column
};

// Plain C only in this frame: longjmp skips destructors. The caller's buffer is
// made by `target`, and the shrinker, outside it.
bool decodeInto(const std::uint8_t *data, std::size_t size, TargetFor target, void *context, Shrinker *shrinker,
                char *message)
{
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.output_message = onMessage;
    err.message[0] = '\0';

    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::memcpy(message, err.message, JMSG_LENGTH_MAX);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, const_cast<unsigned char *>(data), static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    if (cinfo.num_components != 3 && cinfo.num_components != 1) {
        std::snprintf(err.message, sizeof err.message, "Unsupported JPEG with %d components", cinfo.num_components);
        std::longjmp(err.jump, 1);
    }
    cinfo.out_color_space = JCS_RGB;
    cinfo.scale_num = 1;
    cinfo.scale_denom = 1;
    jpeg_start_decompress(&cinfo);

    if (shrinker && !shrinker->start(int(cinfo.output_width), int(cinfo.output_height))) {
        std::snprintf(err.message, sizeof err.message, "Can't shrink a %ux%u picture to that size",
                      unsigned(cinfo.output_width), unsigned(cinfo.output_height));
        std::longjmp(err.jump, 1);
    }
    const Target out = shrinker ? target(context, shrinker->width(), shrinker->height())
                                : target(context, int(cinfo.output_width), int(cinfo.output_height));
    if (!out.firstRow) {
        std::snprintf(err.message, sizeof err.message, "No memory for the picture");
        std::longjmp(err.jump, 1);
    }
    // Freed with the decompressor, also on the error path.
    JSAMPARRAY sourceRow = shrinker ? (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                                cinfo.output_width * 3, 1)
                                    : nullptr;
    while (cinfo.output_scanline < cinfo.output_height) {
        if (shrinker) {
            jpeg_read_scanlines(&cinfo, sourceRow, 1);
            shrinker->addRow(sourceRow[0], out);
        } else {
            JSAMPROW row = out.firstRow + out.stride * cinfo.output_scanline;
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
    }
    jpeg_finish_decompress(&cinfo);
    const long warnings = err.pub.num_warnings;
    jpeg_destroy_decompress(&cinfo);
    if (warnings > 0) {
        std::memcpy(message, err.message, JMSG_LENGTH_MAX);
        return false;
    }
    return true;
}

std::string decodeWith(const std::uint8_t *data, std::size_t size, TargetFor target, void *context, Shrinker *shrinker)
{
    char message[JMSG_LENGTH_MAX] = {};
    if (decodeInto(data, size, target, context, shrinker, message))
        return {};
    return message[0] ? message : "Not a JPEG picture";
}

}  // namespace

std::string decodeTo(const std::uint8_t *data, std::size_t size, TargetFor target, void *context)
{
    return decodeWith(data, size, target, context, nullptr);
}

std::string decodeShrunkTo(const std::uint8_t *data, std::size_t size, int width, int height, TargetFor target,
                           void *context)
{
    Shrinker shrinker(width, height);
    return decodeWith(data, size, target, context, &shrinker);
}

Result decode(const std::uint8_t *data, std::size_t size)
{
    Result result;
    auto target = [](void *context, int width, int height) {
        auto *image = static_cast<Image *>(context);
        image->width = width;
        image->height = height;
        image->rgb.resize(std::size_t(width) * height * 3);
        return Target{image->rgb.data(), std::size_t(width) * 3};
    };
    result.error = decodeTo(data, size, target, &result.image);
    result.ok = result.error.empty();
    if (!result.ok)
        result.image = Image{};
    return result;
}

}  // namespace jpeg
