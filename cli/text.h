// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A batch file's bytes as UTF-8, whatever the spreadsheet saved: UTF-8 with or
// without a byte-order mark, or UTF-16 in either byte order. UTF-16 is known
// by its mark, or without one by a zero byte beside the header's first
// character, which a text file never has. The mark is not part of the text.

#include "cli/io.h"

#include <string>
#include <string_view>
#include <vector>

namespace cli {

enum class Encoding { Utf8, Utf16LE, Utf16BE };

class TextReader {
public:
    explicit TextReader(Source &in);
    // The next piece of the text, empty at the end; valid until the next call.
    // Throws ReadError.
    std::string_view next();
    bool wouldWait() { return m_in.wouldWait(); }
    Encoding encoding() const { return m_encoding; }

private:
    std::size_t fill(std::size_t from);
    void decodeUtf16(std::string_view bytes, bool last);

    Source &m_in;
    std::vector<char> m_block;
    std::string m_text;
    Encoding m_encoding = Encoding::Utf8;
    bool m_started = false;
    bool m_ended = false;
    int m_oddByte = -1;  // a UTF-16 unit's first byte, its second not read yet
    long m_highSurrogate = -1;
};

}  // namespace cli
