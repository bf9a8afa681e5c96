#pragma once

#include "platform/values/Currency.h"

#include <QDate>
#include <QString>

#include <variant>
#include <vector>

/// A value handed to a report. Every number, money or not, is a Currency; an int converts by itself.
using ReportValue = std::variant<QString, Currency, QDate, bool>;

/// Which rows a report shows, as in "{WagesRegister.FirmID} = ? AND {WagesRegister.WageDate} IN ? To ?".
/// A question mark stands wherever a value may, and takes the next of `values`.
struct Selection {
    QString formula;
    std::vector<ReportValue> values;

    /// Narrows the selection by another condition.
    Selection& And(const QString& condition, const std::vector<ReportValue>& more = {})
    {
        if (!condition.isEmpty())
            formula = formula.isEmpty() ? condition : "(" + formula + ") AND (" + condition + ")";
        values.insert(values.end(), more.begin(), more.end());
        return *this;
    }
};
