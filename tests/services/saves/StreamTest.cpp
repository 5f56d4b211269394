/*
 * Checks the writing, reading and JSON rendering of object streams against bytes spelled out by
 * hand. The writer's output is compared byte for byte, while reading is judged by the JSON that
 * results or by a StreamError. Bytes turns the spelled words into a stream, and Rendered puts the
 * same header and closing 0b around the records, so the reading cases list only what lies between.
 */
#include "services/saves/stream/JsonRendering.h"
#include "services/saves/stream/SerReader.h"
#include "services/saves/stream/SerWriter.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sstream>

namespace Vornhalt::Saves {
namespace {

/// Bytes written out by hand: two hex digits are a byte, "#5" is 32 bits, "'abc" a text behind its length.
std::string Bytes(const std::string& words) {
    std::string bytes;
    std::istringstream stream(words);
    // Words are split at whitespace, so wider gaps in the cases only group them. "#6" becomes 06
    // 00 00 00, lowest byte first, and "'x" becomes 01 78.
    for (std::string word; stream >> word;) {
        if (word[0] == '\'')
            bytes += static_cast<char>(word.size() - 1) + word.substr(1);
        else if (word[0] == '#')
            for (int shift = 0; shift < 32; shift += 8)
                bytes += static_cast<char>(std::stoi(word.substr(1)) >> shift);
        else
            bytes += static_cast<char>(std::stoi(word, nullptr, 16));
    }
    return bytes;
}

std::string Rendered(const std::string& records, Dialect dialect) {
    std::string json = ToJson(ReadStream(Bytes("00 #1 #-1 #1 #0 " + records + " 0b"), dialect));
    // Quotes go too, so an expected text stands bare, as in [a,a]. A space inside a text would be
    // lost as well.
    std::erase_if(json, [](char letter) { return letter == ' ' || letter == '\n' || letter == '"'; });
    return json;
}

TEST(ObjectStream, IsWrittenAsTheFormatLaysDown) {
    ObjectGraph graph;
    const Reference first = graph.AddValue({"E"}, {{"v", 7}});
    const Reference second = graph.AddValue({"E"}, {{"v", 8}});
    const Reference values = graph.AddArray({"E"}, {first, second});
    const Reference numbers = graph.AddArray({}, {9});
    graph.SetRoot({"R", true}, {{"a", values}, {"n", numbers}, {"t", std::string("x")}, {"f", true}});

    // The root is #1 although it was set last. Both E values lie inside their array: #-2 spells
    // out the class with its member v, while #-3 only points back to #-2 and adds its 8.
    EXPECT_EQ(WriteStream(graph, "L"), Bytes("00 #1 #-1 #1 #0  0c #6 'L"
                                             " 04 #1 'R #4 'a 'n 't 'f  04 07 01 00  'E[] #6 08 01"
                                             "   09 #4  09 #5  06 #7 'x  01"
                                             " 07 #4 00 #1 #2 04 'E #6"
                                             "   05 #-2 'E #1 'v 00 08 #6 #7  01 #-3 #-2 #8"
                                             " 0f #5 #1 08 #9  0b"));
}

TEST(ObjectStream, ReadsWhatOtherWritersMayWrite) {
    // A 09 may name an object that comes later, as in the first case, or one already read, which
    // is then rendered again. 0d 03 fills three elements at once, hence the three commas before
    // "later".
    const struct {
        std::string records, json;
        bool isLegacyToo;
    } cases[] = {
        {"07 #1 00 #1 #4 02  0d 03  09 #2  06 #2 'later", "[,,,later]", true},
        {"07 #1 00 #1 #3 02  0c #9 'L 05 #2 'C #1 'v 00 08 #9 #7  01 #3 #2 #8  09 #2", "[{v:7},{v:8},{v:7}]",
         true},
        {"07 #1 05 #2 #1 #2 #5 #5 00 03  41 c3 a9", "[A,é]", true},
        {"10 #1 #4  08 01 01  0e #2  08 0f #-1", "[True,,,4294967295]", false},
        {"11 #1 #2  06 #2 'a  09 #2", "[a,a]", false},
    };
    for (const auto& [records, json, isLegacyToo] : cases) {
        EXPECT_EQ(Rendered(records, Dialect::Complete), json);
        if (isLegacyToo)
            EXPECT_EQ(Rendered(records, Dialect::Legacy), json);
        else
            EXPECT_THROW(Rendered(records, Dialect::Legacy), StreamError) << records;
    }
}

TEST(ObjectStream, RefusesWhatWouldExhaustMemoryOrTheStack) {
    std::string nested;
    std::string doubling;
    // 49,999 arrays, each the only element of the one before it.
    for (int id = 1; id < 50'000; ++id)
        nested += " 07 #" + std::to_string(id) + " 00 #1 #1 02";
    // Each array names the next one twice, so 49 short records would render the leaf 2 to the
    // power of 49 times.
    for (int id = 1; id < 50; ++id) {
        const std::string next = " 09 #" + std::to_string(id + 1);
        doubling += fmt::format(" 07 #{} 00 #1 #2 02{}{}", id, next, next);
    }
    // Other cases hold an array that contains itself, a negative count, an id given twice and one
    // never defined. Three lengths of 2,000,000 each fit 32 bits, but their product is
    // 8,000,000,000,000,000,000.
    const std::string cases[] = {
        nested + " 0a",
        doubling + " 06 #50 'leaf",
        "07 #1 00 #1 #1 02 09 #1",
        "10 #1 #2000000000 0e #2000000000",
        "0f #1 #2000000000 11",
        "0f #1 #-1 08",
        "07 #1 02 #3 #2000000 #2000000 #2000000 02",
        "04 #1 'C #2000000000",
        "06 #1 ff ff ff ff 07",
        "06 #1 'a 06 #1 'b",
        "07 #1 00 #1 #1 02 09 #2",
    };
    for (const std::string& records : cases)
        for (const Dialect dialect : {Dialect::Complete, Dialect::Legacy})
            EXPECT_THROW(Rendered(records, dialect), StreamError) << records.substr(0, 60);
}

} // namespace
} // namespace Vornhalt::Saves
