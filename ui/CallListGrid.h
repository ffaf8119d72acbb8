#pragma once

#include <QTableWidget>

namespace rq {

class FilteredLineEdit;
class RadioSettings;
enum class Setting : int;

// The ten-entry call list (bsSkinStringGrid1) with its own one-line editor laid over the entry
// being edited (bsSkinEdit14). The entry always equals what the editor shows.
class CallListGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit CallListGrid(RadioSettings& settings, QWidget* parent = nullptr);

    FilteredLineEdit* editor() const { return m_editor; }
    void hideEditor();
    // The entry last opened by a click: 0..9, or -1 before any.
    int editedEntry() const { return m_editRow - 1; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void openEditor(int row, int column);
    void placeEditor();
    void writeEntry(const QString& text);
    void refreshEntry(Setting id);

    RadioSettings& m_settings;
    FilteredLineEdit* m_editor;
    // Cell last opened by a click; row 0 (the header) until the first click.
    int m_editRow = 0;
    int m_editColumn = 0;
};

} // namespace rq
