#pragma once

#include "ui/ChannelEditorView.h"

#include <QSet>
#include <QWidget>
#include <functional>

class QComboBox;
class QPainter;
class QPushButton;

namespace rq {

class AlignedStringGrid;
class AutoFill;
class ChannelEditing;
class ChannelFrequencyEdit;
class ConfigDocument;
class FilteredLineEdit;

// The channel editing page: the channel grid with its three inline editors and the buttons
// under it. It lends its widgets to ChannelEditing, which does the editing.
class ChannelPage : public QWidget, private ChannelEditorView {
    Q_OBJECT
public:
    explicit ChannelPage(ConfigDocument& doc, QWidget* parent = nullptr);
    ~ChannelPage() override;

    ChannelEditing& editing() { return *m_editing; }
    AutoFill& autoFill() { return *m_autoFill; }
    AlignedStringGrid* grid() const { return m_grid; }

    // Asked before all channels are emptied; true goes ahead. Without one nothing is emptied.
    void setClearConfirmation(std::function<bool()> confirm) {
        m_confirmClear = std::move(confirm);
    }

    // Before the table is read or replaced as a whole (file, radio link): commits the cell being
    // edited and hides the inline editors. False when the commit met a text that is not a
    // number (the notice is on its way).
    bool commitAndHideEditors();
    void hideToneAndFrequencyEditors();
    // Empties every channel and takes the grid to the first channel cell.
    void clearAllChannels();
    // After the document was reset to a new document.
    void afterReset();

signals:
    // Notices leave after the event that raised them has finished.
    void noticeRaised(const QString& notice);
    // A double click on a channel's link cell.
    void singleChannelPageRequested(int row);
    // What an edit or a paste corrected or refused, for the status line.
    void statusReported(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ChannelEditorView
    Cell gridCell() const override;
    void setGridCell(Cell cell) override;
    void focusGrid() override;
    QRect cellRect(Cell cell) const override;
    void showEditor(InlineEditor editor, const QPoint& topLeft) override;
    void hideEditor(InlineEditor editor) override;
    bool isEditorVisible(InlineEditor editor) const override;
    int editorTop(InlineEditor editor) const override;
    QString editorText(InlineEditor editor) const override;
    void setEditorText(InlineEditor editor, const QString& text) override;
    void focusEditor(InlineEditor editor, int caret) override;
    void setEditorCaret(InlineEditor editor, int caret) override;
    int toneIndex() const override;
    void setToneIndex(int index) override;

    void buildGrid();
    void buildEditors();
    QWidget* buildButtons();
    void connectGrid();
    QWidget* editorWidget(InlineEditor editor) const;
    void fitToneList();
    void onClearChannelsClicked();
    void onLanguageApplied();
    void scheduleEditorTracking();
    void pasteIntoChannels(const QString& text, const QRect& selection);
    void cutChannels(const QRect& selection);
    // Tints the frequency cells of rows first..last that lie outside the selected band.
    void markOutsideBand(int first, int last);
    QString outsideBandHint(Cell cell) const;
    void drawTransmitAsReceive(QPainter* painter, Cell cell, const QRect& rect);

    ConfigDocument& m_doc;
    QWidget* m_gridPanel = nullptr;
    AlignedStringGrid* m_grid = nullptr;
    ChannelFrequencyEdit* m_frequencyEditor = nullptr;
    QComboBox* m_toneList = nullptr;
    FilteredLineEdit* m_aliasEditor = nullptr;
    QPushButton* m_fillButton = nullptr;
    ChannelEditing* m_editing = nullptr;
    AutoFill* m_autoFill = nullptr;
    std::function<bool()> m_confirmClear;
    bool m_selectRefused = false;
    bool m_trackingQueued = false;
    QSet<Cell> m_markedCells;
};

} // namespace rq
