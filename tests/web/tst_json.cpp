// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The JSON the page's C interface writes: commas at every depth, texts
// escaped, numbers JSON can read (infinity has no JSON of its own).
#include "estimate/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using estimate::JsonWriter;

TEST(JsonWriter, CommasAtEveryDepth)
{
    JsonWriter w;
    w.beginObject().key("a").value(1).key("b").beginArray().beginArray().endArray().value("x").beginObject().endObject().endArray();
    w.key("c").beginObject().key("d").value(true).key("e").value(false).endObject().endObject();
    EXPECT_EQ(w.text(), R"({"a":1,"b":[[],"x",{}],"c":{"d":true,"e":false}})");
    EXPECT_EQ(w.take(), R"({"a":1,"b":[[],"x",{}],"c":{"d":true,"e":false}})");
    w.beginArray().value(std::int64_t{-9007199254740993}).endArray();
    EXPECT_EQ(w.text(), "[-9007199254740993]") << "a taken writer starts afresh";
}

TEST(JsonWriter, TextsEscaped)
{
    const struct {
        const char *in, *out;
    } cases[] = {
        {"", R"("")"},
        {"a\"b\\c", R"("a\"b\\c")"},
        {"line\nbreak\ttab\x01", R"("line\u000abreak\u0009tab\u0001")"},
        {"<p class=\"x\">312\u202F456,78\u00A0₽</p>", "\"<p class=\\\"x\\\">312\u202F456,78\u00A0₽</p>\""},  // UTF-8 as it is
    };
    for (const auto &c : cases) {
        JsonWriter w;
        w.value(c.in);
        EXPECT_EQ(w.text(), c.out) << c.in;
        EXPECT_EQ(estimate::JsonString(c.in), c.out);
    }
}

TEST(JsonWriter, NumbersJsonCanRead)
{
    const struct {
        double in;
        const char *out;
    } cases[] = {
        {0.0, "0"},
        {0.1, "0.10000000000000001"},  // every digit a double needs to come back the same
        {1e300, "1.0000000000000001e+300"},
        {std::numeric_limits<double>::infinity(), "1e999"},
        {-std::numeric_limits<double>::infinity(), "-1e999"},
        {std::nan(""), "1e999"},
    };
    for (const auto &c : cases) {
        JsonWriter w;
        w.beginArray().value(c.in).endArray();
        EXPECT_EQ(w.text(), std::string("[") + c.out + "]") << c.in;
    }
}

}  // namespace
