#include "engine/ScriptedInput.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
bool readPoint(const nlohmann::json& j, Vector2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}
}  // namespace

bool ScriptedInput::load(const nlohmann::json& script, std::string& error) {
    if (!script.is_object() || !script.contains("events") || !script["events"].is_array())
        return error = "the script has no \"events\" list", false;
    std::vector<Event> read;
    for (std::size_t i = 0; i < script["events"].size(); ++i) {
        const auto& j = script["events"][i];
        std::string where = "event " + std::to_string(i) + ": ";
        if (!j.is_object() || !j.contains("frame") || !j["frame"].is_number_integer() || j["frame"].get<long long>() < 1)
            return error = where + "needs a \"frame\" of 1 or more", false;
        Event e;
        e.frame = j["frame"].get<long long>();
        if (j.contains("id")) {
            if (!j["id"].is_number_integer()) return error = where + "\"id\" must be a whole number", false;
            e.id = j["id"].get<int>();
        }
        if (j.contains("down") || j.contains("move")) {
            e.kind = j.contains("down") ? Event::Kind::Down : Event::Kind::Move;
            if (!readPoint(j.contains("down") ? j["down"] : j["move"], e.position))
                return error = where + "a position is [x, y]", false;
        } else if (j.contains("up")) {
            e.kind = Event::Kind::Up;
        } else if (j.contains("cancel")) {
            e.kind = Event::Kind::Cancel;
        } else if (j.contains("keyDown") || j.contains("keyUp")) {
            e.kind = j.contains("keyDown") ? Event::Kind::KeyDown : Event::Kind::KeyUp;
            const auto& name = j.contains("keyDown") ? j["keyDown"] : j["keyUp"];
            e.key = name.is_string() ? keyCodeFromName(name.get<std::string>()) : KeyCode::None;
            if (e.key == KeyCode::None) return error = where + "unknown key " + name.dump(), false;
        } else if (j.contains("text") && j["text"].is_string()) {
            e.kind = Event::Kind::Text;
            e.text = j["text"].get<std::string>();
        } else {
            return error = where + "expected down, move, up, cancel, keyDown, keyUp or text", false;
        }
        read.push_back(std::move(e));
    }
    for (Event& e : read) add(std::move(e));
    return true;
}

bool ScriptedInput::loadFile(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) return error = "cannot open the input script " + file, false;
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) return error = file + ": not valid JSON", false;
    if (!load(j, error)) return error = file + ": " + error, false;
    return true;
}

void ScriptedInput::add(Event event) {
    auto at = std::upper_bound(events_.begin(), events_.end(), event.frame,
                               [](long long f, const Event& e) { return f < e.frame; });
    events_.insert(at, std::move(event));
}

long long ScriptedInput::lastFrame() const { return events_.empty() ? 0 : events_.back().frame; }

void ScriptedInput::feed(long long frame) {
    std::vector<int> canceled;
    auto first = std::lower_bound(events_.begin(), events_.end(), frame,
                                  [](const Event& e, long long f) { return e.frame < f; });
    for (auto it = first; it != events_.end() && it->frame == frame; ++it) {
        const Event& e = *it;
        auto pointer = std::find_if(down_.begin(), down_.end(), [&](const Input::Pointer& p) { return p.id == e.id; });
        switch (e.kind) {
        case Event::Kind::Down:
        case Event::Kind::Move:
            if (pointer != down_.end()) pointer->position = e.position;
            else down_.push_back({e.id, e.position});
            break;
        case Event::Kind::Cancel:
            canceled.push_back(e.id);
            [[fallthrough]];
        case Event::Kind::Up:
            if (pointer != down_.end()) down_.erase(pointer);
            break;
        case Event::Kind::KeyDown: Input::setKey(e.key, true); break;
        case Event::Kind::KeyUp: Input::setKey(e.key, false); break;
        case Event::Kind::Text: Input::addText(e.text); break;
        }
        if (e.id == 0 && (e.kind == Event::Kind::Down || e.kind == Event::Kind::Move))
            Input::setMouse(e.position, true, false, false);
        if (e.id == 0 && (e.kind == Event::Kind::Up || e.kind == Event::Kind::Cancel))
            Input::setMouse(Input::mousePosition(), false, false, false);
    }
    Input::setPointers(down_, std::move(canceled));
}

}  // namespace engine
