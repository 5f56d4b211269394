/*
 * Parses a stream of typed records into an `ObjectGraph`. `Stream` reads the records up to the end
 * mark. An object's members are read by recursion from `ParseRecord` through `ParseObject` and
 * `GetTypeValue` back to `ParseRecord`, and each object enters the graph under its id while its
 * holder gets a reference. Class descriptions are kept in `layouts` for later objects of the same
 * class. The dialect decides which records are accepted and whether the header and the references
 * are checked.
 */
#include "services/saves/stream/SerReader.h"

#include "services/saves/stream/StreamFormat.h"

#include <limits>
#include <optional>

namespace Vornhalt::Saves {
namespace {

using Record = RecordTypeEnumeration;
using Binary = BinaryTypeEnumeration;
using Primitive = PrimitiveTypeEnumeration;

// Each level of objects is a level of recursion here, so this also bounds the call stack.
constexpr int deepestNesting = 100;
/// Every value takes at least a byte, except for this many: those of a run of nulls.
constexpr std::size_t mostValuesWithoutBytes = 100'000;

/// A member of this type is written bare. Without one it is a record, which tells its own type.
using MemberType = std::optional<Primitive>;

// How to read an object of a class: `types` has one entry for each name in `info`, in the same
// order. The info is shared with the objects made from it.
struct ClassLayout {
    std::shared_ptr<const ClassInfo> info;
    std::vector<MemberType> types;
};

class SerReader {
public:
    // The budget of values grows with the input: 1,000 bytes allow 101,000 values. Without it, a
    // short record could claim a run of two billion nulls.
    SerReader(std::string_view bytes, Dialect dialect)
        : reader(bytes),
          isLegacy(dialect == Dialect::Legacy),
          valuesLeft(bytes.size() + mostValuesWithoutBytes) {}

    ObjectGraph Stream() {
        if (!isLegacy)
            ReadHeader();
        for (Record type = ReadRecordType(); type != Record::MessageEnd; type = ReadRecordType()) {
            // The value is dropped, since a top-level object is already in the graph under its id.
            ParseRecord(type);
            // A run of nulls ends with the record that it stands in. What is left of it must not
            // fill members of the next one.
            PendingNullCounter = 0;
        }
        if (!isLegacy)
            for (const Reference reference : references)
                graph.At(reference);
        return std::move(graph);
    }

private:
    // Only the complete dialect comes here and takes the root's id from the stream. In the legacy
    // one the header is passed over as an ordinary record, and the root keeps its usual id.
    void ReadHeader() {
        if (reader.Read<Record>() != Record::SerializedStreamHeader)
            throw StreamError("The stream has no header");
        graph.rootId = reader.Read<int>();
        reader.Read<int>();
        // `||` reads the major version before the minor one, as they stand in the stream.
        if (reader.Read<int>() != streamMajorVersion || reader.Read<int>() != streamMinorVersion)
            throw StreamError("The stream is of an unknown version");
    }

    /// Passes over the libraries that may stand before any record: classes are told apart by name alone.
    Record ReadRecordType() {
        Record type = reader.Read<Record>();
        for (; type == Record::BinaryLibrary; type = reader.Read<Record>()) {
            reader.Read<int>();
            reader.ReadString();
        }
        return type;
    }

    // Gives what a holder stores: a reference for an object, nothing for a null, or the primitive
    // itself.
    Value ParseRecord(Record type) {
        if (IsRefused(type))
            throw StreamError("Record type " + std::to_string(static_cast<int>(type)) +
                              " is not implemented");
        switch (type) {
        case Record::SerializedStreamHeader:
            reader.Take(4 * sizeof(int));
            return {};
        case Record::ClassWithId:
        case Record::SystemClassWithMembers:
        case Record::ClassWithMembers:
        case Record::SystemClassWithMembersAndTypes:
        case Record::ClassWithMembersAndTypes:
        case Record::BinaryObjectString:
        case Record::BinaryArray:
        case Record::ArraySinglePrimitive:
        case Record::ArraySingleObject:
        case Record::ArraySingleString:
            return ParseObject(type);
        case Record::MemberPrimitiveTyped:
            return ReadPrimitive(reader.Read<Primitive>());
        case Record::MemberReference:
            // The target may not have been read yet, so the reference is also noted for the check
            // at the end of `Stream`.
            return references.emplace_back(Reference{reader.Read<int>()});
        case Record::ObjectNull:
            return {};
        case Record::ObjectNullMultiple256:
            return StartNulls(reader.Read<std::uint8_t>());
        case Record::ObjectNullMultiple:
            return StartNulls(ReadCount());
        default:
            throw StreamError("Parsing appears to have failed dramatically. Unknown record type, we must be "
                              "lost in the bytestream!");
        }
    }

    // Keeps the dialects apart before anything of the record's body is read. The complete one
    // refuses classes that come without the types of their members.
    bool IsRefused(Record type) const {
        if (type == Record::MethodCall || type == Record::MethodReturn)
            return true;
        if (isLegacy)
            return type == Record::MemberPrimitiveTyped || type == Record::ObjectNullMultiple ||
                   type == Record::ArraySingleObject || type == Record::ArraySingleString;
        return type == Record::SystemClassWithMembers || type == Record::ClassWithMembers;
    }

    // Reads the id, then the body. Objects nested in the body enter the graph before their holder
    // does.
    Reference ParseObject(Record type) {
        if (++depth > deepestNesting)
            throw StreamError("The stream is nested too deeply");
        const int id = reader.Read<int>();
        SerialObject object = ReadObject(type, id);
        // `emplace` does not overwrite, so a second object with the same id is noticed and
        // refused.
        if (!graph.objects.emplace(id, std::move(object)).second)
            throw StreamError("There are two objects " + std::to_string(id));
        // Not reached after a throw, which ends the whole read.
        --depth;
        return {id};
    }

    SerialObject ReadObject(Record type, int id) {
        switch (type) {
        case Record::BinaryObjectString:
            return reader.ReadString();
        case Record::BinaryArray: {
            // The shape stands before the element type, so it is read in a statement of its own:
            // the order in which a call's arguments are evaluated is not fixed.
            const int slots = ReadArrayShape();
            return ReadElements(slots, GetTypeAdditionalInfo(reader.Read<Binary>()));
        }
        case Record::ArraySinglePrimitive: {
            const int length = ReadCount();
            return ReadElements(length, reader.Read<Primitive>());
        }
        case Record::ArraySingleObject:
        case Record::ArraySingleString:
            return ReadElements(ReadCount(), std::nullopt);
        case Record::ClassWithId: {
            // The object's own id has been taken already. This one names the earlier object that
            // brought the class.
            const auto layout = layouts.find(reader.Read<int>());
            if (layout == layouts.end())
                throw StreamError("An object's class has not been described");
            return ReadMembers(layout->second);
        }
        default:
            // The layout is stored before the members are read, so that a nested object can name
            // this class by id. The reference to it stays valid while nested classes are added,
            // because a `std::map` does not move its elements.
            return ReadMembers(layouts.emplace(id, ReadLayout(type)).first->second);
        }
    }

    ClassLayout ReadLayout(Record type) {
        const bool isSystem =
            type == Record::SystemClassWithMembers || type == Record::SystemClassWithMembersAndTypes;
        // The order of reading is the format: class name, member names, the kinds of all members,
        // the additions to each kind, then the library's id unless it is a system class.
        ClassInfo info{{reader.ReadString(), isSystem}, {}};
        for (int count = ReadCount(); count > 0; --count)
            info.memberNames.push_back(reader.ReadString());

        std::vector<MemberType> types;
        if (type == Record::SystemClassWithMembers || type == Record::ClassWithMembers)
            types.assign(info.memberNames.size(), Primitive::Null);
        else
            for (const char kind : reader.Take(info.memberNames.size()))
                types.push_back(GetTypeAdditionalInfo(static_cast<Binary>(kind)));
        if (!isSystem)
            reader.Read<int>();
        return {std::make_shared<ClassInfo>(std::move(info)), std::move(types)};
    }

    /// Reads what stands after a binary type, and gives the primitive type of a value that is written bare.
    MemberType GetTypeAdditionalInfo(Binary kind) {
        if (kind > Binary::PrimitiveArray)
            throw StreamError("A member is of an unknown kind");
        if (kind == Binary::Primitive)
            return reader.Read<Primitive>();
        // The element type is dropped, because the array's own record states it again.
        if (kind == Binary::PrimitiveArray)
            reader.Read<Primitive>();
        if (kind == Binary::SystemClass || kind == Binary::Class)
            reader.ReadString();
        if (kind == Binary::Class)
            reader.Read<int>();
        return std::nullopt;
    }

    /// Gives the number of elements over all dimensions.
    int ReadArrayShape() {
        const auto kind = reader.Read<BinaryArrayTypeEnumeration>();
        const int rank = ReadCount();
        std::int64_t slots = 1;
        for (int dimension = 0; dimension < rank; ++dimension) {
            // Tested after each factor, so the 64-bit product cannot overflow: 2 by 3 gives 6
            // slots, while 70,000 by 70,000 passes the limit and throws.
            slots *= ReadCount();
            if (slots > std::numeric_limits<int>::max())
                throw StreamError("An array is too large");
        }
        if (kind >= BinaryArrayTypeEnumeration::SingleOffset)
            reader.Take(rank * sizeof(int));
        return static_cast<int>(slots);
    }

    ClassObject ReadMembers(const ClassLayout& layout) {
        ClassObject object{layout.info, {}};
        for (const MemberType type : layout.types)
            object.values.push_back(GetTypeValue(type));
        return object;
    }

    BinaryArray ReadElements(int count, MemberType type) {
        BinaryArray array;
        // The count is only a claim, so no space is reserved for it. The array grows with the
        // values that are really read.
        for (; count > 0; --count)
            array.values.push_back(GetTypeValue(type));
        return array;
    }

    /// A member's or an element's value.
    Value GetTypeValue(MemberType type) {
        // Counts bare values, records and the nulls of a run alike, so each of them uses up the
        // budget.
        if (valuesLeft-- == 0)
            throw StreamError("The stream claims more values than it can hold");
        if (type)
            return ReadPrimitive(*type);
        if (PendingNullCounter == 0)
            return ParseRecord(ReadRecordType());
        // Pays out one null of a run without reading any bytes.
        --PendingNullCounter;
        return {};
    }

    // Takes exactly the bytes of the given type, as one byte too many or too few would shift all
    // that follows.
    Value ReadPrimitive(Primitive type) {
        switch (type) {
        case Primitive::Boolean:
            return reader.Read<std::uint8_t>() != 0;
        case Primitive::Byte:
            return reader.Read<std::uint8_t>();
        case Primitive::SByte:
            return reader.Read<std::int8_t>();
        case Primitive::Int16:
            return reader.Read<std::int16_t>();
        case Primitive::UInt16:
            return reader.Read<std::uint16_t>();
        case Primitive::Int32:
            return reader.Read<std::int32_t>();
        case Primitive::UInt32:
            return reader.Read<std::uint32_t>();
        case Primitive::Int64:
        case Primitive::TimeSpan:
        case Primitive::DateTime:
            // Times are kept as their raw 64 bits.
            return reader.Read<std::int64_t>();
        case Primitive::UInt64:
            return reader.Read<std::uint64_t>();
        case Primitive::Single:
            return reader.Read<float>();
        case Primitive::Double:
            return reader.Read<double>();
        case Primitive::Char:
            return reader.ReadLetter();
        case Primitive::Decimal:
        case Primitive::String:
            return reader.ReadString();
        case Primitive::Null:
            return {};
        }
        // Reached only by a type that no case names. The legacy dialect reads it as a null and
        // takes no bytes.
        if (!isLegacy)
            throw StreamError("A member is of an unknown primitive type");
        return {};
    }

    /// Gives the first of the run.
    Value StartNulls(int count) {
        // A run of 3 gives one null now and leaves 2 for the next members. A run of 0 still gives
        // this one and leaves none.
        PendingNullCounter = std::max(count - 1, 0);
        return {};
    }

    // Zero is allowed and makes an empty array or a class without members.
    int ReadCount() {
        const int count = reader.Read<int>();
        if (count < 0)
            throw StreamError("A count is negative");
        return count;
    }

    // Looks into the caller's bytes, which must last until the read ends. The graph keeps copies
    // of its texts and does not depend on them.
    ByteReader reader;
    bool isLegacy;
    std::size_t valuesLeft;
    /// Nulls still owed by a run of them.
    int PendingNullCounter = 0;
    int depth = 0;
    ObjectGraph graph;
    /// By the id of the object that brought them.
    std::map<int, ClassLayout> layouts;
    std::vector<Reference> references;
};

} // namespace

ObjectGraph ReadStream(std::string_view bytes, Dialect dialect) {
    // A new reader for each stream, since its counters, layouts and graph are not reset.
    return SerReader(bytes, dialect).Stream();
}

} // namespace Vornhalt::Saves
