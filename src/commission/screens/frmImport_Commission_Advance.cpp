/*
 * Builds the window that holds the four commission tabs and fixes the firm and month they all work
 * on. Loading passes to the pages in tab order. The pages report the start and end of editing by a
 * signal that switches the Close button, while closing the window itself is decided in May_Close.
 */
#include "commission/screens/frmImport_Commission_Advance.h"

#include "commission/screens/AdvancePage.h"
#include "commission/screens/BagSalePage.h"
#include "commission/screens/IncentivePage.h"
#include "commission/screens/TurnOverPage.h"
#include "platform/values/DateText.h"

#include <QTabWidget>

namespace {

QLabel* Highlighted(const QString& name, const QString& text)
{
    // The font is changed in a copy, which has no effect until it is set on the label again.
    auto* label = Named<QLabel>(name, text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    Colour_Text(label, QColor(0xC0, 0, 0xC0));
    return label;
}

} // namespace

frmImport_Commission_Advance::frmImport_Commission_Advance(Session& session)
    : Screen(session, "Commission & Advance", CommissionPage::label)
{
    // Taken once and given to each page, so a later change of the session's firm or viewed month
    // does not reach this window.
    const FirmMonth month{session.glFirmID, session.Viewed_Month()};
    auto* cmdClose = new Button("cmdClose", "&Close");
    auto* tabs = Named<QTabWidget>("SSTab1");
    // Adding a page to the tab widget makes Qt its owner, so the pointers kept in `pages` and the
    // two members must not be deleted here.
    const auto add = [&](CommissionPage* page, const QString& caption) {
        tabs->addTab(page, caption);
        // The signal's flag goes straight to setDisabled: true greys the button, false enables it.
        connect(page, &CommissionPage::Editing_Changed, cmdClose, &Button::setDisabled);
        return pages.emplace_back(page);
    };
    bagSale = add(new BagSalePage(session, month), "Commission: Bag-Sale");
    incentives = add(new IncentivePage(session, month), "Commission: Bill && Inventory");
    add(new AdvancePage(session, month), "Advance");
    add(new TurnOverPage(session, month), "TurnOver Sales");

    Column{Row{"Month:", Highlighted("lblMonth", Month_Name(month.start.month())),
               "Year:", Highlighted("lblYear", QString::number(month.start.year())), Stretch{}, cmdClose},
           tabs}
        .Attach_To(this);
    Set_Close_Button(cmdClose);
    tabs->setFocus();
}

void frmImport_Commission_Advance::Load()
{
    for (CommissionPage* page : pages)
        page->Load();
}

bool frmImport_Commission_Advance::May_Close()
{
    // The other two tabs do not hold the window open.
    return !(bagSale->Is_Editing() || incentives->Is_Editing()) || Refuse("Save or Cancel the Changes.");
}
