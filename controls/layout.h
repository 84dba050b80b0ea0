// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A window's layout as data: one row per control, in creation order. TForm
// builds the window from it in one loop; tests read the same rows.

#include <span>
#include <string_view>

namespace layout {

enum class Kind { GroupBox, Label, ShadowLabel, SpinEdit, RadioButton, Edit, BitButton, Bevel, Image };

// Named colours; the system ones follow the palette.
enum class Colour { WindowText, MenuText, Navy, Black };

struct Font {
    const char *face;
    int pixelHeight;   // character (em) height
    bool bold;
    Colour colour;
};

struct Control {
    const char *name;
    Kind kind;
    const char *parent;      // nullptr: the window's client area
    int left, top, width, height;
    const char *text = nullptr;  // UTF-8; "\n" is part of the caption
    const Font *font = nullptr;  // nullptr: the parent's font
    int tabOrder = -1;           // among the parent's controls; -1: not a tab stop
    // Settings of the kinds that have them.
    int minValue = 0, maxValue = 0, value = 0;
    bool checked = false;
    bool readOnly = false;
    const char *picture = nullptr;  // resource path of a glyph or image
};

struct Form {
    const char *name;
    const char *caption;
    int outerWidth, outerHeight;  // frame and title bar included
    Font font;
    std::span<const Control> controls;
};

// The row of that name, or nullptr.
constexpr const Control *find(const Form &form, std::string_view name)
{
    for (const Control &c : form.controls)
        if (name == c.name)
            return &c;
    return nullptr;
}

}  // namespace layout
