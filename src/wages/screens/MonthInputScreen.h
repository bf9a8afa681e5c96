#pragma once

#include "core/screens/Screen.h"
#include "platform/ui/Layout.h"

/// A dialog with one input of the viewed month for each employee of the working firm. Nothing is
/// stored before Update, which can be repeated.
class MonthInputScreen : public Screen {
    Q_OBJECT
public:
    [[nodiscard]] bool Keeps_Position() const override { return true; }

protected:
    MonthInputScreen(Session& session, const char* caption, const QString& updateQuestion);

    /// Puts `content` between the heading and the buttons.
    void Lay_Out(const LayoutItem& content);

    virtual void Fill(Database& db) = 0;
    virtual void Save(Database& db) = 0;

    const int firmID;
    const QDate month;

private:
    void Load() override;

    ValueLabel* const lblFirmName = new ValueLabel("lblFirmName");
    ValueLabel* const lblMonth = new ValueLabel("lblMonth");
    ValueLabel* const lblYear = new ValueLabel("lblYear");
    Button* const cmdUpdate = new Button("cmdUpdate", "&Update");
    Button* const cmdClose = new Button("cmdClose", "&Close");
};
