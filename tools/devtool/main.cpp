/*
 * Command-line tool that makes installations, fills them with sample data, builds a month or
 * produces the gallery. main splits the arguments into command, folder and rest, and Run picks the
 * action by command and number of arguments. The exit code is 0 on success, 1 on a failure or a
 * gallery with error boxes, and 2 for wrong usage.
 */
#include "database/FirstStart.h"
#include "devtool/Gallery.h"
#include "sample/SampleData.h"

#include <QApplication>
#include <QDir>

namespace {

constexpr const char* usage = R"(usage: devtool init DIR                    an empty installation for 2024-25
       devtool sample DIR N                the same with N employees and a saved year
       devtool month DIR FIRM YYYY-MM      builds and saves a month
       devtool gallery DIR OUT [PREFIX]    every window as PNG and every report as PDF
)";

void Init(const QString& folder)
{
    // Keeps init and sample from writing over an installation that already has data.
    if (!Is_First_Start(folder))
        throw Failure(folder + " already holds data files.");
    Create_Installation(Installation::Load(folder), sampleYear, samplePassword);
}

int Positive_Number(const QString& text)
{
    // toInt gives 0 for text that is not a number or does not fit, so "abc", "0" and "-3" are all
    // refused here.
    if (text.toInt() <= 0)
        throw Failure(text + " is not a number above 0.");
    return text.toInt();
}

QDate Month_Start(const QString& text)
{
    // Without a day in the format the date falls on the first: 2024-04 becomes 1 April 2024.
    const QDate start = QDate::fromString(text, "yyyy-MM");
    if (!start.isValid())
        throw Failure(text + " is not a month such as 2024-04.");
    return start;
}

int Run(const QString& command, const QString& folder, const QStringList& rest)
{
    if (command == "init" && rest.isEmpty()) {
        Init(folder);
    } else if (command == "sample" && rest.size() == 1) {
        // Checked before Init, so a wrong number leaves the folder untouched.
        const int employees = Positive_Number(rest[0]);
        Init(folder);
        Unattended unattended(folder);
        Add_Sample_Year(unattended.session, employees);
    } else if (command == "month" && rest.size() == 2) {
        Unattended unattended(folder);
        Build_And_Save_Month(unattended.session, Positive_Number(rest[0]), Month_Start(rest[1]));
    } else if (command == "gallery" && (rest.size() == 1 || rest.size() == 2)) {
        // A missing prefix becomes an empty string, which selects all files.
        return Make_Gallery(folder, rest[0], rest.value(1)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } else {
        std::fputs(usage, stderr);
        return 2;
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when the application object is made, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    try {
        // With no folder given the command is passed as empty, so Run prints the usage and touches
        // nothing.
        return Run(arguments.size() > 2 ? arguments[1] : QString(), QDir(arguments.value(2)).absolutePath(),
                   arguments.mid(3));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "devtool: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
