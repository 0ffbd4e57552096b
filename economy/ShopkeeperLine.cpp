/*
 * A line file is cut into pieces, one is drawn, and the result goes into a typewriter's string_.
 * The direct read just replaces the string; the fetch can finish after typing has begun, so it
 * also stops the typing and restarts it.
 */
#include "economy/ShopkeeperLine.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "platform/services/Services.h"
#include "ui/text_type_write_pro.h"

namespace economy {

std::string pickShopkeeperLine(std::string_view text) {
    std::vector<std::string_view> pieces;
    // Empty pieces are kept: "a;b;" gives three, the last one empty. Empty text still gives one
    // piece, so the draw below has something to pick.
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(';', from);
        pieces.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    const std::string_view piece =
        pieces[static_cast<std::size_t>(engine::Random::shared().range(0, static_cast<int>(pieces.size())))];
    std::string line;
    for (char c : piece)
        if (c != '\n') line += c;
    return line;
}

bool readShopkeeperLine(text_type_write_pro* say, const std::string& file) {
    platform::Services& services = platform::Services::current();
    if (services.device.platformKind() == platform::PlatformKind::Android) return false;
    if (const auto text = services.assetFiles.read(file))
        if (say) say->string_ = pickShopkeeperLine(*text);
    // True means no fetch is needed on this platform, even if the file could not be read or say
    // was null.
    return true;
}

engine::Routine fetchShopkeeperLine(engine::Ref<text_type_write_pro> say, std::string file) {
    platform::Services& services = platform::Services::current();
    platform::WebGetPtr request = services.web.getAsync(services.folders.assetPath() + file);
    co_await request;
    const platform::WebResponse& response = request->response();
    if (!response.ok()) co_return;
    // The Ref is resolved after the wait because the typewriter may have been destroyed meanwhile.
    if (text_type_write_pro* t = say.get()) {
        t->SetBreak();
        t->string_ = pickShopkeeperLine(response.body);
        t->ShowText = false;
    }
}

}  // namespace economy
