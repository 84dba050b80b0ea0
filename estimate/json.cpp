// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimate/json.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace estimate {

namespace {

// Builds JSON by appending to one string, with a stack that remembers for each open object or
// array whether it has a member yet. Keys, values and opening brackets first go through
// separate(), which writes the comma where one is due. Text is quoted and escaped in one place for
// both the writer and JsonString. The caller must pair each begin with its end.
void appendString(std::string &out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            // Bytes of multi-byte UTF-8 pass unchanged; the cast to unsigned char above keeps a
            // signed char from taking them for controls.
            out += c;
        }
    }
    out += '"';
}

}  // namespace

void JsonWriter::separate()
{
    // A value right after its key takes no comma, since the key has already settled that.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!open_.empty()) {
        if (open_.back())
            out_ += ',';
        open_.back() = true;
    }
}

JsonWriter &JsonWriter::beginObject()
{
    separate();
    out_ += '{';
    open_.push_back(false);
    return *this;
}

JsonWriter &JsonWriter::endObject()
{
    out_ += '}';
    // Needs an open object: pop_back on an empty vector is undefined.
    open_.pop_back();
    return *this;
}

JsonWriter &JsonWriter::beginArray()
{
    separate();
    out_ += '[';
    open_.push_back(false);
    return *this;
}

JsonWriter &JsonWriter::endArray()
{
    out_ += ']';
    open_.pop_back();
    return *this;
}

JsonWriter &JsonWriter::key(std::string_view name)
{
    separate();
    appendString(out_, name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter &JsonWriter::value(std::string_view text)
{
    separate();
    appendString(out_, text);
    return *this;
}

JsonWriter &JsonWriter::value(std::int64_t number)
{
    separate();
    out_ += std::to_string(number);
    return *this;
}

JsonWriter &JsonWriter::value(double number)
{
    separate();
    if (!std::isfinite(number)) {
        out_ += number < 0 ? "-1e999" : "1e999";
        return *this;
    }
    char text[32];
    // Seventeen significant digits bring any finite double back exactly; 0.1 is written as
    // 0.10000000000000001.
    std::snprintf(text, sizeof text, "%.17g", number);
    out_ += text;
    return *this;
}

JsonWriter &JsonWriter::value(bool flag)
{
    separate();
    out_ += flag ? "true" : "false";
    return *this;
}

JsonWriter &JsonWriter::raw(std::string_view json)
{
    separate();
    out_ += json;
    return *this;
}

std::string JsonWriter::take()
{
    std::string out = std::move(out_);
    // A moved-from string has an unspecified content, so it is cleared explicitly.
    out_.clear();
    open_.clear();
    afterKey_ = false;
    return out;
}

std::string JsonString(std::string_view text)
{
    std::string out;
    appendString(out, text);
    return out;
}

}  // namespace estimate
