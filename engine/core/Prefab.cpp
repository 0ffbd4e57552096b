/*
 * Loads a prefab's JSON file into a shared, read-only document and estimates the memory that
 * document takes. The estimate counts each value's own slot with whatever holds it, and
 * heldOutside() adds only what lies beyond that slot.
 */
#include "engine/core/Prefab.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// A text's bytes beyond the room the string keeps inside itself.
std::size_t textBytes(const std::string& text) {
    // A short text lives inside the string object and adds nothing; a longer one with capacity 40
    // adds 41 bytes, counting its terminator.
    return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
}

// The bytes a value holds outside its own slot.
std::size_t heldOutside(const Json& value) {
    switch (value.type()) {
        case Json::value_t::object: {
            // A tree node: its links and colour, then the key and the value.
            constexpr std::size_t node = 4 * sizeof(void*) + sizeof(Json::object_t::value_type);
            // For {"a": 1} this gives the map object plus one node: the short key and the number
            // add nothing further.
            std::size_t bytes = sizeof(Json::object_t);
            for (const auto& [key, member] : value.get_ref<const Json::object_t&>())
                bytes += node + textBytes(key) + heldOutside(member);
            return bytes;
        }
        case Json::value_t::array: {
            const auto& items = value.get_ref<const Json::array_t&>();
            // Capacity rather than size, since spare slots take memory too.
            std::size_t bytes = sizeof(Json::array_t) + items.capacity() * sizeof(Json);
            for (const Json& item : items) bytes += heldOutside(item);
            return bytes;
        }
        case Json::value_t::string:
            return sizeof(Json::string_t) + textBytes(value.get_ref<const Json::string_t&>());
        default:
            // Numbers, booleans and null sit wholly in their slot.
            return 0;
    }
}

}  // namespace

std::string Prefab::defaultRootName() const {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::size_t Prefab::heldBytes() const {
    if (!document) return 0;
    // Counted again only when document points elsewhere than at the last count.
    if (measured_ != document.get()) {
        heldBytes_ = sizeof(Json) + heldOutside(*document);
        measured_ = document.get();
    }
    return heldBytes_;
}

std::shared_ptr<Prefab> Prefab::loadResource(const Resources& resources, std::string_view path) {
    std::filesystem::path file = resources.findFile(path, {".json"});
    if (file.empty()) return nullptr;
    std::ifstream in(file, std::ios::binary);
    // With exceptions turned off, a parse error comes back as a discarded value, which must be
    // tested before use; an empty file ends that way too.
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) {
        Log::error(file.string(), ": not valid JSON");
        return nullptr;
    }
    auto prefab = std::make_shared<Prefab>();
    prefab->path = std::string(path);
    prefab->file = file.string();
    prefab->document = std::make_shared<const nlohmann::json>(std::move(doc));
    return prefab;
}

}  // namespace engine
