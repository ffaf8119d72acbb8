#pragma once

#include "document/Result.h"

#include <QByteArray>
#include <QString>

namespace rq {

class ConfigDocument;

// What a load of a .q42 file ended with. The failure is the file system's error, an encoding
// error or a line's notice such as "'x' is not a valid integer value".
struct ConfigurationLoad {
    Result result;
    // The first line is not the header: a file of another kind, which the window passes over
    // silently. The result has failed then too.
    bool wrongHeader = false;
    // The load got past the band lines, where the window takes its full version caption; true
    // even when a later line fails.
    bool captionChanged = false;

    bool ok() const { return result.ok(); }
};

// What a load takes from a channel line whose receive frequency is empty. The window leaves such
// a row empty and keeps its extras; a copy that must give back the very file (an export) takes
// the line's cells as they stand.
enum class EmptyChannelLines { LeaveRowEmpty, TakeCells };

// Writes the whole document (settings except the password, all 199 channel rows) atomically:
// a failed save leaves the previous file as it was.
Result SaveConfiguration(const ConfigDocument& doc, const QString& path);
// Replaces the settings and channel rows from the file. On a conversion notice the settings
// taken before it keep their new values and the channel rows stay as they were.
ConfigurationLoad
LoadConfiguration(ConfigDocument& doc, const QString& path,
                  EmptyChannelLines emptyLines = EmptyChannelLines::LeaveRowEmpty);

// The same two without the file system, for the command-line tool and the tests.
Result configurationToBytes(const ConfigDocument& doc, QByteArray* bytes);
ConfigurationLoad
configurationFromBytes(ConfigDocument& doc, const QByteArray& bytes,
                       EmptyChannelLines emptyLines = EmptyChannelLines::LeaveRowEmpty);

} // namespace rq
