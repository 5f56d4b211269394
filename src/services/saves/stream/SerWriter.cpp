/*
 * Turns an object graph into the bytes of one binary stream: a header, the library record unless
 * the root is a bare text, then the records of objects, and an end mark. Writing starts at the
 * root and works through a queue; each reference to an object of non-negative id puts that object
 * in the queue, while one of negative id is written in place, amid its holder's values. Classes
 * are described from the values that their objects hold, and a repeated description is replaced by
 * the id of its first object.
 */
#include "services/saves/stream/SerWriter.h"

#include "services/saves/stream/StreamFormat.h"

#include <algorithm>
#include <deque>
#include <set>

namespace Vornhalt::Saves {
namespace {

using Record = RecordTypeEnumeration;
using Binary = BinaryTypeEnumeration;
using Primitive = PrimitiveTypeEnumeration;

/// In the order of `Value`'s alternatives.
constexpr Primitive primitiveTypes[] = {
    Primitive::Null,  Primitive::Null,   Primitive::String, Primitive::Boolean, Primitive::SByte,
    Primitive::Byte,  Primitive::Int16,  Primitive::UInt16, Primitive::Int32,   Primitive::UInt32,
    Primitive::Int64, Primitive::UInt64, Primitive::Single, Primitive::Double};
// Catches only a missing or surplus entry. A change in the order of `Value`'s alternatives
// compiles and declares members with wrong types.
static_assert(std::size(primitiveTypes) == std::variant_size_v<Value>);

class SerWriter {
public:
    explicit SerWriter(const ObjectGraph& graph) : graph(graph) {
        // Ids may be negative, so the largest magnitude counts: with ids 1, 3 and -7 the library
        // becomes 8, and the first text held directly in a value becomes 9.
        for (const auto& [id, object] : graph.objects)
            lastId = std::max(lastId, std::abs(id));
        libraryId = ++lastId;
    }

    // Good for one call per writer, as the bytes are moved out at the end and the ids stay marked
    // as scheduled.
    std::string Write(std::string_view libraryName) {
        constexpr int noHeaders = -1;
        out.Write(Record::SerializedStreamHeader, graph.rootId, noHeaders, streamMajorVersion,
                  streamMinorVersion);
        if (!std::holds_alternative<std::string>(graph.At({graph.rootId}))) {
            out.Write(Record::BinaryLibrary, libraryId);
            out.WriteString(libraryName);
        }
        for (Schedule(graph.rootId); !waiting.empty(); waiting.pop_front())
            WriteObject(waiting.front());
        out.Write(Record::MessageEnd);
        return std::move(out.bytes);
    }

private:
    // An id stays in `scheduled` after its record is written, so shared objects appear once and
    // cycles come to an end.
    void Schedule(int id) {
        if (scheduled.insert(id).second)
            waiting.push_back(id);
    }

    void WriteObject(int id) {
        std::visit([&](const auto& object) { WriteRecord(id, object); }, graph.At({id}));
    }

    void WriteRecord(int id, const std::string& text) {
        out.Write(Record::BinaryObjectString, id);
        out.WriteString(text);
    }

    /// A class is described once; its later objects point to the first.
    void WriteRecord(int id, const ClassObject& object) {
        // The key is the whole description, not the name. Objects of one class share it only if
        // their members are also declared alike: a null in one and a text in the other make two
        // descriptions. The id is entered before the values are written, so an object nested among
        // them can already point to it.
        const auto [first, isFirst] = firstOfClass.try_emplace(Describe(object), id);
        if (isFirst) {
            out.Write(object.info->type.isSystem ? Record::SystemClassWithMembersAndTypes
                                                 : Record::ClassWithMembersAndTypes,
                      id);
            out.bytes += first->first;
        } else {
            out.Write(Record::ClassWithId, id, first->second);
        }
        WriteValues(object.values);
    }

    void WriteRecord(int id, const BinaryArray& array) {
        constexpr int rank = 1;
        const int length = std::ssize(array.values);
        // An element type without a name marks an array of 32-bit integers. Its values must hold
        // just those, since they follow bare and the declared type is fixed.
        if (array.elementType.name.empty()) {
            out.Write(Record::ArraySinglePrimitive, id, length, Primitive::Int32);
        } else {
            ByteWriter details;
            const Binary type = DeclareClass(array.elementType, details);
            out.Write(Record::BinaryArray, id, BinaryArrayTypeEnumeration::Single, rank, length, type);
            out.bytes += details.bytes;
        }
        WriteValues(array.values);
    }

    void WriteValues(const std::vector<Value>& values) {
        for (const Value& value : values)
            std::visit([this](const auto& held) { WriteValue(held); }, value);
    }

    void WriteValue(std::monostate) { out.Write(Record::ObjectNull); }
    void WriteValue(const std::string& text) { WriteRecord(++lastId, text); }
    // A number or flag goes out without a record type before it; the type declared earlier tells a
    // reader what the bytes are.
    template <class Number>
    void WriteValue(Number number) {
        out.Write(number);
    }
    void WriteValue(Reference reference) {
        // An object written in place bypasses `scheduled`, so a single value may refer to it: a
        // second reference would repeat its record under the same id.
        if (reference.id < 0) {
            WriteObject(reference.id);
        } else {
            out.Write(Record::MemberReference, reference.id);
            Schedule(reference.id);
        }
    }

    /// What stands in a class's record between the id and the values.
    std::string Describe(const ClassObject& object) const {
        // The kinds of all members come before the details of any, hence two writers. For a member
        // holding the int 5 and one holding a text, the kinds are 0 and 1, then comes the single
        // detail 8, for `Int32`.
        ByteWriter description;
        ByteWriter details;
        description.WriteString(object.info->type.name);
        description.Write(static_cast<int>(object.values.size()));
        for (const std::string& name : object.info->memberNames)
            description.WriteString(name);
        for (const Value& value : object.values)
            description.Write(Declare(value, details));
        if (!object.info->type.isSystem)
            details.Write(libraryId);
        return description.bytes + details.bytes;
    }

    /// Gives the kind of member that holds the value, and writes what more is said of that kind.
    Binary Declare(const Value& value, ByteWriter& details) const {
        if (const Reference* reference = std::get_if<Reference>(&value))
            return DeclareObject(graph.At(*reference), details);
        const Primitive primitive = primitiveTypes[value.index()];
        // A null doesn't tell what its member could hold, so it is declared as the general
        // `Object`. Neither kind here has details to add.
        if (primitive == Primitive::Null || primitive == Primitive::String)
            return primitive == Primitive::Null ? Binary::Object : Binary::String;
        details.Write(primitive);
        return Binary::Primitive;
    }

    Binary DeclareObject(const SerialObject& object, ByteWriter& details) const {
        if (const ClassObject* instance = std::get_if<ClassObject>(&object))
            return DeclareClass(instance->info->type, details);
        const BinaryArray* array = std::get_if<BinaryArray>(&object);
        if (!array)
            return Binary::String;
        // An array of a named type is declared as a class of its own, with "[]" after the
        // element's name and the element's side of the system divide.
        if (!array->elementType.name.empty())
            return DeclareClass({array->elementType.name + "[]", array->elementType.isSystem}, details);
        details.Write(Primitive::Int32);
        return Binary::PrimitiveArray;
    }

    // The name and library go to `details`, for the caller to place after the returned kind.
    Binary DeclareClass(const ClassName& type, ByteWriter& details) const {
        details.WriteString(type.name);
        if (type.isSystem)
            return Binary::SystemClass;
        details.Write(libraryId);
        return Binary::Class;
    }

    const ObjectGraph& graph;
    ByteWriter out;
    int lastId = 0;
    int libraryId = 0;
    std::deque<int> waiting;
    std::set<int> scheduled;
    std::map<std::string, int> firstOfClass;
};

} // namespace

std::string WriteStream(const ObjectGraph& graph, std::string_view libraryName) {
    return SerWriter(graph).Write(libraryName);
}

} // namespace Vornhalt::Saves
