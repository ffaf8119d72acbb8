#pragma once

#include <QString>
#include <QStringList>

namespace rq {
class ConfigDocument;
}

namespace sample {

// Applies a language table from the build's bin folder; false when it is missing.
bool applyLanguage(rq::ConfigDocument& doc, const QString& name);

// Every setting away from its start value (APO in 10-15, "Group" with nothing selected, band
// texts that a fresh document does not list, Chinese texts) and all 199 channels filled, some
// with Chinese aliases (one whose GBK bytes hold that of '|'), tones and low power.
void fill(rq::ConfigDocument& doc);

// What differs between two documents in the settings that files store and in the stored cells,
// one line per difference; empty when they agree.
QStringList differences(const rq::ConfigDocument& a, const rq::ConfigDocument& b);

} // namespace sample
