/*
 * Reads and writes whole files as raw bytes; writing replaces the old content, and a failed or
 * short write fails the test.
 */
#pragma once

#include <QFile>

#include <gtest/gtest.h>

/// Empty when there is no such file.
[[nodiscard]] inline QByteArray Content_Of(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void Put_Content(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(content), content.size());
}
