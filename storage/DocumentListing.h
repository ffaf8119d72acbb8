#pragma once

#include "document/Result.h"

#include <QString>
#include <functional>

namespace rq {

class ConfigDocument;

// The settings and the channels that exist, as aligned text for a terminal. Widths count GBK
// bytes, which is how wide a terminal shows Chinese characters. `word` gives the headings and
// the empty-list mark in the caller's language.
QString documentListing(const ConfigDocument& doc,
                        const std::function<QString(const Message&)>& word);

} // namespace rq
