// The property tables of the aligned string grid and the effective values they give a cell.

#include "widgets/AlignedStringGrid.h"

namespace rq {

// ---------------------------------------------------------------------------------------------
// property tables

const CellProperties* AlignedStringGrid::properties(const GridPlace& place) const {
    // Gives null when the place has no record; no record is created.
    return m_tables.find(place);
}

CellProperties* AlignedStringGrid::record(const GridPlace& place) {
    // Rejects a negative index, and a negative row for cell places. Otherwise it requests a
    // repaint of the whole grid and returns the record for the place, which at() creates when
    // absent.
    if (place.index < 0 || (place.level == PropertyLevel::Cell && place.row < 0))
        return nullptr;
    repaintAll();
    return &m_tables.at(place);
}

void AlignedStringGrid::setProperties(const GridPlace& place, const CellProperties& rec) {
    if (CellProperties* p = record(place))
        *p = rec;
}

void AlignedStringGrid::setAlignment(const GridPlace& place, CellAlign alignment) {
    if (CellProperties* p = record(place))
        p->alignment = alignment;
    // An open editor is reloaded so it picks up the new alignment; this happens even when the
    // place was rejected.
    if (isEditing())
        loadEditor();
}

void AlignedStringGrid::setWordWrap(const GridPlace& place, WordWrap wrap) {
    if (CellProperties* p = record(place))
        p->wordWrap = wrap;
}

void AlignedStringGrid::setEditable(const GridPlace& place, Editability editable) {
    if (CellProperties* p = record(place))
        p->editable = editable;
}

void AlignedStringGrid::setBrush(const GridPlace& place, const GridBrush& brush) {
    if (CellProperties* p = record(place))
        p->brush = brush;
}

void AlignedStringGrid::setColor(const GridPlace& place, GridColor color) {
    CellProperties* p = record(place);
    if (!p)
        return;
    // A record without its own brush starts from the grid's own brush, so only the colour is
    // overridden.
    if (!p->brush)
        p->brush = ownBrush();
    p->brush->color = color;
}

void AlignedStringGrid::setFont(const GridPlace& place, const GridFont& font) {
    if (CellProperties* p = record(place))
        p->font = font;
}

void AlignedStringGrid::setSelectedColor(const GridPlace& place, GridColor color) {
    CellProperties* p = record(place);
    if (!p)
        return;
    // As with setColor, a missing selected brush starts from the grid's own brush before its
    // colour is set.
    if (!p->selectedBrush)
        p->selectedBrush = ownBrush();
    p->selectedBrush->color = color;
}

void AlignedStringGrid::setSelectedFontColor(const GridPlace& place, GridColor color) {
    CellProperties* p = record(place);
    if (!p)
        return;
    // A missing selected font starts as a copy of the grid's font, keeping its other attributes.
    if (!p->selectedFont)
        p->selectedFont = m_font;
    p->selectedFont->color = color;
}

// Level 0 is the cell, 1 the column (or fixed column), 2 the row (or fixed row).
const CellProperties* AlignedStringGrid::lookup(int col, int row, int level) const {
    // For fixed cells, levels 1 and 2 read the fixed-column and fixed-row tables instead of the
    // normal ones.
    const bool fixed = isFixed(col, row);
    switch (level) {
    case 0:
        return m_tables.find(GridPlace::cell(col, row));
    case 1:
        return m_tables.find(fixed ? GridPlace::fixedColumn(col) : GridPlace::column(col));
    default:
        return m_tables.find(fixed ? GridPlace::fixedRow(row) : GridPlace::rowAt(row));
    }
}

CellAlign AlignedStringGrid::effectiveAlignment(int col, int row) const {
    // The first level with a set value wins, in the order cell, column, row. Example: cell
    // Default, column Right, row Center gives Right.
    for (int level = 0; level < 3; ++level)
        if (const CellProperties* p = lookup(col, row, level);
            p && p->alignment != CellAlign::Default)
            return p->alignment;
    // A grid-wide Default resolves to Left.
    return m_alignment == CellAlign::Default ? CellAlign::Left : m_alignment;
}

WordWrap AlignedStringGrid::effectiveWordWrap(int col, int row) const {
    for (int level = 0; level < 3; ++level)
        if (const CellProperties* p = lookup(col, row, level);
            p && p->wordWrap != WordWrap::Default)
            return p->wordWrap;
    return m_wordWrap == WordWrap::Default ? WordWrap::None : m_wordWrap;
}

bool AlignedStringGrid::effectiveEditable(int col, int row) const {
    // NotSet falls through to the next level; any other value counts as editable only when it is
    // Yes.
    for (int level = 0; level < 3; ++level)
        if (const CellProperties* p = lookup(col, row, level);
            p && p->editable != Editability::NotSet)
            return p->editable == Editability::Yes;
    return m_editable;
}

GridBrush AlignedStringGrid::effectiveBrush(int col, int row) const {
    for (int level = 0; level < 3; ++level)
        if (const CellProperties* p = lookup(col, row, level); p && p->brush)
            return *p->brush;
    // A fixed cell without a brush in any table gets the fixed colour with style 0.
    return isFixed(col, row) ? GridBrush{m_fixedColor, 0} : ownBrush();
}

GridFont AlignedStringGrid::effectiveFont(int col, int row) const {
    for (int level = 0; level < 3; ++level)
        if (const CellProperties* p = lookup(col, row, level); p && p->font)
            return *p->font;
    return isFixed(col, row) ? m_fixedFont : m_font;
}

GridColor AlignedStringGrid::effectiveSelectedColor(int col, int row) const {
    // Selected colours consult only the cell, normal column and normal row tables, even for fixed
    // cells.
    for (const GridPlace& place :
         {GridPlace::cell(col, row), GridPlace::column(col), GridPlace::rowAt(row)})
        if (const CellProperties* p = m_tables.find(place); p && p->selectedBrush)
            return p->selectedBrush->color;
    return m_selectedCellColor;
}

GridColor AlignedStringGrid::effectiveSelectedFontColor(int col, int row) const {
    for (const GridPlace& place :
         {GridPlace::cell(col, row), GridPlace::column(col), GridPlace::rowAt(row)})
        if (const CellProperties* p = m_tables.find(place); p && p->selectedFont)
            return p->selectedFont->color;
    return m_selectedFontColor;
}

} // namespace rq
