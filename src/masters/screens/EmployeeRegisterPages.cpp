/*
 * Edits the lists of people in an employee record: family members, PF and pension nominees, and
 * ESI nominees. The setup functions describe the columns of each grid, and Register_Grid makes
 * them all editable. Each page copies its part of the record into grid rows in FillFields and
 * back, position by position, in Read_Into. FillFields has to come first, since it gives the grids
 * their rows.
 */
#include "masters/screens/EmployeeRegisterPages.h"

#include "platform/ui/EditState.h"
#include "platform/ui/Layout.h"

namespace {

/// A grid whose every cell takes input, just high enough for its rows.
template <class Person>
Grid<Person>* Register_Grid(const char* name, int rows, std::vector<GridColumn<Person>> columns)
{
    // Editing is switched on here for all columns, so the setup functions need not ask for it one
    // by one.
    for (GridColumn<Person>& column : columns)
        column.style.editable = true;
    auto* grid = new Grid<Person>(name, std::move(columns));
    grid->Set_Visible_Rows(rows + 1); // One to spare for a scroll bar.
    // The height is fixed to the rows, and the Stretch below the grids takes the spare room.
    grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return grid;
}

template <class Person>
GridColumn<Person> Empty_For_Zero(GridColumn<Person> column)
{
    // Only what the getter returns is changed; the stored value stays. The old getter is copied
    // into the lambda before the new one replaces it. An amount of 0 gives an empty cell, 250
    // gives its own cell, and a negative number is blank too.
    column.get = [get = column.get](const Person& person) {
        const Cell cell = get(person);
        return From_Cell<Currency>(cell) > 0 ? cell : Cell();
    };
    return column;
}

template <class Person, std::size_t count>
void Fill(Grid<Person>* grid, const std::array<Person, count>& people)
{
    // Blank entries are passed on as well, so row 2 of the grid stays entry 2 of the array.
    grid->Set_Rows({people.begin(), people.end()});
}

Grid<FamilyMember>* Setup_Family_Grid()
{
    using C = GridColumn<FamilyMember>;
    // The 7 sets only the height of the grid; the number of rows comes from the array given to
    // Fill.
    return Register_Grid<FamilyMember>(
        "sprFamily", 7,
        {
            C::Text("Name ", 2500, &FamilyMember::Name).Stretching(),
            C::Date("Date of Birth ", 1000, &FamilyMember::DOB),
            C::Text("Relationship With Insured Person", 3000, &FamilyMember::Relationship),
            C::Check("Whether residing with him/her or not", 2700, &FamilyMember::ResidingTogether),
        });
}

Grid<PFNominee>* Setup_PFNominee_Grid()
{
    using C = GridColumn<PFNominee>;
    return Register_Grid<PFNominee>(
        "sprPFNominee", 5,
        {
            C::Text("Name ", 2000, &PFNominee::Nominee),
            C::Text("Address", 3000, &PFNominee::Address),
            C::Text("Relationship", 1000, &PFNominee::Relationship),
            C::Date("Date of Birth ", 1000, &PFNominee::DOB),
            Empty_For_Zero(C::Number("Amount", 1200, &PFNominee::SharedPFAmount)),
            C::Text("If Minor, Gaurdian Name, Address, Relationship", 1600, &PFNominee::GaurdiANDetails),
        });
}

// The record holds a single pension nominee, not an array, hence one row.
Grid<PensionNominee>* Setup_PensionNominee_Grid()
{
    using C = GridColumn<PensionNominee>;
    return Register_Grid<PensionNominee>("sprPensionNomine", 1,
                                         {
                                             C::Text("Name ", 2000, &PensionNominee::Nominee),
                                             C::Text("Address", 3000, &PensionNominee::Address),
                                             C::Text("Relationship", 2000, &PensionNominee::Relationship),
                                             C::Date("Date of Birth ", 1200, &PensionNominee::DOB),
                                         });
}

// Serves both ESI grids, which differ only in name and height.
Grid<ESINominee>* Setup_ESINominee_Grid(const char* name, int rows)
{
    using C = GridColumn<ESINominee>;
    return Register_Grid<ESINominee>(
        name, rows,
        {
            C::Text("Name", 2000, &ESINominee::Nominee),
            C::Text("Fathers/HusbANDs Name", 1400, &ESINominee::FHName),
            C::Text("Address", 2000, &ESINominee::Address),
            C::Date("Date of Birth", 950, &ESINominee::DOB),
            Empty_For_Zero(C::Number("Age", 450, &ESINominee::Age, {.decimals = 0, .maximum = 100})),
            C::Text("Relationship With Insured Person", 1800, &ESINominee::Relationship),
            C::Check("Residing With him/her or not", 900, &ESINominee::ResidingTogether),
        });
}

} // namespace

EmployeeFamilyPage::EmployeeFamilyPage(EditState& state) : sprFamily(Setup_Family_Grid())
{
    setObjectName("fraFamily");
    Column{sprFamily, Stretch{}}.Attach_To(this);
    state.Enable_While_Editing({sprFamily});
}

void EmployeeFamilyPage::FillFields(const EmployeeRecord& record)
{
    Fill(sprFamily, record.family.members);
}

void EmployeeFamilyPage::Read_Into(EmployeeRecord& record) const
{
    // Writes into an array of fixed size without a bounds check, so the grid must not hold more
    // rows than the array. Fill sets exactly as many.
    std::ranges::copy(sprFamily->Rows(), record.family.members.begin());
}

EmployeePFNomineePage::EmployeePFNomineePage(EditState& state)
    : sprPFNominee(Setup_PFNominee_Grid()), sprPensionNomine(Setup_PensionNominee_Grid())
{
    setObjectName("fraPFNominee");
    Column{Group{"PF Nominee", sprPFNominee}, Group{"Monthly Pension Nominee", sprPensionNomine}, Stretch{}}
        .Attach_To(this);
    state.Enable_While_Editing({sprPFNominee, sprPensionNomine});
}

void EmployeePFNomineePage::FillFields(const EmployeeRecord& record)
{
    Fill(sprPFNominee, record.pfNominees.nominees);
    // Wraps the one nominee in a list of one row, which Read_Into takes back with At(0).
    sprPensionNomine->Set_Rows({record.pfNominees.pension});
}

void EmployeePFNomineePage::Read_Into(EmployeeRecord& record) const
{
    std::ranges::copy(sprPFNominee->Rows(), record.pfNominees.nominees.begin());
    // Needs the row set by FillFields.
    record.pfNominees.pension = sprPensionNomine->At(0);
}

// The two grids share a row type but feed different parts of the record: the list of nominees and
// the single section50 entry.
EmployeeESINomineePage::EmployeeESINomineePage(EditState& state)
    : sprESINominee(Setup_ESINominee_Grid("sprESINominee", 5)),
      sprESINominee_2(Setup_ESINominee_Grid("sprESINominee_2", 1))
{
    setObjectName("fraESINominee");
    Column{Group{"ESI Nominee", sprESINominee},
           Group{"Nomination Under Sec 50 (2) and 71 of the ESI Act", sprESINominee_2}, Stretch{}}
        .Attach_To(this);
    state.Enable_While_Editing({sprESINominee, sprESINominee_2});
}

void EmployeeESINomineePage::FillFields(const EmployeeRecord& record)
{
    Fill(sprESINominee, record.esiNominees.nominees);
    // One row, as for the pension nominee.
    sprESINominee_2->Set_Rows({record.esiNominees.section50});
}

void EmployeeESINomineePage::Read_Into(EmployeeRecord& record) const
{
    // The same rule holds as for the family: no more rows than array entries.
    std::ranges::copy(sprESINominee->Rows(), record.esiNominees.nominees.begin());
    record.esiNominees.section50 = sprESINominee_2->At(0);
}
