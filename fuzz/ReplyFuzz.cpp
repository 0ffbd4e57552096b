// Feeds arbitrary server text to the envelope reader and the list conversion. Besides crashes,
// leaks and sanitizer reports it checks one property: a record that was accepted writes a text
// that is accepted again and written back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "model/CatalogueQuery.h"
#include "model/JsonSettings.h"
#include "model/JsonWriter.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Farm_Tool.h"
#include "model/Member_Tool.h"
#include "model/QelShare.h"
#include "model/Sys_Gift_Order.h"
#include "model/Sys_Mail.h"
#include "model/Sys_ManageInfo.h"
#include "model/Sys_Seed.h"
#include "model/Sys_Skill.h"
#include "model/Sys_Farm_Skin.h"
#include "model/Sys_Tool.h"
#include "model/Sys_Weather.h"
#include "model/TransferInfo.h"
#include "model/Web_Rank.h"

namespace {

// Stands in for the catalogue that the member tool conversion takes. Its lookups report success
// whatever the id; seeds, skills and skins add no row, while the tool lookup appends one
// default-made Sys_Tool, so the caller sees a found tool.
class EmptyCatalogue : public CatalogueQuery {
public:
    bool sysSeedsById(const Guid&, std::vector<Sys_Seed>&) override { return true; }
    bool sysToolsById(const Guid&, std::vector<Sys_Tool>& rows) override {
        rows.emplace_back();
        return true;
    }
    bool sysSkillsById(const Guid&, std::vector<Sys_Skill>&) override { return true; }
    bool sysFarmSkinsById(const Guid&, std::vector<Sys_Farm_Skin>&) override { return true; }
};

// The first write sets the baseline, since the incoming text may differ from it in spacing, for
// instance, and still be accepted. Comparing texts rather than records means T needs no equality
// operator, just a default constructor.
template <class T> void expectStableRoundTrip(const T& record) {
    std::string text = JsonWriter::write(record);
    JsonSettings settings;
    T again;
    if (!settings.readRecord(text, again)) std::abort();
    if (JsonWriter::write(again) != text) std::abort();
}

template <class T> void readOne(std::string_view text) {
    JsonSettings settings;
    T record;
    // Text that is refused ends here and is no failure; the property is checked for accepted
    // records alone.
    if (settings.readRecord(text, record)) expectStableRoundTrip(record);
}

template <class T> void checkList(const std::vector<T>& list) {
    for (const T& r : list) expectStableRoundTrip(r);
}

// Elements of a list reply are separated by the record separator character.
std::vector<std::string> splitElements(std::string_view text) {
    std::vector<std::string> elements;
    std::size_t start = 0;
    // The "<=" allows one more pass when start equals the size, so a trailing separator gives a
    // final empty element and an empty text gives one empty element. For "a" followed by a
    // separator the size is 2: "a" is added, start becomes 2, an empty element follows, and start
    // 3 ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\x1e', start);
        if (end == std::string_view::npos) end = text.size();
        elements.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return elements;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    QelShare share;
    // The first byte picks the case by its remainder, so 7 goes to case 1 and 11 to the default;
    // the text begins after it and may be empty.
    switch (data[0] % 6) {
        case 0: {
            TransferInfo t;
            if (share.getTransferInfo(t, text)) expectStableRoundTrip(t);
            break;
        }
        case 1: {
            readOne<Member_DataInfo>(text);
            readOne<Sys_ManageInfo>(text);
            readOne<Web_Rank>(text);
            break;
        }
        case 2: {
            GuidListMap<Member_Farm_Tool> tools;
            share.setObjectDataToMemberFarmTool(tools, splitElements(text));
            for (const auto& [farm, list] : tools) checkList(list);
            break;
        }
        case 3: {
            EmptyCatalogue catalogue;
            std::vector<Member_Tool> tools;
            share.setObjectDataToMemberTool(tools, splitElements(text), catalogue);
            checkList(tools);
            break;
        }
        case 4: {
            std::vector<Sys_Weather> weather;
            share.setObjectDataToSysWeather(weather, splitElements(text));
            checkList(weather);
            break;
        }
        default: {
            // The same text goes through both conversions, each into its own list, so one input
            // exercises the two of them.
            std::vector<Sys_Mail> mail;
            share.setObjectDataToSysMail(mail, splitElements(text));
            checkList(mail);
            std::vector<Sys_Gift_Order> orders;
            share.setObjectDataToMemberGiftOrder(orders, splitElements(text));
            checkList(orders);
            break;
        }
    }
    return 0;
}
