#pragma once

#include "commission/CompanionFile.h"
#include "commission/DataFiles.h"
#include "commission/screens/CommissionPage.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Prompts.h"
#include "platform/values/Failure.h"

#include <QHeaderView>

/// A tab whose rows are computed from the companion products' files, looked over and saved as they are.
template <class Record>
class ImportPage : public CommissionPage {
public:
    void Load() override { FillFields(); }

protected:
    using Records = std::vector<Record>;
    using Columns = std::vector<GridColumn<Record>>;

    /// What the page's controls are called, and its routines in the error box.
    struct Names {
        const char* suffix;
        const char* frame;
        const char* title;
        const char* fillRoutine;
        const char* saveRoutine;
    };

    /// `amounts` follow the three columns that name the employee.
    ImportPage(Session& session, const FirmMonth& month, const Names& names, const Columns& amounts)
        : CommissionPage(session, month, QString("_") + names.suffix), names(names)
    {
        using C = GridColumn<Record>;
        Columns columns{
            C::Number("Code", 500, &Payee::SlNo, {.decimals = 0}).Aligned(Qt::AlignLeft),
            C::Number("ID", 0, &Payee::ID, {.decimals = 0}),
            C::Text("Name", 2500, &Payee::Name),
        };
        columns.insert(columns.end(), amounts.begin(), amounts.end());
        grid = new Grid<Record>(QString("spr") + names.suffix, columns);
        // Wide enough for the last column and a scroll bar, however long the headings.
        grid->setMinimumWidth(grid->horizontalHeader()->length() + Width_Of(grid, 4));
        grid->Set_Row_Style([](const Record& row, CellStyle& style) { style.bold = row.ID == 0; });
        Group{Named<QGroupBox>(names.frame, names.title),
              Column{Row{Stretch{}, cmdNewEditSave, cmdDeleteCancel}, grid}}
            .Attach_To(this);
    }

    [[nodiscard]] virtual MonthRows<Record> Read() = 0;
    /// Runs each computation through Apply(), each given `watch`, which holds all that they read from the
    /// companion products' files to the time of one import. When it throws itself, nothing can be saved.
    virtual void Compute(ImportWatch& watch) = 0;
    /// Replaces the month's stored rows.
    virtual void Write(const Records& records) = 0;
    [[nodiscard]] virtual std::optional<Record> Total_Of(const Records&) const { return std::nullopt; }

    [[nodiscard]] DataSets Data_Sets()
    {
        return Load_Data_Sets(Db(), month.firmID, session.installation.databasePassword);
    }

    /// Calls `compute(rows, arguments..., month)` and shows the result. When that fails, the error
    /// box is shown and the rows stay as they were.
    template <class Computation, class... Arguments>
    void Apply(const char* routine, Computation compute, Arguments&&... arguments)
    {
        Guard(routine, [&] {
            const BusyPointer busy;
            Show_Rows(compute(rows, arguments..., month.start));
        });
    }

private:
    void Show_Rows(Records records)
    {
        Records withTotal = records;
        if (const std::optional<Record> total = Total_Of(records); total && !records.empty())
            withTotal.push_back(*total);
        grid->Set_Rows(std::move(withTotal));
        rows = std::move(records);
    }

    void FillFields() override
    {
        Shown found = Shown::Nothing;
        Show_Rows({});
        Guard(names.fillRoutine, [&] {
            MonthRows<Record> stored = Read();
            Show_Rows(std::move(stored.rows));
            found = stored.saved ? Shown::SavedEntry : Shown::NewEntry;
        });
        Set_View_Mode(found);
    }

    void Begin_Edit(bool isSaved) override
    {
        // Read again: saving must not undo what another window has changed since the rows were shown.
        if (isSaved)
            Show_Rows(In_Routine(label, names.fillRoutine, [this] { return Read().rows; }));
        else {
            ImportWatch watch(session.clock);
            Compute(watch);
        }
        Set_Edit_Mode();
    }

    bool Save() override
    {
        return session.prompts.Confirm_Twice("Save Details?") &&
               Guard(names.saveRoutine, [this] { Write(rows); });
    }

    bool Delete() override
    {
        if (!session.prompts.Confirm_Twice("Delete Details?"))
            return false;
        Write({});
        return true;
    }

    Names names;
    Records rows; ///< Without the total row.
    Grid<Record>* grid;
};
