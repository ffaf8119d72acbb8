#pragma once

#include <QString>

namespace rq {

// The three built-in skins: Qt style sheets compiled into the program.
namespace SkinStyles {

constexpr int kFirst = 1;
constexpr int kLast = 3;

// The style sheet of skin 1 ("蓝色一族"), 2 ("钢板") or 3 ("咖啡"); empty for any other number.
QString styleSheet(int skin);

// Gives the whole application the skin. Returns false (and changes nothing) for an unknown skin.
bool apply(int skin);

} // namespace SkinStyles
} // namespace rq
