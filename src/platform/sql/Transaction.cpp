#include "platform/sql/Transaction.h"

#include "platform/sql/Database.h"
#include "platform/values/Failure.h"

Transaction::Transaction(Database& db) : db(db), nested(db.Is_In_Transaction())
{
    db.Execute(nested ? "SAVEPOINT nested" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    // After a full disk or an I/O error the engine has already rolled back by itself.
    if (committed || !db.Is_In_Transaction())
        return;
    try {
        db.Execute(nested ? "ROLLBACK TO nested" : "ROLLBACK");
        if (nested)
            db.Execute("RELEASE nested");
    } catch (const Failure& failure) {
        // The journal stays on disk, and the next read of the file completes the rollback.
        qWarning("Rollback failed: %s", failure.what());
    }
}

void Transaction::Commit()
{
    db.Execute(nested ? "RELEASE nested" : "COMMIT");
    committed = true;
}
