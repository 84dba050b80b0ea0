// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The Russian catalogue holds every message the command line translates: each
// tr() and trn() of its sources, and each input's name from the core.

#include "estimate/inputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string fileText(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Messages, russianCatalogueHasEveryMessage)
{
    const std::filesystem::path cli = std::filesystem::path(CLI_SOURCE_DIR) / "cli";
    const std::string po = fileText(cli / "po" / "ru.po");
    ASSERT_FALSE(po.empty());
    // Each msgid (and msgid_plural) whose msgstr that follows is not empty.
    std::set<std::string> translated, pending;
    std::istringstream lines(po);
    const auto quoted = [](const std::string &line) {
        return line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1);
    };
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("msgid", 0) == 0) {
            pending.insert(quoted(line));
        } else if (line.rfind("msgstr", 0) == 0) {
            if (!quoted(line).empty())
                translated.insert(pending.begin(), pending.end());
            if (line.rfind("msgstr[", 0) != 0 || line.rfind("msgstr[0]", 0) == 0)
                pending.clear();
        }
    }

    std::set<std::string> used;
    // tr("..."), tr(a ? "..." : "..."), trn("...", "...", n), N_("..."): the
    // literals of the call's own parentheses, before the arguments' braces,
    // adjacent ones joined as the compiler joins them.
    const std::regex call(R"re(\b(trn?|N_)\()re");
    for (const auto &file : std::filesystem::directory_iterator(cli)) {
        if (file.path().extension() != ".cpp" || file.path().filename() == "i18n.cpp")
            continue;
        const std::string text = fileText(file.path());
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            std::string literal;
            bool inString = false;
            int depth = 0;
            for (std::size_t i = static_cast<std::size_t>(it->position() + it->length()); i < text.size(); ++i) {
                const char c = text[i];
                if (inString) {
                    if (c == '\\')
                        literal += text[i++];
                    if (c == '"')
                        inString = false;
                    else
                        literal += text[i];
                    continue;
                }
                if (c == '"') {
                    inString = true;
                    continue;
                }
                if (c == ' ' || c == '\n')
                    continue;
                if (!literal.empty())
                    used.insert(literal), literal.clear();
                if (c == '(')
                    ++depth;
                else if ((c == ')' && depth-- == 0) || c == '{')
                    break;
            }
        }
    }
    for (const auto &d : estimate::kInputs)
        used.insert(std::string(d.what));
    for (const auto &d : estimate::kOwnUnitInputs)
        used.insert(std::string(d.what));
    for (const auto &d : estimate::kPdsInputs)
        used.insert(std::string(d.what));
    used.insert("standard output");
    used.insert("standard error");
    EXPECT_GT(used.size(), 50u);
    for (const std::string &message : used)
        EXPECT_TRUE(translated.count(message)) << "not in cli/po/ru.po: " << message;
}

}  // namespace
