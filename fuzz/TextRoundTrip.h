#pragma once

#include <cstdlib>
#include <string>

#include "engine/serialize/EveryKind.h"
#include "engine/serialize/StringSerialize.h"

// Writes the record as text, unless the writer refuses it, and stops the run unless the text reads back:
// through the reader that keeps spaces to the same text, through the one that drops them to the text
// without its spaces. A writer that takes what a reader refuses, or reads otherwise, stops it too.
inline void ExpectTheTextToReadBack(const samples::PartlyStored& record) {
    using namespace Kesmer;
    std::string text;
    try {
        text = StringSerialize::Serialize(record);
    } catch (const SerializeError&) {
        return;
    }
    std::string spaceless = text;
    std::erase(spaceless, ' ');
    try {
        if (StringSerialize::Serialize(StringSerialize::Deserialize<samples::PartlyStored>(text)) != text)
            std::abort();
        samples::PartlyStored squeezed;
        StringSerialize::Deserialize(text, squeezed);
        if (StringSerialize::Serialize(squeezed) != spaceless) std::abort();
    } catch (const SerializeError&) {
        std::abort();
    }
}
