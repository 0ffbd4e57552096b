#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "model/JsonReader.h"
#include "model/JsonWriter.h"
#include "model/Sys_Farm_Skin.h"
#include "model/Sys_Gift.h"
#include "model/Sys_Mail.h"
#include "model/Sys_Mascot.h"
#include "model/Sys_Out.h"
#include "model/Sys_ManageInfo.h"
#include "model/Sys_Seed.h"
#include "model/Sys_Tool.h"
#include "platform/messaging/PackedPayload.h"

namespace server {

// The game's catalogue content as the server hands it out: every table of assets/data read
// strictly through its record type and kept as the record texts the downloads answer.
class Catalogue {
public:
    // Reads every table; a file that is missing or does not read is an error naming it.
    bool load(const std::filesystem::path& dataDir, std::vector<std::string>& errors);

    // The record texts of a table by its record type's name ("Sys_Seed"); empty when unknown.
    const std::vector<std::string>& texts(std::string_view recordName) const;
    // The same texts packed for sending (every player downloads the same tables), packed when
    // first asked for: a start where nobody downloads a table packs nothing. Null when unknown
    // or when packing does not make them smaller.
    std::shared_ptr<const platform::PackedPayload> packed(std::string_view recordName) const;
    const Sys_ManageInfo& manageInfo() const { return manage_; }
    const std::vector<Sys_Gift>& gifts() const { return gifts_; }
    const std::vector<Sys_Mail>& mails() const { return mails_; }
    const std::vector<Sys_Seed>& seeds() const { return seeds_; }
    const std::vector<Sys_Tool>& tools() const { return tools_; }
    const std::vector<Sys_Farm_Skin>& farmSkins() const { return farmSkins_; }
    const std::vector<Sys_Mascot>& mascots() const { return mascots_; }
    const std::vector<Sys_Out>& outings() const { return outings_; }

private:
    template <class T> bool loadTable(const std::filesystem::path& dataDir, std::vector<std::string>& errors,
                                      std::vector<T>* keep = nullptr);

    std::map<std::string, std::vector<std::string>, std::less<>> texts_;
    // Filled by packed() from the threads that answer requests.
    mutable std::mutex packing_;
    mutable std::map<std::string, std::shared_ptr<const platform::PackedPayload>, std::less<>> packed_;
    Sys_ManageInfo manage_;
    std::vector<Sys_Gift> gifts_;
    std::vector<Sys_Mail> mails_;
    std::vector<Sys_Seed> seeds_;
    std::vector<Sys_Tool> tools_;
    std::vector<Sys_Farm_Skin> farmSkins_;
    std::vector<Sys_Mascot> mascots_;
    std::vector<Sys_Out> outings_;
};

}  // namespace server
