#include "widgets/AlignedStringGrid.h"

namespace rq {

GridDescriptionResult AlignedStringGrid::loadDescription(const QString&) {
    return {false, 0, QStringLiteral("not yet available")};
}

QString AlignedStringGrid::saveDescription() const {
    return {};
}

} // namespace rq
