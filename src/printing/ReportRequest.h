#pragma once

#include "platform/report/ReportValue.h"
#include "platform/sql/Database.h"

/// All that a report procedure hands over.
struct ReportRequest {
    QString templateName; ///< A file of the Reports folder.
    QString table;        ///< The template must read this table.
    QString title;
    std::vector<std::pair<QString, ReportValue>> formulas; ///< The template must declare each.
    Selection selection;
    std::vector<SqlFunction> functions; ///< Of the program's rules, that the template's SQL calls.
};
