/*
 * Shows one channel, ChannelEditing's EditRow, in a spin box, frequency and alias edits, five
 * lists and seven check boxes, and writes each control's cell in the channel or extras table as
 * the user changes it. Frequencies are not written directly: typing goes to ChannelEditing's typed
 * cell, and sendallcell commits it on Enter, on leaving the edit or on a channel change, after
 * which load refreshes the controls. load and showEvent set controls with signals blocked, so
 * showing a channel writes nothing; only the user signals activated and clicked store. The page
 * acts only while visible, and the language slots supply both the list words and the on and off
 * words stored.
 */
#include "ui/SingleChannelPage.h"

#include "document/ConfigDocument.h"
#include "document/FrequencyNormaliser.h"
#include "document/KeyFilters.h"
#include "document/ToneList.h"
#include "storage/ChannelCells.h"
#include "ui/ChannelEditing.h"
#include "ui/ChannelFrequencyEdit.h"
#include "ui/FilteredLineEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace rq {

using Ch = ChannelTable;
using Ex = ChannelExtraTable;

namespace {

// The alias cell's limit, as the file and the imports keep it.
const int kAliasBytes = channelCellAt(false, ChannelTable::Alias)->maxBytes;

// Slot words, or the design words while no language has been applied.
QString word(const QString& slot, const char16_t* design) {
    return slot.isEmpty() ? QString::fromUtf16(design) : slot;
}

} // namespace

SingleChannelPage::SingleChannelPage(ConfigDocument& doc, ChannelEditing& editing, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_editing(editing) {
    setObjectName(QStringLiteral("bsSkinTabSheet10"));
    build();
    // The lists are filled before any signal is connected, so the first selection stores nothing.
    onLanguageApplied();

    connect(m_channelNumber, &QSpinBox::valueChanged, this,
            &SingleChannelPage::onChannelNumberChanged);
    // Focusing a frequency edit makes that column the edit cell, which is where typed text is
    // later committed.
    connect(m_receiveEdit, &ChannelFrequencyEdit::focusEntered, this,
            [this] { enterEdit(Ch::RxFreq); });
    connect(m_transmitEdit, &ChannelFrequencyEdit::focusEntered, this,
            [this] { enterEdit(Ch::TxFreq); });
    for (ChannelFrequencyEdit* edit : {m_receiveEdit, m_transmitEdit}) {
        connect(edit, &ChannelFrequencyEdit::enterPressed, this,
                &SingleChannelPage::onFrequencyEnter);
        connect(edit, &ChannelFrequencyEdit::focusLeft, this, &SingleChannelPage::onFrequencyLeft);
        // load runs only when cancelTyping reports that typing was dropped, putting the stored
        // text back into the edit.
        connect(edit, &ChannelFrequencyEdit::escapePressed, this, [this] {
            if (m_editing.cancelTyping())
                load();
        });
    }
    connect(m_receiveEdit, &ChannelFrequencyEdit::typed, this, &SingleChannelPage::onReceiveTyped);
    connect(m_transmitEdit, &ChannelFrequencyEdit::typed, this,
            &SingleChannelPage::onTransmitTyped);
    // The filter makes the alias the edit cell when focus moves into it.
    m_aliasEdit->installEventFilter(this);
    connect(m_aliasEdit, &QLineEdit::textEdited, this, &SingleChannelPage::onAliasTyped);
    connect(m_aliasEdit, &FilteredLineEdit::keyReleased, this, &SingleChannelPage::onAliasTyped);

    const std::pair<QComboBox*, ListKind> lists[] = {
        {m_receiveToneList, ListKind::RxTone},  {m_transmitToneList, ListKind::TxTone},
        {m_powerList, ListKind::Power},         {m_bandwidthList, ListKind::Bandwidth},
        {m_voiceModeList, ListKind::VoiceMode},
    };
    for (const auto& [box, kind] : lists)
        connect(box, &QComboBox::activated, this, [this, kind = kind] { storeList(kind); });
    for (int i = 0; i < m_checks.size(); ++i)
        connect(m_checks[i].box, &QCheckBox::clicked, this, [this, i] { storeCheck(m_checks[i]); });

    // Both signals only move the number; onChannelNumberChanged then commits and loads.
    connect(&m_editing, &ChannelEditing::channelSelected, this, &SingleChannelPage::setChannel);
    connect(&m_editing, &ChannelEditing::singleChannelPageRequested, this,
            &SingleChannelPage::setChannel);
    connect(&m_doc, &ConfigDocument::languageApplied, this, &SingleChannelPage::onLanguageApplied);
}

void SingleChannelPage::build() {
    const auto label = [this](const char* name, const QString& caption) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    const auto comboBox = [this](const char* name) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };

    m_channelNumber = new QSpinBox(this);
    m_channelNumber->setObjectName(QStringLiteral("bsSkinSpinEdit20"));
    // Channel numbers are also row numbers: row(), setEditRow and the loop in setSingleWire all
    // use 1 to kChannelCount.
    m_channelNumber->setRange(1, kChannelCount);
    m_channelNumber->setValue(1);
    // Typing "15" must not visit channel 1 on the way.
    m_channelNumber->setKeyboardTracking(false);
    m_receiveEdit = new ChannelFrequencyEdit(this);
    m_receiveEdit->setObjectName(QStringLiteral("bsSkinEdit11"));
    m_transmitEdit = new ChannelFrequencyEdit(this);
    m_transmitEdit->setObjectName(QStringLiteral("bsSkinEdit13"));
    // Transmit and alias stay disabled until load finds an existing channel.
    m_transmitEdit->setEnabled(false);
    m_aliasEdit = new FilteredLineEdit(KeyFilter::Name, kAliasBytes, this);
    m_aliasEdit->setObjectName(QStringLiteral("bsSkinEdit8"));
    m_aliasEdit->setEnabled(false);
    m_receiveToneList = comboBox("bsSkinComboBox19");
    m_transmitToneList = comboBox("bsSkinComboBox23");
    m_powerList = comboBox("bsSkinComboBox24");
    m_bandwidthList = comboBox("bsSkinComboBox31");
    m_voiceModeList = comboBox("bsSkinComboBox32");
    for (QComboBox* tones : {m_receiveToneList, m_transmitToneList})
        tones->setMaxVisibleItems(15);

    struct Row {
        const char* labelName;
        QString caption;
        QWidget* control;
    };
    const Row rows[] = {
        {"bsSkinStdLabel49", QStringLiteral("信道"), m_channelNumber},
        {"bsSkinStdLabel50", QStringLiteral("接收频率[MHz]"), m_receiveEdit},
        {"bsSkinStdLabel51", QStringLiteral("发射频率[MHz]"), m_transmitEdit},
        {"bsSkinStdLabel13", QStringLiteral("信道别名"), m_aliasEdit},
        {"bsSkinStdLabel52", QStringLiteral("CTC/DCS解码"), m_receiveToneList},
        {"bsSkinStdLabel53", QStringLiteral("CTC/DCS编码"), m_transmitToneList},
        {"bsSkinStdLabel54", QStringLiteral("发射功率"), m_powerList},
        {"bsSkinStdLabel55", QStringLiteral("宽/窄带"), m_bandwidthList},
        {"bsSkinStdLabel56", QStringLiteral("语音模式"), m_voiceModeList},
    };
    auto* left = new QGridLayout;
    left->setHorizontalSpacing(12);
    left->setVerticalSpacing(8);
    for (int i = 0; i < int(std::size(rows)); ++i) {
        left->addWidget(label(rows[i].labelName, rows[i].caption), i, 0);
        rows[i].control->setMinimumWidth(120);
        left->addWidget(rows[i].control, i, 1);
    }

    // The check boxes in the order the load sets them; each writes one cell.
    struct Check {
        const char* name;
        QString caption;
        QCheckBox** member;
        bool extras;
        int column;
        StoreWhen when;
    };
    // The extras flag picks the table; TailElimSet boxes store only while the row's
    // tail-elimination extras cell has text, the others only while the channel exists.
    const Check checks[] = {
        {"bsSkinCheckRadioBox7", QStringLiteral("繁忙锁定"), &m_busyLockBox, true, Ex::BusyLock,
         StoreWhen::TailElimSet},
        {"bsSkinCheckRadioBox2", QStringLiteral("扫描添加"), &m_scanAddBox, false, Ch::ScanAdd,
         StoreWhen::ChannelExists},
        {"bsSkinCheckRadioBox3", QStringLiteral("尾音消除"), &m_tailElimBox, true, Ex::TailElim,
         StoreWhen::TailElimSet},
        {"bsSkinCheckRadioBox4", QStringLiteral("VOX"), &m_voxBox, true, Ex::Vox,
         StoreWhen::TailElimSet},
        {"bsSkinCheckRadioBox5", QStringLiteral("DTMF"), &m_dtmfBox, false, Ch::Dtmf,
         StoreWhen::ChannelExists},
        {"bsSkinCheckRadioBox15", QStringLiteral("PTT ID"), &m_pttIdBox, false, Ch::PttId,
         StoreWhen::ChannelExists},
        {"bsSkinCheckRadioBox22", QStringLiteral("显示别名"), &m_showAliasBox, true, Ex::ShowAlias,
         StoreWhen::ChannelExists},
    };
    for (const Check& c : checks) {
        auto* box = new QCheckBox(c.caption, this);
        box->setObjectName(QString::fromLatin1(c.name));
        *c.member = box;
        m_checks.append({box, c.extras, c.column, c.when});
    }
    m_pttIdBox->setEnabled(false);
    m_voxBox->setEnabled(false);
    // These two defaults match what load shows for a channel that does not exist.
    m_scanAddBox->setChecked(true);
    m_tailElimBox->setChecked(true);

    auto* right = new QVBoxLayout;
    right->setSpacing(10);
    for (QCheckBox* box : {m_busyLockBox, m_scanAddBox, m_tailElimBox, m_dtmfBox, m_showAliasBox,
                           m_pttIdBox, m_voxBox})
        right->addWidget(box);
    right->addStretch(1);

    auto* group = new QGroupBox(QStringLiteral("单信道"), this);
    group->setObjectName(QStringLiteral("bsSkinNotebook3"));
    auto* columns = new QHBoxLayout(group);
    columns->setContentsMargins(16, 16, 16, 16);
    columns->setSpacing(40);
    columns->addLayout(left);
    columns->addLayout(right);
    columns->addStretch(1);

    auto* page = new QVBoxLayout(this);
    page->addWidget(group);
    page->addStretch(1);

    QWidget* order[] = {m_channelNumber,   m_receiveEdit,      m_transmitEdit, m_aliasEdit,
                        m_receiveToneList, m_transmitToneList, m_powerList,    m_bandwidthList,
                        m_voiceModeList,   m_busyLockBox,      m_scanAddBox,   m_tailElimBox,
                        m_dtmfBox,         m_pttIdBox,         m_voxBox,       m_showAliasBox};
    // Chains each control to the next, so Tab follows the array from the channel number to the
    // show-alias box.
    for (int i = 1; i < int(std::size(order)); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void SingleChannelPage::onLanguageApplied() {
    const TextSlots& t = m_doc.texts();
    // The off word is entry 0 of both tone lists and of the voice mode list.
    const QString off = word(t.TextOff, u"禁用");
    // Keeps the selected index, not its word, so a language change keeps each choice: power index
    // 1 stays high power in the new words.
    const auto rebuild = [](QComboBox* box, const QStringList& items) {
        const QSignalBlocker block(box);
        const int kept = box->currentIndex();
        box->clear();
        box->addItems(items);
        box->setCurrentIndex(kept);
    };
    const QStringList tones = ToneList::entries(off);
    for (QComboBox* box : {m_receiveToneList, m_transmitToneList}) {
        // The tone lists are filled only once; later calls only rename entry 0 to the new off
        // word.
        if (box->count() == 0)
            rebuild(box, tones);
        const QSignalBlocker block(box);
        box->setItemText(0, off);
    }
    rebuild(m_powerList, {word(t.TextLow, u"低功率"), word(t.TextHigh, u"高功率")});
    rebuild(m_bandwidthList, {word(t.TextNarrow, u"窄带"), word(t.TextWide, u"宽带")});
    rebuild(m_voiceModeList, {off, word(t.TextCompander, u"压扩"), word(t.TextScrambler, u"扰频")});
    // A first build selects the design entries.
    if (m_powerList->currentIndex() < 0) {
        const QSignalBlocker b1(m_receiveToneList), b2(m_transmitToneList), b3(m_powerList),
            b4(m_bandwidthList), b5(m_voiceModeList);
        m_receiveToneList->setCurrentIndex(0);
        m_transmitToneList->setCurrentIndex(0);
        // Index 1 is high power and wide band in the item orders above.
        m_powerList->setCurrentIndex(1);
        m_bandwidthList->setCurrentIndex(1);
        m_voiceModeList->setCurrentIndex(0);
    }
}

int SingleChannelPage::row() const {
    return m_editing.EditRow();
}

// The spin box value, which can differ from row() until onChannelNumberChanged has moved EditRow.
int SingleChannelPage::channel() const {
    return m_channelNumber->value();
}

bool SingleChannelPage::channelExists() const {
    return m_doc.ChannelExists(row());
}

void SingleChannelPage::setChannel(int channelRow) {
    // The rest follows from the spin box's valueChanged; setting the value it already has emits
    // nothing.
    m_channelNumber->setValue(channelRow);
}

// VoiceMode, and any value not listed, gives the voice mode list.
QComboBox* SingleChannelPage::list(ListKind kind) const {
    switch (kind) {
    case ListKind::RxTone:
        return m_receiveToneList;
    case ListKind::TxTone:
        return m_transmitToneList;
    case ListKind::Power:
        return m_powerList;
    case ListKind::Bandwidth:
        return m_bandwidthList;
    case ListKind::VoiceMode:
        break;
    }
    return m_voiceModeList;
}

void SingleChannelPage::storeList(ListKind kind) {
    // Lists are activated only by the user, but nothing is stored while the page is hidden or the
    // channel does not exist.
    if (!isActivePage() || !channelExists())
        return;
    QComboBox* box = list(kind);
    const bool tone = kind == ListKind::RxTone || kind == ListKind::TxTone;
    // A disabled tone list is put back to entry 0 silently and stores nothing.
    if (tone && !box->isEnabled()) {
        const QSignalBlocker block(box);
        box->setCurrentIndex(0);
        return;
    }
    if (box->currentIndex() < 0)
        return;
    const int r = row();
    const QString text = box->currentText();
    switch (kind) {
    case ListKind::RxTone:
        // A tone is kept twice: its index as the code in extras and its words in the channel
        // table; setToneList reads both back.
        m_doc.extras().setText(r, Ex::RxCode, QString::number(box->currentIndex()));
        m_doc.channels().setText(r, Ch::RxTone, text);
        break;
    case ListKind::TxTone:
        m_doc.extras().setText(r, Ex::TxCode, QString::number(box->currentIndex()));
        m_doc.channels().setText(r, Ch::TxTone, text);
        break;
    case ListKind::Power:
        m_doc.channels().setText(r, Ch::Power, text);
        break;
    case ListKind::Bandwidth:
        m_doc.channels().setText(r, Ch::Bandwidth, text);
        break;
    case ListKind::VoiceMode:
        m_doc.extras().setText(r, Ex::VoiceMode, text);
        break;
    }
}

// Stores the language's on or off word, not a bool, into the check box's cell.
void SingleChannelPage::storeCheck(const CheckCell& cell) {
    const int r = row();
    // Example: the VOX box on a row whose tail-elimination cell is empty stores nothing, even if
    // the channel exists.
    const bool allowed = cell.when == StoreWhen::ChannelExists
                             ? m_doc.ChannelExists(r)
                             : !m_doc.extras().text(r, Ex::TailElim).isEmpty();
    if (!allowed)
        return;
    const TextSlots& t = m_doc.texts();
    // Both tables are written through their TextTable base, so one setText call serves either.
    TextTable& table = cell.extras ? static_cast<TextTable&>(m_doc.extras())
                                   : static_cast<TextTable&>(m_doc.channels());
    table.setText(r, cell.column, cell.box->isChecked() ? t.TextOn : t.TextOff);
}

void SingleChannelPage::setCheck(const CheckCell& cell, bool checked) {
    // Setting a box stores it even when the mark does not change.
    cell.box->setChecked(checked);
    storeCheck(cell);
}

bool SingleChannelPage::setToneList(ListKind kind, const QString& code, const QString& tone) {
    bool ok = false;
    // The code must parse as an integer; if it does not, the notice is queued and false makes load
    // stop before the remaining controls.
    int index = code.toInt(&ok);
    if (!ok) {
        const QString notice = m_doc.word(notValidInteger(code));
        QMetaObject::invokeMethod(
            this, [this, notice] { emit noticeRaised(notice); }, Qt::QueuedConnection);
        return false;
    }
    // A code that names no entry falls back on the tone text, so that the list can never write
    // a wrong tone back.
    if (index < 0 || index >= ToneList::kCount)
        index = ToneList::indexOf(tone, m_doc.texts().TextOff);
    const QSignalBlocker block(list(kind));
    list(kind)->setCurrentIndex(index);
    return true;
}

void SingleChannelPage::setListsEnabled(bool enabled) {
    for (ListKind kind : {ListKind::RxTone, ListKind::TxTone, ListKind::Power, ListKind::Bandwidth,
                          ListKind::VoiceMode})
        list(kind)->setEnabled(enabled);
}

void SingleChannelPage::load() {
    const int r = row();
    const Ch& ch = m_doc.channels();
    const Ex& ex = m_doc.extras();
    const TextSlots& t = m_doc.texts();
    // Showing a channel writes nothing: a cell's word that no entry matches stays as it is.
    const auto setList = [this](ListKind kind, int index) {
        const QSignalBlocker block(list(kind));
        list(kind)->setCurrentIndex(index);
    };

    // A missing channel clears and disables everything and shows the design defaults: off tones,
    // high power, wide band, voice off, with scan add and tail elimination checked.
    if (!m_doc.ChannelExists(r)) {
        m_receiveEdit->clear();
        m_transmitEdit->setEnabled(false);
        m_transmitEdit->clear();
        m_aliasEdit->clear();
        m_aliasEdit->setEnabled(false);
        setListsEnabled(false);
        for (const CheckCell& c : m_checks)
            c.box->setEnabled(false);
        setList(ListKind::RxTone, 0);
        setList(ListKind::TxTone, 0);
        setList(ListKind::Power, 1);
        setList(ListKind::Bandwidth, 1);
        setList(ListKind::VoiceMode, 0);
        for (const CheckCell& c : m_checks)
            c.box->setChecked(c.box == m_scanAddBox || c.box == m_tailElimBox);
        return;
    }

    m_receiveEdit->setText(ch.text(r, Ch::RxFreq));
    m_transmitEdit->setEnabled(true);
    m_transmitEdit->setText(ch.text(r, Ch::TxFreq));
    m_aliasEdit->setEnabled(true);
    m_aliasEdit->setText(ch.text(r, Ch::Alias));
    setListsEnabled(true);
    for (const CheckCell& c : m_checks)
        c.box->setEnabled(c.box != m_voxBox || !m_singleWire);

    // A bad code ends the load here, so power, bandwidth, voice and the check boxes still show the
    // previous channel.
    if (!setToneList(ListKind::RxTone, ex.text(r, Ex::RxCode), ch.text(r, Ch::RxTone)))
        return;
    if (!setToneList(ListKind::TxTone, ex.text(r, Ex::TxCode), ch.text(r, Ch::TxTone)))
        return;
    // Any power word other than the high word shows low; bandwidth does the same with the wide
    // word.
    setList(ListKind::Power, ch.text(r, Ch::Power) == t.TextHigh ? 1 : 0);
    setList(ListKind::Bandwidth, ch.text(r, Ch::Bandwidth) == t.TextWide ? 1 : 0);
    const QString voice = ex.text(r, Ex::VoiceMode);
    const QString voiceWords[] = {t.TextOff, t.TextCompander, t.TextScrambler};
    // A voice word that matches none of the three leaves the list on its previous entry.
    for (int i = 0; i < 3; ++i) {
        if (voice == voiceWords[i]) {
            setList(ListKind::VoiceMode, i);
            break;
        }
    }
    for (const CheckCell& c : m_checks) {
        const TextTable& table =
            c.extras ? static_cast<const TextTable&>(ex) : static_cast<const TextTable&>(ch);
        // A box is checked for any text but the off word, an empty cell included.
        c.box->setChecked(table.text(r, c.column) != t.TextOff);
    }
}

void SingleChannelPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimised window;
    // only an application-driven show, such as switching to the page, reloads.
    if (event->spontaneous())
        return;
    // The number shows the channel the page is about, whatever moved EditRow meanwhile.
    {
        const QSignalBlocker block(m_channelNumber);
        // Blocked so that this correction does not run onChannelNumberChanged's commit.
        m_channelNumber->setValue(row());
    }
    load();
}

// On the active page, the channel being left (r, still the old EditRow) is committed before
// EditRow moves to the new number.
void SingleChannelPage::onChannelNumberChanged(int number) {
    if (isActivePage()) {
        const int r = row();
        // Only what was typed here is committed; a value nobody touched is kept as it is.
        const bool pendingRow = m_doc.channels().text(r, Ch::RxTone).isEmpty();
        const bool ok = m_editing.sendallcell();
        if (ok && pendingRow)
            load();
        if (!ok) {
            // The channel being left could not be committed: stay on it.
            const QSignalBlocker block(m_channelNumber);
            // The number goes back to r with signals blocked, so no second commit runs and EditRow
            // stays put.
            m_channelNumber->setValue(r);
            return;
        }
    }
    // While hidden only EditRow moves; showEvent loads it later. Example: setChannel(15) on a
    // hidden page sets EditRow 15 and loads nothing.
    if (number != row()) {
        m_editing.setEditRow(number);
        if (isActivePage())
            load();
    }
}

void SingleChannelPage::enterEdit(int column) {
    // The spin box value becomes EditRow and the grid selects that row, so a later commit goes to
    // the channel shown.
    m_editing.setEditRow(m_channelNumber->value());
    m_editing.selectGridRow(m_editing.EditRow());
    m_editing.setEditCol(column);
}

void SingleChannelPage::onFrequencyEnter() {
    // load runs only after a successful commit; on failure the typed text stays in the edit.
    if (m_editing.sendallcell())
        load();
}

void SingleChannelPage::onFrequencyLeft() {
    if (m_editing.sendallcell())
        load();
}

void SingleChannelPage::onReceiveTyped() {
    // Receive typing targets the spin box's channel, while transmit typing uses row() and only
    // when EditCol is TxFreq.
    m_editing.typeIntoCell({m_channelNumber->value(), Ch::RxFreq}, m_receiveEdit->text());
}

void SingleChannelPage::onTransmitTyped() {
    if (m_editing.EditCol() == Ch::TxFreq)
        m_editing.typeIntoCell({row(), Ch::TxFreq}, m_transmitEdit->text());
}

void SingleChannelPage::onAliasTyped() {
    // The text is reset only when uppercasing changed it; the cursor then goes to the end.
    const QString upper = asciiUpper(m_aliasEdit->text());
    if (upper != m_aliasEdit->text())
        m_aliasEdit->setText(upper);
    m_aliasEdit->setCursorPosition(static_cast<int>(upper.size()));
    // The alias is written straight into the channel table, not through typeIntoCell, and only
    // while the alias is the edit cell.
    if (m_editing.EditCol() == Ch::Alias)
        m_doc.channels().setText(row(), Ch::Alias, upper);
}

void SingleChannelPage::setSingleWire(bool singleWire) {
    m_singleWire = singleWire;
    // Going back to two-wire enables VOX only when a receive frequency is shown.
    if (!singleWire) {
        if (!m_receiveEdit->text().isEmpty())
            m_voxBox->setEnabled(true);
        return;
    }
    m_voxBox->setEnabled(false);
    for (const CheckCell& c : m_checks) {
        // setCheck unchecks the box and tries to store off for the current row, subject to its
        // TailElimSet rule.
        if (c.box == m_voxBox)
            setCheck(c, false);
    }
    Ex& ex = m_doc.extras();
    // Every channel's VOX cell holding the on word is switched to off; other words are left as
    // they are.
    for (int r = 1; r <= kChannelCount; ++r) {
        if (ex.text(r, Ex::Vox) == m_doc.texts().TextOn)
            ex.setText(r, Ex::Vox, m_doc.texts().TextOff);
    }
}

bool SingleChannelPage::eventFilter(QObject* watched, QEvent* event) {
    // Only a focus change that ChannelFrequencyEdit::movesBetweenControls accepts makes the alias
    // the edit cell.
    if (watched == m_aliasEdit && event->type() == QEvent::FocusIn &&
        ChannelFrequencyEdit::movesBetweenControls(static_cast<QFocusEvent*>(event)))
        enterEdit(Ch::Alias);
    // The event is never consumed; the alias edit still handles it.
    return QWidget::eventFilter(watched, event);
}

} // namespace rq
