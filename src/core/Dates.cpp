/*
 * Works out month limits, Sunday counts, financial years and quarter names.
 */
#include "core/Dates.h"

QDate Get_First_Date(QDate date)
{
    return {date.year(), date.month(), 1};
}

QDate Get_Last_Date(QDate date)
{
    return {date.year(), date.month(), date.daysInMonth()};
}

int Get_Days_In_Month(QDate month)
{
    return month.daysInMonth();
}

int Get_Sundays_In_Month(QDate month)
{
    // Counts whole weeks from the Monday on or before the 1st. With 31 days from a Friday, (5 - 1
    // + 31) / 7 = 5 Sundays.
    return (Get_First_Date(month).dayOfWeek() - 1 + month.daysInMonth()) / 7;
}

int Get_Opening_Year(QDate date)
{
    return date.month() >= 4 ? date.year() : date.year() - 1;
}

QString Get_Quarter_Name(int month)
{
    static constexpr std::array firstThree{"1st Quarterly", "2nd Quarterly", "3rd Quarterly"};
    // May gives 5 / 3 - 1 = 0; December to February take the fourth name.
    return month >= 3 && month <= 11 ? firstThree[month / 3 - 1] : "4th Quarterly";
}
