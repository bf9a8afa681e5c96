#pragma once

#include "platform/ui/Prompts.h"

#include <QStringList>

/// Prompts as the desktop's message boxes and file dialogs.
class DesktopPrompts : public Prompts {
public:
    explicit DesktopPrompts(QString title) : title(std::move(title)) {}

    void Tell(const QString& text, Icon icon, const QString& caption) override;
    bool Ask(const QString& question, Icon icon, const QString& caption) override;
    bool Ask_Expecting_No(const QString& question) override;
    QString Choose_File_To_Open(const FileRequest& request) override;
    QString Choose_File_To_Save(const FileRequest& request) override;
    QString Choose_Folder(const QString& title, const QString& folder) override;
    void Run_Modal(Window& window) override;

    /// A request's filter in the form that QFileDialog takes.
    [[nodiscard]] static QStringList Name_Filters(const QString& filter);

private:
    QString title;
};
