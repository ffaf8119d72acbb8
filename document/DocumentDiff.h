#pragma once

#include <QStringList>

namespace rq {

class ConfigDocument;

// The differences between two documents as readable lines, one per channel cell or setting
// that differs ("channel 57 RX frequency: '438.12500' -> '438.13000'", "setting Squelch: '3' ->
// '5'"); empty when they hold the same values. Channels come first, in row order.
class DocumentDiff {
public:
    enum class Scope {
        // Every channel cell and every setting (two files).
        Everything,
        // Only what a write stores in the radio, for a read-back after a write of `a`: the band
        // lists (the radio's own, never written) are left out, and the password unless `a` asked
        // to change it.
        WhatAWriteStores
    };

    static QStringList compare(const ConfigDocument& a, const ConfigDocument& b,
                               Scope scope = Scope::Everything);
};

} // namespace rq
