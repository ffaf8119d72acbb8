#include "document/ImportedFrequency.h"

#include "document/RadioSettings.h"
#include "document/TextIds.h"

#include <optional>

namespace rq {

namespace {

constexpr qint64 kHzPerMHz = 1000000;
// The combined channel raster; every whole MHz lies on it, so the nearest raster point of a
// frequency inside a range stays inside that range.
constexpr qint64 kRasterA = 5000;
constexpr qint64 kRasterB = 6250;

struct ParsedHz {
    qint64 hz = 0;
    bool exact = true; // false when digits below 1 Hz were not zero
};

// Decimal MHz to hertz without a floating-point detour, so 146.52 stays 146520000.
std::optional<ParsedHz> parseHz(const QString& text) {
    const QString t = text.trimmed();
    ParsedHz result;
    qint64 whole = 0;
    qint64 fraction = 0;
    int wholeDigits = 0;
    int fractionDigits = 0;
    bool point = false;
    for (QChar c : t) {
        if (c == QLatin1Char('.') && !point) {
            point = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        if (!point) {
            ++wholeDigits;
            whole = whole * 10 + digit;
            if (whole > 9999)
                return std::nullopt;
        } else if (fractionDigits < 6) {
            fraction = fraction * 10 + digit;
            ++fractionDigits;
        } else if (digit != 0) {
            result.exact = false;
        }
    }
    if (wholeDigits == 0 && fractionDigits == 0)
        return std::nullopt;
    for (int i = fractionDigits; i < 6; ++i)
        fraction *= 10;
    result.hz = whole * kHzPerMHz + fraction;
    return result;
}

struct Range {
    qint64 lowerHz = 0;
    qint64 upperHz = 0;
};

// The limits are the three-digit numbers at characters 1-3 and 5-7 of the range text, as typed
// entry reads them.
std::optional<Range> parseRange(const QString& text) {
    if (text.size() < 7)
        return std::nullopt;
    const auto limit = [&](int from) -> std::optional<qint64> {
        qint64 mhz = 0;
        for (int i = from; i < from + 3; ++i) {
            const QChar c = text.at(i);
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
            mhz = mhz * 10 + (c.unicode() - u'0');
        }
        return mhz * kHzPerMHz;
    };
    const auto lower = limit(0);
    const auto upper = limit(4);
    if (!lower || !upper || *lower > *upper)
        return std::nullopt;
    return Range{*lower, *upper};
}

bool inside(const std::optional<Range>& r, qint64 hz) {
    return r && hz >= r->lowerHz && hz <= r->upperHz;
}

// The radio keeps the last two of five decimals as a count of 6.25 units of 10 Hz: every
// multiple of 250 Hz, on the channel raster or not.
constexpr qint64 kRadioStep = 250;

bool radioHolds(qint64 hz) {
    return hz % kRadioStep == 0;
}

// The nearest raster point; halfway goes up.
qint64 nearestRasterPoint(qint64 hz) {
    const auto down = [](qint64 v, qint64 step) { return v / step * step; };
    const auto up = [](qint64 v, qint64 step) { return (v + step - 1) / step * step; };
    const qint64 below = qMax(down(hz, kRasterA), down(hz, kRasterB));
    const qint64 above = qMin(up(hz, kRasterA), up(hz, kRasterB));
    return hz - below < above - hz ? below : above;
}

// The cell's form: MHz, a point and five decimals, padded to nine characters like typed entry.
QString cellText(qint64 hz) {
    QString text = QStringLiteral("%1.%2")
                       .arg(hz / kHzPerMHz)
                       .arg((hz % kHzPerMHz) / 10, 5, 10, QLatin1Char('0'));
    while (text.size() < 9)
        text += QLatin1Char('0');
    return text;
}

QString mhzText(qint64 hz) {
    return QStringLiteral("%1.%2").arg(hz / kHzPerMHz).arg(hz % kHzPerMHz, 6, 10, QLatin1Char('0'));
}

Message rangeName(const QString& range) {
    return range.isEmpty() ? Message(textid::kNoneSelected) : Message(textid::kVerbatim, {range});
}

} // namespace

bool isFrequencyText(const QString& text) {
    return text.isEmpty() || parseHz(text).has_value();
}

BandRanges receiveRanges(const RadioSettings& settings) {
    return {settings.currentText(Setting::BandRx), settings.currentText(Setting::BandRx1)};
}

BandRanges transmitRanges(const RadioSettings& settings) {
    const auto range = [&](Setting tx, Setting rx) {
        const QString text = settings.currentText(tx);
        return text.isEmpty() ? settings.currentText(rx) : text;
    };
    return {range(Setting::BandTx, Setting::BandRx), range(Setting::BandTx1, Setting::BandRx1)};
}

ImportedFrequency importFrequency(const QString& text, FrequencySide side,
                                  const BandRanges& ranges) {
    using Outcome = ImportedFrequency::Outcome;
    ImportedFrequency result;
    const Message sideName(side == FrequencySide::Receive ? textid::kSideReceive
                                                          : textid::kSideTransmit);
    if (text.isEmpty()) {
        result.outcome = Outcome::Taken;
        return result;
    }
    const std::optional<ParsedHz> parsed = parseHz(text);
    if (!parsed) {
        result.notAFrequency = true;
        result.note = Message(textid::kFrequencyNotMHz, {text}, {sideName});
        return result;
    }
    const qint64 hz = parsed->hz;
    if (!inside(parseRange(ranges.band1), hz) && !inside(parseRange(ranges.band2), hz)) {
        result.note = Message(textid::kFrequencyOutsideRanges, {mhzText(hz)},
                              {rangeName(ranges.band1), rangeName(ranges.band2), sideName});
        return result;
    }
    if (parsed->exact && radioHolds(hz)) {
        result.outcome = Outcome::Taken;
        result.text = cellText(hz);
        return result;
    }
    const qint64 held = nearestRasterPoint(hz);
    result.outcome = Outcome::Rastered;
    result.text = cellText(held);
    result.note = Message(textid::kFrequencyOffRaster, {text.trimmed(), result.text}, {sideName});
    return result;
}

} // namespace rq
