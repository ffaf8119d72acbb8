#pragma once

#include <QString>

namespace rq {

class ConfigDocument;

// The settings and the channels that exist, as aligned text for a terminal. Widths count GBK
// bytes, which is how wide a terminal shows Chinese characters.
QString documentListing(const ConfigDocument& doc);

} // namespace rq
