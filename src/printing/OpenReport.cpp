#include "printing/OpenReport.h"

#include "core/StoredText.h"
#include "platform/values/Failure.h"

std::shared_ptr<Report> Open_Report(Session& session, const ReportRequest& request,
                                    const ReportLimits& limits)
{
    const Element root = Read_Template(
        request.templateName, [&](const QString& file) { return session.Find_Resource("Reports/" + file); });
    Database& db = session.Working_Database();
    for (const SqlFunction& function : request.functions)
        db.Define(function);
    ReportData data(db, root);
    if (data.Get_Report_Table_Index(request.table) == 0)
        throw Failure(request.templateName + " has no table " + request.table);
    for (const auto& [name, value] : request.formulas)
        data.Set_Formula(name, value);
    const Report::Inputs inputs{.title = request.title,
                                .today = session.clock.Today(),
                                .selection = request.selection,
                                .decoders = {{"FirmDetails.Name", Decode_Text}},
                                .limits = limits,
                                .clock = &session.clock};
    return std::make_shared<Report>(request.templateName, root, data, inputs);
}
