/*
 * Shows the call list as a two-column table, a bold header row and then one row per entry, where
 * row r holds entry r-1 of the RadioSettings call list. Qt's own editing is off: a click on an
 * entry cell moves a single filtered line editor over it, and every edit there is written to the
 * setting at once. Changes to the settings come back through RadioSettings::changed into
 * refreshEntry, which updates the item and, for the entry being edited, the editor.
 */
#include "ui/CallListGrid.h"

#include "document/RadioSettings.h"
#include "ui/FilteredLineEdit.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace rq {

namespace {
// One header row on top of the entries.
constexpr int kRows = kCallListSize + 1;
constexpr int kEntryColumn = 1;
} // namespace

CallListGrid::CallListGrid(RadioSettings& settings, QWidget* parent)
    : QTableWidget(kRows, 2, parent), m_settings(settings),
      m_editor(new FilteredLineEdit(KeyFilter::Dtmf, 15, viewport())) {
    setObjectName(QStringLiteral("bsSkinStringGrid1"));
    m_editor->setObjectName(QStringLiteral("bsSkinEdit14"));
    m_editor->setContextMenuPolicy(Qt::NoContextMenu);
    m_editor->setFrame(false);
    m_editor->hide();

    horizontalHeader()->hide();
    verticalHeader()->hide();
    // With Qt's editing off, the overlaid editor is the only way to change an entry.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(true);
    setColumnWidth(0, 40);
    setColumnWidth(1, 153);
    // Every row is 20 px, so the fixed height set below fits all rows and both frames with no
    // scroll bar.
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setMinimumSectionSize(20);
    horizontalHeader()->setStretchLastSection(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    const auto fixed = [](const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsEnabled);
        return item;
    };
    setItem(0, 0, fixed(QStringLiteral("序号")));
    setItem(0, 1, fixed(QStringLiteral("自动拨号号码")));
    for (int n = 0; n < kCallListSize; ++n) {
        // Numbers count from 0, matching callEntry(n).
        setItem(n + 1, 0, fixed(QStringLiteral("   %1").arg(n)));
        auto* entry = new QTableWidgetItem(m_settings.text(callEntry(n)));
        entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(n + 1, kEntryColumn, entry);
    }
    for (int c = 0; c < 2; ++c) {
        QFont bold = item(0, c)->font();
        bold.setBold(true);
        item(0, c)->setFont(bold);
        item(0, c)->setTextAlignment(Qt::AlignCenter);
    }
    setCurrentCell(1, kEntryColumn);
    setFixedHeight(kRows * 20 + 2 * frameWidth());

    connect(this, &QTableWidget::cellClicked, this, &CallListGrid::openEditor);
    connect(&m_settings, &RadioSettings::changed, this, &CallListGrid::refreshEntry);
    // Both an edit and any key release write the editor's whole text into the setting.
    connect(m_editor, &QLineEdit::textEdited, this, &CallListGrid::writeEntry);
    connect(m_editor, &FilteredLineEdit::keyReleased, this,
            [this] { writeEntry(m_editor->text()); });
    // Enter closes the editor and gives the keys back to the grid.
    connect(m_editor, &FilteredLineEdit::enterPressed, this, [this] {
        hideEditor();
        setFocus();
    });
}

void CallListGrid::hideEditor() {
    m_editor->hide();
}

void CallListGrid::openEditor(int row, int column) {
    // Only entry cells open: the header row and the number column are ignored.
    if (row < 1 || row >= kRows || column != kEntryColumn)
        return;
    // Hidden and cleared before it moves, so the old entry's text never shows in the new place.
    m_editor->hide();
    m_editor->clear();
    m_editRow = row;
    m_editColumn = column;
    placeEditor();
    m_editor->show();
    // QLineEdit::setText does not emit textEdited, so opening an entry writes nothing back.
    m_editor->setText(m_settings.text(callEntry(row - 1)));
}

void CallListGrid::placeEditor() {
    // Until the first click there is no cell to cover.
    if (m_editRow >= 1)
        m_editor->setGeometry(visualRect(model()->index(m_editRow, m_editColumn)));
}

void CallListGrid::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    // Keys with one character of text, apart from Delete, Enter, Escape and Tab, start typing;
    // every other key goes to the table, for example to move the current cell.
    const bool isCharacter = typed.size() == 1 && event->key() != Qt::Key_Delete &&
                             event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter &&
                             event->key() != Qt::Key_Escape && event->key() != Qt::Key_Tab;
    if (!isCharacter) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Before any entry was opened by a click there is no entry to type into.
    if (m_editRow < 1)
        return;
    // Typing replaces the whole entry: an admitted DTMF key leaves just that key, while Backspace
    // or a refused key leaves it empty. The text goes to the entry last clicked, wherever the
    // current cell now is.
    const std::optional<QChar> admitted = DtmfKeyFilter(typed.front());
    const bool backspace = typed.front() == QChar(8);
    const QString text = admitted && !backspace ? QString(*admitted) : QString();
    m_editor->show();
    m_editor->setText(text);
    m_editor->setFocus();
    m_editor->setCursorPosition(static_cast<int>(text.size()));
    // Written directly, since setText raises no textEdited.
    writeEntry(text);
}

void CallListGrid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    // The editor follows its cell when the table is resized.
    placeEditor();
}

void CallListGrid::writeEntry(const QString& text) {
    if (m_editRow >= 1)
        m_settings.setText(callEntry(m_editRow - 1), text);
}

void CallListGrid::refreshEntry(Setting id) {
    // The entry number is the offset from Call0, so the call-list settings must be consecutive in
    // Setting; any other setting falls outside 0..kCallListSize-1 and is ignored.
    const int n = static_cast<int>(id) - static_cast<int>(Setting::Call0);
    if (n < 0 || n >= kCallListSize)
        return;
    const QString text = m_settings.text(id);
    item(n + 1, kEntryColumn)->setText(text);
    // A document change (load, reset, radio read) must not be overwritten by a stale editor.
    if (n + 1 == m_editRow && m_editor->text() != text)
        m_editor->setText(text);
}

} // namespace rq
