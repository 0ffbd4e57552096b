#include "model/RecordDescriptor.h"

#include <cstdlib>

namespace {

std::string foldCase(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

}  // namespace

RecordDescriptor::RecordDescriptor(std::string_view name, const void* defaultRecord,
                                   std::initializer_list<FieldDescriptor> fields, Table table)
    : name_(name), defaultRecord_(defaultRecord), fields_(fields), table_(table) {
    // A table that breaks these rules is a programming error caught by the first test run.
    if (fields_.size() > MaxFields) std::abort();
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const FieldDescriptor& f = fields_[i];
        if (f.asText() && f.kind != FieldKind::Int32) std::abort();
        if (!exact_.emplace(f.name, static_cast<int>(i)).second) std::abort();
        folded_.emplace(foldCase(f.name), static_cast<int>(i));
    }
}

int RecordDescriptor::find(std::string_view name, std::size_t hint) const {
    if (hint < fields_.size() && fields_[hint].name == name) return static_cast<int>(hint);
    if (auto it = exact_.find(name); it != exact_.end()) return it->second;
    if (auto it = folded_.find(foldCase(name)); it != folded_.end()) return it->second;
    return -1;
}

const FieldDescriptor* RecordDescriptor::field(std::string_view exactName) const {
    auto it = exact_.find(exactName);
    return it == exact_.end() ? nullptr : &fields_[static_cast<std::size_t>(it->second)];
}
