/*
 * Reads the catalogue's JSON files at load and then serves them in two forms: typed rows for the
 * server's own rules and JSON texts for downloads. Each table passes through loadTable, which
 * checks every row and files the texts under the record type's name, the same name that texts and
 * packed look up. The tables are read without a lock afterwards, so load must be finished before
 * other threads ask; only the packed copies, made on demand, are guarded by a mutex.
 */
#include "server/Catalogue.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "model/AI_Mood.h"
#include "model/Sys_Bug.h"
#include "model/Sys_Farm.h"
#include "model/Sys_Farm_Skin.h"
#include "model/Sys_Mascot.h"
#include "model/Sys_Mascot_Skin.h"
#include "model/Sys_Out.h"
#include "model/Sys_Skill.h"
#include "model/Sys_Tool.h"
#include "model/Sys_Weather.h"
#include "model/Sys_Weather_Event.h"

namespace server {
namespace {

// Gives false only when the file cannot be opened. An empty file gives true with empty text, which
// the JSON checks of the callers then turn down.
bool readFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

}  // namespace

template <class T> bool Catalogue::loadTable(const std::filesystem::path& dataDir, std::vector<std::string>& errors,
                                             std::vector<T>* keep) {
    // The record type's name serves as both file name and key: Sys_Seed is read from
    // "Sys_Seed.json" and found under "Sys_Seed".
    const std::string name(T::descriptor().name());
    const auto file = dataDir / (name + ".json");
    std::string text;
    if (!readFile(file, text)) {
        errors.push_back(file.string() + ": cannot be read");
        return false;
    }
    // With exceptions switched off, broken JSON gives a discarded value. That is no array either,
    // so the next test catches bad syntax and a wrong top level alike.
    const auto root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_array()) {
        errors.push_back(file.string() + ": not a JSON array");
        return false;
    }
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < root.size(); ++i) {
        T record;
        std::vector<std::string> problems;
        // The row goes back to text because JsonReader reads text. A single reported problem
        // refuses the whole table, and the error names the row counted from 0.
        const auto outcome = JsonReader::read(root[i].dump(), record, problems);
        if (!outcome.record || !problems.empty()) {
            errors.push_back(file.string() + ": row " + std::to_string(i) + ": " +
                             (problems.empty() ? std::string("not an object") : problems.front()));
            return false;
        }
        // The text is written anew from the record, so downloads carry what the reader understood
        // and not the file's own spelling. It must come before the move below, which empties the
        // record.
        texts.push_back(JsonWriter::write(record));
        if (keep) keep->push_back(std::move(record));
    }
    // Reached only when every row was read, so a refused table has no entry in texts_.
    texts_[name] = std::move(texts);
    return true;
}

bool Catalogue::load(const std::filesystem::path& dataDir, std::vector<std::string>& errors) {
    // Each call stands to the left of "&& ok", so a failed table does not stop the later ones from
    // loading and one start reports the errors of all of them.
    bool ok = loadTable<Sys_Farm>(dataDir, errors);
    ok = loadTable<Sys_Farm_Skin>(dataDir, errors, &farmSkins_) && ok;
    ok = loadTable<Sys_Seed>(dataDir, errors, &seeds_) && ok;
    ok = loadTable<Sys_Tool>(dataDir, errors, &tools_) && ok;
    ok = loadTable<Sys_Skill>(dataDir, errors) && ok;
    ok = loadTable<Sys_Weather>(dataDir, errors) && ok;
    ok = loadTable<Sys_Mascot>(dataDir, errors, &mascots_) && ok;
    ok = loadTable<Sys_Mascot_Skin>(dataDir, errors) && ok;
    ok = loadTable<Sys_Bug>(dataDir, errors) && ok;
    ok = loadTable<Sys_Weather_Event>(dataDir, errors) && ok;
    ok = loadTable<AI_Mood>(dataDir, errors) && ok;
    ok = loadTable<Sys_Out>(dataDir, errors, &outings_) && ok;
    ok = loadTable<Sys_Gift>(dataDir, errors, &gifts_) && ok;
    ok = loadTable<Sys_Mail>(dataDir, errors, &mails_) && ok;

    const auto file = dataDir / "Sys_ManageInfo.json";
    std::string text;
    std::vector<std::string> problems;
    if (!readFile(file, text)) {
        errors.push_back(file.string() + ": cannot be read");
        return false;
    }
    // This file holds a single object and not an array of rows, so it bypasses loadTable and has
    // no entry in texts_.
    const auto outcome = JsonReader::read(text, manage_, problems);
    if (!outcome.record || !problems.empty()) {
        errors.push_back(file.string() + ": " + (problems.empty() ? std::string("not an object") : problems.front()));
        return false;
    }
    return ok;
}

const std::vector<std::string>& Catalogue::texts(std::string_view recordName) const {
    // The result is a reference, so an unknown name needs an empty list that outlives the call.
    static const std::vector<std::string> none;
    auto it = texts_.find(recordName);
    return it == texts_.end() ? none : it->second;
}

std::shared_ptr<const platform::PackedPayload> Catalogue::packed(std::string_view recordName) const {
    auto texts = texts_.find(recordName);
    if (texts == texts_.end()) return nullptr;
    // Held while packing too, so two threads asking for the same table do not both pack it; the
    // second waits and gets the first one's result.
    std::lock_guard<std::mutex> lock(packing_);
    // The new entry starts as null. If packing yields null, the entry stays, and later calls
    // return null without trying again.
    auto [it, added] = packed_.try_emplace(texts->first);
    if (added) it->second = platform::packPayload(texts->second);
    return it->second;
}

}  // namespace server
