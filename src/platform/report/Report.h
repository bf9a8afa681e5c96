#pragma once

#include "platform/report/BlockCompiler.h"
#include "platform/report/Drawing.h"
#include "platform/report/ReportLimits.h"

#include <QPageLayout>

class QPagedPaintDevice;

/// The finished pages of a report. They are painted only when they are looked at or printed.
class Report {
public:
    struct Inputs {
        QString title;
        QDate today;
        Selection selection;
        ReportData::Decoders decoders;
        QStringList hiddenTables;           ///< The application's tables that no template may read.
        std::vector<SqlFunction> functions; ///< The application's own, that the template's SQL may call.
    };

    /// Reads the rows and lays them out. `data` is the template's, with its formulas set, and `watch` the one
    /// that read both.
    Report(QString name, const Element& root, ReportData& data, const Inputs& inputs,
           const ReportWatch& watch);
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    /// The template's file name.
    [[nodiscard]] const QString& Name() const { return name; }
    [[nodiscard]] const QPageLayout& Page_Layout() const { return pageLayout; }
    [[nodiscard]] int Page_Count() const { return static_cast<int>(pages.size()); }

    /// Paints a page, the first being 0, so that it fills `target`.
    void Paint(QPainter& painter, int page, const QRectF& target) const;
    /// Paints the given pages, each as large as the device's paper allows. Throws on failure.
    void Print(QPagedPaintDevice& device, const std::vector<int>& pageNumbers) const;
    void Write_Pdf(const QString& path) const;

    /// Every line of text of a page, cell after cell.
    [[nodiscard]] QStringList Texts(int page) const;

private:
    QString name;
    QString title;
    QPageLayout pageLayout;
    Typefaces typefaces;
    std::vector<Drawing> pages;
};
