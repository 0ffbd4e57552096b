/*
 * Shows each incense stick by how much of its burn time is left. The sticks share one static list
 * of records, which load ties to the current member and SaveToEs2 writes back as a JSON array.
 * Every frame a stick calls load, copies its own record by object name, hides itself if it is
 * unlit or burnt out, and otherwise sets its material and head position from the remaining share.
 * Because only start and end times are stored, nothing has to run while the stick burns.
 */
#include "economy/XinXin.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "model/JsonReader.h"
#include "model/JsonWriter.h"
#include "model/Member_DataInfo.h"
#include "platform/services/Services.h"
#include "state/HubContext.h"

bool XinXin::loadData = false;
std::vector<XinXin::XinTimeInfo> XinXin::GetXins;
std::string XinXin::loadedFor_;

namespace {

constexpr std::chrono::hours kBurn{1};
const char* const kCodes[] = {"Xin_1", "Xin_2", "Xin_3"};

std::vector<XinXin::XinTimeInfo> neverLit() {
    std::vector<XinXin::XinTimeInfo> out;
    for (const char* c : kCodes) out.push_back({c, DateTime(), DateTime()});
    return out;
}

// The id becomes part of a save address, so just ASCII letters, digits, hyphen and underscore
// pass; a slash or question mark would change which file or tag is meant.
bool plainId(const std::string& id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
    });
}

// The records of a saved array; records that do not read are left out (their sticks get
// never-lit defaults).
std::vector<XinXin::XinTimeInfo> parse(const std::string& text) {
    std::vector<XinXin::XinTimeInfo> out;
    // With exceptions turned off, unreadable text yields a discarded value, which fails the array
    // test and gives an empty list.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_array()) return out;
    for (const nlohmann::json& item : j) {
        XinXin::XinTimeInfo r;
        std::vector<std::string> errors;
        if (JsonReader::read(item.dump(), r, errors).record && errors.empty()) out.push_back(r);
    }
    return out;
}

}  // namespace

const RecordDescriptor& XinXin::XinTimeInfo::descriptor() {
    // Must stand before the descriptor, which keeps its address; being static, both live until the
    // program ends.
    static const XinTimeInfo defaults;
    static const RecordDescriptor d("XinTimeInfo", &defaults,
                                    {
                                        NF_FIELD(XinTimeInfo, XinCode),
                                        NF_FIELD(XinTimeInfo, StartTime),
                                        NF_FIELD(XinTimeInfo, EndTime),
                                    });
    return d;
}

std::string XinXin::entryFor(const std::string& memberId) {
    return plainId(memberId) ? "XinData" + memberId + "?tag=info_json" : std::string();
}

void XinXin::load() {
    const std::string id = HubContext::member().mbr_id;
    // Cheap enough for every frame: the store is touched only after a reset or when the member's
    // id changes.
    if (loadData && loadedFor_ == id) return;
    loadData = true;
    // Set before anything is read, because SaveToEs2 below builds its address from it, and so that
    // an unusable id is not tried again each frame.
    loadedFor_ = id;
    const std::string entry = entryFor(id);
    platform::SaveStore& store = platform::Services::current().saveStore;
    const auto address = platform::SaveStore::parse(entry);
    if (entry.empty() || !address) {
        GetXins = neverLit();
        return;
    }
    if (store.fileExists(address->file)) {
        // A file that cannot be read leaves the list empty; record then adds never-lit entries as
        // the sticks ask for them.
        GetXins = parse(store.load(entry).value_or(""));
        return;
    }
    GetXins = neverLit();
    SaveToEs2();
}

// The reference points into the vector, so a later push_back or reload can invalidate it; the
// sticks therefore keep a copy in ThisData. An added record stays in memory until SaveToEs2 runs.
XinXin::XinTimeInfo& XinXin::record(const std::string& code) {
    auto it = std::find_if(GetXins.begin(), GetXins.end(), [&](const XinTimeInfo& r) { return r.XinCode == code; });
    if (it != GetXins.end()) return *it;
    GetXins.push_back({code, DateTime(), DateTime()});
    return GetXins.back();
}

bool XinXin::SaveToEs2() {
    // Uses the id the list was read for rather than the current member's, so one player's sticks
    // cannot land in another's entry after a switch.
    const std::string entry = entryFor(loadedFor_);
    if (entry.empty()) return false;
    std::string text = "[";
    for (std::size_t i = 0; i < GetXins.size(); ++i) {
        if (i > 0) text += ",";
        text += JsonWriter::write(GetXins[i]);
    }
    text += "]";
    return platform::Services::current().saveStore.save(entry, text);
}

void XinXin::resetStatics() {
    loadData = false;
    GetXins.clear();
    loadedFor_.clear();
}

void XinXin::start() {
    if (auto* sprite = getComponent<engine::SpriteRenderer>()) {
        if (!sprite->material) sprite->material = std::make_shared<engine::Material>("Sprites/Default");
        // A borrowed pointer: the sprite's shared material owns the object.
        GetMaterial = sprite->material.get();
    }
    // Taken before the first update, which places the head relative to this position.
    if (engine::GameObject* head = Head.get()) HeadInitPos = head->transform()->position();
    load();
    ThisData = record(gameObject()->name());
    update();
}

void XinXin::update() {
    load();
    ThisData = record(gameObject()->name());
    const DateTime now = HubContext::now();
    // At exactly EndTime the stick still counts as lit.
    if (ThisData.StartTime == DateTime() || now > ThisData.EndTime) {
        gameObject()->setActive(false);
        return;
    }
    if (GetMaterial) GetMaterial->setFloat("_float", std::max(AlphaPos, MinPos));
    const double total = std::chrono::duration<double>(ThisData.EndTime - ThisData.StartTime).count();
    const double left = std::chrono::duration<double>(ThisData.EndTime - now).count();
    // Maps the remaining share onto MinPos to 1. With the defaults, half the time left gives 0.26
    // + 0.5 * 0.74 = 0.63, and the head's y offset is 0.3 * (1 - 0.63) = 0.111. A zero span would
    // divide by zero, so it keeps the old value.
    if (total != 0) AlphaPos = MinPos + static_cast<float>(std::fabs(left) / std::fabs(total)) * (1 - MinPos);
    if (engine::GameObject* head = Head.get())
        head->transform()->setPosition(HeadInitPos +
                                       engine::Vector3{0, HeadMoveValue * (1 - std::max(MinPos, AlphaPos)), 0});
}

void XinXin::bind(engine::TypeBuilder<XinXin>& type) {
    type.field("AlphaPos", &XinXin::AlphaPos)
        .field("MinPos", &XinXin::MinPos)
        .field("HeadMoveValue", &XinXin::HeadMoveValue)
        .field("Head", &XinXin::Head);
}
