#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// What an enumeration member carries besides its name and number.
enum class EnumDescKind { None, Plain, Custom };

template <class E> struct EnumMember {
    constexpr EnumMember(E v, std::string_view n, EnumDescKind k = EnumDescKind::None, std::string_view t = {})
        : value(v), name(n), kind(k), text(t) {}

    E value;
    std::string_view name;
    EnumDescKind kind;
    std::string_view text;  // the plain description or the custom description's whole text
};

// Each shared enumeration specialises this with its members in ascending order of their numbers:
//   template <> struct EnumTraits<E> { static constexpr EnumMember<E> members[] = {...}; };
template <class E> struct EnumTraits;

template <class E> constexpr std::span<const EnumMember<E>> enumMembers() {
    return std::span<const EnumMember<E>>(EnumTraits<E>::members);
}

template <class E> constexpr const EnumMember<E>* findEnumMember(E value) {
    for (const auto& m : enumMembers<E>())
        if (m.value == value) return &m;
    return nullptr;
}

template <class E> constexpr std::string_view enumName(E value) {
    const auto* m = findEnumMember(value);
    return m ? m->name : std::string_view();
}
