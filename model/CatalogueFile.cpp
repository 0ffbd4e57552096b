/*
 * Reads a catalogue file and cuts its top-level array into the texts of its records. load fetches
 * the bytes, split finds where each record begins and ends, and the templates in the header pass
 * each text to the strict record reader. split checks only the outer structure and leaves the
 * contents to that reader.
 */
#include "model/CatalogueFile.h"

#include <fstream>
#include <sstream>

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

bool CatalogueFile::load(const std::filesystem::path& file, std::string& text, std::string& error) {
    // Binary mode keeps the bytes as they are, so the positions in split's errors match the file.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the file";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool CatalogueFile::split(std::string_view text, std::vector<std::string>& elements, std::string& error) {
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && blank(text[i])) ++i;
    };
    const auto fail = [&](const std::string& what) {
        error = what + " at byte " + std::to_string(i);
        return false;
    };
    if (text.find('\0') != std::string_view::npos) return fail("a NUL byte");
    skipBlanks();
    // A byte order mark before the bracket fails here too, at byte 0.
    if (i >= text.size() || text[i] != '[') return fail("expected an array");
    ++i;
    skipBlanks();
    std::vector<std::string> found;
    if (i < text.size() && text[i] == ']') {
        ++i;
    } else {
        for (;;) {
            skipBlanks();
            // This also refuses a trailing comma: after the comma in "[{},]" a bracket stands
            // where a record must start.
            if (i >= text.size() || text[i] != '{') return fail("expected a record");
            const std::size_t start = i;
            int depth = 0;
            bool inString = false;
            for (; i < text.size(); ++i) {
                const char c = text[i];
                // Brackets inside a string do not count, so {"a":"}"} is one record. A backslash
                // skips the next character, which keeps an escaped quote from ending the string.
                if (inString) {
                    if (c == '\\')
                        ++i;
                    else if (c == '"')
                        inString = false;
                } else if (c == '"') {
                    inString = true;
                } else if (c == '{' || c == '[') {
                    ++depth;
                } else if (c == '}' || c == ']') {
                    // Both kinds of bracket share one depth, so a mismatched pair passes here and
                    // is left to the record reader.
                    if (--depth == 0) break;
                }
            }
            if (i >= text.size()) return fail("unterminated record");
            ++i;
            found.emplace_back(text.substr(start, i - start));
            skipBlanks();
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            if (i < text.size() && text[i] == ']') {
                ++i;
                break;
            }
            return fail("expected ',' or ']'");
        }
    }
    skipBlanks();
    if (i != text.size()) return fail("text after the array");
    // The caller's list is replaced only on success; a failure leaves it as it was.
    elements = std::move(found);
    return true;
}
