#pragma once

#include "platform/report/Block.h"

#include <map>

/// The typefaces of a report, by size, bold and italic. Its blocks and pages point into this.
using Typefaces = std::map<std::tuple<double, bool, bool>, Typeface>;

struct ReportBlocks {
    Block header;
    Block body;
    Block footer;
};

/// Checks the template's layout, and tells `data` which columns it needs.
[[nodiscard]] ReportBlocks Compile_Blocks(const Element& root, ReportData& data, Typefaces& typefaces,
                                          const ReportWatch& watch);
