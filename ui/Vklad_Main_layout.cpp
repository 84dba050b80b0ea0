// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The main window's layout: every control with its place, text, font, tab
// order and settings, in creation order (a later control lies above an
// earlier one). Pixels, never scaled.

#include "estimate/inputs.h"
#include "ui/Vklad_Main.h"
#include "ui/credit.h"

namespace {

using layout::Colour;
using layout::Control;
using layout::Kind;
namespace range = estimate::range;

// Describes the main window as constant data: two fonts, a table of controls and the form record
// that joins them to the window's caption and size. The TfmVklad constructor passes the record to
// loadLayout and then picks up each control by its name, so a name changed here has to change
// there too. Limits and starting values of the inputs come from estimate::range, which keeps them
// out of the table. Entries refer to their parent by name and to a font by address.
constexpr layout::Font kCaptionFont{"MS Sans Serif", 17, true, Colour::Navy};
// For the spin edits, radio buttons and result fields; kCaptionFont goes to the group boxes and
// the two buttons. Sizes in the table are fixed, so a larger font gets no extra room.
constexpr layout::Font kEntryFont{"MS Sans Serif", 13, true, Colour::MenuText};

// Places are relative to the parent: Label6 has left 40 in GroupBox2, which starts at 440, so it
// stands at 480 in the client area. Bevel1 comes before the buttons because they lie inside its
// area (416 to 449 within 400 to 465) and must be above it. Tab order counts separately within
// each parent and follows the rows, not the table: RxSpinEditSumprimaryPayment is listed after the
// yield but has tabOrder 3, between the sex and the salary. Sex.initial is 1 for a man and 0 for a
// woman; another value would leave both buttons unchecked.
const Control kControls[] = {
    {.name = "Bevel1", .kind = Kind::Bevel, .parent = nullptr, .left = 8, .top = 400, .width = 849, .height = 65},
    {.name = "RxLabel2", .kind = Kind::ShadowLabel, .parent = nullptr, .left = 0, .top = 497, .width = 293, .height = 32,
     .text = kCreditText, .font = &kCreditFont},
    {.name = "GroupBox1", .kind = Kind::GroupBox, .parent = nullptr, .left = 8, .top = 8, .width = 417, .height = 377,
     .text = "  Исходные параметры  ", .font = &kCaptionFont, .tabOrder = 0},
    {.name = "Label1", .kind = Kind::Label, .parent = "GroupBox1", .left = 40, .top = 48, .width = 122, .height = 20,
     .text = "Год рождения"},
    {.name = "Label2", .kind = Kind::Label, .parent = "GroupBox1", .left = 40, .top = 88, .width = 35, .height = 20,
     .text = "Пол"},
    {.name = "Label3", .kind = Kind::Label, .parent = "GroupBox1", .left = 40, .top = 216, .width = 143, .height = 40,
     .text = "Средний размер\nзарплаты, в т. р."},
    {.name = "Label4", .kind = Kind::Label, .parent = "GroupBox1", .left = 40, .top = 280, .width = 190, .height = 20,
     .text = "Индексация зарплаты"},
    {.name = "Label5", .kind = Kind::Label, .parent = "GroupBox1", .left = 40, .top = 328, .width = 166, .height = 20,
     .text = "Доходность фонда"},
    {.name = "Label9", .kind = Kind::Label, .parent = "GroupBox1", .left = 40, .top = 168, .width = 201, .height = 40,
     .text = "Первоначальная сумма\nвзносов, в т. р."},
    {.name = "RxSpinEdit_Age", .kind = Kind::SpinEdit, .parent = "GroupBox1", .left = 312, .top = 48, .width = 73,
     .height = 25, .font = &kEntryFont, .tabOrder = 0, .minValue = range::Born.min, .maxValue = range::Born.max,
     .value = range::Born.initial},
    {.name = "RadioButton_Male", .kind = Kind::RadioButton, .parent = "GroupBox1", .left = 312, .top = 88, .width = 113,
     .height = 17, .text = "Мужчина", .font = &kEntryFont, .tabOrder = 1, .checked = range::Sex.initial == 1},
    {.name = "RadioButton_Female", .kind = Kind::RadioButton, .parent = "GroupBox1", .left = 312, .top = 112,
     .width = 113, .height = 17, .text = "Женщина", .font = &kEntryFont, .tabOrder = 2,
     .checked = range::Sex.initial == 0},
    {.name = "RxSpinEdit_Salary", .kind = Kind::SpinEdit, .parent = "GroupBox1", .left = 312, .top = 216, .width = 73,
     .height = 25, .font = &kEntryFont, .tabOrder = 4, .minValue = range::Salary.min,
     .maxValue = range::Salary.max, .value = range::Salary.initial},
    {.name = "RxSpinEdit_SalaryIndexing", .kind = Kind::SpinEdit, .parent = "GroupBox1", .left = 312, .top = 280,
     .width = 73, .height = 25, .font = &kEntryFont, .tabOrder = 5, .minValue = range::Indexation.min,
     .maxValue = range::Indexation.max, .value = range::Indexation.initial},
    {.name = "RxSpinEdit_Yield", .kind = Kind::SpinEdit, .parent = "GroupBox1", .left = 312, .top = 328, .width = 73,
     .height = 25, .font = &kEntryFont, .tabOrder = 6, .minValue = range::Yield.min,
     .maxValue = range::Yield.max, .value = range::Yield.initial},
    {.name = "RxSpinEditSumprimaryPayment", .kind = Kind::SpinEdit, .parent = "GroupBox1", .left = 312, .top = 168,
     .width = 73, .height = 25, .font = &kEntryFont, .tabOrder = 3, .minValue = range::Made.min,
     .maxValue = range::Made.max, .value = range::Made.initial},
    {.name = "BitBtn_Yes", .kind = Kind::BitButton, .parent = nullptr, .left = 32, .top = 416, .width = 145, .height = 33,
     .text = "Рассчитать", .font = &kCaptionFont, .tabOrder = 1, .picture = ":/glyph_yes.xpm"},
    {.name = "BitBtn_No", .kind = Kind::BitButton, .parent = nullptr, .left = 720, .top = 416, .width = 115, .height = 33,
     .text = "Выход", .font = &kCaptionFont, .tabOrder = 2, .picture = ":/glyph_no.xpm"},
    {.name = "GroupBox2", .kind = Kind::GroupBox, .parent = nullptr, .left = 440, .top = 8, .width = 417, .height = 377,
     .text = "  Размер пенсии  ", .font = &kCaptionFont, .tabOrder = 3},
    {.name = "Label6", .kind = Kind::Label, .parent = "GroupBox2", .left = 40, .top = 48, .width = 128, .height = 20,
     .text = "Сумма взносов"},
    {.name = "Label7", .kind = Kind::Label, .parent = "GroupBox2", .left = 40, .top = 88, .width = 120, .height = 40,
     .text = "Величина \nобязательств"},
    {.name = "Label8", .kind = Kind::Label, .parent = "GroupBox2", .left = 40, .top = 144, .width = 168, .height = 40,
     .text = "Ожидаемый размер\nпенсии"},
    {.name = "Edit_SumPayment", .kind = Kind::Edit, .parent = "GroupBox2", .left = 240, .top = 48, .width = 161,
     .height = 24, .text = "0", .font = &kEntryFont, .tabOrder = 0, .readOnly = true},
    {.name = "Edit_Liability", .kind = Kind::Edit, .parent = "GroupBox2", .left = 240, .top = 96, .width = 161,
     .height = 24, .text = "0", .font = &kEntryFont, .tabOrder = 1, .readOnly = true},
    {.name = "Edit_Pension", .kind = Kind::Edit, .parent = "GroupBox2", .left = 240, .top = 144, .width = 161,
     .height = 24, .text = "0", .font = &kEntryFont, .tabOrder = 2, .readOnly = true},
};

}  // namespace

// The extern declaration in ui/Vklad_Main.h gives this constant external linkage; without that
// include it would be private to this file and the constructor's reference would not link. The
// outer size includes the window frame, so the client area is smaller: GroupBox2 ends at 440 + 417
// = 857, which leaves 18 of the 875 pixels for the frame's two sides and the right margin, and the
// credit ends at 497 + 32 = 529, which leaves 40 of 569. Moving a control further right or down
// means checking these sums.
const layout::Form kVkladMainLayout{
    .name = "fmVklad",
    .caption = "Приблизительный расчет накопительной пенсии",
    .outerWidth = 875,
    .outerHeight = 569,
    .font = {"MS Sans Serif", 13, false, Colour::WindowText},
    .controls = kControls,
};
