#include "ui/ChannelPage.h"

#include "document/ConfigDocument.h"
#include "document/FrequencyNormaliser.h"
#include "document/TextIds.h"
#include "document/ToneList.h"
#include "storage/ChannelCells.h"
#include "ui/AutoFill.h"
#include "ui/ChannelEditing.h"
#include "ui/ChannelFrequencyEdit.h"
#include "ui/ChannelPaste.h"
#include "ui/FilteredLineEdit.h"
#include "widgets/AlignedStringGrid.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

// The resources of a static library are linked only when something asks for them.
static void initChannelPageResources() {
    Q_INIT_RESOURCE(channel_page);
}

namespace rq {

using Ch = ChannelTable;

namespace {

// The alias cell's limit, as the file and the imports keep it.
const int kAliasBytes = channelCellAt(false, ChannelTable::Alias)->maxBytes;
constexpr int kFrequencyChars = 9;
constexpr int kToneListRows = 15;
const QSize kFrequencyEditorSize(72, 18);
const QSize kAliasEditorSize(60, 18);
constexpr int kToneListWidth = 74;
const QSize kButtonSize(75, 25);
const QSize kGridArea(776, 404);
// A frequency the selected band does not hold: a light amber.
constexpr GridBrush kOutsideBandBrush{gridcolor::fromRgb(255, 221, 170), 0};
// An empty transmit frequency shows the receive frequency it is written as, in this grey.
const QColor kDerivedTextColor(128, 128, 128);

const char* const kGridDescription = ":/grids/channel_grid.desc";
// The inline edits keep their cell-sized box under every skin, so that a whole frequency
// (nine characters) stays in view: a skin's padding and minimum height would scroll the
// first digit out.
const char* const kInlineEditStyle = "QLineEdit { padding: 0px; min-height: 0px; }";
// The tone list sits inside its row like the edits; the skin's drop-down keeps its own width.
const char* const kToneListStyle =
    "QComboBox { padding: 0px 2px 0px 3px; min-height: 0px; border-width: 1px; }";
constexpr int kToneTextRoom = 4;

// The design word of the off slot, used until a language has been applied.
QString offWord(const ConfigDocument& doc) {
    return doc.texts().TextOff.isEmpty() ? QStringLiteral("禁用") : doc.texts().TextOff;
}

// The grid widget alone puts the column first.
GridPlace gridPlace(Cell cell) {
    return GridPlace::cell(cell.column, cell.row);
}

bool isNavigationKey(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

ChannelPage::ChannelPage(ConfigDocument& doc, QWidget* parent) : QWidget(parent), m_doc(doc) {
    initChannelPageResources();
    setObjectName(QStringLiteral("bsSkinTabSheet1"));
    m_gridPanel = new QWidget(this);
    m_gridPanel->setObjectName(QStringLiteral("bsSkinPanel1"));
    m_gridPanel->setMinimumSize(kGridArea);
    buildGrid();
    buildEditors();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(6);
    layout->addWidget(m_gridPanel, 1);
    layout->addWidget(buildButtons());

    m_editing = new ChannelEditing(m_doc, *this, this);
    m_autoFill = new AutoFill(*m_editing, this);
    connectGrid();
    connect(m_editing, &ChannelEditing::noticeRaised, this, &ChannelPage::noticeRaised,
            Qt::QueuedConnection);
    connect(m_autoFill, &AutoFill::noticeRaised, this, &ChannelPage::noticeRaised,
            Qt::QueuedConnection);
    connect(m_editing, &ChannelEditing::singleChannelPageRequested, this,
            &ChannelPage::singleChannelPageRequested);
    connect(m_editing, &ChannelEditing::statusReported, this, &ChannelPage::statusReported);
    connect(&m_doc, &ConfigDocument::languageApplied, this, &ChannelPage::onLanguageApplied);

    connect(m_frequencyEditor, &ChannelFrequencyEdit::enterPressed, m_editing,
            &ChannelEditing::frequencyEditorEnter);
    connect(m_frequencyEditor, &ChannelFrequencyEdit::typed, m_editing,
            &ChannelEditing::frequencyEditorChanged);
    connect(m_frequencyEditor, &ChannelFrequencyEdit::escapePressed, m_editing,
            &ChannelEditing::frequencyEditorEscape);
    connect(m_toneList, &QComboBox::activated, m_editing, &ChannelEditing::tonePicked);
    connect(m_aliasEditor, &FilteredLineEdit::enterPressed, m_editing,
            &ChannelEditing::aliasEditorEnter);
    connect(m_aliasEditor, &QLineEdit::textEdited, m_editing, &ChannelEditing::aliasEditorChanged);
    connect(m_aliasEditor, &FilteredLineEdit::keyReleased, m_editing,
            &ChannelEditing::aliasEditorChanged);
}

ChannelPage::~ChannelPage() = default;

void ChannelPage::buildGrid() {
    m_grid = new AlignedStringGrid(m_gridPanel);
    m_grid->setObjectName(QStringLiteral("AlignedGrid1"));
    m_grid->setModel(&m_doc.channels());
    // The table has its fixed size; a paste never adds rows or columns to it.
    m_grid->setMaximumRowCount(kChannelRows);
    m_grid->setMaximumColumnCount(Ch::ColumnCount);

    // The presentation is the grid's stored form, compiled into the program.
    QFile description(QString::fromLatin1(kGridDescription));
    const bool opened = description.open(QIODevice::ReadOnly | QIODevice::Text);
    const GridDescriptionResult loaded =
        m_grid->loadDescription(opened ? QString::fromUtf8(description.readAll()) : QString());
    Q_ASSERT_X(opened && loaded, "ChannelPage", qPrintable(loaded.message));
    Q_UNUSED(loaded);

    auto* layout = new QVBoxLayout(m_gridPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void ChannelPage::buildEditors() {
    // Children of the grid's panel, created after the grid so that they lie above it.
    m_frequencyEditor = new ChannelFrequencyEdit(m_gridPanel);
    m_frequencyEditor->setObjectName(QStringLiteral("bsSkinEdit1"));
    m_frequencyEditor->setFixedSize(kFrequencyEditorSize);
    m_frequencyEditor->setAlignment(Qt::AlignCenter);
    m_frequencyEditor->setMaxLength(kFrequencyChars);

    m_toneList = new QComboBox(m_gridPanel);
    m_toneList->setObjectName(QStringLiteral("ComboBox1"));
    m_toneList->setFixedSize(kToneListWidth, kFrequencyEditorSize.height());
    m_toneList->setStyleSheet(QString::fromLatin1(kToneListStyle));
    m_toneList->setMaxVisibleItems(kToneListRows);
    m_toneList->addItems(ToneList::entries(offWord(m_doc)));
    m_toneList->setCurrentIndex(-1);
    m_toneList->installEventFilter(this);

    m_aliasEditor = new FilteredLineEdit(KeyFilter::Name, kAliasBytes, m_gridPanel);
    m_aliasEditor->setObjectName(QStringLiteral("bsSkinEdit7"));
    m_aliasEditor->setFixedSize(kAliasEditorSize);
    m_aliasEditor->setAlignment(Qt::AlignCenter);
    m_aliasEditor->setContextMenuPolicy(Qt::NoContextMenu);

    for (QLineEdit* edit :
         {static_cast<QLineEdit*>(m_frequencyEditor), static_cast<QLineEdit*>(m_aliasEditor)}) {
        edit->setStyleSheet(QString::fromLatin1(kInlineEditStyle));
        edit->installEventFilter(this);
    }
    for (InlineEditor e : {InlineEditor::Frequency, InlineEditor::Tone, InlineEditor::Alias})
        editorWidget(e)->hide();
}

QWidget* ChannelPage::buildButtons() {
    struct Button {
        const char* name;
        QString caption;
        void (ChannelPage::*clicked)();
    };
    const Button buttons[] = {
        {"bsSkinButton6", QStringLiteral("自动添加"), nullptr},
        {"bsSkinButton9", QStringLiteral("清除信道"), &ChannelPage::onClearChannelsClicked},
        {"bsSkinButton3", QStringLiteral("信道上移"), nullptr},
        {"bsSkinButton4", QStringLiteral("信道下移"), nullptr},
        {"bsSkinButton5", QStringLiteral("删除信道"), nullptr},
    };
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("bsSkinPanel2"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    for (const Button& b : buttons) {
        auto* button = new QPushButton(b.caption, panel);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setMinimumSize(kButtonSize);
        // Clicking a button leaves the keyboard with the grid.
        button->setFocusPolicy(Qt::TabFocus);
        row->addWidget(button);
        if (b.clicked)
            connect(button, &QPushButton::clicked, this, b.clicked);
    }
    row->addStretch(1);
    return panel;
}

void ChannelPage::connectGrid() {
    const auto button = [this](const char* name) {
        return findChild<QPushButton*>(QString::fromLatin1(name));
    };
    m_fillButton = button("bsSkinButton6");
    // The fill reacts to press and release (every mouse button), not to a click.
    connect(m_fillButton, &QPushButton::pressed, m_autoFill, &AutoFill::press);
    connect(m_fillButton, &QPushButton::released, m_autoFill, &AutoFill::release);
    m_fillButton->installEventFilter(this);
    connect(button("bsSkinButton3"), &QPushButton::clicked, m_editing, &ChannelEditing::moveUp);
    connect(button("bsSkinButton4"), &QPushButton::clicked, m_editing, &ChannelEditing::moveDown);
    connect(button("bsSkinButton5"), &QPushButton::clicked, m_editing,
            &ChannelEditing::deleteChannel);

    connect(m_grid, &AlignedStringGrid::selectCell, this, [this](int, int, bool* allow) {
        *allow = m_editing->selectCell();
        m_selectRefused = !*allow;
    });
    connect(m_grid, &AlignedStringGrid::clicked, this, [this] {
        // A refused move ends there, as the notice it raised ends the event.
        if (m_selectRefused) {
            m_selectRefused = false;
            return;
        }
        m_editing->click();
    });
    connect(m_grid, &AlignedStringGrid::doubleClicked, m_editing, &ChannelEditing::doubleClick);
    connect(m_grid, &AlignedStringGrid::keyDown, this, [this](int* key, Qt::KeyboardModifiers) {
        // Every key that moves the current cell walks over two-state cells without toggling.
        if (isNavigationKey(*key))
            m_editing->setSkipNextToggle(true);
        m_editing->keyDown(*key);
    });
    connect(m_grid, &AlignedStringGrid::keyPress, this,
            [this](QChar* key) { m_editing->keyPress(*key); });
    const auto wheel = [this](Qt::KeyboardModifiers, const QPoint&, bool*) { m_editing->wheel(); };
    connect(m_grid, &AlignedStringGrid::mouseWheelDown, this, wheel);
    connect(m_grid, &AlignedStringGrid::mouseWheelUp, this, wheel);
    connect(m_grid, &AlignedStringGrid::drawCell, this, &ChannelPage::scheduleEditorTracking);
    connect(m_grid, &AlignedStringGrid::topLeftChanged, this, &ChannelPage::scheduleEditorTracking);
    connect(m_grid, &AlignedStringGrid::drawCell, this,
            [this](QPainter* painter, int col, int row, const QRect& rect) {
                drawTransmitAsReceive(painter, {row, col}, rect);
            });

    m_grid->setPasteHandler([this](const QString& text, const QRect& selection) {
        pasteIntoChannels(text, selection);
    });
    m_grid->setCutHandler([this](const QRect& selection) { cutChannels(selection); });
    // The grid shows no hints of its own; only a frequency outside the band explains itself.
    m_grid->setShowCellHints(true);
    connect(m_grid, &AlignedStringGrid::showHintCell, this,
            [this](int col, int row, QString* hint, bool* canShow, const QHelpEvent*) {
                *hint = outsideBandHint({row, col});
                *canShow = !hint->isEmpty();
            });
    const TextTable& channels = m_doc.channels();
    connect(&channels, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                markOutsideBand(topLeft.row(), bottomRight.row());
            });
    connect(&channels, &QAbstractItemModel::modelReset, this,
            [this] { markOutsideBand(1, kChannelCount); });
    connect(&m_doc.settings(), &RadioSettings::changed, this, [this](Setting id) {
        if (id == Setting::Band || id == Setting::BandRx || id == Setting::BandRx1)
            markOutsideBand(1, kChannelCount);
    });
    markOutsideBand(1, kChannelCount);
}

void ChannelPage::pasteIntoChannels(const QString& text, const QRect& selection) {
    // What was being typed is finished first, as before any other change of the table.
    if (!m_editing->commitAndHideEditors())
        return;
    const QString status = pasteChannels(m_doc, text, selection).statusText(m_doc);
    if (!status.isEmpty())
        emit statusReported(status);
}

void ChannelPage::cutChannels(const QRect& selection) {
    // A channel cannot lose one value and stay a channel: every row the cut touches is emptied
    // whole, as the Delete key empties the edited row.
    m_editing->forgetTyping();
    for (int row = qMax(selection.top(), 1); row <= qMin(selection.bottom(), kChannelCount); ++row)
        m_doc.ClearChannel(row);
    m_editing->hideEditors();
}

void ChannelPage::markOutsideBand(int first, int last) {
    const QString band = selectedBandText(m_doc.settings());
    const Ch& ch = m_doc.channels();
    bool changed = false;
    for (int row = qMax(first, 1); row <= qMin(last, kChannelCount); ++row) {
        for (int column : {Ch::RxFreq, Ch::TxFreq}) {
            const Cell cell{row, column};
            const bool outside = frequencyOutsideBand(ch.text(cell), band);
            if (outside == m_markedCells.contains(cell))
                continue;
            if (outside) {
                m_grid->setBrush(gridPlace(cell), kOutsideBandBrush);
                m_markedCells.insert(cell);
            } else {
                m_grid->setProperties(gridPlace(cell), CellProperties());
                m_markedCells.remove(cell);
            }
            changed = true;
        }
    }
    if (changed)
        m_grid->viewport()->update();
}

QString ChannelPage::outsideBandHint(Cell cell) const {
    if (!m_markedCells.contains(cell))
        return QString();
    const QString band = selectedBandText(m_doc.settings());
    return m_doc.text(textid::kOutsideBandHint).arg(bandRangeText(band));
}

void ChannelPage::drawTransmitAsReceive(QPainter* painter, Cell cell, const QRect& rect) {
    // Display only: the cell stays empty, as the file holds it.
    const Ch& ch = m_doc.channels();
    if (cell.column != Ch::TxFreq || cell.row < 1 || cell.row > kChannelCount ||
        !ch.text(cell).isEmpty() || ch.text(cell.row, Ch::RxFreq).isEmpty())
        return;
    painter->save();
    painter->setPen(kDerivedTextColor);
    painter->setFont(m_grid->font());
    painter->drawText(rect, Qt::AlignCenter, ch.text(cell.row, Ch::RxFreq));
    painter->restore();
}

void ChannelPage::scheduleEditorTracking() {
    // Once per paint, after it: hiding a widget while the grid paints would nest paints.
    if (m_trackingQueued)
        return;
    m_trackingQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_trackingQueued = false;
            m_editing->trackEditors();
        },
        Qt::QueuedConnection);
}

bool ChannelPage::eventFilter(QObject* watched, QEvent* event) {
    // A one-line edit has no use for Up and Down; over the grid they go to the next row, as
    // they would without the edit, so that typing runs on down the column.
    if ((watched == m_frequencyEditor || watched == m_aliasEditor) &&
        event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            m_grid->setFocus(Qt::OtherFocusReason);
            QCoreApplication::sendEvent(m_grid, event);
            return true;
        }
    }
    // The list's own popup taking the focus is no leaving of the list.
    if (watched == m_toneList && event->type() == QEvent::FocusOut &&
        ChannelFrequencyEdit::movesBetweenControls(static_cast<QFocusEvent*>(event)) &&
        !m_toneList->view()->isVisible()) {
        m_editing->toneListLeft();
    } else if (watched == m_fillButton && event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
        m_autoFill->press();
    } else if (watched == m_fillButton && event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
        m_autoFill->release();
    }
    return QWidget::eventFilter(watched, event);
}

void ChannelPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        m_editing->pageShown();
}

void ChannelPage::hideEvent(QHideEvent* event) {
    // A run must not go on behind another page.
    m_autoFill->release();
    QWidget::hideEvent(event);
}

void ChannelPage::onClearChannelsClicked() {
    if (m_confirmClear && m_confirmClear())
        clearAllChannels();
}

void ChannelPage::clearAllChannels() {
    m_doc.ClearAllChannels();
    m_editing->channelsCleared();
    // The alias editor too: it would go on showing an alias that is gone.
    m_editing->hideEditors();
}

void ChannelPage::afterReset() {
    m_editing->forgetTyping();
    m_editing->setFrequencyEditorText(QString());
    m_editing->channelsCleared();
}

bool ChannelPage::commitAndHideEditors() {
    return m_editing->commitAndHideEditors();
}

void ChannelPage::hideToneAndFrequencyEditors() {
    m_editing->hideToneAndFrequencyEditors();
}

void ChannelPage::onLanguageApplied() {
    // The tone list's first entry is the off word; the selection is not restored.
    const QSignalBlocker block(m_toneList);
    m_toneList->setItemText(0, offWord(m_doc));
}

// --- ChannelEditorView -----------------------------------------------------------------------

QWidget* ChannelPage::editorWidget(InlineEditor editor) const {
    switch (editor) {
    case InlineEditor::Frequency:
        return m_frequencyEditor;
    case InlineEditor::Tone:
        return m_toneList;
    case InlineEditor::Alias:
        break;
    }
    return m_aliasEditor;
}

Cell ChannelPage::gridCell() const {
    return {m_grid->currentRow(), m_grid->currentColumn()};
}

void ChannelPage::setGridCell(Cell cell) {
    m_grid->setCurrentCell(cell.column, cell.row);
}

void ChannelPage::focusGrid() {
    m_grid->setFocus(Qt::OtherFocusReason);
}

QRect ChannelPage::cellRect(Cell cell) const {
    const QRect rect = m_grid->cellRect(cell.column, cell.row);
    if (rect.isEmpty())
        return {};
    return rect.translated(m_grid->viewport()->mapTo(m_gridPanel, QPoint(0, 0)));
}

void ChannelPage::showEditor(InlineEditor editor, const QPoint& topLeft) {
    QWidget* w = editorWidget(editor);
    if (editor == InlineEditor::Tone)
        fitToneList();
    w->move(topLeft);
    w->show();
    w->raise();
}

// Wide enough for the longest entry ("D023N", the off word) in the font the skin and language
// give it, never narrower than its column.
void ChannelPage::fitToneList() {
    const QFontMetrics metrics = m_toneList->fontMetrics();
    int widest = 0;
    for (int i = 0; i < m_toneList->count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(m_toneList->itemText(i)));
    // What the frame, the padding and the arrow take, as the current style draws them.
    QStyleOptionComboBox option;
    option.initFrom(m_toneList);
    option.rect = QRect(QPoint(0, 0), m_toneList->size());
    const QRect text = m_toneList->style()->subControlRect(
        QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, m_toneList);
    const int chrome = option.rect.width() - text.width();
    m_toneList->setFixedWidth(qMax(kToneListWidth, widest + chrome + kToneTextRoom));
}

void ChannelPage::hideEditor(InlineEditor editor) {
    QWidget* w = editorWidget(editor);
    // The keys go back to the grid, never on to the next control (a button under the grid).
    if (w->hasFocus())
        m_grid->setFocus(Qt::OtherFocusReason);
    w->hide();
}

bool ChannelPage::isEditorVisible(InlineEditor editor) const {
    return !editorWidget(editor)->isHidden();
}

int ChannelPage::editorTop(InlineEditor editor) const {
    return editorWidget(editor)->y();
}

QString ChannelPage::editorText(InlineEditor editor) const {
    switch (editor) {
    case InlineEditor::Frequency:
        return m_frequencyEditor->text();
    case InlineEditor::Tone:
        return m_toneList->currentIndex() >= 0 ? m_toneList->currentText() : QString();
    case InlineEditor::Alias:
        break;
    }
    return m_aliasEditor->text();
}

void ChannelPage::setEditorText(InlineEditor editor, const QString& text) {
    if (editor == InlineEditor::Frequency)
        m_frequencyEditor->setText(text);
    else if (editor == InlineEditor::Alias)
        m_aliasEditor->setText(text);
}

void ChannelPage::focusEditor(InlineEditor editor, int caret) {
    QWidget* w = editorWidget(editor);
    w->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->deselect();
        edit->setCursorPosition(caret);
    }
}

void ChannelPage::setEditorCaret(InlineEditor editor, int caret) {
    if (auto* edit = qobject_cast<QLineEdit*>(editorWidget(editor))) {
        edit->deselect();
        edit->setCursorPosition(caret);
    }
}

int ChannelPage::toneIndex() const {
    return m_toneList->currentIndex();
}

void ChannelPage::setToneIndex(int index) {
    const QSignalBlocker block(m_toneList);
    m_toneList->setCurrentIndex(index);
}

} // namespace rq
