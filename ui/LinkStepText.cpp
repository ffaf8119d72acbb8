/*
 * Turns a link's reported progress and a transfer's result into text in the document's language.
 */
#include "ui/LinkStepText.h"

#include "document/ChannelTable.h"
#include "document/ConfigDocument.h"
#include "document/TextIds.h"

namespace rq {

namespace {

struct StepTexts {
    int channel; // "%1 of %2"
    int settings;
};

// By LinkActivity.
constexpr StepTexts kStepTexts[] = {
    {textid::kLinkReadingChannel, textid::kLinkReadingSettings},
    {textid::kLinkWritingChannel, textid::kLinkWritingSettings},
    {textid::kLinkVerifyingChannel, textid::kLinkVerifyingSettings},
};

} // namespace

// kStepTexts is indexed by the enum's value, so its rows follow Reading, Writing, Verifying.
// Example: progress 0 gives the channel text with "1" of kChannelCount; progress kChannelCount or
// more gives the settings text; a negative one, connecting.
QString linkStepText(const ConfigDocument& doc, LinkActivity activity, int progress) {
    const StepTexts& t = kStepTexts[static_cast<int>(activity)];
    if (progress < 0)
        return doc.word(Message(textid::kLinkConnecting));
    if (progress < kChannelCount)
        return doc.word(
            Message(t.channel, {QString::number(progress + 1), QString::number(kChannelCount)}));
    return doc.word(Message(t.settings));
}

QString linkNotice(const ConfigDocument& doc, const Result& result) {
    QStringList lines{doc.word(result.error())};
    for (const Message& note : result.notes())
        lines += doc.word(note);
    return lines.join(QLatin1Char('\n'));
}

} // namespace rq
