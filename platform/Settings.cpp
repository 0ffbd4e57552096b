/*
 * Keeps each setting as text in one map, checked against a fixed table of names, kinds and
 * fallbacks. The constructor fills the map from the table, load overwrites entries from the JSON
 * file and then from the environment, and set can replace them later. Each of these writers after
 * the constructor checks the kind first, and the typed accessors parse the text again on every
 * read. Problems met by load are collected in errors_ and do not stop it.
 */
#include "platform/Settings.h"

#include "platform/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

namespace platform {
namespace {

// One row of the table. The views point at string literals, so they stay valid for the whole run.
struct Definition {
    std::string_view name;
    Settings::Kind kind;
    // Stored by the constructor without a check, so it must suit the kind: an Integer row with an
    // unparsable fallback would read as 0, a Boolean row as false.
    std::string_view fallback;
    bool secret;
};

using K = Settings::Kind;

// Built-in defaults: the local game server on loopback. Secrets have none; they come from
// config/settings.json or the environment.
constexpr std::array definitions{
    Definition{"game_server_production", K::Text, "127.0.0.1:4530", false},
    Definition{"game_server_review", K::Text, "127.0.0.1:4530", false},
    Definition{"game_server_development", K::Text, "127.0.0.1:4530", false},
    Definition{"messaging_app_id", K::Text, "nurufarm-local", false},
    Definition{"game_server_public_key", K::Text, "", false},
    Definition{"web_api_production", K::Text, "http://127.0.0.1:4531/api/game", false},
    Definition{"web_api_review", K::Text, "http://127.0.0.1:4531/api/game", false},
    Definition{"web_api_development", K::Text, "http://127.0.0.1:4531/api/game", false},
    Definition{"picture_host_production", K::Text, "http://127.0.0.1:4531/", false},
    Definition{"picture_host_review", K::Text, "http://127.0.0.1:4531/", false},
    Definition{"picture_host_development", K::Text, "http://127.0.0.1:4531/", false},
    Definition{"web_api_secret_key", K::Text, "", true},
    Definition{"database_key", K::Text, "", true},
    Definition{"hidden_switch_code", K::Text, "", true},
    Definition{"sign_in_key", K::Text, "", true},
    Definition{"app_version", K::Text, "1.0.0", false},
    Definition{"store_page_android", K::Text, "market://details?id=org.nurufarm.game", false},
    Definition{"store_page_iphone", K::Text, "https://store.nurufarm.invalid/app/nurufarm", false},
    Definition{"game_web_page", K::Text, "https://www.nurufarm.invalid/", false},
    Definition{"ip_echo_address", K::Text, "http://127.0.0.1:4531/ip", false},
    Definition{"line_account_id", K::Text, "@nurufarm", false},
    Definition{"push_app_id", K::Text, "nurufarm-local-push", false},
    Definition{"ads_game_id", K::Text, "nurufarm-local-ads", false},
    Definition{"font_path", K::Text, "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", false},
    Definition{"web_timeout_seconds", K::Integer, "15", false},
    Definition{"request_timeout_seconds", K::Integer, "30", false},
    Definition{"data_dir", K::Text, "", false},
    Definition{"asset_dir", K::Text, "assets", false},
    Definition{"camera_dir", K::Text, "", false},
    Definition{"platform_kind", K::Text, "desktop", false},
    Definition{"device_model", K::Text, "Linux desktop", false},
    Definition{"network_reachable", K::Boolean, "true", false},
    Definition{"rewarded_video_outcome", K::Text, "finished", false},
    Definition{"test_identity_id", K::Text, "local-tester", false},
    Definition{"test_identity_name", K::Text, "本機測試員", false},
    Definition{"test_identity_email", K::Text, "tester@localhost", false},
    Definition{"test_identity_picture", K::Text, "", false},
    Definition{"server_data_dir", K::Text, "server-data", false},
    Definition{"server_web_body_limit_bytes", K::Integer, "262144", false},
    Definition{"server_database_key", K::Text, "", true},
    Definition{"game_server_secret_key", K::Text, "", true},
    Definition{"server_pause", K::Boolean, "false", false},
    Definition{"server_pause_text", K::Text, "", false},
    Definition{"server_game_version", K::Text, "", false},
};

// Scans the table from the front, so the first of two rows with one name would win. The pointer
// leads into the constant table and never dangles; nullptr means an unknown name.
const Definition* find(std::string_view name) {
    auto it = std::find_if(definitions.begin(), definitions.end(), [&](const Definition& d) { return d.name == name; });
    return it == definitions.end() ? nullptr : &*it;
}

std::optional<int> parseInteger(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "15" and "-3" pass, while "15s", " 15" and "+15" do not.
    // A value beyond int, such as "2147483648", fails through ec.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Exact spellings only, so "TRUE" or "yes" gives nullopt, which is distinct from a valid false.
std::optional<bool> parseBoolean(std::string_view text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

// Uses the same parsers as integer() and boolean(), so a value accepted here can be read back
// later. Text accepts everything, an empty string included.
bool fits(Settings::Kind kind, std::string_view value) {
    switch (kind) {
        case K::Text:
            return true;
        case K::Integer:
            return parseInteger(value).has_value();
        case K::Boolean:
            return parseBoolean(value).has_value();
    }
    return false;
}

// The value of a JSON member as the text the table stores, or nullopt when its JSON type
// does not match the setting's kind.
std::optional<std::string> fromJson(Settings::Kind kind, const nlohmann::json& value) {
    // Kinds are matched strictly: an Integer setting takes 30 but neither "30" in quotes nor 30.0.
    // An environment variable, being text already, goes through fits instead.
    switch (kind) {
        case K::Text:
            if (value.is_string()) return value.get<std::string>();
            break;
        case K::Integer:
            if (value.is_number_integer()) {
                auto n = value.get<long long>();
                // Compared as long long, before any narrowing: 3000000000 is a whole number in
                // JSON but does not fit int, and parseInteger could not read it back.
                if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
                    return std::to_string(n);
            }
            break;
        case K::Boolean:
            // Written in the spelling that parseBoolean reads.
            if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
            break;
    }
    return std::nullopt;
}

}  // namespace

Settings::Settings() {
    // Gives every table name an entry. raw() dereferences its lookup without a test and depends on
    // this.
    for (const auto& d : definitions) values_.emplace(std::string(d.name), std::string(d.fallback));
}

Settings::Environment Settings::processEnvironment() {
    // A variable that is set but empty yields an empty string, not nullopt, so it still overrides
    // a Text setting. The value is copied because a later change of the environment may invalidate
    // getenv's pointer.
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    };
}

Settings Settings::load(const std::filesystem::path& file) { return load(file, processEnvironment()); }

// Takes the environment as a function, so a caller can supply variables without touching the
// process. The sources run from weakest to strongest, each overwriting the one before; changing
// the order changes which one wins.
Settings Settings::load(const std::filesystem::path& file, const Environment& environment) {
    Settings settings;
    std::ifstream in(file, std::ios::binary);
    // An unreadable file is only noted; the defaults stand and the environment is still applied.
    if (!in) {
        settings.errors_.push_back("settings file " + file.string() + " cannot be read");
    } else {
        std::stringstream buffer;
        buffer << in.rdbuf();
        auto root = JsonText::parse(buffer.str());
        // Valid JSON of another shape, such as [1], is turned away here too, since the loop below
        // needs named members.
        if (root.is_discarded() || !root.is_object()) {
            settings.errors_.push_back("settings file " + file.string() + " is not a JSON object");
        } else {
            for (const auto& [name, value] : root.items()) {
                const Definition* d = find(name);
                if (!d) {
                    settings.errors_.push_back(file.string() + ": unknown setting \"" + name + "\"");
                    // Skips this entry alone, so one misspelt name does not cost the rest of the
                    // file.
                    continue;
                }
                auto stored = fromJson(d->kind, value);
                if (!stored) {
                    settings.errors_.push_back(file.string() + ": setting \"" + name +
                                               "\" has a value of the wrong type");
                    continue;
                }
                settings.values_[name] = std::move(*stored);
            }
        }
    }
    // Walks the table rather than the environment, so a variable with the prefix but no matching
    // setting goes unnoticed, unlike an unknown name in the file.
    for (const auto& d : definitions) {
        std::string variable = environmentName(d.name);
        if (auto value = environment(variable)) settings.apply(std::string(d.name), std::move(*value), variable);
    }
    // The local database opens only with a key of this form; say so before it fails to open.
    const std::string& key = settings.raw("database_key");
    // Runs after both sources so that it judges the final value. It only adds an error: the key
    // stays as it is, and set() does not repeat the check.
    if (key.size() != 10 || !std::all_of(key.begin(), key.end(), [](char c) { return c >= ' ' && c <= '~'; }))
        settings.errors_.push_back("setting \"database_key\" must be ten printable ASCII characters");
    return settings;
}

void Settings::apply(const std::string& name, std::string value, const std::string& source) {
    const Definition* d = find(name);
    // The name must come from the table, because d is used without a null test; load passes only
    // names of table rows. A refused value leaves the file's value or the default in place.
    if (!fits(d->kind, value)) {
        // The value itself stays out of the message: it may be a secret.
        errors_.push_back(source + ": value of the wrong type for \"" + name + "\"");
        return;
    }
    values_[name] = std::move(value);
}

// Accepts any name, unlike apply, and reports failure only through its result, leaving errors_ and
// the old value unchanged. Call it on the object that load returned, since load starts from a
// fresh one.
bool Settings::set(std::string_view name, std::string value) {
    const Definition* d = find(name);
    if (!d || !fits(d->kind, value)) return false;
    values_[std::string(name)] = std::move(value);
    return true;
}

// False for an unknown name as well; isKnown tells the two cases apart.
bool Settings::isSecret(std::string_view name) {
    const Definition* d = find(name);
    return d && d->secret;
}

bool Settings::isKnown(std::string_view name) { return find(name) != nullptr; }

std::string Settings::environmentName(std::string_view name) {
    std::string variable = "NURUFARM_";
    // "data_dir" becomes "NURUFARM_DATA_DIR". The cast to unsigned char is needed because toupper
    // is undefined for negative char values.
    for (char c : name) variable += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return variable;
}

// The reference leads into the map, so a later set() of the same name changes what it shows;
// text() hands out a copy instead.
const std::string& Settings::raw(std::string_view name) const {
    // Accessors only name settings of the table, so the entry always exists.
    return values_.find(name)->second;
}

std::string Settings::text(std::string_view name) const { return raw(name); }

// The fallback of 0 covers stored text that is no integer, as when a Text setting is asked for by
// this accessor.
int Settings::integer(std::string_view name) const { return parseInteger(raw(name)).value_or(0); }

bool Settings::boolean(std::string_view name) const { return parseBoolean(raw(name)).value_or(false); }

}  // namespace platform
