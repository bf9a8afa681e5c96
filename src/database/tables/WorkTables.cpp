/*
 * Maps the rows prepared for ledgers, challans, Form 12A, the half-yearly reports and Form 7 to
 * their work tables. Optional members can stay empty, which keeps a value that was not filled in
 * apart from a real zero; plain numbers start at 0 instead. Column names are plain strings that
 * the compiler cannot check against the database, so a member and its column must be changed
 * together.
 */
#include "database/tables/WorkTables.h"

namespace {

// The columns of a single month, which form7WorkTable repeats for its six. The list has to be
// defined before that table, because objects in one source file are initialised from top to
// bottom.
const Fields<Form7Month> form7MonthFields{
    Field{"Month", &Form7Month::Month}, Field{"DW", &Form7Month::DW},   Field{"WD", &Form7Month::WD},
    Field{"NS", &Form7Month::NS},       Field{"ESI", &Form7Month::ESI}, Field{"OESI", &Form7Month::OESI},
    Field{"EW", &Form7Month::EW},
};

} // namespace

// EmployeeID and Employee_ID are two separate columns of the same type, so mixing them up still
// compiles. Only EmployeeID is indexed; a search by Employee_ID gets no help from that index.
const Table<LedgerWorkRow> ledgerWorkTable{
    "Report_AdvanceLedger",
    Field{"FirmID", &LedgerWorkRow::FirmID},
    Field{"SlNo", &LedgerWorkRow::SlNo},
    Field{"Particulars", &LedgerWorkRow::Particulars},
    Field{"Payments", &LedgerWorkRow::Payments},
    Field{"Receipts", &LedgerWorkRow::Receipts},
    Field{"Balance", &LedgerWorkRow::Balance},
    Field{"EmployeeID", &LedgerWorkRow::EmployeeID},
    Field{"Description", &LedgerWorkRow::Description},
    Field{"Salary_Month", &LedgerWorkRow::Salary_Month},
    Field{"Salary_Date", &LedgerWorkRow::Salary_Date},
    Field{"Employee_ID", &LedgerWorkRow::Employee_ID},
    Field{"Name", &LedgerWorkRow::Name},
    Field{"LeaveDays", &LedgerWorkRow::LeaveDays},
    Field{"LeaveDays_Remaining", &LedgerWorkRow::LeaveDays_Remaining},
    Field{"Net_Payable", &LedgerWorkRow::Net_Payable},
    Field{"Allowance_Amount", &LedgerWorkRow::Allowance_Amount},
    Field{"Commission_Amount", &LedgerWorkRow::Commission_Amount},
    Field{"OT_Amount", &LedgerWorkRow::OT_Amount},
    Field{"Advance_AsOn", &LedgerWorkRow::Advance_AsOn},
    Field{"Advance_Deductions", &LedgerWorkRow::Advance_Deductions},
    Field{"Advance_Balance", &LedgerWorkRow::Advance_Balance},
    Field{"Net_Pay", &LedgerWorkRow::Net_Pay},
    Field{"Qty", &LedgerWorkRow::Qty},
    Field{"Rate", &LedgerWorkRow::Rate},
    Field{"Amount", &LedgerWorkRow::Amount},
    Field{"EmployeeSlNo", &LedgerWorkRow::EmployeeSlNo},
    Field{"TurnOver_Commission", &LedgerWorkRow::TurnOver_Commission},
    Index{"EmployeeID"},
};

// The wage month and year are spread over two and four number columns, and the remittance day,
// month and year over two, two and four. These numbers are not optional, so one left unset is 0
// rather than empty. ChequeDate is text, unlike WageDate, so its format must be settled before it
// is stored.
const Table<ChallanWorkRow> challanWorkTable{
    "Report_Challan",
    Field{"FirmID", &ChallanWorkRow::FirmID},
    Field{"WageDate", &ChallanWorkRow::WageDate},
    Field{"WageM1", &ChallanWorkRow::WageM1},
    Field{"WageM2", &ChallanWorkRow::WageM2},
    Field{"WageY1", &ChallanWorkRow::WageY1},
    Field{"WageY2", &ChallanWorkRow::WageY2},
    Field{"WageY3", &ChallanWorkRow::WageY3},
    Field{"WageY4", &ChallanWorkRow::WageY4},
    Field{"AmountInWords", &ChallanWorkRow::AmountInWords},
    Field{"PaidBy", &ChallanWorkRow::PaidBy},
    Field{"ChequeNo", &ChallanWorkRow::ChequeNo},
    Field{"ChequeDate", &ChallanWorkRow::ChequeDate},
    Field{"RemittanceD1", &ChallanWorkRow::RemittanceD1},
    Field{"RemittanceD2", &ChallanWorkRow::RemittanceD2},
    Field{"RemittanceM1", &ChallanWorkRow::RemittanceM1},
    Field{"RemittanceM2", &ChallanWorkRow::RemittanceM2},
    Field{"RemittanceY1", &ChallanWorkRow::RemittanceY1},
    Field{"RemittanceY2", &ChallanWorkRow::RemittanceY2},
    Field{"RemittanceY3", &ChallanWorkRow::RemittanceY3},
    Field{"RemittanceY4", &ChallanWorkRow::RemittanceY4},
};

// RemittanceDate is text here, while MonthlyRecord holds it as a date, so it has to be formatted
// when the row is filled. The head counts and both Statutory columns are whole numbers and start
// at 0.
const Table<Form12AWorkRow> form12AWorkTable{
    "Report_Form12A",
    Field{"FirmID", &Form12AWorkRow::FirmID},
    Field{"WageDate", &Form12AWorkRow::WageDate},
    Field{"RemittanceDate", &Form12AWorkRow::RemittanceDate},
    Field{"WageM1", &Form12AWorkRow::WageM1},
    Field{"WageM2", &Form12AWorkRow::WageM2},
    Field{"WageY1", &Form12AWorkRow::WageY1},
    Field{"WageY2", &Form12AWorkRow::WageY2},
    Field{"WageY3", &Form12AWorkRow::WageY3},
    Field{"WageY4", &Form12AWorkRow::WageY4},
    Field{"PeriodFrom", &Form12AWorkRow::PeriodFrom},
    Field{"PeriodTo", &Form12AWorkRow::PeriodTo},
    Field{"NewEmployees", &Form12AWorkRow::NewEmployees},
    Field{"ResignedEmployees", &Form12AWorkRow::ResignedEmployees},
    Field{"TotalEmployees", &Form12AWorkRow::TotalEmployees},
    Field{"Statutory1", &Form12AWorkRow::Statutory1},
    Field{"Statutory2", &Form12AWorkRow::Statutory2},
};

// The table's name begins with "Reports", not "Report" as in the tables above, and has to be kept
// as spelt. The totals are optional, so a row can exist for an employee and month with nothing
// summed yet. TotalESIWages is kept beside TotalNetSalary because ESI may be charged on a
// different sum.
const Table<HalfYearlyWorkRow> halfYearlyWorkTable{
    "Reports_HalfYearly",
    Field{"FirmID", &HalfYearlyWorkRow::FirmID},
    Field{"EmployeeID", &HalfYearlyWorkRow::EmployeeID},
    Field{"WageDate", &HalfYearlyWorkRow::WageDate},
    Field{"TotalWorkingDays", &HalfYearlyWorkRow::TotalWorkingDays},
    Field{"TotalNetSalary", &HalfYearlyWorkRow::TotalNetSalary},
    Field{"TotalWESI", &HalfYearlyWorkRow::TotalWESI},
    Field{"TotalOESI", &HalfYearlyWorkRow::TotalOESI},
    Field{"TotalESIWages", &HalfYearlyWorkRow::TotalESIWages},
    Index{"EmployeeID"},
};

// One row holds an employee's whole half-year: six months of seven fields make 42 values beside
// the two IDs. A month is known by its position in the array, so one without wages must keep its
// empty place or the later months would move up.
const Table<Form7WorkRow> form7WorkTable{
    "Form7",
    Field{"FirmID", &Form7WorkRow::FirmID},
    Field{"EmployeeID", &Form7WorkRow::EmployeeID},
    Repeated(&Form7WorkRow::months, form7MonthFields),
    Index{"EmployeeID"},
};
