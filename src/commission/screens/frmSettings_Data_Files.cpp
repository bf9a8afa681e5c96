/*
 * Lets the user choose or clear the general and year files of three billing data sets and one
 * inventory set. The buttons change only `paths` in memory, and Show_Paths then redraws the labels
 * from it; storing waits for SaveFields. The rows must be added in pairs, general before year,
 * because ValidateFields compares neighbours.
 */
#include "commission/screens/frmSettings_Data_Files.h"

#include "commission/DataFiles.h"
#include "platform/ui/Layout.h"

#include <QFileInfo>
#include <QGridLayout>

namespace {

// Used both for the width of the path labels and for shortening their text, so the two agree.
constexpr int pathWidth = 60;

QGroupBox* Make_Frame(const QString& name, const QString& title)
{
    auto* frame = Named<QGroupBox>(name, title);
    auto* grid = new QGridLayout(frame);
    grid->setColumnMinimumWidth(0, Width_Of(frame, 12));
    grid->setColumnStretch(1, 1);
    return frame;
}

} // namespace

frmSettings_Data_Files::frmSettings_Data_Files(Session& session)
    : SettingsScreen(session, "Settings: Data Files", "Settings: Data Files", {})
{
    using P = DataFilePaths;
    QGroupBox* fraTarnUlko = Make_Frame("fraTarnUlko", "Tarn-Ulko");
    int number = 0;
    // Each pass adds one pair, and the year row is given the general path as the place where its
    // dialog starts.
    for (const auto& [general, year] :
         {std::pair(&P::DataPath_TarnUlko_General_1, &P::DataPath_TarnUlko_1),
          std::pair(&P::DataPath_TarnUlko_General_2, &P::DataPath_TarnUlko_2),
          std::pair(&P::DataPath_TarnUlko_General_3, &P::DataPath_TarnUlko_3)}) {
        const QString n = QString::number(++number);
        Add_Row(fraTarnUlko, "General-" + n + ":", "TarnUlko_General_" + n, general,
                "Tarn-Ulko General Data File");
        Add_Row(fraTarnUlko, "Tarn-Ulko-" + n + ":", "TarnUlko_" + n, year, "Tarn-Ulko Year Data File",
                general);
    }
    QGroupBox* fraInventory = Make_Frame("fraInventory", "Inventory");
    Add_Row(fraInventory, "General", "Inventory_General_1", &P::DataPath_Inventory_General_1,
            "Inventory General Data File");
    Add_Row(fraInventory, "Inventory:", "Inventory_1", &P::DataPath_Inventory_1, "Inventory Year Data File");

    Set_Content(Column{fraTarnUlko, fraInventory});
    state.Enable_While_Editing({fraTarnUlko, fraInventory});
}

void frmSettings_Data_Files::Add_Row(QGroupBox* frame, const QString& caption, const QString& name,
                                     QString DataFilePaths::*path, const QString& dialogTitle,
                                     QString DataFilePaths::*startsAt)
{
    auto* label = new ValueLabel("lblDataPath_" + name, pathWidth);
    label->setFixedWidth(label->minimumWidth());
    auto* browse = new Button("cmdDataPath_" + name, "...", dialogTitle);
    browse->setFixedWidth(Width_Of(browse, 5));
    auto* clear = new Button("cmdClear_" + name, "Clear");
    // The position in `rows` carries meaning: even indexes are general files, odd ones the year
    // files that belong to them.
    rows.push_back({path, label, browse});

    // The cast holds only for a frame from Make_Frame, which gives it a grid layout.
    auto* grid = static_cast<QGridLayout*>(frame->layout());
    // Each row puts four widgets in the layout, so with 8 already there the new row is 2, counting
    // from 0.
    const int row = grid->count() / 4;
    int column = 0;
    for (QWidget* widget : std::initializer_list<QWidget*>{new QLabel(caption), label, browse, clear})
        grid->addWidget(widget, row, column++);

    // The parameters are captured by copy because the click comes after Add_Row has returned. The
    // paths themselves are read at the click, so a general file chosen a moment ago already sets
    // the folder: D:/Data/a.mdb opens the dialog in D:/Data.
    On_Click(browse, [=, this] {
        const bool hasStart = startsAt && !(paths.*startsAt).isEmpty();
        const QString folder = hasStart ? QFileInfo(paths.*startsAt).path() : QString();
        const QString chosen = prompts.Choose_File_To_Open({dialogTitle, "Data File (*.MDB)|*.MDB", folder});
        // An empty result, as when no file is chosen, leaves the old path in place.
        if (!chosen.isEmpty())
            paths.*path = chosen;
        Show_Paths();
    });
    On_Click(clear, [=, this] {
        (paths.*path).clear();
        Show_Paths();
    });
}

// The label may show a shortened path, so its text must never be read back; the tooltip carries
// the whole path.
void frmSettings_Data_Files::Show_Paths()
{
    for (const PathRow& row : rows) {
        const QString& path = paths.*row.path;
        row.label->setText(fontMetrics().elidedText(path, Qt::ElideMiddle, Width_Of(this, pathWidth)));
        row.label->setToolTip(path.toHtmlEscaped());
    }
}

void frmSettings_Data_Files::FillFields()
{
    paths = Load_Data_Files(session.Working_Database(), firmID);
    Show_Paths();
}

void frmSettings_Data_Files::Begin_Edit()
{
    rows.front().browse->setFocus();
}

// Walks the pairs 0 and 1, 2 and 3, 4 and 5, 6 and 7; both paths of a pair must be set or both
// empty. With general set and year empty at i = 2, the focus goes to the browse button of row 3.
bool frmSettings_Data_Files::ValidateFields()
{
    for (std::size_t i = 0; i < rows.size(); i += 2) {
        const bool lacksGeneral = (paths.*rows[i].path).isEmpty();
        const bool lacksYear = (paths.*rows[i + 1].path).isEmpty();
        if (lacksGeneral != lacksYear)
            return Refuse("General and Tarn-Ulko both should be Present or Clear.",
                          rows[lacksYear ? i + 1 : i].browse);
    }
    return true;
}

void frmSettings_Data_Files::SaveFields()
{
    // No firm is passed along, only the record that FillFields loaded for firmID and the buttons
    // changed.
    Save_Data_Files(session.Working_Database(), paths);
}
