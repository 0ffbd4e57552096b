#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The game's configuration: every address, key, account id and secret the game needs.
// Each value comes, in order of precedence, from a run-time override (set), the environment
// (NURUFARM_<NAME>, NAME the setting's name in upper case), config/settings.json, or the
// built-in default. Secrets have no built-in value and are never written to a log.
class Settings {
public:
    enum class Kind { Text, Integer, Boolean };

    // Looks a variable up by its full name ("NURUFARM_APP_VERSION"); nullopt when unset.
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    // Built-in defaults only.
    Settings();

    // Reads the file and the process environment. Problems (missing or broken file, unknown
    // names, values of the wrong kind) are listed in errors(); the affected values keep the
    // next source down.
    static Settings load(const std::filesystem::path& file);
    static Settings load(const std::filesystem::path& file, const Environment& environment);
    static Environment processEnvironment();

    const std::vector<std::string>& errors() const { return errors_; }

    // Run-time override (command-line options, the embedded server's port). False for an
    // unknown name or a value of the wrong kind.
    bool set(std::string_view name, std::string value);

    static bool isSecret(std::string_view name);
    static bool isKnown(std::string_view name);
    static std::string environmentName(std::string_view name);

    // Game servers ("host:port") and the messaging application id.
    std::string gameServerProduction() const { return text("game_server_production"); }
    std::string gameServerReview() const { return text("game_server_review"); }
    std::string gameServerDevelopment() const { return text("game_server_development"); }
    std::string messagingAppId() const { return text("messaging_app_id"); }
    // The game server's public key (64 hex digits) that the client pins; the game sets it to
    // its embedded server's key itself.
    std::string gameServerPublicKey() const { return text("game_server_public_key"); }

    // Web interface endpoints (path "/api/game") and the picture hosts that go with each server.
    std::string webApiProduction() const { return text("web_api_production"); }
    std::string webApiReview() const { return text("web_api_review"); }
    std::string webApiDevelopment() const { return text("web_api_development"); }
    std::string pictureHostProduction() const { return text("picture_host_production"); }
    std::string pictureHostReview() const { return text("picture_host_review"); }
    std::string pictureHostDevelopment() const { return text("picture_host_development"); }

    // Secrets.
    std::string webApiSecretKey() const { return text("web_api_secret_key"); }
    std::string databaseKey() const { return text("database_key"); }
    std::string hiddenSwitchCode() const { return text("hidden_switch_code"); }
    // The key the local sign-in services sign their tokens with and the game server checks them by.
    std::string signInKey() const { return text("sign_in_key"); }

    std::string appVersion() const { return text("app_version"); }
    std::string storePageAndroid() const { return text("store_page_android"); }
    std::string storePageIphone() const { return text("store_page_iphone"); }
    std::string gameWebPage() const { return text("game_web_page"); }
    std::string ipEchoAddress() const { return text("ip_echo_address"); }
    std::string lineAccountId() const { return text("line_account_id"); }
    std::string pushAppId() const { return text("push_app_id"); }
    std::string adsGameId() const { return text("ads_game_id"); }
    std::string fontPath() const { return text("font_path"); }
    int webTimeoutSeconds() const { return integer("web_timeout_seconds"); }
    // How long a request to the game server waits for its answer.
    int requestTimeoutSeconds() const { return integer("request_timeout_seconds"); }

    // Device.
    std::string dataDir() const { return text("data_dir"); }
    std::string assetDir() const { return text("asset_dir"); }
    std::string cameraDir() const { return text("camera_dir"); }
    std::string platformKind() const { return text("platform_kind"); }
    std::string deviceModel() const { return text("device_model"); }
    bool networkReachable() const { return boolean("network_reachable"); }

    // What the local stand-ins of the outside services answer.
    std::string rewardedVideoOutcome() const { return text("rewarded_video_outcome"); }
    std::string testIdentityId() const { return text("test_identity_id"); }
    std::string testIdentityName() const { return text("test_identity_name"); }
    std::string testIdentityEmail() const { return text("test_identity_email"); }
    std::string testIdentityPicture() const { return text("test_identity_picture"); }

    // The local game server: its data folder, its database key (empty: one it makes and keeps
    // in its data folder), the maintenance pause with its text, and the game version it
    // announces (empty: app_version).
    std::string serverDataDir() const { return text("server_data_dir"); }
    // The largest body its web interface takes, in bytes.
    int serverWebBodyLimitBytes() const { return integer("server_web_body_limit_bytes"); }
    std::string serverDatabaseKey() const { return text("server_database_key"); }
    // The secret half of the game server's key (empty: a key file in its data folder).
    std::string gameServerSecretKey() const { return text("game_server_secret_key"); }
    bool serverPause() const { return boolean("server_pause"); }
    std::string serverPauseText() const { return text("server_pause_text"); }
    std::string serverGameVersion() const { return text("server_game_version"); }

private:
    std::string text(std::string_view name) const;
    int integer(std::string_view name) const;
    bool boolean(std::string_view name) const;
    const std::string& raw(std::string_view name) const;
    void apply(const std::string& name, std::string value, const std::string& source);

    std::map<std::string, std::string, std::less<>> values_;
    std::vector<std::string> errors_;
};

}  // namespace platform
