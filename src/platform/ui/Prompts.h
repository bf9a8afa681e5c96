#pragma once

#include <QString>

class Window;

/// Everything that waits for the user. Tests replace it.
class Prompts {
public:
    enum class Icon { None, Error, Warning, Information, Question };

    struct FileRequest {
        QString title;
        QString filter; ///< Pairs of description and patterns: "Backup Files (*.BPR)|*.BPR|All|*.*"
        QString folder;
        QString name;
        bool programsOnly = false; ///< Offers only files that can be started, and the folders that hold them.
    };

    virtual ~Prompts() = default;

    void Error(const QString& text) { Tell(text, Icon::Error, {}); }
    void Inform(const QString& text) { Tell(text, Icon::Information, {}); }
    [[nodiscard]] bool Confirm(const QString& question) { return Ask(question, Icon::Question, {}); }
    [[nodiscard]] bool Confirm_Twice(const QString& question)
    {
        return Confirm(question) && Confirm("Are you sure?");
    }
    /// The same with No as the default button, so that Enter alone deletes nothing.
    [[nodiscard]] bool Confirm_Deletion(const QString& question)
    {
        return Ask_Expecting_No(question) && Ask_Expecting_No("Are you sure?");
    }

    /// An empty caption stands for the program's title.
    virtual void Tell(const QString& text, Icon icon, const QString& caption) = 0;
    [[nodiscard]] virtual bool Ask(const QString& question, Icon icon, const QString& caption) = 0;
    [[nodiscard]] virtual bool Ask_Expecting_No(const QString& question) { return Confirm(question); }

    /// These three give an empty text when the user cancels. Saving does not ask before overwriting.
    [[nodiscard]] virtual QString Choose_File_To_Open(const FileRequest& request) = 0;
    [[nodiscard]] virtual QString Choose_File_To_Save(const FileRequest& request) = 0;
    [[nodiscard]] virtual QString Choose_Folder(const QString& title, const QString& folder) = 0;

    /// Shows the window and returns when it has been closed.
    virtual void Run_Modal(Window& window) = 0;
};
