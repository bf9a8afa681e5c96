/*
 * Builds the About screen: a picture above a Close button, with nothing to load or save.
 */
#include "shell/screens/frmAbout.h"

#include "platform/ui/Layout.h"

frmAbout::frmAbout(Session& session) : Screen(session, "About Software", "About")
{
    auto* cmdClose = new Button("cmdClose", "&Close");
    Column{Picture("splash", 200), Row{Stretch{}, cmdClose}}.Attach_To(this);
    Set_Close_Button(cmdClose);
}
