#pragma once

#include "platform/report/Phrase.h"
#include "platform/report/Typeface.h"

/// A part of a template's layout, checked and ready to be laid out many times. Lengths are in page units.
struct Block {
    enum Kind { Text, Box, Row, List, Each, Digits, Image, Line, PageBreak };
    enum Alignment { Start, Middle, End };
    enum Side { Top = 1, Bottom = 2, Left = 4, Right = 8, All = 15 };

    /// A fixed length, or a share of what the fixed ones leave.
    struct Width {
        float fixed = 0;
        float share = 1;
    };

    Kind kind = Box;
    Phrase text;
    std::vector<Block> children;
    Phrase shownIf;
    Phrase hiddenIf;

    const Typeface* face = nullptr;
    Alignment align = Start;
    Alignment valign = Start;
    Width width;
    int span = 1;
    float height = 0;
    float padX = 0;
    float padY = 0;
    int border = 0;
    bool shade = false;

    std::vector<Width> columns; ///< Of a row in a grid.
    int count = 0;              ///< The least number of digit boxes, or of a list's lines.
    std::vector<int> by;        ///< The data columns that the rows of a line or turn share.
    std::vector<int> group;
    bool newPage = false;
    bool keep = false;
    bool whenEmpty = false;

    /// The children of a list, in this order. All are rows of one cell for each column, except the last two.
    enum ListPart { Overheads, Heads, Cells, Blanks, Subtotals, Totals, GroupHeading, Under };
};
