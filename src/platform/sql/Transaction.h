#pragma once

class Database;

/// Rolls back unless committed. Transactions nest: an inner one is a savepoint of the outer.
class Transaction {
public:
    explicit Transaction(Database& db);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& db;
    const bool nested;
    bool committed = false;
};
