#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

namespace rq {

// A window description: named properties whose values are integers, strings, bracketed lists
// of values and binary blocks.
//
//     # a comment runs to the end of the line
//     ColCount = 12
//     Title = "text with \"quotes\", \\ and \n"
//     ColWidths = (30 72 73)        # commas between values are optional
//     AlignCol = {050002000600}     # binary: hexadecimal digits
struct DescriptionValue {
    enum class Kind { Integer, String, List, Binary };
    Kind kind = Kind::Integer;
    qint64 integer = 0;
    QString string;
    QVector<DescriptionValue> list;
    QByteArray binary;
};

struct DescriptionProperty {
    QString name;
    DescriptionValue value;
    int line = 0;
};

struct DescriptionParseResult {
    QVector<DescriptionProperty> properties;
    bool ok = true;
    int line = 0; // of the first fault
    QString message;
};

DescriptionParseResult parseDescription(const QString& text);

// A string value as it is written in a description.
QString quoteDescriptionString(const QString& text);

} // namespace rq
