#pragma once

#include <QHashFunctions>

namespace rq {

// A cell of a table, row first as the tables take it. Only the grid widget's own calls put the
// column first; the channel page turns one into the other where it calls the grid.
struct Cell {
    int row = 0;
    int column = 0;
};

inline bool operator==(Cell a, Cell b) {
    return a.row == b.row && a.column == b.column;
}
inline bool operator!=(Cell a, Cell b) {
    return !(a == b);
}
inline size_t qHash(Cell cell, size_t seed = 0) noexcept {
    return qHashMulti(seed, cell.row, cell.column);
}

} // namespace rq
