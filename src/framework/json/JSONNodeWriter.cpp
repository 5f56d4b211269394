#include "framework/json/JSONNodeWriter.h"

#include "engine/core/Format.h"

#include <ostream>

namespace ZunJSON {
namespace {

int Deeper(int depth) {
    if (depth == deepestNesting)
        throw JSONError("The document is nested too deeply.");
    return depth + 1;
}

} // namespace

std::string JSONNodeWriter::WriteToString(const JSONNode& node) {
    output.clear();
    WriteData(node, 0);
    return std::move(output);
}

void JSONNodeWriter::WriteToStream(const JSONNode& node, std::ostream& stream) {
    stream << WriteToString(node) << std::flush;
}

std::string JSONNodeWriter::Escape(std::string_view text) {
    constexpr std::string_view meant = "\b\t\n\f\r/\\\"";
    constexpr std::string_view written = "btnfr/\\\"";
    std::string escaped;
    for (const char letter : text) {
        if (const std::size_t index = meant.find(letter); index != std::string_view::npos)
            escaped += {'\\', written[index]};
        else
            escaped += letter;
    }
    return escaped;
}

void JSONNodeWriter::WriteData(const JSONNode& node, int depth) {
    switch (node.Type()) {
    case NodeType::NULL_:
        output += "null";
        break;
    case NodeType::LIST:
    case NodeType::EMPTY_LIST:
        WriteList(node, Deeper(depth));
        break;
    case NodeType::DICTIONARY:
    case NodeType::EMPTY_DICTIONARY:
        WriteDictionary(node, Deeper(depth));
        break;
    case NodeType::NUMBER:
        output += Engine::ToText(node.AsNumber());
        break;
    case NodeType::TEXT:
        WriteString(node.AsText());
        break;
    case NodeType::BOOL:
        output += Engine::ToText(node.AsBool());
        break;
    case NodeType::VALUE:
        break;
    }
}

void JSONNodeWriter::WriteDictionary(const JSONNode& node, int depth) {
    output += '{';
    for (const char* separator = ""; const auto& [key, value] : node.DictionaryValues()) {
        output += std::exchange(separator, ",");
        WriteString(key);
        output += ':';
        WriteData(value, depth);
    }
    output += '}';
}

void JSONNodeWriter::WriteList(const JSONNode& node, int depth) {
    output += '[';
    for (const char* separator = ""; const JSONNode& element : node.ListValues()) {
        output += std::exchange(separator, ",");
        WriteData(element, depth);
    }
    output += ']';
}

void JSONNodeWriter::WriteString(std::string_view text) {
    output += '"' + Escape(text) + '"';
}

} // namespace ZunJSON
