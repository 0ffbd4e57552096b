#pragma once
// XinXin (each of the temple's three incense sticks "Xin_1" … "Xin_3" under "XinXinClub"): a lit
// stick burns down for an hour of device time, also while the game is closed; the burn times of
// the three sticks live per player in a small local save entry.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "model/DateTime.h"
#include "model/RecordDescriptor.h"

namespace engine {
class GameObject;
class Material;
template <class T> class TypeBuilder;
}  // namespace engine

class XinXin : public engine::Component {
public:
    static void bind(engine::TypeBuilder<XinXin>& type);

    struct XinTimeInfo {
        std::string XinCode;
        // The minimum date means never lit.
        DateTime StartTime;
        DateTime EndTime;

        friend bool operator==(const XinTimeInfo&, const XinTimeInfo&) = default;
        static const RecordDescriptor& descriptor();
    };

    float AlphaPos = 1;
    float MinPos = 0.26f;
    float HeadMoveValue = 0.3f;
    engine::Ref<engine::GameObject> Head;
    engine::Material* GetMaterial = nullptr;
    engine::Vector3 HeadInitPos;
    // Read once per member: the list belongs to the member whose id it was read for.
    static bool loadData;
    static std::vector<XinTimeInfo> GetXins;
    XinTimeInfo ThisData;

    // Writes the list to the current member's save entry; false when the member's id cannot
    // name a file.
    static bool SaveToEs2();
    // Reads the current member's list unless it is already the one in use.
    static void load();
    // The record of a stick by its name (a never-lit record is added when the list lacks one).
    static XinTimeInfo& record(const std::string& code);
    // "XinData" + id with the save tag, or empty when the id is not a plain id.
    static std::string entryFor(const std::string& memberId);
    static void resetStatics();

protected:
    void start() override;
    void update() override;

private:
    static std::string loadedFor_;
};
