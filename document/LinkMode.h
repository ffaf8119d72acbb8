#pragma once

namespace rq {

// The programming cable. The values are the ones the settings file keeps ("commode").
enum class LinkMode { SingleWire = 12, TwoWire = 13 };

// The cable a stored value names; anything else is the two-wire cable, the usual one.
constexpr LinkMode linkModeFromStored(int value) {
    return value == static_cast<int>(LinkMode::SingleWire) ? LinkMode::SingleWire
                                                           : LinkMode::TwoWire;
}

constexpr int storedLinkMode(LinkMode mode) {
    return static_cast<int>(mode);
}

} // namespace rq
