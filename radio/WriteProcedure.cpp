/*
 * Writes a whole configuration document to the radio through a LinkSession, block by block in a
 * fixed order. The band ranges are read first and must be preset. Then come each channel record
 * with its alias, the open message, two settings blocks, the call list, a memory clear, the
 * password when a change is on, the identity codes and the PTT ID codes. A refused block ends the
 * run at the next check of the link, and cancellation ends the channel, call-list and clear loops
 * early.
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

// A block that counts one progress step whatever its reply.
bool writeStep(LinkSession& link, ProcedureProgress& progress, LinkStepRef step, int address,
               const QString& data) {
    // The step is set before the write, and progress moves on whether or not the write succeeded.
    link.setStep(step.step, step.index, step.count);
    const bool ok = link.writeBlock(address, data);
    progress.step();
    return ok;
}

QString dtmfBlock(const RadioSettings& settings, Setting first, Setting second) {
    return encodeDtmfBlock(settings.text(first), settings.text(second));
}

} // namespace

void runWriteSteps(LinkSession& link, const ConfigDocument& doc, ProcedureProgress& progress,
                   const QString& firstBandChannel) {
    const RadioSettings& settings = doc.settings();
    link.setStep(LinkStep::BandRanges);
    const std::optional<QString> bands = link.readBlock(Map::kBandLimitBlock, Map::kBlockSize);
    // A failed read ends the run before anything is written.
    if (!bands)
        return;
    // Memory without preset band ranges reads as hex 'F' characters, so three leading 'F's mean
    // the radio has none and nothing is written.
    if (bands->left(3) == QLatin1String("FFF")) {
        link.fail(LinkFault::NoBandRanges);
        return;
    }

    for (int c = 1; c <= kChannelCount && !link.cancelled(); ++c) {
        link.setStep(LinkStep::ChannelRecord, c, kChannelCount);
        const bool written =
            link.writeBlock(Map::channelAddress(c), encodeChannelRecord(doc, c), Retry::Budget);
        progress.step();
        // Restored after every channel record, so retries spent on one channel do not shrink those
        // for the next.
        link.setRetryBudget(LinkSession::kFullBudget);
        // A channel record that is not written stops the run before its alias is sent.
        if (!written)
            return;
        // A refused alias clears the flag, but the remaining channels are still sent.
        link.setStep(LinkStep::Alias, c, kChannelCount);
        link.writeBlock(Map::aliasAddress(c),
                        encodeDisplayRecord(doc.channels().text(c, ChannelTable::Alias)));
    }
    if (!link.success())
        return;

    // Short-circuit evaluation: the first of these three blocks to be refused skips the rest.
    if (!writeStep(link, progress, {LinkStep::OpenMessage}, Map::kOpenMessage,
                   encodeDisplayRecord(settings.text(Setting::OpenMsgName))) ||
        !writeStep(link, progress, {LinkStep::Settings}, Map::kSettingsBlockA,
                   encodeSettingsBlockA(settings, firstBandChannel)) ||
        !writeStep(link, progress, {LinkStep::Settings}, Map::kSettingsBlockB,
                   encodeSettingsBlockB(settings)))
        return;

    // The call list and the memory clear send all their blocks even after a refusal.
    for (int k = 0; k < Map::kCallListBlocks && !link.cancelled(); ++k) {
        // Each call-list block carries two entries; with k = 3 these are entries 6 and 7.
        writeStep(link, progress, {LinkStep::CallList, k + 1, Map::kCallListBlocks},
                  Map::kCallListBase + k * Map::kBlockSize,
                  dtmfBlock(settings, callEntry(2 * k), callEntry(2 * k + 1)));
    }
    if (!link.success())
        return;
    for (int i = 0; i < Map::kClearBlocks && !link.cancelled(); ++i) {
        // Each clear block is all 0xFF, given as 2 × kBlockSize hex 'F' characters, two per byte.
        writeStep(link, progress, {LinkStep::MemoryClear, i + 1, Map::kClearBlocks},
                  Map::kClearBase + i * Map::kBlockSize,
                  QString(2 * Map::kBlockSize, QLatin1Char('F')));
    }
    if (!link.success())
        return;

    // Written only when a password change is on; otherwise no step is counted for it.
    if (settings.isOn(Setting::PasswordChange) &&
        !writeStep(link, progress, {LinkStep::Password}, Map::kPassword,
                   encodePassword(settings.text(Setting::Password))))
        return;
    if (!writeStep(link, progress, {LinkStep::IdentityCodes}, Map::kIdentityBlock,
                   dtmfBlock(settings, Setting::Private, Setting::StunCode)))
        return;
    link.setStep(LinkStep::PttIdCodes);
    // The last block bypasses writeStep, so progress.complete() stands in for its step and runs
    // only when the write succeeds.
    if (link.writeBlock(Map::kPttIdBlock, dtmfBlock(settings, Setting::Bot, Setting::Eot)))
        progress.complete();
}

} // namespace rq
