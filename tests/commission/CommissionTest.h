#pragma once

#include "commission/CommissionRates.h"
#include "support/ScreenTest.h"

#include <QDir>

/// A firm with the employees 1 to 3, viewed in June 2024. Their IDs differ from their serial numbers.
class CommissionTest : public ScreenTest {
protected:
    CommissionTest()
    {
        session.Set_Viewed_Month(june);
        const QDate joined(2020, 1, 1);
        ravi =
            Add_Employee({.SlNo = 3, .Name = "RAVI", .DOJ = joined, .TurnOver_Allowance_Type = "quantity"});
        lata = Add_Employee({.SlNo = 1, .Name = "LATA", .DOJ = joined, .TurnOver_Allowance_Type = "Amount"});
        anil = Add_Employee({.SlNo = 2, .Name = "ANIL", .DOJ = joined});
    }

    /// Gives all six sets these values.
    void Set_Rates(const CommissionSet& set, const std::vector<PackingUnit>& units = {})
    {
        Save_Commission_Rates(Db(), firm, {std::vector(rateSetCount, set), units});
    }

    /// A companion file in our own format, made by statements separated by semicolons.
    QString Make_File(const QString& name, const QString& statements)
    {
        Database db = Database::Create(folder.filePath(name), session.installation.databasePassword);
        for (const QString& statement : statements.split(u';'))
            db.Execute(statement);
        return db.Path();
    }

    ~CommissionTest() override { qputenv("PATH", searchPath); }

    /// Puts a stand-in mdb-export, the shell script `script`, first on the search path. It is given the
    /// file as $4 and the table as $5.
    void Use_Export(const QByteArray& script)
    {
        const QString bin = folder.filePath("bin");
        QDir().mkpath(bin);
        QFile file(bin + "/mdb-export");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + script + '\n');
        file.setPermissions(QFile::Permissions(0x7000));
        qputenv("PATH", bin.toUtf8() + ':' + searchPath);
    }

    /// A file that begins as an Access file does, for a stand-in mdb-export to read.
    QString Access_File(const QString& name)
    {
        QByteArray bytes(4096, 0);
        bytes.replace(4, 15, "Standard Jet DB");
        return Write_File(name, bytes);
    }

    /// One of the real Access files, which lie outside the repository.
    static QString Sample(const QString& name)
    {
        return KELVORA_SOURCE_DIR "/../shared/sibling-data/" + name;
    }

    static QByteArray Bytes_Of(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString Write_File(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    const QByteArray searchPath = qgetenv("PATH");
    const QDate june{2024, 6, 1};
    const int firm = Add_Firm();
    int lata = 0;
    int anil = 0;
    int ravi = 0;
};

#define SKIP_WITHOUT_SAMPLES()                                                                               \
    if (!QFile::exists(Sample("Billing2024.MDB")))                                                           \
    GTEST_SKIP() << "The companion products' sample files are not in " << Sample({}).toStdString()
