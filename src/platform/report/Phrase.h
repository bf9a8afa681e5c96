#pragma once

#include "platform/report/ReportData.h"

/// Where in the report something is being printed.
struct Scope {
    int first = 0; ///< The rows of the current group: from `first` up to, but not including, `end`.
    int end = 0;
    int number = 0; ///< Of the current line or turn.
    int page = 0;
    int pages = 0;
};

/// What the fields of a report's texts are filled from.
struct ReportValues {
    ReportData& data;
    QString title;
    QDate today;
};

/// A text of a template with its {fields} looked up.
class Phrase {
public:
    Phrase() = default;
    /// With `summed`, each column of numbers stands for its sum.
    Phrase(const QString& text, ReportData& data, const Element& element, bool summed = false);

    [[nodiscard]] QString Text(const ReportValues& values, const Scope& scope) const;
    /// Whether the first field is neither empty, zero nor no.
    [[nodiscard]] bool Holds(const ReportValues& values, const Scope& scope) const;
    [[nodiscard]] QByteArray Bytes(const ReportValues& values, const Scope& scope) const;

    [[nodiscard]] bool Is_Empty() const { return parts.empty(); }
    /// Whether it consists of number fields and blanks alone.
    [[nodiscard]] bool Is_Numeric() const { return numeric; }

private:
    enum class Kind { Column, Sum, Distinct, Count, Formula, Number, Title, Today, Page, Pages };
    struct Origin {
        Kind kind;
        int index = 0;
    };
    struct Part {
        QString literal;
        std::vector<Origin> origins; ///< The first that is not empty counts.
        std::optional<int> decimals;
        QString datePattern = "dd/MM/yyyy";
        bool blankZero = false;
        bool upper = false;
    };
    struct Amount {
        Currency value;
        bool isMoney;
    };
    using Value = std::variant<std::monostate, QString, Amount, QDate, bool, QByteArray>;

    static Origin Parse_Origin(const QString& name, ReportData& data, const Element& element, bool summed);
    static Part Parse_Field(const QString& field, ReportData& data, const Element& element, bool summed);
    static Value Typed(const SqlValue& stored, DataColumn::Type type);
    static Value Value_Of(Origin origin, const ReportValues& values, const Scope& scope);
    static Value Value_Of(const Part& part, const ReportValues& values, const Scope& scope);
    static QString Format(const Value& value, const Part& part);

    std::vector<Part> parts;
    bool numeric = false;
};
