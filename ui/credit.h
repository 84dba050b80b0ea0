#pragma once
// The maker's credit shown in both windows: the program, then its authors and year.
inline constexpr const char *kCreditText = "Оценка накопительной пенсии\nРазработчики pension-estimate, 2026";
