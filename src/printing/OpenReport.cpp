/*
 * Turns a request into a finished report in one pass. The template becomes a tree of elements,
 * ReportData is opened on that tree and given the formulas, and the Report is built from both,
 * with one watch passed to each stage.
 */
#include "printing/OpenReport.h"

#include "core/StoredText.h"
#include "database/tables/Users.h"
#include "platform/values/Failure.h"

std::shared_ptr<Report> Open_Report(Session& session, const ReportRequest& request,
                                    const ReportLimits& limits)
{
    const ReportWatch watch(session.clock, limits);
    const Element root = Read_Template(
        request.templateName, [&](const QString& file) { return session.Find_Resource("Reports/" + file); },
        watch);
    ReportData data(session.Working_Database(), root, watch);
    // Index 0 means that the template does not read the table; the request then fails before any
    // page is laid out.
    if (data.Get_Report_Table_Index(request.table) == 0)
        throw Failure(request.templateName + " has no table " + request.table);
    for (const auto& [name, value] : request.formulas)
        data.Set_Formula(name, value);
    const Report::Inputs inputs{.title = request.title,
                                .today = session.clock.Today(),
                                .selection = request.selection,
                                .decoders = {{"FirmDetails.Name", Decode_Text}},
                                .hiddenTables = {userProfileTable.Name()},
                                .functions = request.functions};
    return std::make_shared<Report>(request.templateName, root, data, inputs, watch);
}
