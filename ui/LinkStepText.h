#pragma once

#include <QString>

namespace rq {

class ConfigDocument;
class Result;

// What the link is doing, in the document's language, from the progress it reported: the
// channel loop counts one step per channel, the settings follow it.
enum class LinkActivity { Reading, Writing, Verifying };
QString linkStepText(const ConfigDocument& doc, LinkActivity activity, int progress);

// A transfer's notice in the document's language: its error and the notes after it, one a line.
QString linkNotice(const ConfigDocument& doc, const Result& result);

} // namespace rq
