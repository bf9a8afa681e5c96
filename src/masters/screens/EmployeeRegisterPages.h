/*
 * Offers one page for each list of people, all used through the EmployeeSection interface:
 * FillFields shows a record and Read_Into takes the rows back.
 */
#pragma once

#include "masters/screens/EmployeeSection.h"
#include "platform/ui/Grid.h"

// The pages that list people. Each has a fixed number of rows, and an entry keeps its row.

class EmployeeFamilyPage : public EmployeeSection {
public:
    explicit EmployeeFamilyPage(EditState& state);

    void FillFields(const EmployeeRecord& record) override;
    void Read_Into(EmployeeRecord& record) const override;

private:
    // Its rows match the family members of the record by position.
    Grid<FamilyMember>* const sprFamily;
};

class EmployeePFNomineePage : public EmployeeSection {
public:
    explicit EmployeePFNomineePage(EditState& state);

    void FillFields(const EmployeeRecord& record) override;
    void Read_Into(EmployeeRecord& record) const override;

private:
    Grid<PFNominee>* const sprPFNominee;
    // Holds one row, while the grid above it holds the whole array of nominees.
    Grid<PensionNominee>* const sprPensionNomine;
};

class EmployeeESINomineePage : public EmployeeSection {
public:
    explicit EmployeeESINomineePage(EditState& state);

    void FillFields(const EmployeeRecord& record) override;
    void Read_Into(EmployeeRecord& record) const override;

private:
    Grid<ESINominee>* const sprESINominee;
    // Has the columns of sprESINominee, but its single row is stored separately as section50.
    Grid<ESINominee>* const sprESINominee_2;
};
