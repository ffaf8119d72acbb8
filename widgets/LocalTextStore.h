/*
 * Stores texts as rows of column strings; both counts must match the vector sizes, which
 * resizeTexts restores after either count changes.
 */
#pragma once

#include "widgets/GridTextStore.h"

#include <vector>

namespace rq {

// Texts kept by the grid itself, 5 x 5 at first.
class LocalTextStore : public GridTextStore {
    Q_OBJECT
public:
    using GridTextStore::GridTextStore;

    int count(Qt::Orientation lines) const override;
    QString text(int col, int row) const override;
    void setText(int col, int row, const QString& text) override;
    void setCount(Qt::Orientation lines, int count) override;
    bool insert(Qt::Orientation lines, int index) override;

private:
    void resizeTexts();

    std::vector<std::vector<QString>> m_texts{5, std::vector<QString>(5)}; // [row][col]
    int m_cols = 5;
    int m_rows = 5;
};

} // namespace rq
