/*
 * Lists the employee categories for selection and turns a category into an SQL condition on two
 * membership flags.
 */
#include "core/Category.h"

std::vector<Choice> Load_Category_Combo()
{
    return {{"ALL", 0}, {"ESI", 1}, {"PF", 2}, {"ESI AND PF", 3}, {"NO ESI OR PF", 4}};
}

QString Get_Category_Filter(Category category)
{
    if (category == Category::All)
        return {};
    // ESI gives 1 and 0, ESIAndPF 1 and 1, NoESIOrPF 0 and 0.
    const bool esi = category == Category::ESI || category == Category::ESIAndPF;
    const bool pf = category == Category::PF || category == Category::ESIAndPF;
    return QString(" AND InsuranceApplicable = %1 AND PFApplicable = %2").arg(esi ? 1 : 0).arg(pf ? 1 : 0);
}
