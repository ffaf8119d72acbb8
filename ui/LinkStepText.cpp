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

QString linkStepText(const ConfigDocument& doc, LinkActivity activity, int progress) {
    const StepTexts& t = kStepTexts[static_cast<int>(activity)];
    if (progress < 0)
        return doc.text(textid::kLinkConnecting);
    if (progress < kChannelCount)
        return doc.text(t.channel).arg(progress + 1).arg(kChannelCount);
    return doc.text(t.settings);
}

} // namespace rq
