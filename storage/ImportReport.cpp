#include "storage/ImportReport.h"

#include <QHash>
#include <algorithm>

namespace rq {

namespace {

QString place(const ImportNote& n) {
    QStringList parts;
    if (n.line > 0)
        parts += QStringLiteral("line %1").arg(n.line);
    if (n.line > 0 || n.channel > 0)
        parts += QStringLiteral("channel %1").arg(n.channel);
    return parts.isEmpty() ? QString() : parts.join(QStringLiteral(", ")) + QStringLiteral(": ");
}

bool byChannel(const ImportNote* a, const ImportNote* b) {
    return a->channel != b->channel ? a->channel < b->channel : a->line < b->line;
}

} // namespace

void ImportReport::refuse(int line, int channel, const QString& text) {
    m_notes += ImportNote{ImportNote::Kind::Refused, line, channel, text, QString()};
}

void ImportReport::change(int line, int channel, const QString& text, const QString& fold) {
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

QStringList ImportReport::lines() const {
    QHash<QString, int> foldCount;
    QStringList foldOrder;
    for (const ImportNote& n : m_notes) {
        if (n.fold.isEmpty())
            continue;
        if (foldCount[n.fold]++ == 0)
            foldOrder += n.fold;
    }
    QVector<const ImportNote*> refused;
    QVector<const ImportNote*> changed;
    for (const ImportNote& n : m_notes) {
        if (n.kind == ImportNote::Kind::Refused)
            refused += &n;
        else if (n.fold.isEmpty() || foldCount.value(n.fold) < 2)
            changed += &n;
    }
    std::stable_sort(refused.begin(), refused.end(), byChannel);
    std::stable_sort(changed.begin(), changed.end(), byChannel);

    QStringList out;
    for (const ImportNote* n : refused)
        out += QStringLiteral("refused: ") + place(*n) + n->text;
    for (const ImportNote* n : changed)
        out += place(*n) + n->text;
    for (const QString& fold : foldOrder) {
        if (foldCount.value(fold) > 1)
            out += fold.arg(foldCount.value(fold));
    }
    return out;
}

} // namespace rq
