#pragma once

#include "framework/json/JSONNode.h"

#include <iosfwd>

namespace ZunJSON {

/// Writes a document as UTF-8 without any blanks: numbers to 15 digits, flags as "True" and "False".
/// Throws `JSONError` for one that the reader would find too deep, or that contains itself.
class JSONNodeWriter {
public:
    std::string WriteToString(const JSONNode& node);
    /// Flushes the stream and leaves it open.
    void WriteToStream(const JSONNode& node, std::ostream& stream);

    /// What stands between the quotes for this text.
    static std::string Escape(std::string_view text);

private:
    void WriteData(const JSONNode& node, int depth);
    void WriteDictionary(const JSONNode& node, int depth);
    void WriteList(const JSONNode& node, int depth);
    void WriteString(std::string_view text);

    std::string output;
};

} // namespace ZunJSON
