/*
 * Turns a record type's field descriptors into the SQL of one table and moves records between
 * memory and that table's rows. The constructor picks the columns and builds the statement texts;
 * values() and read() then walk the same column list, so the order of bound and of selected values
 * comes from one place. The owner leads an insert but is not selected, so a field's place in an
 * insert is one higher than in a select. Scalars are stored as plain SQL values, nested kinds as
 * JSON text made and read by the JSON writer and reader.
 */
#include "server/RecordTable.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "model/DateTime.h"
#include "model/Decimal.h"
#include "model/Guid.h"
#include "model/JsonReader.h"
#include "model/JsonWriter.h"

namespace server {
namespace {

// The quotes let a name be an SQL keyword. The name itself must hold no double quote, since none
// is doubled here.
std::string sqlName(std::string_view name) { return "\"" + std::string(name) + "\""; }

// read() asks this before its switch, while values() reaches the same kinds through its default
// branch; a new field kind has to be settled in both, and in columnType().
bool storedAsJson(FieldKind kind) {
    return kind == FieldKind::Record || kind == FieldKind::RecordList || kind == FieldKind::TextList ||
           kind == FieldKind::EnumList || kind == FieldKind::IntTextMap;
}

// Decimal, Guid and DateTime fall to TEXT with the nested kinds: a decimal kept as its digits
// comes back exact, where a REAL column would round it to a binary fraction.
const char* columnType(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int32:
        case FieldKind::Bool:
        case FieldKind::Enum:
            return "INTEGER";
        case FieldKind::Float:
        case FieldKind::Double:
            return "REAL";
        default:
            return "TEXT";
    }
}

}  // namespace

RecordTable::RecordTable(const RecordDescriptor& descriptor) : descriptor_(descriptor), name_(descriptor.name()) {
    for (const FieldDescriptor& f : descriptor.fields()) {
        if (!f.inJson()) continue;
        columns_.push_back(&f);
        // An optional id makes no key, because it may be null and SQLite lets nulls repeat in such
        // a primary key.
        if (f.name == "gu_id" && f.kind == FieldKind::Guid && !f.optional) {
            keyed_ = true;
            // The size is read after the push: a gu_id that is the first column gives 1, its place
            // in values(), where 0 is the owner.
            keyIndex_ = columns_.size();  // after the owner
        }
    }
    createSql_ = "CREATE TABLE IF NOT EXISTS " + sqlName(name_) + " (owner TEXT NOT NULL";
    for (const FieldDescriptor* f : columns_) createSql_ += ", " + sqlName(f->name) + " " + columnType(f->kind);
    if (keyed_) createSql_ += ", PRIMARY KEY (owner, gu_id)";
    createSql_ += ")";

    insertSql_ = "INSERT INTO " + sqlName(name_) + " (owner";
    std::string marks = "?";
    // Names and marks grow together, so two columns give three marks, the first for the owner.
    for (const FieldDescriptor* f : columns_) {
        insertSql_ += ", " + sqlName(f->name);
        marks += ", ?";
    }
    insertSql_ += ") VALUES (" + marks + ")";

    deleteSql_ = "DELETE FROM " + sqlName(name_) + " WHERE owner = ? AND gu_id = ?";

    selectSql_ = "SELECT ";
    for (std::size_t i = 0; i < columns_.size(); ++i) selectSql_ += (i ? ", " : "") + sqlName(columns_[i]->name);
    selectSql_ += " FROM " + sqlName(name_);
}

// Gives one value per mark of insertSql(). A field without a value still takes its place as a
// null; leaving it out would shift all later values and make keyIndex() point at the wrong one.
std::vector<SQLiteValue> RecordTable::values(const std::string& owner, const void* record) const {
    std::vector<SQLiteValue> out;
    out.reserve(columns_.size() + 1);
    out.emplace_back(owner);
    nlohmann::json whole;  // the record's JSON, parsed once when a nested field needs it
    bool parsed = false;
    for (const FieldDescriptor* f : columns_) {
        const void* v = f->value(record);
        if (!v) {
            out.emplace_back(nullptr);
            continue;
        }
        switch (f->kind) {
            case FieldKind::Int32:
                out.emplace_back(std::int64_t{*static_cast<const std::int32_t*>(v)});
                break;
            case FieldKind::Bool:
                out.emplace_back(std::int64_t{*static_cast<const bool*>(v) ? 1 : 0});
                break;
            case FieldKind::Float:
                out.emplace_back(double{*static_cast<const float*>(v)});
                break;
            case FieldKind::Double:
                out.emplace_back(*static_cast<const double*>(v));
                break;
            case FieldKind::Decimal:
                out.emplace_back(static_cast<const Decimal*>(v)->toString());
                break;
            case FieldKind::Text:
                out.emplace_back(*static_cast<const std::string*>(v));
                break;
            case FieldKind::Guid:
                out.emplace_back(static_cast<const Guid*>(v)->toString());
                break;
            case FieldKind::DateTime:
                out.emplace_back(static_cast<const DateTime*>(v)->toString());
                break;
            case FieldKind::Enum:
                out.emplace_back(std::int64_t{f->ops->getEnum(v)});
                break;
            default: {
                if (!parsed) {
                    // With exceptions off, a failed parse gives a discarded value that is no
                    // object, so the nested fields of such a record are stored as null. The same
                    // happens to a field that the writer left out.
                    whole = nlohmann::json::parse(JsonWriter::write(descriptor_, record), nullptr, false);
                    parsed = true;
                }
                auto it = whole.is_object() ? whole.find(std::string(f->name)) : whole.end();
                if (it == whole.end())
                    out.emplace_back(nullptr);
                else
                    out.emplace_back(it->dump());
            }
        }
    }
    return out;
}

bool RecordTable::read(const SQLiteStatement& row, void* record) const {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const FieldDescriptor& f = *columns_[i];
        const SQLiteValue value = row.column(static_cast<int>(i));
        // A null leaves what the record already holds, which is why the caller passes one with its
        // defaults.
        if (std::holds_alternative<std::nullptr_t>(value)) continue;
        const auto* integer = std::get_if<std::int64_t>(&value);
        const auto* real = std::get_if<double>(&value);
        const auto* text = std::get_if<std::string>(&value);
        if (storedAsJson(f.kind)) {
            if (!text) return false;
            std::vector<std::string> errors;
            // The reader takes whole records, so the stored text is wrapped as a record of one
            // member: [1,2] in a column named tags becomes {"tags":[1,2]}.
            std::string wrapped = "{";
            JsonWriter::appendString(wrapped, f.name);
            wrapped += ":" + *text + "}";
            JsonReader::read(wrapped, descriptor_, record, errors);
            if (!errors.empty()) return false;
            continue;
        }
        switch (f.kind) {
            case FieldKind::Int32:
                // Checked before the cast: 2147483648 fits the 64-bit column but not the field,
                // and refuses the row instead of wrapping round.
                if (!integer || *integer < std::numeric_limits<std::int32_t>::min() ||
                    *integer > std::numeric_limits<std::int32_t>::max())
                    return false;
                *static_cast<std::int32_t*>(f.assign(record)) = static_cast<std::int32_t>(*integer);
                break;
            case FieldKind::Bool:
                if (!integer) return false;
                *static_cast<bool*>(f.assign(record)) = *integer != 0;
                break;
            case FieldKind::Float:
            case FieldKind::Double: {
                // A whole number is accepted too. The 0.0 stands only until the next line refuses
                // a value that is neither.
                double d = real ? *real : integer ? static_cast<double>(*integer) : 0.0;
                if (!real && !integer) return false;
                if (f.kind == FieldKind::Float)
                    *static_cast<float*>(f.assign(record)) = static_cast<float>(d);
                else
                    *static_cast<double*>(f.assign(record)) = d;
                break;
            }
            case FieldKind::Decimal:
                // assign() hands out the field before the parse has succeeded, one way in which a
                // refused row leaves the record partly filled.
                if (!text || !Decimal::parse(*text, *static_cast<Decimal*>(f.assign(record)))) return false;
                break;
            case FieldKind::Text:
                if (!text) return false;
                *static_cast<std::string*>(f.assign(record)) = *text;
                break;
            case FieldKind::Guid:
                if (!text || !Guid::parse(*text, *static_cast<Guid*>(f.assign(record)))) return false;
                break;
            case FieldKind::DateTime:
                if (!text || !DateTime::parse(*text, *static_cast<DateTime*>(f.assign(record)))) return false;
                break;
            case FieldKind::Enum:
                if (!integer || *integer < std::numeric_limits<std::int32_t>::min() ||
                    *integer > std::numeric_limits<std::int32_t>::max())
                    return false;
                // The enum's own type is unknown here, so the number is set through the
                // descriptor's operations.
                f.ops->setEnum(f.assign(record), static_cast<std::int32_t>(*integer));
                break;
            default:
                return false;
        }
    }
    return true;
}

}  // namespace server
