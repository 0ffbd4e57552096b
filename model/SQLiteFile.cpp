#include "model/SQLiteFile.h"

#include "platform/PlatformLog.h"

std::string SQLiteFile::getSQLitePath(const std::string& persistentDataPath) {
    return persistentDataPath + "/" + kFileName;
}

std::string SQLiteFile::getSQLitePackagedPath(const std::string& assetPath, platform::PlatformKind kind) {
    const std::string prefix = kind == platform::PlatformKind::IPhone ? "file://" : "";
    return prefix + assetPath + "/" + kFileName;
}

engine::Routine SQLiteFile::getSQLitePackaged(platform::WebClient client, std::string address, BytesCallback callback) {
    std::vector<std::uint8_t> bytes;
    {
        platform::WebGetPtr request = client.getAsync(address);
        // The bytes arrive in a later frame even when the copy is read at once: callers go on
        // with their own step after starting the routine.
        co_await engine::nextFrame();
        co_await request;
        const platform::WebResponse& response = request->response();
        if (response.ok()) {
            bytes.assign(response.body.begin(), response.body.end());
        } else if (platform::debugEnabled()) {
            platform::logDebug("packaged database not read: " +
                               (response.answered ? "status " + std::to_string(response.status) : response.error));
        }
    }
    callback(bytes);
}
