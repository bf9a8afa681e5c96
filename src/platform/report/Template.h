#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <vector>

class ReportWatch;

/// An element of a template file.
struct Element {
    QString tag;
    QHash<QString, QString> attributes;
    QString text;
    std::vector<Element> children;
    QString place; ///< File and line, for a message.

    [[nodiscard]] QString operator[](const char* attribute) const { return attributes.value(attribute); }
    [[nodiscard]] bool Has(const char* attribute) const { return attributes.contains(attribute); }
    [[nodiscard]] bool Flag(const char* attribute, bool otherwise = false) const;
    /// From 0 to 1000.
    [[nodiscard]] double Number(const char* attribute, double otherwise) const;
    /// The position of the attribute's value among `words`.
    [[nodiscard]] int Word(const char* attribute, const QStringList& words, int otherwise = 0) const;

    /// Throws a failure that names the file and the line.
    [[noreturn]] void Fail(const QString& problem) const;
};

/// Gives the path of a file of the templates' folder.
using TemplateFinder = std::function<QString(const QString& fileName)>;

/// The template's root element, with every include replaced by its content.
[[nodiscard]] Element Read_Template(const QString& fileName, const TemplateFinder& find,
                                    const ReportWatch& watch);
