/*
 * Feeds JSON text through the reader and the writer and compares the result with exact strings,
 * error messages included. The reader is more lenient than the standard in some places and strict
 * in others, and the tables pin down both sides. Further tests cover numbers at the limits of
 * double, every byte value, nodes that share their content, long lists and byte order marks.
 */
#include "framework/json/Generator.h"
#include "framework/json/JSONNodeWriter.h"

#include <gmock/gmock.h>
#include <sstream>

namespace ZunJSON {
namespace {

using namespace std::string_literals;

// Gives the rewritten text or, on failure, the error message, so that tables of good and bad input
// can both compare plain strings.
std::string Rewritten(std::string_view text) {
    try {
        return JSONNode::CreateFromString(text).ToString();
    } catch (const JSONError& error) {
        return error.what();
    }
}

TEST(Json, ReadsLenientlyAndWritesCompactly) {
    const std::pair<std::string, std::string> cases[] = {
        {"  ", "null"},
        {" { \"a\" : [ 1 , 2.5 , -3 ] ,\n\"b\" : { } , \"\" : [ ] } rest",
         R"({"a":[1,2.5,-3],"b":{},"":[]})"},
        {"[1 2,'3']", "[12,3]"},
        {"[tRUE,false,null]", "[True,False,null]"},
        {"[+1,2-,.5,NaN,-Infinity]", "[1,-2,0.5,NaN,-Infinity]"},
        {R"(["]","{,:'","","\u0041\v"])", "[\"]\",\"{,:'\",\"\",\"u0041\v\"]"},
        {R"({"k":1,"k":2})", R"({"k":1,"k":2})"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(Rewritten(text), written);
}

TEST(Json, NamesWhatIsWrong) {
    // Input that stops early reports an empty queue, and 100,000 open brackets must end in an
    // error rather than exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"(["a" "b"])", "Unexpected token: [StringDelimiter] expected: ,"},
        {"{key:1}", "Unexpected token: key expected: [StringDelimiter]"},
        {R"({"key" 1})", "Unexpected token: 1 expected: :"},
        {"[1,]", "Unexpected token: ']'"},
        {R"({"a":1)", "Queue empty."},
        {"\"open", "Queue empty."},
        {std::string(100'000, '['), "The document is nested too deeply."},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(Rewritten(text), message);
    // Words that a C number parser would take, such as inf and 0x10, are refused here, as is
    // 1E+999, which does not fit a double. Null fails for its capital, although tRUE is accepted.
    for (const std::string word : {"Null", "inf", "0x10", "-1-", "--1", "1.2.3", "1E", "1E+999", "-", "."})
        EXPECT_EQ(Rewritten(word), "Unexpected token: '" + word + "'");
}

TEST(Json, EveryWrittenNumberReadsBack) {
    constexpr double largest = std::numeric_limits<double>::max();
    // Numbers are written with up to 15 significant digits, so 1E+15, which would need 16,
    // switches to an exponent.
    const std::pair<double, std::string> cases[] = {{0.0001, "0.0001"},
                                                    {0.00001, "1E-05"},
                                                    {-1.5e20, "-1.5E+20"},
                                                    {999999999999999, "999999999999999"},
                                                    {1e15, "1E+15"},
                                                    {5e-324, "4.94065645841247E-324"},
                                                    {largest, "1.79769313486232E+308"},
                                                    {-largest, "-1.79769313486232E+308"}};
    for (const auto& [number, text] : cases) {
        JSONNode node;
        node.SetAsNumber(number);
        EXPECT_EQ(node.ToString(), text);
        // Rounding the largest double to 15 digits gives a text slightly above it. The reader must
        // bring that back to the largest value instead of overflowing.
        EXPECT_EQ(JSONNode::CreateFromString(text).AsNumber(), number) << text;
    }
}

TEST(Json, EveryTextSurvives) {
    std::string text;
    // The bytes include zero and sequences that are not valid UTF-8; they must survive both as a
    // key and as a value.
    for (int byte = 0; byte < 256; ++byte)
        text += static_cast<char>(byte);
    JSONNode node;
    node[text].SetAsText(text);
    EXPECT_EQ(JSONNode::CreateFromString(node.ToString())[text].AsText(), text);
    EXPECT_EQ(JSONNodeWriter::Escape("\"\\/\t\n"), R"(\"\\\/\t\n)");
}

TEST(Json, LookupsAddWhatIsMissingAndValuesAreShared) {
    JSONNode node = JSONNode::CreateFromString(R"({"a":-2.9,"a":1})");
    // Of two equal keys the first is found, and -2.9 is cut towards zero.
    EXPECT_EQ(node["a"].AsInt(), -2);
    EXPECT_FALSE(node["a"].HasText());
    // PropertyExists adds nothing, whereas the lookup on the next line creates "b" as null, as the
    // text further down shows.
    EXPECT_FALSE(node.PropertyExists("b"));
    EXPECT_EQ(node["b"].Type(), NodeType::NULL_);

    JSONNode list;
    node.Set("a", list);
    // The index acts as a key, not a position: setting 5 and then 0 gives two elements, written in
    // the order they were added, and index 1 does not exist. The changes show up in node because
    // it shares the list it was given.
    list[5].SetAsBool(true);
    list[0].SetAsText("x");
    EXPECT_TRUE(list.ElementExists(5));
    EXPECT_FALSE(list.ElementExists(1));
    EXPECT_EQ(node.ToString(), R"({"a":[True,"x"],"a":1,"b":null})");
    EXPECT_EQ(JSONNode(NodeType::LIST).ToString(), "[null]");

    // Now the list contains the node that contains the list, so writing it has no end and must
    // throw.
    list.Set(0, node);
    EXPECT_THROW(node.ToString(), JSONError);
    // Takes the cycle apart, so that the two nodes no longer hold each other.
    list.Set(0, JSONNode());
}

TEST(Json, LongChainsNeedNoStack) {
    // Recursion from element to element would run out of stack at this length; the nesting limit
    // concerns depth alone.
    constexpr int count = 300'000;
    ContainerBuilder list = ContainerBuilder::List();
    for (int i = 0; i < count; ++i)
        list.Add(JSONNode());
    const JSONNode read = JSONNode::CreateFromString(list.Result().ToString());
    EXPECT_EQ(read.Length(), count);
    EXPECT_TRUE(read.ElementExists(count - 1));
}

TEST(Json, StreamsFollowTheirByteOrderMark) {
    // The same note in UTF-8 without and with a mark, UTF-16 in both byte orders and little-endian
    // UTF-32. The UTF-32 mark begins with the UTF-16 one, FF FE, so the longer must be recognised
    // first. The s suffix keeps the zero bytes, at which a plain literal would be cut.
    for (const std::string& bytes :
         {"\"\U0001F3B5\""s, "\xEF\xBB\xBF\"\U0001F3B5\""s, "\xFF\xFE\"\0\x3C\xD8\xB5\xDF\"\0"s,
          "\xFE\xFF\0\"\xD8\x3C\xDF\xB5\0\""s, "\xFF\xFE\0\0\"\0\0\0\xB5\xF3\x01\0\"\0\0\0"s}) {
        std::istringstream stream(bytes);
        EXPECT_EQ(Generator().Generate(stream).AsText(), "\U0001F3B5");
    }
}

} // namespace
} // namespace ZunJSON
