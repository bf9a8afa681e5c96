#pragma once

#include "platform/report/BlockCompiler.h"
#include "platform/report/Drawing.h"
#include "platform/report/ReportLimits.h"

/// Lays the body out over pages, each with its header and footer inside `area`. There is at least one.
[[nodiscard]] std::vector<Drawing> Paginate(const ReportBlocks& blocks, const ReportValues& values,
                                            const QRectF& area, const ReportWatch& watch);
