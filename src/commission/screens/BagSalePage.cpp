#include "commission/screens/BagSalePage.h"

#include "platform/ui/Layout.h"
#include "platform/ui/Prompts.h"
#include "platform/values/Failure.h"

namespace {

using SalesRow = BagSalePage::SalesRow;
using CommissionRow = BagSalePage::CommissionRow;

enum BagColumn { BagSaleColumn, KgsPerBagColumn };

constexpr NumberFormat kilograms{.decimals = 3, .minimum = -99'999'999, .maximum = 99'999'999};
constexpr NumberFormat rupees{.minimum = -9'999'999, .maximum = 9'999'999};

struct SalesFigure {
    const char* description;
    double NetSale::*kgs;
    SalesRow::Kind kind = SalesRow::Typed;
};
constexpr std::array<SalesFigure, 6> salesFigures{{
    {"Total Month Sale", &NetSale::TotalMonthSale},
    {"Discount Sale-1", &NetSale::DiscountSale_1},
    {"Discount Sale-2", &NetSale::DiscountSale_2},
    {"Discount Sale-3", &NetSale::DiscountSale_3},
    {"Bag Sale", &NetSale::BagSale, SalesRow::Derived},
    {"NET SALES", &NetSale::NetSales, SalesRow::Total},
}};

constexpr std::array lineDescriptions{"Net Sales",        "Discount Sales-1", "Discount Sales-2",
                                      "Discount Sales-3", "Total Bags",       "General Sales"};

template <class Record>
void Style_By_Kind(const Record& row, CellStyle& style)
{
    style.editable = style.editable && row.kind == SalesRow::Typed;
    style.bold = row.kind == SalesRow::Total;
}

Grid<BagSaleLine>* Setup_Bag_Grid()
{
    using C = GridColumn<BagSaleLine>;
    const std::vector columns{
        C::Number("Bag Sale", 1500, &BagSaleLine::BagSale, kilograms).Editable(),
        C::Number("Kgs/Bag", 1500, &BagSaleLine::KgsPerBag, kilograms).Editable(),
        C::Number("No. of Bags", 1500, &BagSaleLine::NoOfBags, {.decimals = 0}),
        C::Button("Delete", 500, "X").Editable(),
    };
    return new Grid<BagSaleLine>("sprBagSale", columns);
}

Grid<SalesRow>* Setup_Net_Sales_Grid()
{
    using C = GridColumn<SalesRow>;
    const std::vector columns{
        C::Text("Description", 2000, &SalesRow::description),
        C::Number("Kgs.", 1500, &SalesRow::kgs, kilograms).Editable(),
    };
    auto* grid = new Grid<SalesRow>("sprNetSales", columns);
    grid->Set_Row_Style(Style_By_Kind<SalesRow>);
    return grid;
}

Grid<CommissionRow>* Setup_Commission_Grid()
{
    using C = GridColumn<CommissionRow>;
    const std::vector columns{
        C::Text("Description", 2000, &CommissionRow::description),
        C::Number("Qty.", 1500, &CommissionRow::quantity, kilograms).Editable(),
        C::Number("Rate", 1500, &CommissionRow::rate, rupees).Editable(),
        C::Number("Amount", 1500, &CommissionRow::amount),
    };
    auto* grid = new Grid<CommissionRow>("sprCommission", columns);
    grid->Set_Row_Style(Style_By_Kind<CommissionRow>);
    return grid;
}

/// Row by row, so that the cell being worked in stays current.
template <class Record>
void Put_Row(Grid<Record>& grid, int row, Record record)
{
    row < grid.Row_Count() ? grid.Set_Row(row, std::move(record)) : grid.Append(std::move(record));
}

} // namespace

BagSalePage::BagSalePage(Session& session, const FirmMonth& month)
    : CommissionPage(session, month, {}),
      sprBagSale(Setup_Bag_Grid()),
      sprNetSales(Setup_Net_Sales_Grid()),
      sprCommission(Setup_Commission_Grid())
{
    cboEmployee->Set_Width(30);
    sprBagSale->Set_Visible_Rows(salesFigures.size());
    sprNetSales->Set_Visible_Rows(salesFigures.size());
    sprCommission->Set_Visible_Rows(lineDescriptions.size() + 1);
    Group{Named<QGroupBox>("fraBagSale", "Bag Sale"),
          Column{Row{Form{{"Employee:", cboEmployee}}, cmdShow, Stretch{}, cmdNewEditSave, cmdDeleteCancel},
                 Row{Expand{sprBagSale, 4}, Expand{sprNetSales, 3}}, sprCommission}}
        .Attach_To(this);
    state.Enable_While_Viewing({cboEmployee, cmdShow});
    state.Enable_While_Editing({sprBagSale, sprNetSales, sprCommission});

    connect(cboEmployee, &ComboBox::currentIndexChanged, this, &BagSalePage::Clear_BagSale_Grids);
    connect(cmdShow, &Button::clicked, this, [this] { Guard("cmdShow_Click", [this] { FillFields(); }); });
    connect(sprBagSale, &GridView::Cell_Edited, this, &BagSalePage::Change_Line);
    connect(sprBagSale, &GridView::Button_Clicked, this, &BagSalePage::Remove_Line);
    connect(sprNetSales, &GridView::Cell_Edited, this, &BagSalePage::Recalculate);
    connect(sprCommission, &GridView::Cell_Edited, this, &BagSalePage::Recalculate);
}

void BagSalePage::Load()
{
    Guard("Fill_Employees_BagSale", [this] { cboEmployee->Fill(Load_BagSale_Agents(Db(), month)); });
    Clear_BagSale_Grids();
}

void BagSalePage::Clear_BagSale_Grids()
{
    sprBagSale->Set_Rows({});
    sprNetSales->Set_Rows({});
    sprCommission->Set_Rows({});
    Set_View_Mode(Shown::Nothing);
}

void BagSalePage::FillFields()
{
    if (!cboEmployee->Has_Choice()) {
        session.prompts.Error("Select Employee.");
        cboEmployee->setFocus();
        return;
    }
    Clear_BagSale_Grids();
    const int agentID = cboEmployee->Current_ID();
    const bool isSaved = Has_BagSale_Entry(Db(), month.start, agentID);
    BagSaleEntry entry;
    if (isSaved) {
        In_Routine(label, "FillFields_Bag_Sale",
                   [&] { entry.lines = Load_Bag_Lines(Db(), month.start, agentID); });
        In_Routine(label, "FillFields_Net_Sales",
                   [&] { entry.sales = Load_Net_Sales(Db(), month.start, agentID); });
    }
    In_Routine(label, "FillFields_Commission",
               [&] { entry.commission = Load_Commission_Lines(Db(), month, agentID); });
    Calculate_Commission(entry);
    Show_Entry(entry);
    Set_View_Mode(isSaved ? Shown::SavedEntry : Shown::NewEntry);
    cmdNewEditSave->setFocus();
}

void BagSalePage::Show_Entry(const BagSaleEntry& entry)
{
    for (int row = 0; const BagSaleLine& line : entry.lines)
        Put_Row(*sprBagSale, row++, line);
    for (int row = 0; const SalesFigure& figure : salesFigures)
        Put_Row(*sprNetSales, row++, {figure.description, entry.sales.*figure.kgs, figure.kind});
    int row = 0;
    for (const CommissionLine& line : entry.commission) {
        const SalesRow::Kind kind = row == generalSalesLine ? SalesRow::Typed : SalesRow::Derived;
        Put_Row(*sprCommission, row, {lineDescriptions.at(row), line.quantity, line.rate, line.amount, kind});
        ++row;
    }
    Put_Row(*sprCommission, row,
            {.description = "TOTAL COMMISSION", .amount = entry.total, .kind = SalesRow::Total});
}

BagSaleEntry BagSalePage::Read_Entry() const
{
    BagSaleEntry entry{sprBagSale->Rows()};
    for (int row = 0; const SalesFigure& figure : salesFigures)
        entry.sales.*figure.kgs = sprNetSales->At(row++).kgs;
    for (int row = 0; CommissionLine & line : entry.commission) {
        const CommissionRow& cells = sprCommission->At(row++);
        line = {cells.quantity.value_or(0), cells.rate.value_or(0)};
    }
    return entry;
}

void BagSalePage::Recalculate()
{
    Guard("Calculate_Net_Sales", [this] {
        BagSaleEntry entry = Read_Entry();
        Calculate_Net_Sales(entry);
        Show_Entry(entry);
    });
}

void BagSalePage::Change_Line(int row)
{
    if (row == sprBagSale->Row_Count() - 1 && Is_Complete(sprBagSale->At(row)))
        sprBagSale->Append({});
    Recalculate();
}

void BagSalePage::Remove_Line(int row)
{
    sprBagSale->Remove(row);
    if (sprBagSale->Rows().empty())
        sprBagSale->Append({});
    Recalculate();
}

void BagSalePage::Begin_Edit(bool /*isSaved*/)
{
    Set_Edit_Mode();
    sprBagSale->Append({});
    sprBagSale->Focus_Cell(0, BagSaleColumn);
}

bool BagSalePage::Validate_BagSale_Grid()
{
    for (int row = 0; row < sprBagSale->Row_Count(); ++row) {
        const bool hasKgs = sprBagSale->At(row).BagSale > 0;
        if (hasKgs == (sprBagSale->At(row).KgsPerBag > 0))
            continue;
        session.prompts.Error(hasKgs ? "Invalid Kgs/Bag." : "Invalid Bag Sale.");
        sprBagSale->Focus_Cell(row, hasKgs ? KgsPerBagColumn : BagSaleColumn);
        return false;
    }
    return true;
}

bool BagSalePage::Save()
{
    return Validate_BagSale_Grid() && session.prompts.Confirm_Twice("Save Commission?") &&
           Guard("SaveFields_BagSales",
                 [this] { Save_BagSale_Entry(Db(), month, cboEmployee->Current_ID(), Read_Entry()); });
}

bool BagSalePage::Delete()
{
    if (!session.prompts.Confirm_Deletion("Delete Bag Sales details?"))
        return false;
    Delete_BagSale_Entry(Db(), month.start, cboEmployee->Current_ID());
    return true;
}
