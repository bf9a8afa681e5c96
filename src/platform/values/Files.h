#pragma once

#include <QString>

#include <limits>

/// `relative` ("Data/General.mdb") under `folder`, each part spelled as it is on disk when it exists
/// there in another letter case.
[[nodiscard]] QString Resolve_Path(const QString& folder, const QString& relative);

/// Throws, naming the file, unless `path` is a file, or a link to one, of at most `largest` bytes. Nothing
/// is read: a pipe, a device or a folder could make a reader wait, or read, without end.
void Check_Is_File(const QString& path, qint64 largest = std::numeric_limits<qint64>::max());

/// Whether `path` is a program that may be started: a file, or a link to one, that may be executed.
[[nodiscard]] bool Is_Program_File(const QString& path);

/// Creates a folder and its parents. Throws on failure.
void Make_Folder(const QString& path);

/// Puts a finished file in the place of `target` in one step that survives a power cut. Throws on failure.
void Replace_File(const QString& finished, const QString& target);

/// A copy that only its owner can read. An earlier `target` stays until it is complete. Throws on failure.
void Copy_File_Safely(const QString& source, const QString& target);
