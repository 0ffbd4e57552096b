/*
 * Fills a described record straight from a stream of JSON events, without building a document
 * tree. The read function settles blank texts, NUL bytes and a byte-order mark, then runs the
 * RapidJSON reader over a Handler that keeps one frame per open object or array. Key decides what
 * the next value is for, slot turns the top frame into that place, and the value is then stored,
 * opened as a new frame or passed over. Strict mode reports mismatches and reads on, lenient mode
 * passes over them silently, and malformed JSON ends the read in both.
 */
#include "model/JsonReader.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <unordered_set>

#include "model/TestJsonFrom.h"

namespace {

// Counts open objects and arrays, the root included: 256 may be open at once, and opening one more
// ends the read.
constexpr std::size_t MaxDepth = 256;
constexpr std::size_t MaxNameInError = 64;

// Makes a member name fit for an error line: control characters, quotes and backslashes turn into
// question marks, and a name over 64 bytes is cut and marked with dots.
std::string printableName(std::string_view name) {
    std::string r;
    for (std::size_t i = 0; i < name.size() && r.size() < MaxNameInError; ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7F || c == '"' || c == '\\')
            r.push_back('?');
        else
            r.push_back(static_cast<char>(c));
    }
    if (name.size() > MaxNameInError) r += "...";
    return r;
}

// A member name that is a table key: an optional minus sign and digits, nothing else.
bool numberName(std::string_view name, std::int32_t& out) {
    // The sign comes off only for this check, so "-" alone has no digits and is refused, as are
    // "+6" and " 6"; the parse gets the full name.
    std::string_view digits = !name.empty() && name[0] == '-' ? name.substr(1) : name;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
    return TestJsonFrom::parse(name, out);
}

// A text with an escaped NUL character would be cut short by every C interface it reaches.
bool hasNul(const std::string& s) { return s.find('\0') != std::string::npos; }

// The form of the value just received; the value itself waits in the matching member: bool_, int_,
// unsigned_, string_, or float_ together with text_.
enum class Scalar { Null, Bool, Int, Unsigned, Float, String };

// The parser checks the raw bytes of a text, and a lone low surrogate's \u escape decodes to the
// bytes ED B0..BF, which are no UTF-8 (raw surrogate bytes, ED A0..BF, never get this far).
bool holdsLoneSurrogate(std::string_view s) {
    // The byte after ED tells them apart: ED 9F BF is U+D7FF, an ordinary character, and passes,
    // while ED B0 80 is U+DC00 and is refused.
    for (std::size_t i = s.find('\xED'); i != std::string_view::npos && i + 1 < s.size(); i = s.find('\xED', i + 1))
        if (static_cast<unsigned char>(s[i + 1]) >= 0xA0) return true;
    return false;
}

// Receives the reader's events (text, key and number events carry the reader's own buffer).
class Handler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Handler> {
public:
    Handler(const RecordDescriptor& d, void* record, std::vector<std::string>& errors, bool strict,
            const rapidjson::MemoryStream& stream, std::size_t skipped)
        : rootDesc_(d), root_(record), errors_(errors), strict_(strict), stream_(stream), skipped_(skipped) {}

    bool produced() const { return produced_; }

    bool Null() { return scalar(Scalar::Null); }
    bool Bool(bool v) {
        bool_ = v;
        return scalar(Scalar::Bool);
    }
    // Numbers arrive as their text: integers without a fraction or exponent are read whole when
    // they fit 64 bits, everything else as a double (an infinite one is malformed JSON).
    bool RawNumber(const char* s, rapidjson::SizeType n, bool) {
        // For example, 7 ends as Unsigned, -7 as Int and 7.0 as Float, while 18446744073709551616,
        // one past the unsigned 64-bit maximum, fails from_chars and falls through to the double.
        std::string_view t(s, n);
        if (t.find_first_of(".eE") == std::string_view::npos) {
            const char* end = s + n;
            if (s[0] == '-') {
                if (std::from_chars(s, end, int_).ec == std::errc()) return scalar(Scalar::Int);
            } else if (std::from_chars(s, end, unsigned_).ec == std::errc()) {
                return scalar(Scalar::Unsigned);
            }
        }
        float_ = std::strtod(s, nullptr);  // the reader ends the text with a NUL
        if (!std::isfinite(float_)) return malformed();
        number_.assign(t);
        text_ = &number_;
        return scalar(Scalar::Float);
    }
    bool String(const char* s, rapidjson::SizeType n, bool) {
        if (holdsLoneSurrogate({s, n})) return malformed();
        buffer_.assign(s, n);
        string_ = &buffer_;
        return scalar(Scalar::String);
    }

    bool StartObject() { return open(false); }
    bool StartArray() { return open(true); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool EndArray(rapidjson::SizeType) { return close(); }

    bool Key(const char* s, rapidjson::SizeType n, bool) {
        if (holdsLoneSurrogate({s, n})) return malformed();
        buffer_.assign(s, n);
        const std::string& name = buffer_;
        Frame& f = frames_.back();
        switch (f.type) {
            case FrameType::Record:
                return recordKey(f, name);
            case FrameType::Map:
                return mapKey(f, name);
            case FrameType::Skip:
                f.key = name;
                // A skipped object has no descriptor, so its names are collected in a set, and
                // only in strict mode, where a duplicate is reported.
                if (strict_ && !f.keys.insert(name).second) report("duplicate member");
                return true;
            case FrameType::List:
                return true;
        }
        return true;
    }

private:
    // Skip stands for content with no destination; it still gets frames so that closing brackets
    // pair up and strict mode finds duplicate names inside it.
    enum class FrameType { Record, List, Map, Skip };

    struct Frame {
        explicit Frame(FrameType t) : type(t) {}

        FrameType type;
        const RecordDescriptor* desc = nullptr;
        void* target = nullptr;                    // Record: the record; List and Map: the container
        const FieldDescriptor* field = nullptr;    // List and Map: the field that owns the container
        // One bit per field index, so the 64 bits cap how many fields a record type can have.
        std::uint64_t seen = 0;                    // Record: fields already given a value
        const FieldDescriptor* pending = nullptr;  // Record: the field of the next value
        bool skipNext = false;                     // Record and Map: the next value is passed over
        std::size_t hint = 0;                      // Record: index of the field expected next
        std::size_t index = 0;                     // List and Skip arrays: index of the next element
        bool isArray = false;
        std::int32_t mapKey = 0;
        std::string key;                       // the current member name, for error paths
        std::unordered_set<std::string> keys;  // Skip objects: member names seen
        std::set<std::int32_t> mapKeys;        // Map: entries seen
    };

    // Tell counts from behind the byte-order mark, so the skipped bytes are added to give an
    // offset into the caller's text.
    std::size_t position() const { return skipped_ + stream_.Tell(); }

    bool malformed() {
        errors_.push_back("malformed JSON at byte " + std::to_string(position()));
        return false;
    }

    std::string path() const {
        std::string p = "$";
        for (const Frame& f : frames_) {
            if (f.isArray) {
                // slot has already counted the current element, so index 3 prints as [2], as in
                // $.items[2].name; index 0 means that no element has begun.
                if (f.index > 0) p += "[" + std::to_string(f.index - 1) + "]";
            } else if (!f.key.empty()) {
                p += "." + printableName(f.key);
            }
        }
        return p;
    }

    void report(std::string_view kind, std::string_view detail = {}) {
        if (!strict_) return;
        std::string e(kind);
        e += " at ";
        e += path();
        e += " (byte " + std::to_string(position()) + ")";
        if (!detail.empty()) {
            e += ": ";
            e += detail;
        }
        errors_.push_back(std::move(e));
    }

    // Picks the field for the next value. That value counts as skipped until the name has passed
    // each test, so an undeclared, repeated or non-JSON member is passed over whole.
    bool recordKey(Frame& f, const std::string& name) {
        f.key = name;
        f.pending = nullptr;
        f.skipNext = true;
        int i = f.desc->find(name, f.hint);
        if (i < 0) {
            report("undeclared member");
            return true;
        }
        const FieldDescriptor& fd = f.desc->fields()[static_cast<std::size_t>(i)];
        f.hint = static_cast<std::size_t>(i) + 1;
        std::uint64_t bit = std::uint64_t{1} << i;
        if (f.seen & bit) {
            report("duplicate member");
            return true;
        }
        // The bit is set at the name, not at a stored value, so the first occurrence counts: if a
        // is an integer field, a lenient read of {"a":"x","a":5} still leaves it at its default.
        f.seen |= bit;
        if (!fd.inJson()) return true;
        f.pending = &fd;
        f.skipNext = false;
        return true;
    }

    bool mapKey(Frame& f, const std::string& name) {
        f.key = name;
        f.skipNext = true;
        if (!numberName(name, f.mapKey)) {
            report("type error", "expected a number as member name");
            return true;
        }
        // "6" and "06" name the same entry.
        if (!f.mapKeys.insert(f.mapKey).second) {
            report("duplicate member");
            return true;
        }
        f.skipNext = false;
        return true;
    }

    // Where the next value goes.
    struct Slot {
        enum Kind { Root, Skip, Field, Element, MapValue } kind;
        const FieldDescriptor* field = nullptr;
        Frame* frame = nullptr;
    };

    // Not a plain query: it also counts the element in lists and skipped arrays, so it must run
    // once per value, or the indices in error paths go wrong.
    Slot slot() {
        if (frames_.empty()) return {Slot::Root};
        Frame& f = frames_.back();
        switch (f.type) {
            case FrameType::Record:
                if (f.skipNext || !f.pending) return {Slot::Skip};
                return {Slot::Field, f.pending, &f};
            case FrameType::List:
                ++f.index;
                return {Slot::Element, f.field, &f};
            case FrameType::Map:
                if (f.skipNext) return {Slot::Skip};
                return {Slot::MapValue, f.field, &f};
            case FrameType::Skip:
                if (f.isArray) ++f.index;
                return {Slot::Skip};
        }
        return {Slot::Skip};
    }

    void consumed(const Slot& s) {
        if (s.kind == Slot::Field || s.kind == Slot::MapValue) {
            s.frame->pending = nullptr;
            s.frame->skipNext = true;
        }
    }

    bool push(Frame f) {
        if (frames_.size() >= MaxDepth) {
            errors_.push_back("nesting too deep at byte " + std::to_string(position()));
            return false;
        }
        frames_.push_back(std::move(f));
        return true;
    }

    bool pushSkip(bool isArray) {
        Frame f{FrameType::Skip};
        f.isArray = isArray;
        return push(std::move(f));
    }

    bool open(bool isArray) {
        Slot s = slot();
        // Must come before the pushes below: adding a frame can move the vector's storage, after
        // which s.frame would point at freed memory.
        consumed(s);
        switch (s.kind) {
            case Slot::Root:
                if (!isArray) {
                    produced_ = true;
                    Frame f{FrameType::Record};
                    f.desc = &rootDesc_;
                    f.target = root_;
                    return push(std::move(f));
                }
                report("type error", "expected an object");
                // The skip frame keeps the contents of a root array out: with no frame, the object
                // in [{}] would itself be taken for the root, and the closing bracket would have
                // nothing to pop.
                return pushSkip(true);
            case Slot::Skip:
                return pushSkip(isArray);
            case Slot::Field:
                return openField(*s.field, s.frame->target, isArray);
            case Slot::Element:
                return openElement(*s.field, s.frame->target, isArray);
            case Slot::MapValue:
                report("type error", "expected a text");
                return pushSkip(isArray);
        }
        return true;
    }

    // A container of the wrong shape breaks out of the switch to one type error and is skipped as
    // a whole. assign runs only when the shape fits, so a mismatch leaves an optional member
    // absent, while an empty array makes an optional list present.
    bool openField(const FieldDescriptor& fd, void* record, bool isArray) {
        switch (fd.kind) {
            case FieldKind::Record:
                if (isArray) break;
                {
                    Frame f{FrameType::Record};
                    f.desc = fd.nested;
                    f.target = fd.assign(record);
                    return push(std::move(f));
                }
            case FieldKind::RecordList:
            case FieldKind::TextList:
            case FieldKind::EnumList:
                if (!isArray) break;
                {
                    Frame f{FrameType::List};
                    f.field = &fd;
                    f.target = fd.assign(record);
                    f.isArray = true;
                    return push(std::move(f));
                }
            case FieldKind::IntTextMap:
                if (isArray) break;
                {
                    Frame f{FrameType::Map};
                    f.field = &fd;
                    f.target = fd.assign(record);
                    f.skipNext = true;
                    return push(std::move(f));
                }
            default:
                break;
        }
        report("type error", expected(fd.kind));
        return pushSkip(isArray);
    }

    bool openElement(const FieldDescriptor& fd, void* list, bool isArray) {
        if (fd.kind == FieldKind::RecordList && !isArray) {
            Frame f{FrameType::Record};
            f.desc = fd.nested;
            // append may move the earlier elements, but their frames are already closed, so no
            // target still points at them.
            f.target = fd.ops->append(list);
            return push(std::move(f));
        }
        report("type error", elementExpected(fd.kind));
        return pushSkip(isArray);
    }

    bool close() {
        // Each opened object or array has pushed exactly one frame, skipped ones included, so the
        // pop matches its opening.
        frames_.pop_back();
        return true;
    }

    static const char* expected(FieldKind k) {
        switch (k) {
            case FieldKind::Int32:
            case FieldKind::Enum:
                return "expected a 32-bit integer";
            case FieldKind::Bool:
                return "expected true or false";
            case FieldKind::Float:
            case FieldKind::Double:
            case FieldKind::Decimal:
                return "expected a number";
            case FieldKind::Text:
                return "expected a text";
            case FieldKind::Guid:
                return "expected a GUID text";
            case FieldKind::DateTime:
                return "expected a date text yyyy-MM-dd HH:mm:ss";
            case FieldKind::Record:
            case FieldKind::IntTextMap:
                return "expected an object";
            case FieldKind::RecordList:
            case FieldKind::TextList:
            case FieldKind::EnumList:
                return "expected an array";
            case FieldKind::Derived:
                return "not readable";
        }
        return "";
    }

    static const char* elementExpected(FieldKind k) {
        switch (k) {
            case FieldKind::RecordList:
                return "expected an object";
            case FieldKind::TextList:
                return "expected a text";
            default:
                return "expected a 32-bit integer";
        }
    }

    bool scalar(Scalar kind) {
        Slot s = slot();
        consumed(s);
        switch (s.kind) {
            case Slot::Root:
                // A root null counts as no record without an error; other scalars are type errors
                // in strict mode. produced_ stays false for both.
                if (kind != Scalar::Null) report("type error", "expected an object");
                return true;
            case Slot::Skip:
                return true;
            case Slot::Field:
                if (kind == Scalar::Null) return true;  // a null member keeps the default
                if (!assignField(*s.field, s.frame->target, kind)) report("type error", expected(s.field->kind));
                return true;
            case Slot::Element: {
                const FieldDescriptor& fd = *s.field;
                std::int32_t n;
                // A null or mistyped element is dropped, not replaced by a default: a lenient read
                // of ["a",null,"b"] into a text list gives two entries, so positions can shift.
                if (fd.kind == FieldKind::TextList && kind == Scalar::String && !hasNul(*string_)) {
                    static_cast<std::vector<std::string>*>(s.frame->target)->push_back(std::move(*string_));
                } else if (fd.kind == FieldKind::EnumList && toInt32(kind, n)) {
                    fd.ops->setEnum(fd.ops->append(s.frame->target), n);
                } else {
                    report("type error", elementExpected(fd.kind));
                }
                return true;
            }
            case Slot::MapValue:
                // Unlike a record field, a map entry does not accept null; that is a type error
                // and no entry is made.
                if (kind == Scalar::String && !hasNul(*string_)) {
                    (*static_cast<std::map<std::int32_t, std::string>*>(s.frame->target))[s.frame->mapKey] =
                        std::move(*string_);
                } else {
                    report("type error", "expected a text");
                }
                return true;
        }
        return true;
    }

    // Takes only whole numbers written without fraction or exponent: 5.0 and 1e3 arrive as Float
    // and are refused. The limits are -2147483648 and 2147483647; 2147483648 fails and leaves out
    // untouched.
    bool toInt32(Scalar kind, std::int32_t& out) const {
        if (kind == Scalar::Int) {
            if (int_ < std::numeric_limits<std::int32_t>::min() || int_ > std::numeric_limits<std::int32_t>::max())
                return false;
            out = static_cast<std::int32_t>(int_);
            return true;
        }
        if (kind == Scalar::Unsigned) {
            if (unsigned_ > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
            out = static_cast<std::int32_t>(unsigned_);
            return true;
        }
        return false;
    }

    bool toDouble(Scalar kind, double& out) const {
        switch (kind) {
            case Scalar::Int:
                out = static_cast<double>(int_);
                return true;
            case Scalar::Unsigned:
                out = static_cast<double>(unsigned_);
                return true;
            case Scalar::Float:
                out = float_;
                return std::isfinite(float_);
            default:
                return false;
        }
    }

    bool toDecimal(Scalar kind, Decimal& out) const {
        switch (kind) {
            case Scalar::Int:
                out = Decimal::fromInt(int_);
                return true;
            case Scalar::Unsigned:
                return Decimal::parse(std::to_string(unsigned_), out);
            case Scalar::Float:
                // Parses the written digits, so 0.1 reaches Decimal as 0.1 and not as the nearest
                // binary double.
                return Decimal::parse(*text_, out);
            default:
                return false;
        }
    }

    // Converts the current value for the field and stores it; false on a type error (the field
    // then keeps its default).
    bool assignField(const FieldDescriptor& fd, void* record, Scalar kind) {
        // Each case converts first and calls assign last, so a refused value changes nothing and
        // does not make an optional member present.
        switch (fd.kind) {
            case FieldKind::Int32: {
                std::int32_t n;
                bool ok = toInt32(kind, n);
                // A field marked AsText takes a JSON number as well as a string; the string is
                // tried only after the number form fails.
                if (!ok && fd.asText() && kind == Scalar::String) ok = TestJsonFrom::parse(*string_, n);
                if (!ok) return false;
                *static_cast<std::int32_t*>(fd.assign(record)) = n;
                return true;
            }
            case FieldKind::Enum: {
                std::int32_t n;
                if (!toInt32(kind, n)) return false;
                // Any 32-bit number is stored, whether or not the enumeration names it, so a
                // switch on the field needs a path for other values.
                fd.ops->setEnum(fd.assign(record), n);
                return true;
            }
            case FieldKind::Bool:
                if (kind != Scalar::Bool) return false;
                *static_cast<bool*>(fd.assign(record)) = bool_;
                return true;
            case FieldKind::Float: {
                double d;
                if (!toDouble(kind, d)) return false;
                // Converting the text directly rounds once, where going through the double could
                // round twice. Whole numbers have no kept text and use the double.
                float f = kind == Scalar::Float ? std::strtof(text_->c_str(), nullptr) : static_cast<float>(d);
                // A value can fit a double but not a float: 1e39 turns infinite here and is
                // refused.
                if (!std::isfinite(f)) return false;
                *static_cast<float*>(fd.assign(record)) = f;
                return true;
            }
            case FieldKind::Double: {
                double d;
                if (!toDouble(kind, d)) return false;
                *static_cast<double*>(fd.assign(record)) = d;
                return true;
            }
            case FieldKind::Decimal: {
                Decimal d;
                if (!toDecimal(kind, d)) return false;
                *static_cast<Decimal*>(fd.assign(record)) = d;
                return true;
            }
            case FieldKind::Text:
                if (kind != Scalar::String || hasNul(*string_)) return false;
                *static_cast<std::string*>(fd.assign(record)) = std::move(*string_);
                return true;
            case FieldKind::Guid: {
                Guid g;
                // g is still the empty GUID here. Without the mark, an empty text goes on to
                // Guid::parse, which refuses it because it needs 36 characters.
                if (kind == Scalar::String && string_->empty() && (fd.marks & EmptyTextIsEmptyGuid)) {
                    *static_cast<Guid*>(fd.assign(record)) = g;
                    return true;
                }
                if (kind != Scalar::String || !Guid::parse(*string_, g)) return false;
                *static_cast<Guid*>(fd.assign(record)) = g;
                return true;
            }
            case FieldKind::DateTime: {
                DateTime t;
                if (kind != Scalar::String || !DateTime::parse(*string_, t)) return false;
                *static_cast<DateTime*>(fd.assign(record)) = t;
                return true;
            }
            default:
                return false;
        }
    }

    const RecordDescriptor& rootDesc_;
    void* root_;
    std::vector<std::string>& errors_;
    bool strict_;
    const rapidjson::MemoryStream& stream_;
    std::size_t skipped_;  // a byte-order mark before the stream
    std::vector<Frame> frames_;
    bool produced_ = false;

    bool bool_ = false;
    std::int64_t int_ = 0;
    std::uint64_t unsigned_ = 0;
    double float_ = 0;
    // Set for Float values only and pointing at number_, so read it just when the kind is Float.
    const std::string* text_ = nullptr;
    // Points at buffer_, whose text may be moved into the record; Key and String refill it before
    // it is read again.
    std::string* string_ = nullptr;
    std::string buffer_;
    std::string number_;
};

bool blank(std::string_view s) {
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
    return true;
}

}  // namespace

// Members that the text leaves out or sets to null keep what record already holds, and list
// elements are added behind existing ones, so a caller who wants just the text's content passes a
// fresh record.
JsonReader::Outcome JsonReader::read(std::string_view text, const RecordDescriptor& d, void* record,
                                     std::vector<std::string>& errors, Mode mode) {
    Outcome outcome;
    if (blank(text)) {
        // A JSON text holds one value; a device file left blank reads as no record.
        if (mode == Mode::Strict) {
            errors.push_back("malformed JSON at byte " + std::to_string(text.size()) + ": no value");
        } else {
            // Lenient mode returns well-formed with no record and no error, so a caller must look
            // at outcome.record to notice a blank text.
            outcome.wellFormed = true;
        }
        return outcome;
    }
    // RapidJSON's memory stream shows its own end as a NUL, so a real one inside the text would
    // read as the end and hide what follows; both modes refuse it before parsing.
    if (auto nul = text.find('\0'); nul != std::string_view::npos) {
        errors.push_back("NUL byte at byte " + std::to_string(nul));
        return outcome;
    }
    // A leading byte-order mark is allowed, as JSON readers commonly allow it.
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    const std::size_t skipped = text.starts_with(Bom) ? Bom.size() : 0;
    rapidjson::MemoryStream stream(text.data() + skipped, text.size() - skipped);
    Handler handler(d, record, errors, mode == Mode::Strict, stream, skipped);
    rapidjson::Reader reader;
    // Encoding validation refuses broken UTF-8, the iterative parser keeps its nesting state off
    // the call stack, and numbers as strings sends each number to RawNumber.
    constexpr unsigned Flags =
        rapidjson::kParseValidateEncodingFlag | rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
    const rapidjson::ParseResult result = reader.Parse<Flags>(stream, handler);
    // A refusal of the handler's own (too deep, a number out of range) is already reported.
    if (result.IsError() && result.Code() != rapidjson::kParseErrorTermination)
        errors.push_back("malformed JSON at byte " + std::to_string(skipped + result.Offset()) + ": " +
                         rapidjson::GetParseError_En(result.Code()));
    const bool complete = !result.IsError();
    // True as soon as a root object has opened, even if the text breaks off later: for {"a":1 with
    // a declared integer a, the 1 is stored, record is true and wellFormed is false.
    outcome.record = handler.produced();
    outcome.wellFormed = complete;
    return outcome;
}
