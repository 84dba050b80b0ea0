// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/text.h"

#include "estimate/separator.h"

namespace cli {
namespace {

constexpr std::size_t kBlock = 64 * 1024;
constexpr long kReplacement = 0xFFFD;

// The one UTF-8 encoder is the core's.
void appendUtf8(std::string &out, long c) { estimate::AppendUtf8(out, static_cast<char32_t>(c)); }

}  // namespace

TextReader::TextReader(Source &in) : m_in(in), m_block(kBlock) {}

// Reads into the block from `from` on; the number of bytes now in it.
std::size_t TextReader::fill(std::size_t from)
{
    const std::size_t got = m_in.read(m_block.data() + from, m_block.size() - from);
    if (got == 0)
        m_ended = true;
    return from + got;
}

std::string_view TextReader::next()
{
    if (m_ended)
        return {};
    std::size_t size = 0, skip = 0;
    if (!m_started) {
        m_started = true;
        // Enough to see the mark, even from a pipe that gives a byte at a time.
        while (size < 4 && !m_ended)
            size = fill(size);
        const auto b = [&](std::size_t i) { return i < size ? static_cast<unsigned char>(m_block[i]) : -1; };
        if (b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF)
            skip = 3;
        else if (b(0) == 0xFF && b(1) == 0xFE)
            m_encoding = Encoding::Utf16LE, skip = 2;
        else if (b(0) == 0xFE && b(1) == 0xFF)
            m_encoding = Encoding::Utf16BE, skip = 2;
        else if (b(0) > 0 && b(0) < 0x80 && b(1) == 0)
            m_encoding = Encoding::Utf16LE;
        else if (b(0) == 0 && b(1) > 0 && b(1) < 0x80)
            m_encoding = Encoding::Utf16BE;
    } else {
        size = fill(0);
    }
    const std::string_view bytes(m_block.data() + skip, size - skip);
    if (m_encoding == Encoding::Utf8)
        return bytes;
    m_text.clear();
    decodeUtf16(bytes, m_ended);
    if (m_text.empty() && !m_ended)
        return next();  // a single byte of a unit: read on
    return m_text;
}

void TextReader::decodeUtf16(std::string_view bytes, bool last)
{
    const bool little = m_encoding == Encoding::Utf16LE;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int byte = static_cast<unsigned char>(bytes[i]);
        if (m_oddByte < 0) {
            m_oddByte = byte;
            continue;
        }
        const long unit = little ? (byte << 8 | m_oddByte) : (m_oddByte << 8 | byte);
        m_oddByte = -1;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (m_highSurrogate >= 0)
                appendUtf8(m_text, kReplacement);
            m_highSurrogate = unit;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            appendUtf8(m_text, m_highSurrogate >= 0 ? 0x10000 + ((m_highSurrogate - 0xD800) << 10) + (unit - 0xDC00)
                                                    : kReplacement);
            m_highSurrogate = -1;
        } else {
            if (m_highSurrogate >= 0)
                appendUtf8(m_text, kReplacement);
            m_highSurrogate = -1;
            appendUtf8(m_text, unit);
        }
    }
    if (last && (m_oddByte >= 0 || m_highSurrogate >= 0))
        appendUtf8(m_text, kReplacement);
}

}  // namespace cli
