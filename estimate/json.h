// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// JSON written in one pass, for the front ends that hand the core's texts to
// a script (the web page's C interface). Written here rather than taken from a
// library: it only writes, the texts are UTF-8 already, and the core stays
// free of dependencies in WebAssembly, where every kilobyte is downloaded.
//
//     JsonWriter w;
//     w.beginObject().key("a").value(1).key("b").beginArray().value("x").endArray().endObject();
//     w.text() == R"({"a":1,"b":["x"]})"
//
// Commas are the writer's business; the caller writes keys and values in
// order. Nesting is not checked beyond what a comma needs.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace estimate {

class JsonWriter {
public:
    JsonWriter &beginObject();
    JsonWriter &endObject();
    JsonWriter &beginArray();
    JsonWriter &endArray();
    JsonWriter &key(std::string_view name);
    JsonWriter &value(std::string_view text);  // any UTF-8; quotes, backslashes and controls escaped
    JsonWriter &value(const char *text) { return value(std::string_view(text)); }
    JsonWriter &value(const std::string &text) { return value(std::string_view(text)); }
    JsonWriter &value(std::int64_t number);
    JsonWriter &value(int number) { return value(std::int64_t{number}); }
    JsonWriter &value(double number);  // shortest exact form; past a double's range 1e999 (JSON has no infinity)
    JsonWriter &value(bool flag);
    // A text that is JSON already (another writer's), placed as one value.
    JsonWriter &raw(std::string_view json);

    const std::string &text() const { return out_; }
    // The text handed over, the writer empty again.
    std::string take();

private:
    void separate();
    std::string out_;
    std::vector<bool> open_;  // per open object or array: whether it has a member yet
    bool afterKey_ = false;
};

// A JSON string of any UTF-8 text, quotes included.
std::string JsonString(std::string_view text);

}  // namespace estimate
