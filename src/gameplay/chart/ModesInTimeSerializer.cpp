/*
 * Converts a chart to and from a JSON tree, and text to and from UTF-16 bytes. `Load` and `Save`
 * handle the chart's own times and leave notes and sections to pairs of read and write functions,
 * in which both sides must use the same keys. Parts that are empty or unset are left out when
 * saving, and a part that is absent when loading keeps what a new container has.
 */
#include "gameplay/chart/ModesInTimeSerializer.h"

#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "framework/text/Encoding.h"
#include "gameplay/chart/ModesInTimeContainer.h"

namespace Vornhalt {
namespace {

using ZunJSON::JSONNode;

template <class Read>
auto ReadList(const JSONNode& node, Read read) {
    // The type of the items is whatever `read` returns, so the function passed in alone decides
    // what the list holds.
    std::vector<decltype(read(node))> items;
    for (const JSONNode& entry : node.ListValues())
        items.push_back(read(entry));
    return items;
}

template <class Item, class Write>
JSONNode WriteList(const std::vector<Item>& items, Write write) {
    ZunJSON::ContainerBuilder list = ZunJSON::ContainerBuilder::List();
    for (const Item& item : items)
        list.Add(write(item));
    return list.Result();
}

Strum ReadNote(const JSONNode& node) {
    Strum note{.time = node["t"].AsNumber(),
               .length = node["n"].AsFloat(),
               .type = static_cast<StrumType>(node["y"].AsInt()),
               .lane = node["l"].AsInt(),
               .color = node["c"].AsInt()};
    // The key "i" stands for both star values: without it "a" is not looked at, and the note keeps
    // its default star data.
    if (node.PropertyExists("i"))
        note.starData = {node["i"].AsInt(), node["a"].AsBool()};
    return note;
}

JSONNode WriteNote(const Strum& note) {
    JSONNode node;
    node["t"].SetAsNumber(note.time);
    node["l"].SetAsInt(note.lane);
    node["c"].SetAsInt(note.color);
    node["n"].SetAsFloat(note.length);
    // Stored as the number of the enum, so renumbering `StrumType` would change the meaning of
    // saved charts.
    node["y"].SetAsInt(static_cast<int>(note.type));
    node["a"].SetAsBool(note.starData.IsLastInSet);
    node["i"].SetAsInt(note.starData.SetID);
    return node;
}

StrumPattern ReadPattern(const JSONNode& node) {
    StrumPattern pattern;
    // A difficulty whose key is absent is skipped, so its list stays as a new pattern has it.
    for (const Difficulty difficulty : Engine::EnumValues<Difficulty>())
        if (const std::string key = Engine::EnumName(difficulty); node.PropertyExists(key))
            pattern.SetStrums(difficulty, ReadList(node[key], ReadNote));
    return pattern;
}

/// The format has a fifth list, "numDifficulties", which repeats the hard one and is never read.
JSONNode WritePattern(const StrumPattern& pattern) {
    JSONNode node;
    // A list that is unset is left out, while one that is set but empty is written as an empty
    // list, which keeps the two apart.
    for (const Difficulty difficulty : Engine::EnumValues<Difficulty>())
        if (const StrumList& notes = pattern.GetStrums(difficulty))
            node.Set(Engine::EnumName(difficulty), WriteList(*notes, WriteNote));
    return node;
}

std::shared_ptr<ModeInTime> ReadSection(const JSONNode& node) {
    auto section = std::make_shared<ModeInTime>();
    section->mode.modeType = static_cast<ModeType>(node["modeType"].AsInt());
    // The start travels as one number of seconds, although the section keeps it in minutes and
    // seconds. `length` and `isLast` are not stored, as they are set only when the section is
    // activated or queued.
    section->SetStartAtTime(node["StartAtTime"].AsNumber());
    return section;
}

JSONNode WriteSection(const std::shared_ptr<ModeInTime>& section) {
    JSONNode node;
    node["modeType"].SetAsInt(static_cast<int>(section->mode.modeType));
    node["StartAtTime"].SetAsNumber(section->StartAtTime());
    return node;
}

} // namespace

Ref<ModesInTimeContainer> ModesInTimeSerializerZunJson::Load(const JSONNode& node) const {
    const Ref<ModesInTimeContainer> modes = Engine::CreateAsset<ModesInTimeContainer>();
    modes->EndTime = node["EndTime"].AsNumber();
    modes->StartTime = node["StartTime"].AsNumber();
    modes->TransitionIntoSongAt.SetTime(node["TransitionIntoSongAt"].AsNumber());
    if (node.PropertyExists("StrumPattern"))
        modes->StrumPattern = ReadPattern(node["StrumPattern"]);
    if (node.PropertyExists("ModesInTime"))
        modes->ModesInTime = ReadList(node["ModesInTime"], ReadSection);
    // Replaces the tier mode that the new container came with; without the key that one stays.
    if (node.PropertyExists("TierMode"))
        modes->TierMode = ReadSection(node["TierMode"]);
    return modes;
}

JSONNode ModesInTimeSerializerZunJson::Save(const ModesInTimeContainer& modes) const {
    JSONNode node;
    // A chart with no end of its own holds the largest double here. It has to come back as exactly
    // that number for `HasEndTime` to be false after loading.
    node["EndTime"].SetAsNumber(modes.EndTime);
    node["StartTime"].SetAsNumber(modes.StartTime);
    node["TransitionIntoSongAt"].SetAsNumber(modes.TransitionIntoSongAt.TotalSeconds());
    // A pattern in which no list is set gives an empty node, and its key is then left out.
    if (const JSONNode pattern = WritePattern(modes.StrumPattern); pattern.Length() > 0)
        node.Set("StrumPattern", pattern);
    if (!modes.ModesInTime.empty())
        node.Set("ModesInTime", WriteList(modes.ModesInTime, WriteSection));
    if (modes.TierMode)
        node.Set("TierMode", WriteSection(modes.TierMode));
    return node;
}

std::string ModesInTimeSerializerZunJson::GetBytes(std::string_view text) {
    return Encoding::EncodeUtf16(text);
}

std::string ModesInTimeSerializerZunJson::GetString(std::string_view bytes) {
    // A UTF-16 code unit takes two bytes, so an odd count means that a unit is cut in half: 7
    // bytes are three units and a stray byte.
    if (bytes.size() % 2 != 0)
        throw std::invalid_argument(
            Engine::Format("UTF-16 text needs an even number of bytes, not {0}", bytes.size()));
    return Encoding::DecodeUtf16(bytes);
}

} // namespace Vornhalt
