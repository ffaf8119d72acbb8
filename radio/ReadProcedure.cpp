/*
 * Reads the radio's memory into a ConfigDocument in a fixed order: band limits, then each
 * channel's record and alias, the opening message, two settings blocks, the call-list DTMF blocks,
 * PTT ID codes, password and identity codes. Each step sets the link's step label, reads one block
 * through LinkSession::readBlock and decodes it into the document or its settings. A read that
 * returns nothing ends the procedure and leaves what was decoded so far in place; a failed channel
 * record is the one case that still reaches the channelsRead callback. Progress advances once per
 * decoded channel or block and is completed only after the last block.
 */
#include "document/ConfigDocument.h"
#include "radio/LinkSession.h"
#include "radio/MemoryMap.h"
#include "radio/ProcedureSteps.h"
#include "radio/SettingsBlocks.h"

namespace rq {

namespace {

using Retry = LinkSession::Retry;
namespace Map = MemoryMap;

// Band ranges into the four band lists, unless the radio has none.
bool readBandRanges(LinkSession& link, RadioSettings& settings) {
    link.setStep(LinkStep::BandRanges);
    const std::optional<QString> data = link.readBlock(Map::kBandLimitBlock, Map::kBlockSize);
    if (!data)
        return false;
    const QStringList ranges = bandRangeTexts(*data);
    // When the first range text equals noBandRange(), the radio has no band limits, so the four
    // lists stay as they were; true is still returned so that reading goes on.
    if (ranges.at(0) == noBandRange())
        return true;
    const Setting lists[] = {Setting::BandRx, Setting::BandTx, Setting::BandRx1, Setting::BandTx1};
    // bandRangeTexts must yield at least four texts: lists[i] takes ranges[i], so BandRx gets the
    // first range and BandTx1 the fourth.
    for (int i = 0; i < 4; ++i)
        settings.selectOrAppend(lists[i], ranges.at(i));
    return true;
}

enum class ChannelLoop { Done, RecordFailed, AliasFailed };

ChannelLoop readChannels(LinkSession& link, ConfigDocument& doc, ProcedureProgress& progress) {
    // Channels are numbered from 1 to kChannelCount inclusive, and each one reads its record first
    // and then its alias.
    for (int c = 1; c <= kChannelCount; ++c) {
        link.setStep(LinkStep::ChannelRecord, c, kChannelCount);
        // Channel records are the one read here that is given the retry budget, a lambda that
        // clears channel c in the document, and channelRecordReadable.
        const std::optional<QString> record = link.readBlock(
            Map::channelAddress(c), Map::kBlockSize, Retry::Budget,
            [&doc, c] { doc.ClearChannel(c); }, channelRecordReadable);
        if (!record)
            return ChannelLoop::RecordFailed;
        decodeChannelRecord(doc, c, *record);
        // The budget is set back to kFullBudget after every record read, so each channel's read
        // starts from the same budget.
        link.setRetryBudget(LinkSession::kFullBudget);
        // Progress steps once per channel, after the record is decoded; the alias adds no step.
        progress.step();

        link.setStep(LinkStep::Alias, c, kChannelCount);
        const std::optional<QString> alias = link.readBlock(Map::aliasAddress(c), Map::kAliasSize);
        if (!alias)
            return ChannelLoop::AliasFailed;
        doc.channels().setText(c, ChannelTable::Alias, decodeDisplayRecord(*alias));
    }
    return ChannelLoop::Done;
}

// A two-slot DTMF block into two settings.
bool readDtmfBlock(LinkSession& link, RadioSettings& settings, int address, Setting first,
                   Setting second, Retry retry = Retry::None) {
    const std::optional<QString> data = link.readBlock(address, Map::kBlockSize, retry);
    if (!data)
        return false;
    const QStringList codes = decodeDtmfBlock(*data);
    settings.setText(first, codes.at(0));
    settings.setText(second, codes.at(1));
    return true;
}

} // namespace

// channelsRead may be empty; when it is set, it runs after the channel loop, before any later
// block is read.
void runReadSteps(LinkSession& link, ConfigDocument& doc, ProcedureProgress& progress,
                  const std::function<void()>& channelsRead) {
    RadioSettings& settings = doc.settings();
    if (!readBandRanges(link, settings))
        return;
    // Only a failed alias read stops here. A failed record falls through, so the callback still
    // runs and link.success() decides whether to go on.
    if (readChannels(link, doc, progress) == ChannelLoop::AliasFailed)
        return;
    if (channelsRead)
        channelsRead();
    if (!link.success())
        return;

    link.setStep(LinkStep::OpenMessage);
    const std::optional<QString> message = link.readBlock(Map::kOpenMessage, Map::kAliasSize);
    if (!message)
        return;
    settings.setText(Setting::OpenMsgName, decodeDisplayRecord(*message));
    progress.step();

    link.setStep(LinkStep::Settings);
    const std::optional<QString> blockA = link.readBlock(Map::kSettingsBlockA, Map::kBlockSize);
    if (!blockA)
        return;
    decodeSettingsBlockA(settings, *blockA);
    progress.step();

    const std::optional<QString> blockB = link.readBlock(Map::kSettingsBlockB, Map::kBlockSize);
    if (!blockB)
        return;
    decodeSettingsBlockB(settings, *blockB);
    progress.step();

    // Each call-list block holds two entries: block k at kCallListBase + k * kBlockSize fills
    // callEntry(2k) and callEntry(2k+1), so k = 1 reads base + kBlockSize into entries 2 and 3.
    for (int k = 0; k < Map::kCallListBlocks; ++k) {
        link.setStep(LinkStep::CallList, k + 1, Map::kCallListBlocks);
        if (!readDtmfBlock(link, settings, Map::kCallListBase + k * Map::kBlockSize,
                           callEntry(2 * k), callEntry(2 * k + 1), Retry::Budget))
            return;
        // As with channel records, each call-list block starts with the full retry budget.
        link.setRetryBudget(LinkSession::kFullBudget);
        progress.step();
    }

    link.setStep(LinkStep::PttIdCodes);
    // The PTT ID block is read without a retry budget: its first slot goes to Bot and its second
    // to Eot.
    if (!readDtmfBlock(link, settings, Map::kPttIdBlock, Setting::Bot, Setting::Eot))
        return;
    progress.step();

    link.setStep(LinkStep::Password);
    const std::optional<QString> password = link.readBlock(Map::kPassword, Map::kBlockSize);
    if (!password)
        return;
    settings.setText(Setting::Password, decodePassword(*password));
    progress.step();

    link.setStep(LinkStep::IdentityCodes);
    if (!readDtmfBlock(link, settings, Map::kIdentityBlock, Setting::Private, Setting::StunCode))
        return;
    // The last block completes the progress instead of stepping it.
    progress.complete();
}

} // namespace rq
