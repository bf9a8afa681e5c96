#pragma once

#include <QDate>

/// The first day of the date's month: the key of every month's rows.
[[nodiscard]] QDate Get_First_Date(QDate date);
[[nodiscard]] QDate Get_Last_Date(QDate date);

[[nodiscard]] int Get_Days_In_Month(QDate month);
[[nodiscard]] int Get_Sundays_In_Month(QDate month);

/// The calendar year in which the date's financial year opened.
[[nodiscard]] int Get_Opening_Year(QDate date);

/// The quarters of the tax return begin in March.
[[nodiscard]] QString Get_Quarter_Name(int month);
