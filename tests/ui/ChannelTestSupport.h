#pragma once

// Shared by the channel editing tests: a document in English with band 1 at 400-470 MHz, and a
// view without pixels that behaves like the grid and the three editors.

#include "document/ConfigDocument.h"
#include "document/LanguageTable.h"
#include "document/ToneList.h"
#include "ui/ChannelEditing.h"
#include "ui/ChannelEditorView.h"

#include <QStringList>
#include <QtTest>

namespace rqtest {

inline void prepareDocument(rq::ConfigDocument& doc) {
    const auto english =
        rq::LanguageTable::load(QStringLiteral(RQ_LANGUAGE_DIR), QStringLiteral("english"));
    if (!english)
        qFatal("english language table missing");
    doc.applyLanguage(*english);
    doc.settings().selectOrAppend(rq::Setting::BandRx, QStringLiteral("400-470MHz"));
    doc.settings().selectOrAppend(rq::Setting::BandRx1, QStringLiteral("136-174MHz"));
}

// The grid: a current cell whose moves raise select-cell (which may refuse) and click, rows
// 20 pixels high from a top row, 60-pixel columns; editors are positions, texts and flags.
class FakeChannelView : public rq::ChannelEditorView {
public:
    explicit FakeChannelView(const rq::ConfigDocument& doc) : m_doc(doc) {}

    rq::ChannelEditing* editing = nullptr;
    rq::Cell current{1, rq::ChannelTable::RxFreq};
    int topRow = 1;
    static constexpr int kVisibleRows = 20;
    rq::InlineEditor focused{};
    bool editorFocused = false;
    int caret = -1;

    struct Editor {
        bool visible = false;
        QPoint pos;
        QString text;
    };
    Editor editors[3];
    int tone = -1;

    Editor& editor(rq::InlineEditor e) { return editors[static_cast<int>(e)]; }
    const Editor& editor(rq::InlineEditor e) const { return editors[static_cast<int>(e)]; }
    bool visible(rq::InlineEditor e) const { return editor(e).visible; }

    // A user's click on a cell: select-cell, the move when allowed, then the click.
    // A refused move ends the event: no click follows.
    void clickCell(rq::Cell cell) {
        if (!editing->selectCell())
            return;
        current = cell;
        editing->click();
    }
    void doubleClickCell(rq::Cell cell) {
        clickCell(cell);
        editing->doubleClick();
    }
    // An arrow key with the grid's own move after it.
    void arrow(int key) {
        editing->keyDown(key);
        rq::Cell to = current;
        if (key == Qt::Key_Left)
            --to.column;
        if (key == Qt::Key_Right)
            ++to.column;
        if (key == Qt::Key_Up)
            --to.row;
        if (key == Qt::Key_Down)
            ++to.row;
        to.column = qBound(int(rq::ChannelTable::RxFreq), to.column, int(rq::ChannelTable::More));
        to.row = qBound(1, to.row, rq::kChannelCount);
        setGridCell(to);
    }
    void wheelDown() {
        editing->wheel();
        setGridCell({qMin(current.row + 1, rq::kChannelCount), current.column});
    }
    // Typing into the frequency editor as its key rule lets through.
    void typeFrequency(const QString& keys) {
        for (QChar k : keys) {
            if (!editing->frequencyKeyAccepted(k))
                continue;
            QString& t = editor(rq::InlineEditor::Frequency).text;
            if (k == QLatin1Char('\b'))
                t.chop(1);
            else
                t += k;
            editing->frequencyEditorChanged();
        }
    }
    void typeAlias(const QString& keys) {
        for (QChar k : keys) {
            if (!editing->aliasKeyAccepted(k))
                continue;
            QString& t = editor(rq::InlineEditor::Alias).text;
            if (k == QLatin1Char('\b'))
                t.chop(1);
            else if (t.size() < 6)
                t += k;
            editing->aliasEditorChanged();
        }
    }
    void pickTone(const QString& text) {
        tone = rq::ToneList::indexOf(text, m_doc.texts().TextOff);
        editing->tonePicked(tone);
    }

    rq::Cell gridCell() const override { return current; }
    void setGridCell(rq::Cell cell) override {
        if (cell == current)
            return;
        if (!editing->selectCell())
            return;
        current = cell;
        if (current.row < topRow)
            topRow = current.row;
        if (current.row >= topRow + kVisibleRows)
            topRow = current.row - kVisibleRows + 1;
        editing->click();
    }
    void focusGrid() override { editorFocused = false; }
    QRect cellRect(rq::Cell cell) const override {
        if (cell.row < topRow || cell.row >= topRow + kVisibleRows)
            return {};
        return QRect(cell.column * 60, 20 + (cell.row - topRow) * 20, 60, 20);
    }
    void showEditor(rq::InlineEditor e, const QPoint& topLeft) override {
        editor(e).visible = true;
        editor(e).pos = topLeft;
    }
    void hideEditor(rq::InlineEditor e) override {
        editor(e).visible = false;
        if (editorFocused && focused == e)
            editorFocused = false;
    }
    bool isEditorVisible(rq::InlineEditor e) const override { return editor(e).visible; }
    int editorTop(rq::InlineEditor e) const override { return editor(e).pos.y(); }
    QString editorText(rq::InlineEditor e) const override {
        if (e == rq::InlineEditor::Tone)
            return tone >= 0 ? rq::ToneList::entries(m_doc.texts().TextOff).at(tone) : QString();
        return editor(e).text;
    }
    void setEditorText(rq::InlineEditor e, const QString& text) override { editor(e).text = text; }
    void focusEditor(rq::InlineEditor e, int at) override {
        focused = e;
        editorFocused = true;
        caret = at;
    }
    void setEditorCaret(rq::InlineEditor, int at) override { caret = at; }
    int toneIndex() const override { return tone; }
    void setToneIndex(int index) override { tone = index; }

private:
    const rq::ConfigDocument& m_doc;
};

} // namespace rqtest
