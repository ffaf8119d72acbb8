#pragma once

namespace rq {

// The part of a read or write the link is at, so that a failure can name it.
enum class LinkStep {
    None,
    Handshake,
    BandRanges,
    ChannelRecord, // index: the channel
    Alias,         // index: the channel
    OpenMessage,
    Settings,
    CallList,    // index: the block, from 1
    MemoryClear, // index: the block, from 1
    Password,
    IdentityCodes,
    PttIdCodes,
};

struct LinkStepRef {
    LinkStep step = LinkStep::None;
    int index = 0;
    int count = 0;
};

// Why an exchange failed.
enum class LinkFault {
    None,
    NoReply,      // nothing (whole) answered within the waits
    WrongReply,   // an answer, but not the one asked for, or refused
    EchoMismatch, // the single-wire echo differed from what was sent
    BadRecord,    // a record whose contents cannot be what a radio holds
    NoBandRanges, // the radio has no frequency ranges: nothing may be written
    Cancelled,
};

} // namespace rq
