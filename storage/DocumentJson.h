#pragma once

#include "storage/InterchangeFormat.h"

namespace rq {

// The JSON form of a document:
//   { "format": "rq7200s-document", "version": 1,
//     "settings": { <file key>: <value>, ... in file order },
//     "channels": [ { "channel": n, "RxFreq": "...", ... "ShowAlias": "..." }, ... 199 ] }
// A list is its index (-1 for nothing), a switch a boolean, a number an integer, a text or band
// range a string; channel cells are their texts verbatim.
InterchangeResult writeDocumentJson(const ConfigDocument& doc, QByteArray* out);

// Sets what the JSON holds, the way loading a .q42 file sets it (switch reactions run, lists
// are selected without theirs, band texts are selected or appended); missing keys keep their
// values. An unknown key, a wrong type, a channel outside 1-199, a text too long for its
// setting or cell, or a text the .q42 file could not store is an error.
InterchangeResult readDocumentJson(ConfigDocument& doc, const QByteArray& json);

} // namespace rq
