// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/i18n.h"

#include <clocale>
#include <cstring>
#include <filesystem>

#include <libintl.h>
#include <locale.h>

namespace cli {
namespace {

constexpr const char *kDomain = "pension-estimate-cli";
// The reader's locale for the system's own texts (strerror), in its
// characters; none until UseReadersLanguage.
locale_t g_readers = locale_t{};

std::string filled(std::string text, std::initializer_list<std::string_view> args, long n = 0)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : 0;
        if (text[i] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < args.size()) {
            out += *(args.begin() + (next - '1'));
            ++i;
        } else if (text[i] == '%' && next == 'n') {
            out += std::to_string(n);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

void UseReadersLanguage()
{
    // Messages only: LC_NUMERIC and the rest stay "C", so no number and no
    // output byte follows the locale.
    std::setlocale(LC_MESSAGES, "");
    std::error_code error;
    const auto beside = std::filesystem::canonical("/proc/self/exe", error).parent_path() / "locale";
    const bool built = !error && std::filesystem::is_directory(beside, error);
    bindtextdomain(kDomain, built ? beside.c_str() : PENSION_LOCALEDIR);
    bind_textdomain_codeset(kDomain, "UTF-8");
    g_readers = newlocale(LC_CTYPE_MASK | LC_MESSAGES_MASK, "", locale_t{});
}

std::string systemErrorText(int error) { return g_readers ? strerror_l(error, g_readers) : std::strerror(error); }

std::string tr(const char *message) { return dgettext(kDomain, message); }

std::string tr(const char *message, std::initializer_list<std::string_view> args)
{
    return filled(dgettext(kDomain, message), args);
}

std::string trn(const char *one, const char *many, long n, std::initializer_list<std::string_view> args)
{
    return filled(dngettext(kDomain, one, many, static_cast<unsigned long>(n < 0 ? -n : n)), args, n);
}

}  // namespace cli
