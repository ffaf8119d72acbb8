#pragma once

#include "document/TextTable.h"

namespace rq {

constexpr int kChannelCount = 199;
constexpr int kChannelRows = kChannelCount + 1;

// The ten visible attributes of each channel plus the link column; rows 1..199 are channels.
class ChannelTable : public TextTable {
    Q_OBJECT
public:
    enum Column {
        Number = 0,
        RxFreq = 1,
        RxTone = 2,
        TxFreq = 3,
        TxTone = 4,
        Power = 5,
        Bandwidth = 6,
        ScanAdd = 7,
        Dtmf = 8,
        PttId = 9,
        Alias = 10,
        More = 11,
        ColumnCount = 12
    };

    explicit ChannelTable(QObject* parent = nullptr);

    // The two columns typed as frequencies and the two picked from the tone list.
    static bool isFrequency(int column) { return column == RxFreq || column == TxFreq; }
    static bool isTone(int column) { return column == RxTone || column == TxTone; }

    // Design headers; the language switch replaces all but the DTMF and PTT ID ones.
    static QString designHeader(int column);
};

// Seven further attributes per channel, never shown as a table.
class ChannelExtraTable : public TextTable {
    Q_OBJECT
public:
    enum Column {
        Label = 0,
        TailElim = 1,
        Vox = 2,
        BusyLock = 3,
        RxCode = 4,
        TxCode = 5,
        VoiceMode = 6,
        ShowAlias = 7,
        ColumnCount = 8
    };

    explicit ChannelExtraTable(QObject* parent = nullptr);
};

} // namespace rq
