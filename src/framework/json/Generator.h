#pragma once

#include "framework/json/JSONNode.h"
#include "framework/json/Tokenizer.h"

#include <iosfwd>
#include <span>

namespace ZunJSON {

/// Reads a document: the first complete value, whatever follows it. Throws `JSONError`.
class Generator {
public:
    JSONNode Generate(std::string_view text);
    /// The encoding is that of the byte-order mark, or UTF-8 when there is none.
    JSONNode Generate(std::istream& stream);
    JSONNode Generate(std::span<const Token> allTokens);

private:
    JSONNode ParseData(int depth);
    JSONNode ParseDictionary(int depth);
    JSONNode ParseList(int depth);
    std::string ParseString();
    std::string ParseKey();

    /// Takes the comma before a further entry, or the closing bracket when there is none.
    bool HasFurtherEntry(const ContainerBuilder& container, const Token& closing);
    void ExpectToken(const Token& expected);
    const Token& Peek() const;
    const Token& Take();

    Tokenizer tokenizer;
    /// Those not yet taken.
    std::span<const Token> tokens;
};

} // namespace ZunJSON
