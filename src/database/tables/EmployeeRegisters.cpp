#include "database/tables/EmployeeRegisters.h"

namespace {

const Fields<FamilyMember> familyMemberFields{
    Field{"Name", &FamilyMember::Name},
    Field{"DOB", &FamilyMember::DOB},
    Field{"Relationship", &FamilyMember::Relationship},
    Field{"ResidingTogether", &FamilyMember::ResidingTogether},
};

const Fields<PFNominee> pfNomineeFields{
    Field{"Nominee", &PFNominee::Nominee},
    Field{"Address", &PFNominee::Address},
    Field{"Relationship", &PFNominee::Relationship},
    Field{"DOB", &PFNominee::DOB},
    Field{"SharedPFAmount", &PFNominee::SharedPFAmount},
    Field{"GaurdiANDetails", &PFNominee::GaurdiANDetails},
};

const Fields<PensionNominee> pensionNomineeFields{
    Field{"Nominee", &PensionNominee::Nominee},
    Field{"Address", &PensionNominee::Address},
    Field{"Relationship", &PensionNominee::Relationship},
    Field{"DOB", &PensionNominee::DOB},
};

const Fields<ESINominee> esiNomineeFields{
    Field{"Nominee", &ESINominee::Nominee},
    Field{"FHName", &ESINominee::FHName},
    Field{"Address", &ESINominee::Address},
    Field{"DOB", &ESINominee::DOB},
    Field{"Age", &ESINominee::Age},
    Field{"Relationship", &ESINominee::Relationship},
    Field{"ResidingTogether", &ESINominee::ResidingTogether},
};

} // namespace

const Table<EmployeeAllowance> employeeAllowanceTable{
    "EmployeesAllowance",
    Field{"ID", &EmployeeAllowance::ID},
    Field{"EmployeeID", &EmployeeAllowance::EmployeeID},
    Field{"AllowanceID", &EmployeeAllowance::AllowanceID},
    Field{"Type", &EmployeeAllowance::Type},
    Field{"Valued", &EmployeeAllowance::Valued},
    Index{"EmployeeID"},
    Index{"ID"},
};

const Table<EmployeeFamily> familyTable{
    "EmployeesDetails",
    Field{"EmployeeID", &EmployeeFamily::EmployeeID},
    Repeated(&EmployeeFamily::members, familyMemberFields),
    Index{"EmployeeID"},
};

const Table<EmployeePFNominees> pfNomineeTable{
    "Employee_PF_NomineeDetails",
    Field{"EmployeeID", &EmployeePFNominees::EmployeeID},
    Repeated(&EmployeePFNominees::nominees, pfNomineeFields),
    Nested(&EmployeePFNominees::pension, pensionNomineeFields, "S"),
    Index{"EmployeeID"},
};

const Table<EmployeeESINominees> esiNomineeTable{
    "Employee_ESI_NomineeDetails",
    Field{"EmployeeID", &EmployeeESINominees::EmployeeID},
    Repeated(&EmployeeESINominees::nominees, esiNomineeFields),
    Nested(&EmployeeESINominees::section50, esiNomineeFields, "S"),
    Index{"EmployeeID"},
};

const Table<Attachment> attachmentTable{
    "Employee_Attachments",
    Field{"EmployeeID", &Attachment::EmployeeID},
    Field{"RefName", &Attachment::RefName},
    Field{"FileName", &Attachment::FileName},
    Field{"IsMarked", &Attachment::IsMarked},
    Index{"EmployeeID"},
};
