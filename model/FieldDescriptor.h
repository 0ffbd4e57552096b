#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "model/DateTime.h"
#include "model/Decimal.h"
#include "model/Guid.h"

class RecordDescriptor;

// The value form of a record field; the JSON reader and writer, the table mapper and the
// server's store all switch on it.
enum class FieldKind {
    Int32,
    Bool,
    Float,
    Double,
    Decimal,
    Text,
    Guid,
    DateTime,
    Enum,        // stored and sent as its 32-bit number
    Record,      // a nested record
    RecordList,  // a list of nested records
    TextList,
    EnumList,
    IntTextMap,  // a table from a 32-bit number to a text (member names are the numbers)
    Derived,     // a declared name without a stored form (computed on demand)
};

// Marks of a field (combine with |).
enum FieldMark : unsigned {
    NoMark = 0,
    NotInJson = 1u << 0,             // never written to JSON; a member of that name is passed over when read
    NotColumn = 1u << 1,             // never a column of the record's table
    AsText = 1u << 2,                // a 32-bit integer that travels as a JSON string (TestJsonFrom)
    EmptyTextIsEmptyGuid = 1u << 3,  // a GUID that also reads the empty text as the empty GUID
};
constexpr FieldMark operator|(FieldMark a, FieldMark b) { return static_cast<FieldMark>(unsigned(a) | unsigned(b)); }

// Type-erased access to one member of a record. `member` is the member's address; for an
// optional member, `present` tells whether it holds a value and `emplace` makes it hold one.
struct FieldOps {
    void* (*member)(void* record) = nullptr;
    bool (*present)(const void* member) = nullptr;
    const void* (*value)(const void* member) = nullptr;  // the value inside (only when present)
    void* (*emplace)(void* member) = nullptr;            // the value inside, made present
    // Enumerations and enumeration list elements.
    std::int32_t (*getEnum)(const void* value) = nullptr;
    void (*setEnum)(void* value, std::int32_t number) = nullptr;
    // Lists: the elements of the value.
    std::size_t (*size)(const void* list) = nullptr;
    const void* (*at)(const void* list, std::size_t i) = nullptr;
    void* (*append)(void* list) = nullptr;  // appends a new default element and returns it
};

struct FieldDescriptor {
    std::string_view name;
    FieldKind kind = FieldKind::Derived;
    unsigned marks = NoMark;
    bool optional = false;                     // the member may be absent (std::optional)
    const RecordDescriptor* nested = nullptr;  // Record and RecordList: the nested record type
    const FieldOps* ops = nullptr;             // null for Derived

    bool inJson() const { return !(marks & NotInJson) && kind != FieldKind::Derived; }
    bool isColumn() const { return !(marks & NotColumn) && kind != FieldKind::Derived; }
    bool asText() const { return marks & AsText; }

    // The member's address in a record.
    void* member(void* record) const { return ops->member(record); }
    const void* member(const void* record) const { return ops->member(const_cast<void*>(record)); }
    // The value inside the member, or null when an optional member is absent.
    const void* value(const void* record) const {
        const void* m = member(record);
        return ops->present(m) ? ops->value(m) : nullptr;
    }
    template <class V> const V* valueAs(const void* record) const { return static_cast<const V*>(value(record)); }
    // The value inside the member, made present for an optional member.
    void* assign(void* record) const { return ops->emplace(member(record)); }
};

namespace field_detail {

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type { using type = T; };

template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type { using Element = T; };

template <class T>
concept HasDescriptor = requires {
    { T::descriptor() } -> std::same_as<const RecordDescriptor&>;
};

template <class V> constexpr FieldKind kindOf() {
    if constexpr (std::is_same_v<V, std::int32_t>)
        return FieldKind::Int32;
    else if constexpr (std::is_same_v<V, bool>)
        return FieldKind::Bool;
    else if constexpr (std::is_same_v<V, float>)
        return FieldKind::Float;
    else if constexpr (std::is_same_v<V, double>)
        return FieldKind::Double;
    else if constexpr (std::is_same_v<V, ::Decimal>)
        return FieldKind::Decimal;
    else if constexpr (std::is_same_v<V, std::string>)
        return FieldKind::Text;
    else if constexpr (std::is_same_v<V, ::Guid>)
        return FieldKind::Guid;
    else if constexpr (std::is_same_v<V, ::DateTime>)
        return FieldKind::DateTime;
    else if constexpr (std::is_enum_v<V>) {
        static_assert(sizeof(V) == 4, "shared enumerations are 32-bit");
        return FieldKind::Enum;
    } else if constexpr (std::is_same_v<V, std::map<std::int32_t, std::string>>)
        return FieldKind::IntTextMap;
    else if constexpr (std::is_same_v<V, std::vector<std::string>>)
        return FieldKind::TextList;
    else if constexpr (IsVector<V>::value) {
        using E = typename IsVector<V>::Element;
        if constexpr (std::is_enum_v<E>)
            return FieldKind::EnumList;
        else {
            static_assert(HasDescriptor<E>, "a list field holds records with a descriptor");
            return FieldKind::RecordList;
        }
    } else {
        static_assert(HasDescriptor<V>, "unsupported field type");
        return FieldKind::Record;
    }
}

template <class V> struct ValueOps {
    static std::int32_t getEnum(const void* v) { return static_cast<std::int32_t>(*static_cast<const V*>(v)); }
    static void setEnum(void* v, std::int32_t n) { *static_cast<V*>(v) = static_cast<V>(n); }
};

template <class L> struct ListOps {
    static std::size_t size(const void* l) { return static_cast<const L*>(l)->size(); }
    static const void* at(const void* l, std::size_t i) { return &(*static_cast<const L*>(l))[i]; }
    static void* append(void* l) { return &static_cast<L*>(l)->emplace_back(); }
};

template <class C, class M, M C::*Ptr> struct MemberOps {
    using Value = typename std::conditional_t<IsOptional<M>::value, IsOptional<M>, std::type_identity<M>>::type;

    static void* member(void* r) { return &(static_cast<C*>(r)->*Ptr); }
    static bool present(const void* m) {
        if constexpr (IsOptional<M>::value)
            return static_cast<const M*>(m)->has_value();
        else
            return true;
    }
    static const void* value(const void* m) {
        if constexpr (IsOptional<M>::value)
            return &**static_cast<const M*>(m);
        else
            return m;
    }
    static void* emplace(void* m) {
        if constexpr (IsOptional<M>::value) {
            auto* o = static_cast<M*>(m);
            if (!o->has_value()) o->emplace();
            return &**o;
        } else {
            return m;
        }
    }

    static constexpr FieldOps make() {
        FieldOps ops;
        ops.member = &member;
        ops.present = &present;
        ops.value = &value;
        ops.emplace = &emplace;
        if constexpr (std::is_enum_v<Value>) {
            ops.getEnum = &ValueOps<Value>::getEnum;
            ops.setEnum = &ValueOps<Value>::setEnum;
        }
        if constexpr (IsVector<Value>::value) {
            using E = typename IsVector<Value>::Element;
            ops.size = &ListOps<Value>::size;
            ops.at = &ListOps<Value>::at;
            ops.append = &ListOps<Value>::append;
            if constexpr (std::is_enum_v<E>) {
                ops.getEnum = &ValueOps<E>::getEnum;
                ops.setEnum = &ValueOps<E>::setEnum;
            }
        }
        return ops;
    }
    static constexpr FieldOps ops = make();
};

template <class M> struct MemberPointer;
template <class C, class M> struct MemberPointer<M C::*> {
    using Class = C;
    using Member = M;
};

}  // namespace field_detail

// The descriptor of the record member Ptr (such as &Member_Farm::gu_id) under its JSON and column name.
template <auto Ptr> FieldDescriptor fieldOf(std::string_view name, FieldMark marks = NoMark) {
    using MP = field_detail::MemberPointer<decltype(Ptr)>;
    using C = typename MP::Class;
    using M = typename MP::Member;
    using Ops = field_detail::MemberOps<C, M, Ptr>;
    using V = typename Ops::Value;
    FieldDescriptor f;
    f.name = name;
    f.kind = field_detail::kindOf<V>();
    f.marks = marks;
    f.optional = field_detail::IsOptional<M>::value;
    f.ops = &Ops::ops;
    if constexpr (field_detail::HasDescriptor<V>) f.nested = &V::descriptor();
    if constexpr (field_detail::IsVector<V>::value) {
        using E = typename field_detail::IsVector<V>::Element;
        if constexpr (field_detail::HasDescriptor<E>) f.nested = &E::descriptor();
    }
    return f;
}

// A declared name without a stored form: a computed value that JSON readers pass over.
inline FieldDescriptor derivedField(std::string_view name) {
    FieldDescriptor f;
    f.name = name;
    f.kind = FieldKind::Derived;
    f.marks = NotInJson | NotColumn;
    return f;
}

// NF_FIELD(Member_Farm, gu_id) or NF_FIELD(Member_Seed, ms_count, AsText): the member's descriptor.
#define NF_FIELD(Type, name, ...) ::fieldOf<&Type::name>(#name __VA_OPT__(, ) __VA_ARGS__)
