#pragma once

#include "platform/report/ReportLimits.h"
#include "platform/report/SelectionParser.h"
#include "platform/report/Template.h"
#include "platform/sql/Database.h"
#include "platform/sql/ReadOnlyScope.h"

/// The rows of a report. The layout first says which columns it wants; only those are then read.
class ReportData {
public:
    /// What is done to the texts of a stored column, by "Table.Column", before they are printed.
    using Decoders = QHash<QString, std::function<QString(const QString&)>>;

    /// Takes the tables, lookups, columns, formulas and sorting from the template.
    ReportData(Database& db, const Element& root, const ReportWatch& watch);

    [[nodiscard]] static bool Is_Declaration(const Element& element);

    /// Both count from 1, and give 0 when the template has none of that name. A table is also found by its
    /// location.
    [[nodiscard]] int Get_Report_Table_Index(const QString& name) const;
    [[nodiscard]] int Get_FormulaField_Index(const QString& name) const;
    void Set_Formula(const QString& name, const ReportValue& value);
    [[nodiscard]] const ReportValue& Formula(int index) const { return formulas[index - 1].second; }

    /// Asks for "Alias.Column" or a computed column; returns its number for Value().
    [[nodiscard]] int Want(const QString& name, const Element& by);
    [[nodiscard]] DataColumn::Type Type_Of(int column) const { return wanted[column].column.type; }

    /// Throws when the template's SQL would do more than `rules` allow. Its functions are defined only while
    /// the rows are read.
    void Read(const Selection& selection, const Decoders& decoders, UserSqlRules rules,
              const ReportWatch& watch);

    [[nodiscard]] int Row_Count() const { return rowCount; }
    /// What the values read take, as the report's limit counts it.
    [[nodiscard]] qint64 Held_Bytes() const { return heldBytes; }
    /// NULL beyond the last row, except for a lookup's column.
    [[nodiscard]] const SqlValue& Value(int row, int column) const;

private:
    struct Source {
        QString name;
        QString location; ///< The stored table; as a rule the same as the name.
        QString alias;
        QString clause; ///< Its part of FROM; for a lookup, with the WHERE.
        bool isLookup;
        std::vector<Database::ColumnInfo> columns;
    };
    /// SQL that a template's author wrote, in a clause in which it can be tried by itself.
    struct Fragment {
        QString clause;
        QString place;
    };
    struct Wanted {
        DataColumn column;
        const Source* lookup;
        std::vector<SqlValue> values;
    };

    void Add_Source(const Element& element);
    void Add_Column(const Element& element);
    void Add_Sorting(const Element& element);
    /// Throws, saying that `what` would be too long, when the SQL of the report would grow past its bound.
    [[nodiscard]] QString With_Columns_Spelled_Out(const QString& sql, const QString& what) const;
    using PlainWords = std::function<QString(const Failure&)>;
    void Check_Fragments(const PlainWords& plainly) const;
    [[nodiscard]] std::optional<DataColumn> Find_Column(const Source& source, const QString& name) const;
    [[nodiscard]] DataColumn Resolve_Selected(const QString& name) const;
    int Fetch(const Source* lookup, const QString& clauses, const ParsedSelection& selection,
              const Decoders& decoders, const ReportWatch& watch);

    Database& db;
    QString templateName;
    std::vector<Source> sources;
    QHash<QString, DataColumn> computed;
    QHash<QString, QString> computedPlaces;
    std::vector<Fragment> fragments;
    std::vector<std::pair<QString, ReportValue>> formulas;
    QStringList sorting;
    std::vector<Wanted> wanted;
    int rowCount = 0;
    qint64 heldBytes = 0;             ///< By the values of `wanted`, as the report reads them.
    mutable qsizetype spelledOut = 0; ///< Characters of SQL spelled out so far.
};
