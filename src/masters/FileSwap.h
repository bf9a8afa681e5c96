#pragma once

#include <QStringList>

/// Replaces files and folders in step with a database transaction. The new ones are prepared beside
/// the old, which are only set aside until the transaction has been committed. A journal file records
/// the rows that go with the old ones, so that after a crash the rows tell which set to keep.
class FileSwap {
public:
    struct Scope {
        QString journal;
        QStringList targets; ///< Every file or folder that a swap may replace.
        QByteArray rows;     ///< Whatever the database now says about them, in any fixed form.
    };

    /// Completes or undoes a swap that was cut short. Does nothing when there was none.
    static void Recover(const Scope& scope);

    explicit FileSwap(Scope scope);
    FileSwap(const FileSwap&) = delete;
    FileSwap& operator=(const FileSwap&) = delete;
    /// Brings the old files back, unless Keep() was called.
    ~FileSwap();

    /// Where to prepare the successor of `target`. With nothing put there, the target is removed.
    [[nodiscard]] QString Stage(const QString& target);
    /// Just before the commit.
    void Swap_In();
    /// Just after it. The old files then go with this object, or else at the next swap.
    void Keep() { kept = true; }

private:
    Scope scope;
    QStringList staged;
    QStringList placed;
    bool kept = false;
};
