#include "model/TableMapper.h"

#include <cmath>
#include <limits>

namespace {

std::string quoted(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

const char* columnType(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int32:
        case FieldKind::Bool:
        case FieldKind::Enum:
            return "INTEGER";
        case FieldKind::Float:
        case FieldKind::Double:
        case FieldKind::Decimal:
            return "REAL";
        case FieldKind::Text:
        case FieldKind::Guid:
        case FieldKind::DateTime:
            return "TEXT";
        default:
            return nullptr;
    }
}

bool integerOf(const SQLiteValue& value, std::int64_t& out) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        out = *i;
        return true;
    }
    if (const auto* d = std::get_if<double>(&value)) {
        if (std::trunc(*d) != *d || std::abs(*d) > 9.0e15) return false;
        out = static_cast<std::int64_t>(*d);
        return true;
    }
    return false;
}

bool doubleOf(const SQLiteValue& value, double& out) {
    if (const auto* d = std::get_if<double>(&value)) {
        out = *d;
        return true;
    }
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        out = static_cast<double>(*i);
        return true;
    }
    return false;
}

std::string columnList(const std::vector<const FieldDescriptor*>& columns) {
    std::string out;
    for (const auto* f : columns) {
        if (!out.empty()) out += ", ";
        out += quoted(f->name);
    }
    return out;
}

}  // namespace

std::vector<const FieldDescriptor*> TableMapper::columns(const RecordDescriptor& d) {
    std::vector<const FieldDescriptor*> out;
    for (const auto& f : d.fields()) {
        if (f.isColumn() && columnType(f.kind) != nullptr) out.push_back(&f);
    }
    return out;
}

std::string TableMapper::createTableSql(const RecordDescriptor& d) {
    std::string sql = "CREATE TABLE " + quoted(d.name()) + " (";
    bool first = true;
    for (const auto* f : columns(d)) {
        if (!first) sql += ", ";
        first = false;
        sql += quoted(f->name) + " " + columnType(f->kind);
    }
    return sql + ")";
}

std::string TableMapper::createTableSql(std::string_view table, const RecordDescriptor& d,
                                        const std::vector<std::string_view>& columnNames, std::string& error) {
    std::string sql = "CREATE TABLE " + quoted(table) + " (";
    bool first = true;
    for (std::string_view name : columnNames) {
        const FieldDescriptor* f = d.field(name);
        if (f == nullptr || columnType(f->kind) == nullptr) {
            error = std::string(d.name()) + " has no storable field " + std::string(name);
            return {};
        }
        if (!first) sql += ", ";
        first = false;
        sql += quoted(f->name) + " " + columnType(f->kind);
    }
    return sql + ")";
}

bool TableMapper::deleteAll(SQLiteConnection& db, const RecordDescriptor& d, std::string& error) {
    return db.execute("DELETE FROM " + quoted(d.name()), error);
}

std::optional<SQLiteValue> TableMapper::columnValue(const FieldDescriptor& f, const void* record) {
    const void* v = f.value(record);
    if (v == nullptr) return SQLiteValue(nullptr);
    switch (f.kind) {
        case FieldKind::Int32:
            return SQLiteValue(std::int64_t{*static_cast<const std::int32_t*>(v)});
        case FieldKind::Bool:
            return SQLiteValue(std::int64_t{*static_cast<const bool*>(v) ? 1 : 0});
        case FieldKind::Enum:
            return SQLiteValue(std::int64_t{f.ops->getEnum(v)});
        case FieldKind::Float:
            return SQLiteValue(static_cast<double>(*static_cast<const float*>(v)));
        case FieldKind::Double:
            return SQLiteValue(*static_cast<const double*>(v));
        case FieldKind::Decimal:
            return SQLiteValue(static_cast<const Decimal*>(v)->toDouble());
        case FieldKind::Text:
            return SQLiteValue(*static_cast<const std::string*>(v));
        case FieldKind::Guid:
            return SQLiteValue(static_cast<const Guid*>(v)->toString());
        case FieldKind::DateTime:
            return SQLiteValue(static_cast<const DateTime*>(v)->toString());
        default:
            return std::nullopt;
    }
}

bool TableMapper::setField(const FieldDescriptor& f, void* record, const SQLiteValue& value) {
    if (std::holds_alternative<std::nullptr_t>(value)) return true;
    const auto* text = std::get_if<std::string>(&value);
    std::int64_t i = 0;
    double d = 0;
    switch (f.kind) {
        case FieldKind::Int32:
            if (!integerOf(value, i) || i < std::numeric_limits<std::int32_t>::min() ||
                i > std::numeric_limits<std::int32_t>::max())
                return false;
            *static_cast<std::int32_t*>(f.assign(record)) = static_cast<std::int32_t>(i);
            return true;
        case FieldKind::Enum:
            if (!integerOf(value, i) || i < std::numeric_limits<std::int32_t>::min() ||
                i > std::numeric_limits<std::int32_t>::max())
                return false;
            f.ops->setEnum(f.assign(record), static_cast<std::int32_t>(i));
            return true;
        case FieldKind::Bool:
            if (!integerOf(value, i)) return false;
            *static_cast<bool*>(f.assign(record)) = i != 0;
            return true;
        case FieldKind::Float:
            if (!doubleOf(value, d)) return false;
            *static_cast<float*>(f.assign(record)) = static_cast<float>(d);
            return true;
        case FieldKind::Double:
            if (!doubleOf(value, d)) return false;
            *static_cast<double*>(f.assign(record)) = d;
            return true;
        case FieldKind::Decimal: {
            Decimal number;
            if (const auto* exact = std::get_if<std::int64_t>(&value)) {
                number = Decimal::fromInt(*exact);
            } else if (const auto* real = std::get_if<double>(&value)) {
                number = Decimal::fromDoubleShortestText(*real);
            } else if (!Decimal::parse(*text, number)) {
                return false;
            }
            *static_cast<Decimal*>(f.assign(record)) = number;
            return true;
        }
        case FieldKind::Text:
            if (text == nullptr) return false;
            *static_cast<std::string*>(f.assign(record)) = *text;
            return true;
        case FieldKind::Guid: {
            Guid guid;
            if (text == nullptr || !Guid::parse(*text, guid)) return false;
            *static_cast<Guid*>(f.assign(record)) = guid;
            return true;
        }
        case FieldKind::DateTime: {
            DateTime date;
            if (text == nullptr || !DateTime::parse(*text, date)) return false;
            *static_cast<DateTime*>(f.assign(record)) = date;
            return true;
        }
        default:
            return false;
    }
}

bool TableMapper::readRow(const SQLiteStatement& row, const RecordDescriptor& d, void* record, std::string& error) {
    const int count = row.columnCount();
    for (int c = 0; c < count; ++c) {
        const std::string name = row.columnName(c);
        const FieldDescriptor* f = d.field(name);
        if (f == nullptr || !f->isColumn() || columnType(f->kind) == nullptr) continue;
        if (!setField(*f, record, row.column(c))) {
            error = std::string(d.name()) + "." + name + ": the stored value does not fit the field";
            return false;
        }
    }
    return true;
}

TableMapper::Inserter::Inserter(SQLiteConnection& db, const RecordDescriptor& d)
    : descriptor_(d), columns_(columns(d)) {
    std::string placeholders;
    for (std::size_t i = 0; i < columns_.size(); ++i) placeholders += i == 0 ? "?" : ", ?";
    statement_ =
        db.prepare("INSERT INTO " + quoted(d.name()) + " (" + columnList(columns_) + ") VALUES (" + placeholders + ")",
                   std::vector<SQLiteValue>(columns_.size(), SQLiteValue(nullptr)), prepareError_);
}

bool TableMapper::Inserter::ready(std::string& error) const {
    if (statement_) return true;
    error = prepareError_;
    return false;
}

bool TableMapper::Inserter::insert(const void* record, std::string& error) {
    if (!ready(error)) return false;
    statement_->reset();
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        auto value = columnValue(*columns_[i], record);
        if (!value || !statement_->bind(static_cast<int>(i) + 1, *value, error)) {
            if (!value)
                error = std::string(descriptor_.name()) + "." + std::string(columns_[i]->name) + " cannot be stored";
            return false;
        }
    }
    if (statement_->step(error) != SQLiteStatement::Step::Done) return false;
    return true;
}
