#pragma once

#include "widgets/GridDescription.h"

#include <QStringList>
#include <initializer_list>

// Reading the lists of a grid description in the form the tests write them. Header-only: only
// the tests that link the grid include it.
namespace support {

inline QStringList strings(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* s : list)
        out << QString::fromUtf8(s);
    return out;
}

// The integers and strings of one list property of a description, flattened.
inline QStringList listItems(const QString& description, const QString& name) {
    QStringList items;
    for (const rq::DescriptionProperty& p : rq::parseDescription(description).properties)
        if (p.name == name)
            for (const rq::DescriptionValue& v : p.value.list)
                items << (v.kind == rq::DescriptionValue::Kind::String
                              ? QLatin1Char('"') + v.string + QLatin1Char('"')
                              : QString::number(v.integer));
    return items;
}

} // namespace support
