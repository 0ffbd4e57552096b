#pragma once

#include "model/JsonSettings.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A file of catalogue content: a JSON array of records of one type (one file per table), or
// one record. Every record is read strictly, as the server's records are; the first record
// that fails fails the file, with the file name, the record's position and the reason.
class CatalogueFile {
public:
    // The texts of the objects of a top-level JSON array, in order.
    static bool split(std::string_view text, std::vector<std::string>& elements, std::string& error);

    template <class T> static bool read(const std::filesystem::path& file, std::vector<T>& out, std::string& error) {
        std::string text;
        std::vector<std::string> elements;
        if (!load(file, text, error) || !split(text, elements, error)) {
            error = file.string() + ": " + error;
            return false;
        }
        std::vector<T> records;
        records.reserve(elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            JsonSettings settings;
            T record;
            if (!settings.readRecord(elements[i], record)) {
                error = file.string() + ": record " + std::to_string(i + 1) + ": " +
                        (settings.JsonErrors.empty() ? std::string("not a record") : settings.JsonErrors.front());
                return false;
            }
            records.push_back(std::move(record));
        }
        out = std::move(records);
        return true;
    }

    template <class T> static bool readOne(const std::filesystem::path& file, T& out, std::string& error) {
        std::string text;
        if (!load(file, text, error)) {
            error = file.string() + ": " + error;
            return false;
        }
        JsonSettings settings;
        if (!settings.readRecord(text, out)) {
            error = file.string() + ": " +
                    (settings.JsonErrors.empty() ? std::string("not a record") : settings.JsonErrors.front());
            return false;
        }
        return true;
    }

private:
    static bool load(const std::filesystem::path& file, std::string& text, std::string& error);
};
