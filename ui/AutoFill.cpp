/*
 * Fills the channel grid with evenly stepped receive frequencies while a button is held. press
 * starts the timer and makes the first step, tick makes one more per timeout and release stops it.
 * Each step goes through ChannelEditing, which commits the row being typed, then writes the next
 * row's frequency, normalises it with sendcell and completes the channel with FillNewChannel. Any
 * failure stops the timer and raises its message as localised text through noticeRaised.
 */
#include "ui/AutoFill.h"

#include "document/ConfigDocument.h"
#include "document/FrequencyNormaliser.h"
#include "ui/ChannelEditing.h"

#include <QLocale>
#include <cmath>

namespace rq {

using Ch = ChannelTable;

// Each timeout of the timer makes one step.
AutoFill::AutoFill(ChannelEditing& editing, QObject* parent) : QObject(parent), m_editing(editing) {
    connect(&m_timer, &QTimer::timeout, this, &AutoFill::tick);
}

bool AutoFill::fail(const Message& notice) {
    // A held button would otherwise raise the same notice every tick, behind a modal dialog
    // that swallows the release.
    m_timer.stop();
    emit noticeRaised(m_editing.document().word(notice));
    // Always false, so callers can return it directly.
    return false;
}

bool AutoFill::bandLimits(double* lower, double* upper) {
    const QString band = m_editing.document().settings().currentText(Setting::BandRx);
    // The limits sit at fixed places in the band text: "400-470MHz" gives "400" and "470", so only
    // three-digit limits come out whole.
    const QString lowerText = band.mid(0, 3);
    const QString upperText = band.mid(4, 3);
    if (!parseDecimal(lowerText, lower))
        return fail(notValidFloat(lowerText));
    if (!parseDecimal(upperText, upper))
        return fail(notValidFloat(upperText));
    return true;
}

void AutoFill::followWithEditor() {
    // Only a frequency column gets the new text; on other columns the editor is left as it is.
    const Cell cell = m_editing.editCell();
    if (Ch::isFrequency(cell.column))
        m_editing.setFrequencyEditorText(m_editing.document().channels().text(cell));
}

bool AutoFill::startRun() {
    ConfigDocument& doc = m_editing.document();
    const int row = m_editing.EditRow();
    double lower = 0;
    double upper = 0;
    if (!bandLimits(&lower, &upper))
        return false;
    // A run on an empty row starts from band 1's lower limit written as typed text, for example
    // "400", which sendcell then normalises like a typed entry.
    doc.channels().setText(row, Ch::RxFreq, doc.settings().currentText(Setting::BandRx).mid(0, 3));
    const NormalisedFrequency r = sendcell(doc, {row, Ch::RxFreq});
    if (!r.result.ok())
        return fail(r.result.error());
    doc.FillNewChannel(row);
    // The grid follows on the same column; selectGridCell keeps this move from toggling that cell.
    m_editing.selectGridCell({row, m_editing.EditCol()});
    return true;
}

bool AutoFill::appendNextChannel() {
    // The step leaves this row for good: a frequency still being typed in it is finished now,
    // and the run goes on from what it becomes.
    if (!m_editing.sendallcell()) {
        m_timer.stop();
        return false;
    }
    ConfigDocument& doc = m_editing.document();
    const int row = m_editing.EditRow();
    const QString current = doc.channels().text(row, Ch::RxFreq);
    double f = 0;
    if (!parseDecimal(current, &f))
        return fail(notValidFloat(current));
    f += StepSize(doc.settings().index(Setting::Step));
    // Whole 10 Hz: the sum of two binary fractions must not pass the limit by a hair.
    f = std::round(f * 100000.0) / 100000.0;
    double lower = 0;
    double upper = 0;
    if (!bandLimits(&lower, &upper))
        return false;
    // Past the upper limit the run wraps: with "400-470MHz", 470.0125 becomes 400.
    if (f > upper)
        f = lower;

    // No bound is checked here: press calls this only below kChannelCount and tick returns at it,
    // so next never passes the last channel.
    const int next = row + 1;
    // The edit row moves first, so ChannelEditing already points at the new row when the grid
    // selection follows.
    m_editing.setEditRow(next);
    doc.channels().setText(next, Ch::RxFreq,
                           QString::number(f, 'f', QLocale::FloatingPointShortest));
    const NormalisedFrequency r = sendcell(doc, {next, Ch::RxFreq});
    if (!r.result.ok())
        return fail(r.result.error());
    doc.FillNewChannel(next);
    m_editing.selectGridCell({next, m_editing.EditCol()});
    return true;
}

void AutoFill::press() {
    // The timer starts before the step so that a failing step's stop() has the last word; started
    // afterwards, a failed run would keep ticking.
    m_timer.setInterval(kFirstInterval);
    m_timer.start();
    // Row 0 is the header, so a run with no row selected starts at channel 1.
    if (m_editing.EditRow() < 1)
        m_editing.setEditRow(1);
    const ConfigDocument& doc = m_editing.document();
    const int row = m_editing.EditRow();
    bool ok = true;
    // An empty row starts a run; a row with a frequency but no receive tone is pending; a full row
    // gets the next channel, except at the last channel, where the press adds nothing.
    if (doc.channels().text(row, Ch::RxFreq).isEmpty()) {
        ok = startRun();
    } else if (doc.channels().text(row, Ch::RxTone).isEmpty()) {
        // A pending row is only committed.
        ok = m_editing.sendallcell();
        if (!ok)
            m_timer.stop();
    } else if (row < kChannelCount) {
        ok = appendNextChannel();
    }
    if (ok)
        followWithEditor();
}

void AutoFill::tick() {
    // The first timeout comes after kFirstInterval; from then on they come every kRepeatInterval.
    m_timer.setInterval(kRepeatInterval);
    // At the last channel the ticks do nothing until release stops the timer.
    if (m_editing.EditRow() >= kChannelCount)
        return;
    if (m_editing.EditRow() < 1)
        m_editing.setEditRow(1);
    if (appendNextChannel())
        followWithEditor();
}

void AutoFill::release() {
    m_timer.stop();
}

} // namespace rq
