/*
 * Shows an employee's photo and lets the user choose, remove or enlarge it. The box holds the
 * path, which Read_Into hands to the record, and a small picture decoded from that file.
 * FillFields and Browse_Photo both go through Load_Picture, as does the full-screen PhotoZoom,
 * which decodes the file again at display size.
 */
#include "masters/screens/EmployeePhotoBox.h"

#include "core/screens/Screen.h"
#include "platform/report/Picture.h"
#include "platform/ui/Layout.h"
#include "platform/values/Files.h"

#include <QScreen>

namespace {

constexpr QSize photoSize(120, 150);

/// Every stored photo is named ".jpg", so the content decides. Only `room` is ever decoded.
QPixmap Load_Picture(const QString& path, QSize room)
{
    // The size limit is checked before any decoding starts.
    Check_Is_File(path, largestPhoto);
    const QImage picture = Read_Picture(path, room, {.isTurnedAsTaken = true});
    // Keeps the proportions: a 4:3 picture in a room of 120 by 150 becomes 120 by 90.
    return QPixmap::fromImage(picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

/// Fills the display with a photo, until a key or a click.
class PhotoZoom : public Window {
public:
    explicit PhotoZoom(const QString& path) : Window("Employee Photo")
    {
        setObjectName("frmPhotoZoom");
        setWindowFlag(Qt::Dialog);
        setWindowState(Qt::WindowFullScreen);
        setPalette(QPalette(Qt::black));
        auto* picture = Named<QLabel>("imgZoom");
        picture->setAlignment(Qt::AlignCenter);
        // Loading in the constructor means that a file that fails to load stops Zoom before the
        // window is run.
        picture->setPixmap(Load_Picture(path, screen()->size()));
        Frame{this, picture};
    }

private:
    void keyPressEvent(QKeyEvent*) override { close(); }
    void mousePressEvent(QMouseEvent*) override { close(); }
};

// The button has no caption, so the tip doubles as its accessible name.
Button* Icon_Button(const char* name, const char* icon, const char* tip)
{
    auto* button = new Button(name, {}, tip);
    button->setIcon(Icon(icon));
    button->setAccessibleName(tip);
    return button;
}

} // namespace

EmployeePhotoBox::EmployeePhotoBox(Session& session, EditState& state)
    : session(session), imgPhoto(Named<QLabel>("imgPhoto"))
{
    imgPhoto->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    imgPhoto->setFixedSize(photoSize);
    // The picture is loaded in device pixels, for a ratio of 2 in a room of 240 by 300, and the
    // label fits it into its own 120 by 150.
    imgPhoto->setScaledContents(true);
    imgPhoto->setAlignment(Qt::AlignCenter);
    Button* cmdBrowse_Personal = Icon_Button("cmdBrowse_Personal", "file-browse", "Browse");
    Button* cmdClear_Personal = Icon_Button("cmdClear_Personal", "file-clear", "Delete");
    Button* cmdEnlarge_Family = Icon_Button("cmdEnlarge_Family", "zoom", "Zoom the Picture");
    Frame{this, Column{Group{Named<QGroupBox>("fraPhoto", "Employee Photo"),
                             Column{imgPhoto, Row{cmdBrowse_Personal, cmdClear_Personal, cmdEnlarge_Family}}},
                       Stretch{}}};
    // Zoom is not listed, as it changes nothing and is useful while a record is only being viewed.
    state.Enable_While_Editing({cmdBrowse_Personal, cmdClear_Personal});

    connect(cmdBrowse_Personal, &Button::clicked, this,
            [this] { Guard(this->session.prompts, label, "Browse_Photo", [this] { Browse_Photo(); }); });
    connect(cmdClear_Personal, &Button::clicked, this, &EmployeeSection::ClearFields);
    connect(cmdEnlarge_Family, &Button::clicked, this,
            [this] { Guard(this->session.prompts, label, "cmdEnlarge_Family_Click", [this] { Zoom(); }); });
}

void EmployeePhotoBox::FillFields(const EmployeeRecord& record)
{
    // Stored before the picture is loaded, so Read_Into returns the path even if loading fails.
    path = record.photoPath;
    // Removes the previous employee's photo before anything can return or fail.
    imgPhoto->clear();
    if (path.isEmpty())
        return;
    try {
        imgPhoto->setPixmap(Load_Picture(path, photoSize * devicePixelRatio()));
    } catch (const Failure&) {
        // A damaged photo must neither lock the record nor be deleted by the next save.
        imgPhoto->setText("Invalid picture");
    }
}

void EmployeePhotoBox::Browse_Photo()
{
    const QString chosen = session.prompts.Choose_File_To_Open(
        {.title = "Open File", .filter = "Picture Files(*.jpg;*.bmp;*.gif;*.png)|*.bmp;*.gif;*.jpg;*.png|"});
    // No file was chosen, so the present photo stays.
    if (chosen.isEmpty())
        return;
    // Loading comes before the path is changed. If it throws, the old picture and the old path
    // both stay and still match.
    imgPhoto->setPixmap(Load_Picture(chosen, photoSize * devicePixelRatio()));
    path = chosen;
}

void EmployeePhotoBox::Zoom()
{
    if (path.isEmpty())
        return;
    // Lives on the stack, so the large picture is freed once the modal run ends.
    PhotoZoom zoom(path);
    session.prompts.Run_Modal(zoom);
}
