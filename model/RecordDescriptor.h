#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/FieldDescriptor.h"

// The one field table of a record type: names, value forms, marks and access, in declaration
// order. JSON reading and writing, the local tables and the server's store all work from it.
class RecordDescriptor {
public:
    static constexpr std::size_t MaxFields = 64;
    enum class Table { None, Local };

    // defaultRecord: a record as its constructor makes it (the defaults of every field).
    RecordDescriptor(std::string_view name, const void* defaultRecord, std::initializer_list<FieldDescriptor> fields,
                     Table table = Table::None);

    // The record type's name; for a record with a local table also the table's name.
    std::string_view name() const { return name_; }
    bool hasLocalTable() const { return table_ == Table::Local; }
    std::span<const FieldDescriptor> fields() const { return fields_; }
    const void* defaultRecord() const { return defaultRecord_; }

    // The field of a JSON member name: the exact name, else a name equal without regard to
    // ASCII case. `hint` is the index tried first (members usually arrive in declaration order).
    // Returns the field's index or -1.
    int find(std::string_view name, std::size_t hint = 0) const;
    const FieldDescriptor* field(std::string_view exactName) const;

private:
    std::string name_;
    const void* defaultRecord_;
    std::vector<FieldDescriptor> fields_;
    Table table_;
    std::unordered_map<std::string_view, int> exact_;
    std::unordered_map<std::string, int> folded_;
};

// A record type's descriptor: every record type offers static descriptor().
template <class T> const RecordDescriptor& descriptorOf() { return T::descriptor(); }
