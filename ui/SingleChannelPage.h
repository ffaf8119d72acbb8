#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace rq {

class ChannelEditing;
class ChannelFrequencyEdit;
class ConfigDocument;
class FilteredLineEdit;

// The single-channel page: one channel (EditRow) at a time in ordinary controls, the only
// place where the per-channel extras are edited. Each control writes its cell as it changes.
class SingleChannelPage : public QWidget {
    Q_OBJECT
public:
    SingleChannelPage(ConfigDocument& doc, ChannelEditing& editing, QWidget* parent = nullptr);

    // Sets the channel number, as a grid click does; the page follows when it is showing.
    void setChannel(int row);
    int channel() const;
    // Single-wire link: the VOX box is disabled and switched off; two-wire enables it again.
    void setSingleWire(bool singleWire);
    // Shows channel EditRow in the controls.
    void load();

signals:
    // Notices leave after the event that raised them has finished.
    void noticeRaised(const QString& notice);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The cell behind a list or a check box and the rule for storing into it.
    enum class StoreWhen { ChannelExists, TailElimSet };
    struct CheckCell {
        QCheckBox* box;
        bool extras;
        int column;
        StoreWhen when;
    };
    enum class ListKind { RxTone, TxTone, Power, Bandwidth, VoiceMode };

    void build();
    bool isActivePage() const { return isVisible(); }
    int row() const;
    bool channelExists() const;

    void onChannelNumberChanged(int number);
    void enterEdit(int column);
    void onFrequencyEnter();
    void onFrequencyLeft();
    void onReceiveTyped();
    void onTransmitTyped();
    void onAliasTyped();
    void storeList(ListKind kind);
    void storeCheck(const CheckCell& cell);
    void setCheck(const CheckCell& cell, bool checked);
    QComboBox* list(ListKind kind) const;
    bool setToneList(ListKind kind, const QString& code, const QString& tone);
    void setListsEnabled(bool enabled);
    void onLanguageApplied();

    ConfigDocument& m_doc;
    ChannelEditing& m_editing;
    QSpinBox* m_channelNumber = nullptr;
    ChannelFrequencyEdit* m_receiveEdit = nullptr;
    ChannelFrequencyEdit* m_transmitEdit = nullptr;
    FilteredLineEdit* m_aliasEdit = nullptr;
    QComboBox* m_receiveToneList = nullptr;
    QComboBox* m_transmitToneList = nullptr;
    QComboBox* m_powerList = nullptr;
    QComboBox* m_bandwidthList = nullptr;
    QComboBox* m_voiceModeList = nullptr;
    QCheckBox* m_busyLockBox = nullptr;
    QCheckBox* m_scanAddBox = nullptr;
    QCheckBox* m_tailElimBox = nullptr;
    QCheckBox* m_dtmfBox = nullptr;
    QCheckBox* m_pttIdBox = nullptr;
    QCheckBox* m_voxBox = nullptr;
    QCheckBox* m_showAliasBox = nullptr;
    QVector<CheckCell> m_checks;
    bool m_singleWire = false;
};

} // namespace rq
