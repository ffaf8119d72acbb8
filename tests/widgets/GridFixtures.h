#pragma once

#include <QString>

// Small grid descriptions for the grid's own tests.
namespace gridfixtures {

constexpr quint32 kStripe = 15854577; // 0x00F1EBF1
constexpr quint32 kSilver = 12632256; // 0x00C0C0C0

// 12 columns x 10 rows, one fixed row and column in silver, centred texts, no selection
// colours and no hints; column 5 in Arial 12 px button text, column 11 in Arial 11 px red;
// rows 1, 4 and 7 striped.
inline QString stripedGrid() {
    return QStringLiteral(R"(ColCount = 12
RowCount = 10
FixedCols = 1
FixedRows = 1
DefaultColWidth = 35
DefaultRowHeight = 20
ColWidths = (30 72 73 72 73 60 60 60 60 60 60 60)
Alignment = 2
ShowCellHints = 0
SelectEditText = 0
DrawSelection = 0
PropCell = ()
PropCol = (
    5 6 -16777198 -12 "Arial" 0 0 0
    11 6 255 -11 "Arial" 0 0 0
)
PropRow = (
    1 4 15854577 0 0
    4 4 15854577 0 0
    7 4 15854577 0 0
)
PropFixedCol = (
    0 4 12632256 0 0
)
PropFixedRow = (
    0 4 12632256 0 0
)
)");
}

} // namespace gridfixtures
