#pragma once

#include <cstdint>
#include <string>

// The log-in temporaries, one copy for the whole run (filled by the log-in and sign-up screens).
struct user_temp_Info {
    static inline std::string fb_id;
    // The social network's access token that proves fb_id to the server; never logged or stored.
    static inline std::string FB_token;
    static inline std::string fb_name;
    static inline std::string FB_email;
    // The log-in state of the app record: 0 logged out, 1 logged in.
    static inline std::int32_t login_mode = 0;

    // Back to the start-of-run values (tests).
    static void reset() {
        fb_id.clear();
        FB_token.clear();
        fb_name.clear();
        FB_email.clear();
        login_mode = 0;
    }
};
