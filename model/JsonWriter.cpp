#include "model/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace {

void appendInt(std::string& out, long long v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

template <class F> bool appendFloating(std::string& out, F v) {
    if (!std::isfinite(v)) return false;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
    return true;
}

// Length of the valid UTF-8 sequence at s[i], or 0.
std::size_t utf8Length(std::string_view s, std::size_t i) {
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    if (c < 0x80) return 1;
    std::size_t n;
    std::uint32_t cp;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else
        return 0;
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

// Appends the member "name": prefix.
void appendKey(std::string& out, bool& first, std::string_view name) {
    if (!first) out.push_back(',');
    first = false;
    JsonWriter::appendString(out, name);
    out.push_back(':');
}

void appendRecord(std::string& out, const RecordDescriptor& d, const void* record, JsonWriter::Mode mode);

// Appends one value of a non-optional kind; false when it has no JSON form (a non-finite number).
bool appendValue(std::string& out, const FieldDescriptor& f, const void* v, JsonWriter::Mode mode) {
    switch (f.kind) {
        case FieldKind::Int32: {
            auto n = *static_cast<const std::int32_t*>(v);
            if (f.asText()) {
                out.push_back('"');
                appendInt(out, n);
                out.push_back('"');
            } else {
                appendInt(out, n);
            }
            return true;
        }
        case FieldKind::Bool:
            out += *static_cast<const bool*>(v) ? "true" : "false";
            return true;
        case FieldKind::Float:
            return appendFloating(out, *static_cast<const float*>(v));
        case FieldKind::Double:
            return appendFloating(out, *static_cast<const double*>(v));
        case FieldKind::Decimal:
            out += static_cast<const Decimal*>(v)->toString();
            return true;
        case FieldKind::Text:
            JsonWriter::appendString(out, *static_cast<const std::string*>(v));
            return true;
        case FieldKind::Guid:
            out.push_back('"');
            out += static_cast<const Guid*>(v)->toString();
            out.push_back('"');
            return true;
        case FieldKind::DateTime:
            out.push_back('"');
            out += static_cast<const DateTime*>(v)->toString();
            out.push_back('"');
            return true;
        case FieldKind::Enum:
            appendInt(out, f.ops->getEnum(v));
            return true;
        case FieldKind::Record:
            appendRecord(out, *f.nested, v, mode);
            return true;
        case FieldKind::RecordList: {
            out.push_back('[');
            for (std::size_t i = 0, n = f.ops->size(v); i < n; ++i) {
                if (i) out.push_back(',');
                appendRecord(out, *f.nested, f.ops->at(v, i), mode);
            }
            out.push_back(']');
            return true;
        }
        case FieldKind::TextList: {
            out.push_back('[');
            const auto& list = *static_cast<const std::vector<std::string>*>(v);
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (i) out.push_back(',');
                JsonWriter::appendString(out, list[i]);
            }
            out.push_back(']');
            return true;
        }
        case FieldKind::EnumList: {
            out.push_back('[');
            for (std::size_t i = 0, n = f.ops->size(v); i < n; ++i) {
                if (i) out.push_back(',');
                appendInt(out, f.ops->getEnum(f.ops->at(v, i)));
            }
            out.push_back(']');
            return true;
        }
        case FieldKind::IntTextMap: {
            out.push_back('{');
            bool first = true;
            for (const auto& [k, text] : *static_cast<const std::map<std::int32_t, std::string>*>(v)) {
                appendKey(out, first, std::to_string(k));
                JsonWriter::appendString(out, text);
            }
            out.push_back('}');
            return true;
        }
        case FieldKind::Derived:
            return false;
    }
    return false;
}

void appendRecord(std::string& out, const RecordDescriptor& d, const void* record, JsonWriter::Mode mode) {
    out.push_back('{');
    bool first = true;
    for (const FieldDescriptor& f : d.fields()) {
        if (!f.inJson()) continue;
        const void* v = f.value(record);
        if (!v) {
            if (mode == JsonWriter::Mode::Lenient && f.kind == FieldKind::Text) {
                appendKey(out, first, f.name);
                out += "\"\"";
            }
            continue;
        }
        std::size_t mark = out.size();
        bool wasFirst = first;
        appendKey(out, first, f.name);
        if (!appendValue(out, f, v, mode)) {
            out.resize(mark);
            first = wasFirst;
        }
    }
    out.push_back('}');
}

}  // namespace

void JsonWriter::appendString(std::string& out, std::string_view s) {
    static constexpr char hex[] = "0123456789abcdef";
    out.push_back('"');
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(static_cast<char>(c));
            ++i;
        } else if (c < 0x20) {
            switch (c) {
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                case '\b':
                    out += "\\b";
                    break;
                case '\f':
                    out += "\\f";
                    break;
                default:
                    out += "\\u00";
                    out.push_back(hex[c >> 4]);
                    out.push_back(hex[c & 0xF]);
            }
            ++i;
        } else if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
        } else if (std::size_t n = utf8Length(s, i)) {
            out.append(s.substr(i, n));
            i += n;
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    out.push_back('"');
}

void JsonWriter::append(std::string& out, const RecordDescriptor& d, const void* record, Mode mode) {
    appendRecord(out, d, record, mode);
}

std::string JsonWriter::write(const RecordDescriptor& d, const void* record, Mode mode) {
    std::string out;
    out.reserve(256);
    appendRecord(out, d, record, mode);
    return out;
}
