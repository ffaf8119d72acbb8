// The grid's stored form: reading and writing a grid description (GridDescription.h).
//
// A property record is written as tagged items ended by tag 0:
//   1 alignment | 2 word wrap | 3 editable (1 no, 2 yes) | 4 brush: colour, style |
//   5 selected brush | 6 font: colour, height, name, pitch, style | 7 selected font
// Colours are written as signed 32-bit integers (0xFF000012 is -16777198).

#include "widgets/AlignedStringGrid.h"

#include "widgets/DescriptionItems.h"
#include "widgets/GridDescription.h"

#include <QMap>

#include <climits>

#include <functional>

namespace rq {

namespace {

using namespace recordtag;
using Apply = std::function<void(AlignedStringGrid&)>;

// One decoder per property name: checks the value and returns what applies it.
using Decoder = std::function<bool(const DescriptionValue&, Apply*, QString*)>;

// The error text is picked by the expected kind's position in the names array.
bool expect(const DescriptionValue& v, DescriptionValue::Kind kind, QString* error) {
    if (v.kind == kind)
        return true;
    static const char* const names[] = {"an integer", "a string", "a list", "a binary value"};
    *error =
        QStringLiteral("the value should be %1").arg(QLatin1String(names[static_cast<int>(kind)]));
    return false;
}

// The range check is inclusive and done on the 64-bit value before narrowing. The returned Apply
// only records the value; nothing changes on the grid until loadDescription runs it.
Decoder integerProperty(qint64 low, qint64 high, std::function<void(AlignedStringGrid&, int)> set) {
    return [=](const DescriptionValue& v, Apply* apply, QString* error) {
        if (!expect(v, DescriptionValue::Kind::Integer, error))
            return false;
        if (v.integer < low || v.integer > high) {
            *error = QStringLiteral("the value should lie between %1 and %2").arg(low).arg(high);
            return false;
        }
        const int value = static_cast<int>(v.integer);
        *apply = [set, value](AlignedStringGrid& g) { set(g, value); };
        return true;
    };
}

Decoder colorProperty(std::function<void(AlignedStringGrid&, GridColor)> set) {
    // The range accepts both the signed and the unsigned text of a colour. For example, 4278190098
    // narrows to the same 32-bit value as -16777198.
    return integerProperty(INT_MIN, UINT_MAX, [set](AlignedStringGrid& g, int v) {
        set(g, static_cast<GridColor>(v));
    });
}

Decoder boolProperty(std::function<void(AlignedStringGrid&, bool)> set) {
    // Only 0 and 1 are accepted, so a value of 2 fails with a range error.
    return integerProperty(0, 1, [set](AlignedStringGrid& g, int v) { set(g, v != 0); });
}

Decoder sizesProperty(std::function<void(AlignedStringGrid&, int, int)> set) {
    return [set](const DescriptionValue& v, Apply* apply, QString* error) {
        if (!expect(v, DescriptionValue::Kind::List, error))
            return false;
        QVector<int> sizes;
        DescriptionItems in(v.list);
        while (!in.atEnd()) {
            qint64 size = 0;
            if (!in.integer(&size, 0, 65535)) {
                *error = in.error();
                return false;
            }
            sizes.append(static_cast<int>(size));
        }
        *apply = [set, sizes](AlignedStringGrid& g) {
            for (int i = 0; i < sizes.size(); ++i)
                set(g, i, sizes.at(i));
        };
        return true;
    };
}

const QMap<QString, GridOption>& optionNames() {
    // QMap keeps keys sorted, so saveDescription writes option names in alphabetical order.
    static const QMap<QString, GridOption> names{
        {QStringLiteral("FixedVertLine"), GridOption::FixedVertLine},
        {QStringLiteral("FixedHorzLine"), GridOption::FixedHorzLine},
        {QStringLiteral("VertLine"), GridOption::VertLine},
        {QStringLiteral("HorzLine"), GridOption::HorzLine},
        {QStringLiteral("RangeSelect"), GridOption::RangeSelect},
        {QStringLiteral("DrawFocusSelected"), GridOption::DrawFocusSelected},
        {QStringLiteral("RowSizing"), GridOption::RowSizing},
        {QStringLiteral("ColSizing"), GridOption::ColSizing},
        {QStringLiteral("Editing"), GridOption::Editing},
        {QStringLiteral("Tabs"), GridOption::Tabs},
        {QStringLiteral("RowSelect"), GridOption::RowSelect},
        {QStringLiteral("AlwaysShowEditor"), GridOption::AlwaysShowEditor},
    };
    return names;
}

// Entries of `index, record` (or `column, row, record` for cells) into one table.
Decoder tableProperty(PropertyLevel level) {
    // Each entry is an index, a row for cell tables, and a record ended by tag 0. The first faulty
    // entry fails the property. Applying uses setProperties, which replaces the whole record at
    // that place.
    return [level](const DescriptionValue& v, Apply* apply, QString* error) {
        if (!expect(v, DescriptionValue::Kind::List, error))
            return false;
        QVector<QPair<GridPlace, CellProperties>> entries;
        DescriptionItems in(v.list);
        while (!in.atEnd()) {
            GridPlace place{level, 0, 0};
            CellProperties rec;
            if (!in.index(&place.index) ||
                (level == PropertyLevel::Cell && !in.index(&place.row)) || !in.record(&rec)) {
                *error = in.error();
                return false;
            }
            entries.append({place, rec});
        }
        *apply = [entries](AlignedStringGrid& g) {
            for (const auto& entry : entries)
                g.setProperties(entry.first, entry.second);
        };
        return true;
    };
}

// Entries of `column, row, text`.
bool cellTexts(const DescriptionValue& v, QMap<QPair<int, int>, QString>* out, QString* error) {
    // A later entry for the same column and row replaces the earlier text in the map. Texts are
    // only collected here, never applied.
    if (!expect(v, DescriptionValue::Kind::List, error))
        return false;
    DescriptionItems in(v.list);
    while (!in.atEnd()) {
        int col = 0;
        int row = 0;
        QString text;
        if (!in.index(&col) || !in.index(&row) || !in.text(&text)) {
            *error = in.error();
            return false;
        }
        out->insert({col, row}, text);
    }
    return true;
}

// Older properties: binary entries of index (16-bit, little-endian; column and row for cells)
// and one byte; `set` receives the place and the byte.
Decoder binaryProperty(PropertyLevel level,
                       std::function<void(AlignedStringGrid&, const GridPlace&, int)> set) {
    // An empty value is valid and yields no entries; a length that is not a whole number of
    // entries fails. Example: the bytes 02 01 03 in a column-level value give index 258 and value
    // 3.
    return [=](const DescriptionValue& v, Apply* apply, QString* error) {
        if (!expect(v, DescriptionValue::Kind::Binary, error))
            return false;
        const int entrySize = level == PropertyLevel::Cell ? 5 : 3;
        if (v.binary.size() % entrySize) {
            *error =
                QStringLiteral("the binary value should hold entries of %1 bytes").arg(entrySize);
            return false;
        }
        // The low byte comes first.
        auto word = [&](qsizetype at) {
            return static_cast<int>(static_cast<quint8>(v.binary.at(at)) |
                                    static_cast<quint8>(v.binary.at(at + 1)) << 8);
        };
        QVector<QPair<GridPlace, int>> entries;
        for (qsizetype at = 0; at < v.binary.size(); at += entrySize) {
            GridPlace place{level, word(at), level == PropertyLevel::Cell ? word(at + 2) : 0};
            // The last byte of each entry is the value, read as unsigned 0–255.
            entries.append({place, static_cast<quint8>(v.binary.at(at + entrySize - 1))});
        }
        *apply = [entries, set](AlignedStringGrid& g) {
            for (const auto& e : entries)
                set(g, e.first, e.second);
        };
        return true;
    };
}

// Older properties: list entries of index (column and row for cells) and one value.
template <typename Value>
Decoder listProperty(PropertyLevel level, std::function<bool(DescriptionItems&, Value*)> read,
                     std::function<void(AlignedStringGrid&, const GridPlace&, const Value&)> set) {
    // Same entry layout as tableProperty, except the read callback supplies the value. Failures
    // report the item reader's error.
    return [=](const DescriptionValue& v, Apply* apply, QString* error) {
        if (!expect(v, DescriptionValue::Kind::List, error))
            return false;
        QVector<QPair<GridPlace, Value>> entries;
        DescriptionItems in(v.list);
        while (!in.atEnd()) {
            GridPlace place{level, 0, 0};
            Value value{};
            if (!in.index(&place.index) ||
                (level == PropertyLevel::Cell && !in.index(&place.row)) || !read(in, &value)) {
                *error = in.error();
                return false;
            }
            entries.append({place, value});
        }
        *apply = [entries, set](AlignedStringGrid& g) {
            for (const auto& e : entries)
                set(g, e.first, e.second);
        };
        return true;
    };
}

const QMap<QString, Decoder>& decoders() {
    using G = AlignedStringGrid;
    using P = PropertyLevel;
    // The table is built once, on first use, through static local initialisation.
    static const QMap<QString, Decoder> table = [] {
        QMap<QString, Decoder> d;
        // Column and row counts must be at least 1, while the fixed counts may be 0.
        d[QStringLiteral("ColCount")] = integerProperty(1, 65535, &G::setColumnCount);
        d[QStringLiteral("RowCount")] = integerProperty(1, 65535, &G::setRowCount);
        d[QStringLiteral("FixedCols")] = integerProperty(0, 65535, &G::setFixedColumnCount);
        d[QStringLiteral("FixedRows")] = integerProperty(0, 65535, &G::setFixedRowCount);
        d[QStringLiteral("DefaultColWidth")] = integerProperty(0, 65535, &G::setDefaultColumnWidth);
        d[QStringLiteral("DefaultRowHeight")] = integerProperty(0, 65535, &G::setDefaultRowHeight);
        d[QStringLiteral("GridLineWidth")] = integerProperty(0, 100, &G::setGridLineWidth);
        d[QStringLiteral("ColWidths")] = sizesProperty(&G::setColumnWidth);
        d[QStringLiteral("RowHeights")] = sizesProperty(&G::setRowHeight);
        // qOverload picks the grid-wide setColor, not the per-place one used by the older
        // ColorCell forms.
        d[QStringLiteral("Color")] = colorProperty(qOverload<GridColor>(&G::setColor));
        d[QStringLiteral("FixedColor")] = colorProperty(&G::setFixedColor);
        d[QStringLiteral("SelectedCellColor")] = colorProperty(&G::setSelectedCellColor);
        d[QStringLiteral("SelectedFontColor")] =
            colorProperty(qOverload<GridColor>(&G::setSelectedFontColor));
        d[QStringLiteral("Alignment")] =
            integerProperty(0, 3, [](G& g, int v) { g.setAlignment(static_cast<CellAlign>(v)); });
        d[QStringLiteral("Wordwrap")] =
            integerProperty(0, 3, [](G& g, int v) { g.setWordWrap(static_cast<WordWrap>(v)); });
        // Eight directions, numbered 0 to 7.
        d[QStringLiteral("NextCellEdit")] =
            integerProperty(0, 7, [](G& g, int v) { g.setNextCellEdit(static_cast<NextCell>(v)); });
        d[QStringLiteral("NextCellTab")] =
            integerProperty(0, 7, [](G& g, int v) { g.setNextCellTab(static_cast<NextCell>(v)); });
        d[QStringLiteral("AfterLastCellEdit")] = integerProperty(
            0, 3, [](G& g, int v) { g.setAfterLastCellEdit(static_cast<LastCell>(v)); });
        d[QStringLiteral("AfterLastCellTab")] = integerProperty(
            0, 3, [](G& g, int v) { g.setAfterLastCellTab(static_cast<LastCell>(v)); });
        d[QStringLiteral("Editable")] = boolProperty(qOverload<bool>(&G::setEditable));
        d[QStringLiteral("DrawSelection")] = boolProperty(&G::setDrawSelection);
        d[QStringLiteral("DefaultDrawing")] = boolProperty(&G::setDefaultDrawing);
        d[QStringLiteral("ShowCellHints")] = boolProperty(&G::setShowCellHints);
        d[QStringLiteral("AutoAdjustLastCol")] = boolProperty(&G::setAutoAdjustLastColumn);
        d[QStringLiteral("RedrawWhileScroll")] = boolProperty(&G::setRedrawWhileScroll);
        d[QStringLiteral("SelectEditText")] = boolProperty(&G::setSelectEditText);
        d[QStringLiteral("EditMultiline")] = boolProperty(&G::setEditMultiline);
        d[QStringLiteral("AutoEditNextCell")] = boolProperty(&G::setAutoEditNextCell);
        // Every name must be a known option, and one unknown name fails the property. The listed
        // options are combined into one set given to setOptions.
        d[QStringLiteral("Options")] = [](const DescriptionValue& v, Apply* apply, QString* error) {
            if (!expect(v, DescriptionValue::Kind::List, error))
                return false;
            GridOptions options;
            DescriptionItems in(v.list);
            while (!in.atEnd()) {
                QString name;
                if (!in.text(&name)) {
                    *error = in.error();
                    return false;
                }
                if (!optionNames().contains(name)) {
                    *error = QStringLiteral("'%1' is not a grid option").arg(name);
                    return false;
                }
                options |= optionNames().value(name);
            }
            *apply = [options](G& g) { g.setOptions(options); };
            return true;
        };
        // Exactly one font is expected; extra items fail, and a generic message is used when the
        // reader reports none.
        d[QStringLiteral("Font")] = [](const DescriptionValue& v, Apply* apply, QString* error) {
            if (!expect(v, DescriptionValue::Kind::List, error))
                return false;
            DescriptionItems in(v.list);
            GridFont font;
            if (!in.font(&font) || !in.atEnd()) {
                *error =
                    in.error().isEmpty() ? QStringLiteral("a font has five items") : in.error();
                return false;
            }
            *apply = [font](G& g) { g.setGridFont(font); };
            return true;
        };
        d[QStringLiteral("PropCell")] = tableProperty(P::Cell);
        d[QStringLiteral("PropCol")] = tableProperty(P::Column);
        d[QStringLiteral("PropRow")] = tableProperty(P::Row);
        d[QStringLiteral("PropFixedCol")] = tableProperty(P::FixedColumn);
        d[QStringLiteral("PropFixedRow")] = tableProperty(P::FixedRow);

        // Older forms, read and never written.
        const QPair<QString, P> levels[] = {{QStringLiteral("Cell"), P::Cell},
                                            {QStringLiteral("Col"), P::Column},
                                            {QStringLiteral("FixedCol"), P::FixedColumn},
                                            {QStringLiteral("Row"), P::Row},
                                            {QStringLiteral("FixedRow"), P::FixedRow}};
        auto readBrush = [](DescriptionItems& in, GridBrush* b) { return in.brush(b); };
        auto readFont = [](DescriptionItems& in, GridFont* f) { return in.font(f); };
        auto readColor = [](DescriptionItems& in, GridColor* c) {
            qint64 v = 0;
            if (!in.integer(&v))
                return false;
            *c = static_cast<GridColor>(v);
            return true;
        };
        // The names are built from prefix and suffix, such as AlignCell, FontCol or BrushFixedRow.
        // Edit and SelectedColor exist only for the cell, column and row levels.
        for (const auto& [suffix, level] : levels) {
            d[QStringLiteral("Align") + suffix] =
                binaryProperty(level, [](G& g, const GridPlace& p, int v) {
                    // Bytes above 3 are clamped to 3.
                    g.setAlignment(p, static_cast<CellAlign>(qMin(v, 3)));
                });
            d[QStringLiteral("Font") + suffix] = listProperty<GridFont>(
                level, readFont,
                [](G& g, const GridPlace& p, const GridFont& f) { g.setFont(p, f); });
            d[QStringLiteral("Brush") + suffix] = listProperty<GridBrush>(
                level, readBrush,
                [](G& g, const GridPlace& p, const GridBrush& b) { g.setBrush(p, b); });
            d[QStringLiteral("Color") + suffix] = listProperty<GridColor>(
                level, readColor,
                [](G& g, const GridPlace& p, const GridColor& c) { g.setColor(p, c); });
            if (level == P::Cell || level == P::Column || level == P::Row) {
                d[QStringLiteral("Edit") + suffix] =
                    binaryProperty(level, [](G& g, const GridPlace& p, int v) {
                        // The old byte is shifted up by one and clamped: 0 becomes 1 (no), and 1
                        // or more becomes 2 (yes).
                        g.setEditable(p, static_cast<Editability>(qMin(v + 1, 2)));
                    });
                d[QStringLiteral("SelectedColor") + suffix] = listProperty<GridColor>(
                    level, readColor,
                    [](G& g, const GridPlace& p, const GridColor& c) { g.setSelectedColor(p, c); });
            }
        }
        // The fixed alignments are named FixedAlignCol and FixedAlignRow.
        d[QStringLiteral("FixedAlignCol")] = d.take(QStringLiteral("AlignFixedCol"));
        // take removes the old keys, so the names AlignFixedCol and AlignFixedRow are not decoded.
        d[QStringLiteral("FixedAlignRow")] = d.take(QStringLiteral("AlignFixedRow"));
        return d;
    }();
    return table;
}

QString number(qint64 v) {
    return QString::number(v);
}

QString colorText(GridColor c) {
    return number(static_cast<qint32>(c));
}

QString brushText(const GridBrush& b) {
    return colorText(b.color) + QLatin1Char(' ') + number(b.style);
}

// Five space-separated items in the order the header gives. The name is quoted, so a name with
// spaces stays one item.
QString fontText(const GridFont& f) {
    return QStringList{colorText(f.color), number(f.height), quoteDescriptionString(f.name),
                       number(f.pitch), number(f.style)}
        .join(QLatin1Char(' '));
}

// Only the fields that are set are written, as tag then value, always ended by tag 0. Example: a
// record with only editable yes gives "3 2 0".
QString recordText(const CellProperties& rec) {
    QStringList items;
    if (rec.alignment != CellAlign::Default)
        items << number(Alignment) << number(static_cast<int>(rec.alignment));
    if (rec.wordWrap != WordWrap::Default)
        items << number(Wrap) << number(static_cast<int>(rec.wordWrap));
    if (rec.editable != Editability::NotSet)
        items << number(Edit) << number(static_cast<int>(rec.editable));
    if (rec.brush)
        items << number(Brush) << brushText(*rec.brush);
    if (rec.selectedBrush)
        items << number(SelBrush) << brushText(*rec.selectedBrush);
    if (rec.font)
        items << number(Font) << fontText(*rec.font);
    if (rec.selectedFont)
        items << number(SelFont) << fontText(*rec.selectedFont);
    items << number(End);
    return items.join(QLatin1Char(' '));
}

// A list property with one entry per line.
void writeList(QString& out, const QString& name, const QStringList& entries) {
    // Example output: "PropCol = (", then each entry on its own line indented by four spaces, then
    // ")". No entries give "PropCol = ()".
    out += name + QLatin1String(" = (");
    for (const QString& entry : entries)
        out += QLatin1String("\n    ") + entry;
    out += entries.isEmpty() ? QLatin1String(")\n") : QLatin1String("\n)\n");
}

} // namespace

GridDescriptionResult AlignedStringGrid::loadDescription(const QString& text) {
    const DescriptionParseResult parsed = parseDescription(text);
    // A parse failure reports the parser's own line and message.
    if (!parsed.ok)
        return {false, parsed.line, parsed.message};

    // Check everything first, so that a faulty description changes nothing.
    QVector<Apply> applies;
    QMap<QPair<int, int>, QString> hints;
    QMap<QPair<int, int>, QString> cells;
    bool hasHints = false;
    bool hasCells = false;
    for (const DescriptionProperty& p : parsed.properties) {
        QString error;
        // HintCell and Cells bypass the decoders. Repeated occurrences merge into the same map,
        // and a later text for the same cell wins.
        if (p.name == QLatin1String("HintCell") || p.name == QLatin1String("Cells")) {
            const bool isHints = p.name == QLatin1String("HintCell");
            if (!cellTexts(p.value, isHints ? &hints : &cells, &error))
                return {false, p.line, p.name + QLatin1String(": ") + error};
            (isHints ? hasHints : hasCells) = true;
            continue;
        }
        const auto decoder = decoders().constFind(p.name);
        if (decoder == decoders().constEnd())
            return {false, p.line, QStringLiteral("%1 is not a grid property").arg(p.name)};
        Apply apply;
        if (!(*decoder)(p.value, &apply, &error))
            return {false, p.line, p.name + QLatin1String(": ") + error};
        applies.append(apply);
    }

    // Decoded properties are applied in the order they appear in the description.
    for (const Apply& apply : applies)
        apply(*this);
    if (hasHints) {
        // Only listed hints are set; hints already on the grid stay. The flag makes
        // saveDescription write hints back.
        for (auto it = hints.constBegin(); it != hints.constEnd(); ++it)
            m_tables.setHint(it.key().first, it.key().second, it.value());
        m_hintsStored = true;
    }
    if (hasCells) { // after everything else, so that the counts are final
        // Every cell of the final grid is written. A cell missing from the list becomes empty, so
        // the list replaces all texts, and texts for cells outside the counts are dropped.
        for (int c = 0; c < columnCount(); ++c)
            for (int r = 0; r < rowCount(); ++r)
                setText(c, r, cells.value({c, r}));
        m_cellsStored = true;
    }
    // An editor restore is left pending. A selection length of -1 selects the whole text, as
    // openEditor does when edits start.
    if (m_options.testFlag(GridOption::AlwaysShowEditor)) {
        m_restoreEditor = true;
        if (m_selectEditText)
            m_savedSelLength = -1;
    }
    repaintAll();
    // A default-constructed result stands for success.
    return {};
}

QString AlignedStringGrid::saveDescription() const {
    // Grid-wide values are always written in a fixed order, even when they hold defaults.
    QString out;
    auto line = [&out](const char* name, const QString& value) {
        out += QLatin1String(name) + QLatin1String(" = ") + value + QLatin1Char('\n');
    };
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    line("ColCount", number(columnCount()));
    line("RowCount", number(rowCount()));
    line("FixedCols", number(m_cols.fixedCount()));
    line("FixedRows", number(m_rows.fixedCount()));
    line("DefaultColWidth", number(m_cols.defaultSize()));
    line("DefaultRowHeight", number(m_rows.defaultSize()));
    // Sizes are written only when some line differs from the default. Example: default 64 and
    // sizes 64 64 80 give "(64 64 80)"; all 64 gives nothing.
    auto sizes = [](const QVector<int>& list, int standard) {
        QStringList items;
        bool differs = false;
        for (int size : list) {
            items << number(size);
            differs = differs || size != standard;
        }
        return differs ? QLatin1Char('(') + items.join(QLatin1Char(' ')) + QLatin1Char(')')
                       : QString();
    };
    if (const QString widths = sizes(m_cols.sizes(), m_cols.defaultSize()); !widths.isEmpty())
        line("ColWidths", widths);
    if (const QString heights = sizes(m_rows.sizes(), m_rows.defaultSize()); !heights.isEmpty())
        line("RowHeights", heights);
    QStringList options;
    // Each set option is written by its quoted name, in the map's alphabetical order.
    for (auto it = optionNames().constBegin(); it != optionNames().constEnd(); ++it)
        if (m_options.testFlag(it.value()))
            options << quoteDescriptionString(it.key());
    line("Options", QLatin1Char('(') + options.join(QLatin1Char(' ')) + QLatin1Char(')'));
    line("GridLineWidth", number(m_lineWidth));
    line("Color", colorText(m_color));
    line("FixedColor", colorText(m_fixedColor));
    line("Font", QLatin1Char('(') + fontText(m_font) + QLatin1Char(')'));
    line("Alignment", number(static_cast<int>(m_alignment)));
    line("Wordwrap", number(static_cast<int>(m_wordWrap)));
    line("Editable", flag(m_editable));
    line("SelectedCellColor", colorText(m_selectedCellColor));
    line("SelectedFontColor", colorText(m_selectedFontColor));
    line("DrawSelection", flag(m_drawSelection));
    line("DefaultDrawing", flag(m_defaultDrawing));
    line("ShowCellHints", flag(m_showCellHints));
    line("AutoAdjustLastCol", flag(m_autoAdjustLastCol));
    line("RedrawWhileScroll", flag(m_redrawWhileScroll));
    line("SelectEditText", flag(m_selectEditText));
    line("EditMultiline", flag(m_editMultiline));
    line("AutoEditNextCell", flag(m_autoEditNextCell));
    line("NextCellEdit", number(static_cast<int>(m_nextCellEdit)));
    line("NextCellTab", number(static_cast<int>(m_nextCellTab)));
    line("AfterLastCellEdit", number(static_cast<int>(m_afterLastCellEdit)));
    line("AfterLastCellTab", number(static_cast<int>(m_afterLastCellTab)));

    const int cols = columnCount();
    const int rows = rowCount();
    // Entries go column by column (every row of column 0 first), and empty results are skipped.
    auto cellEntries = [&](auto entry) {
        QStringList entries;
        for (int c = 0; c < cols; ++c)
            for (int r = 0; r < rows; ++r)
                if (const QString e = entry(c, r); !e.isEmpty())
                    entries << number(c) + QLatin1Char(' ') + number(r) + QLatin1Char(' ') + e;
        return entries;
    };
    // Absent and empty records produce nothing, so they are left out of the lists.
    auto storedRecord = [this](const GridPlace& place) {
        const CellProperties* rec = m_tables.find(place);
        return rec && !rec->isEmpty() ? recordText(*rec) : QString();
    };
    // Hints and texts are written only when they were loaded from a description.
    if (m_hintsStored)
        writeList(out, QStringLiteral("HintCell"), cellEntries([this](int c, int r) {
                      const QString h = m_tables.hint(c, r);
                      return h.isEmpty() ? QString() : quoteDescriptionString(h);
                  }));
    if (m_cellsStored)
        writeList(out, QStringLiteral("Cells"), cellEntries([this](int c, int r) {
                      const QString t = text(c, r);
                      return t.isEmpty() ? QString() : quoteDescriptionString(t);
                  }));
    writeList(out, QStringLiteral("PropCell"),
              cellEntries([&](int c, int r) { return storedRecord(GridPlace::cell(c, r)); }));
    // Only indices below the current count are written, so records beyond the grid's size are
    // dropped. The fixed tables use the same full column and row counts.
    auto lineEntries = [&](PropertyLevel level, int count) {
        QStringList entries;
        for (int i = 0; i < count; ++i)
            if (const QString e = storedRecord({level, i, 0}); !e.isEmpty())
                entries << number(i) + QLatin1Char(' ') + e;
        return entries;
    };
    writeList(out, QStringLiteral("PropCol"), lineEntries(PropertyLevel::Column, cols));
    writeList(out, QStringLiteral("PropRow"), lineEntries(PropertyLevel::Row, rows));
    writeList(out, QStringLiteral("PropFixedCol"), lineEntries(PropertyLevel::FixedColumn, cols));
    writeList(out, QStringLiteral("PropFixedRow"), lineEntries(PropertyLevel::FixedRow, rows));
    return out;
}

} // namespace rq
