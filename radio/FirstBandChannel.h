#pragma once

#include <QString>

namespace rq {

class ConfigDocument;

// The first channel whose receive frequency lies in the selected band's receive range, as two
// hex digits, or "FF" when there is none; then "VFO/MR" and "MR freq./MR CH" are set to index 1
// (without their change reactions). A band text without usable limits counts as no channel.
QString FirstBandChannel(ConfigDocument& doc);

} // namespace rq
