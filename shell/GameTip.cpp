/*
 * Loads the tip text once at start, by a direct read on the iPhone and by a web request in a
 * routine elsewhere. Both paths end in show, which splits the text and puts one piece in the
 * label; a failed read or request leaves the label as it was.
 */
#include "shell/GameTip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "platform/services/Services.h"
#include "state/HubContext.h"

std::vector<std::string> GameTip::tips(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // With "a;b" the pieces end at 1 and at 3, the second end being npos clamped to the size;
    // start then becomes 4, past the size of 3, and the loop stops. A text ending in ";" gives one
    // last empty piece, which is dropped.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        std::string piece = text.substr(start, end - start);
        piece.erase(std::remove_if(piece.begin(), piece.end(), [](char c) { return c == '\n' || c == '\r'; }),
                    piece.end());
        if (!piece.empty()) out.push_back(std::move(piece));
        start = end + 1;
    }
    return out;
}

void GameTip::start() {
    platform::Services& services = platform::Services::current();
    // The iPhone reads its asset folder directly; elsewhere it is fetched like a web page.
    if (services.device.platformKind() == platform::PlatformKind::IPhone) {
        if (auto text = services.assetFiles.read(kFile)) show(*text);
        return;
    }
    startRoutine(fetch());
}

engine::Routine GameTip::fetch() {
    platform::Services& services = platform::Services::current();
    platform::WebGetPtr request = services.web.getAsync(services.folders.assetPath() + kFile);
    co_await request;
    if (request->response().ok()) show(request->response().body);
}

void GameTip::show(const std::string& text) {
    const std::vector<std::string> all = tips(text);
    auto* label = gameObject()->getComponent<engine::Text>();
    // An empty list must stop here, since there would be no valid index to draw.
    if (all.empty() || !label) return;
    label->text = all[static_cast<std::size_t>(HubContext::random().range(0, static_cast<int>(all.size())))];
}

void GameTip::bind(engine::TypeBuilder<GameTip>&) {}
