/*
 * Names the numbers that mark records, member kinds and types in the stream. They are part of the
 * stored format, so reordering or inserting an entry would change the meaning of existing saves.
 */
#pragma once

#include <cstdint>

/// The binary object stream of the save file: records of classes, each with its members by name and their
/// values.
namespace Vornhalt::Saves {

enum class RecordTypeEnumeration : std::uint8_t {
    SerializedStreamHeader,
    ClassWithId,
    SystemClassWithMembers,
    ClassWithMembers,
    SystemClassWithMembersAndTypes,
    ClassWithMembersAndTypes,
    BinaryObjectString,
    BinaryArray,
    MemberPrimitiveTyped,
    MemberReference,
    ObjectNull,
    MessageEnd,
    BinaryLibrary,
    ObjectNullMultiple256,
    ObjectNullMultiple,
    ArraySinglePrimitive,
    ArraySingleObject,
    ArraySingleString,
    // Skips 18 to 20, as `ArraySingleString` is 17.
    MethodCall = 21,
    MethodReturn,
};

// Some kinds need details: the primitive ones a primitive type, `SystemClass` a name, and `Class`
// a name and a library id.
enum class BinaryTypeEnumeration : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class PrimitiveTypeEnumeration : std::uint8_t {
    Boolean = 1,
    Byte,
    Char,
    // Skips 4, so that `Int32` comes to 8.
    Decimal = 5,
    Double,
    Int16,
    Int32,
    Int64,
    SByte,
    Single,
    TimeSpan,
    DateTime,
    UInt16,
    UInt32,
    UInt64,
    Null,
    String,
};

enum class BinaryArrayTypeEnumeration : std::uint8_t {
    Single,
    Jagged,
    Rectangular,
    SingleOffset,
    JaggedOffset,
    RectangularOffset,
};

inline constexpr int streamMajorVersion = 1;
inline constexpr int streamMinorVersion = 0;

} // namespace Vornhalt::Saves
