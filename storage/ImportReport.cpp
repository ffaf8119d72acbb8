/*
 * Gathers the notes an import makes and turns them into report messages. refuse, change and append
 * only add notes. lines() reads them all: it first counts each non-null fold, then lists the
 * refused notes, then the changed notes whose fold is null or seen only once, then one counted
 * line for each fold seen twice or more.
 */
#include "storage/ImportReport.h"

#include "document/TextIds.h"

#include <algorithm>

namespace rq {

namespace {

// A note with a line number names both line and channel, one with only a channel names the
// channel, and one with neither is just its text.
Message placed(const ImportNote& n) {
    if (n.line > 0)
        return Message(textid::kReportLineChannel,
                       {QString::number(n.line), QString::number(n.channel)}, {n.text});
    if (n.channel > 0)
        return Message(textid::kReportChannel, {QString::number(n.channel)}, {n.text});
    return n.text;
}

// Orders by channel, then by line; stable_sort keeps the adding order among notes equal in both.
bool byChannel(const ImportNote* a, const ImportNote* b) {
    return a->channel != b->channel ? a->channel < b->channel : a->line < b->line;
}

} // namespace

void ImportReport::refuse(int line, int channel, const Message& text) {
    m_notes += ImportNote{ImportNote::Kind::Refused, line, channel, text, Message()};
}

void ImportReport::change(int line, int channel, const Message& text, const Message& fold) {
    m_notes += ImportNote{ImportNote::Kind::Changed, line, channel, text, fold};
}

void ImportReport::append(const ImportReport& other) {
    m_notes += other.m_notes;
}

int ImportReport::refusedCount() const {
    return static_cast<int>(std::count_if(m_notes.begin(), m_notes.end(), [](const ImportNote& n) {
        return n.kind == ImportNote::Kind::Refused;
    }));
}

std::vector<Message> ImportReport::lines() const {
    // Few kinds of fold exist, so a plain search beats hashing messages.
    std::vector<Message> folds;
    std::vector<int> foldCount;
    // Every non-null fold is counted by the loop below before this lookup is used, so the 0 branch
    // only covers a fold that was never recorded.
    const auto countOf = [&](const Message& fold) {
        const auto at = std::find(folds.begin(), folds.end(), fold);
        return at == folds.end() ? 0 : foldCount.at(static_cast<size_t>(at - folds.begin()));
    };
    for (const ImportNote& n : m_notes) {
        if (n.fold.isNull())
            continue;
        const auto at = std::find(folds.begin(), folds.end(), n.fold);
        if (at == folds.end()) {
            folds.push_back(n.fold);
            foldCount.push_back(1);
        } else {
            ++foldCount[static_cast<size_t>(at - folds.begin())];
        }
    }
    QVector<const ImportNote*> refused;
    QVector<const ImportNote*> changed;
    // Refused notes are always listed on their own, whatever their fold, while a changed note is
    // dropped when its fold will be given as one counted line.
    for (const ImportNote& n : m_notes) {
        if (n.kind == ImportNote::Kind::Refused)
            refused += &n;
        else if (n.fold.isNull() || countOf(n.fold) < 2)
            changed += &n;
    }
    std::stable_sort(refused.begin(), refused.end(), byChannel);
    std::stable_sort(changed.begin(), changed.end(), byChannel);

    std::vector<Message> out;
    for (const ImportNote* n : refused)
        out.emplace_back(textid::kReportRefused, QStringList(), std::vector<Message>{placed(*n)});
    for (const ImportNote* n : changed)
        out.push_back(placed(*n));
    // Folds come out in order of first occurrence. A fold seen three times becomes that fold's
    // message with "3" put before its own arguments, so the count fills %1.
    for (size_t i = 0; i < folds.size(); ++i) {
        if (foldCount.at(i) < 2)
            continue;
        Message line = folds.at(i);
        line.args.prepend(QString::number(foldCount.at(i)));
        out.push_back(line);
    }
    return out;
}

} // namespace rq
