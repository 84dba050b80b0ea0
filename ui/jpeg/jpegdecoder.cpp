// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/jpeg/jpegdecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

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

// Plain C only in this frame: longjmp skips destructors. The caller's buffer is
// made by `target`, outside it.
bool decodeInto(const std::uint8_t *data, std::size_t size, TargetFor target, void *context, char *message)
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

    const Target out = target(context, static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height));
    if (!out.firstRow) {
        std::snprintf(err.message, sizeof err.message, "No memory for the picture");
        std::longjmp(err.jump, 1);
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out.firstRow + out.stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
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

}  // namespace

std::string decodeTo(const std::uint8_t *data, std::size_t size, TargetFor target, void *context)
{
    char message[JMSG_LENGTH_MAX] = {};
    if (decodeInto(data, size, target, context, message))
        return {};
    return message[0] ? message : "Not a JPEG picture";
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
